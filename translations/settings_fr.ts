<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Action requise</translation>
    </message>
    <message>
        <source>Dismiss message</source>
        <translation>Fermer le message</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again to continue.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour continuer.</translation>
    </message>
    <message>
        <source>We couldn't complete Sign in with Apple. Please try again.</source>
        <translation>La connexion avec Apple n’a pas pu aboutir. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>That device is no longer linked to your account. Refresh the list and try again.</source>
        <translation>Cet appareil n’est plus associé à votre compte. Actualisez la liste et réessayez.</translation>
    </message>
    <message>
        <source>This Recovery Key couldn't unlock your Cloud history. Check the key and try again.</source>
        <translation>Cette clé de récupération n’a pas pu déverrouiller votre historique Cloud. Vérifiez la clé et réessayez.</translation>
    </message>
    <message>
        <source>Zelko couldn't connect. Check your internet connection and try again.</source>
        <translation>Zelko n’a pas pu se connecter. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Zelko is temporarily unavailable. Please try again in a moment.</source>
        <translation>Zelko est temporairement indisponible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>We couldn't update your account. Please try again.</source>
        <translation>Impossible de mettre à jour votre compte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>We couldn't load your account. Please try again.</source>
        <translation>Impossible de charger votre compte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't complete that action. Please try again.</source>
        <translation>Zelko Cloud n’a pas pu effectuer cette action. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>We couldn't update your devices. Please try again.</source>
        <translation>Impossible de mettre à jour vos appareils. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>We couldn't load your devices. Please try again.</source>
        <translation>Impossible de charger vos appareils. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>We couldn't complete that Recovery Key action. Please try again.</source>
        <translation>Impossible d’effectuer cette action sur la clé de récupération. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>We couldn't check for updates. Please try again later.</source>
        <translation>Impossible de rechercher les mises à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Zelko couldn't complete that action. Please try again.</source>
        <translation>Zelko n’a pas pu effectuer cette action. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>Multi Select</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Smart Paste</source>
        <translation>Collage intelligent</translation>
    </message>
    <message>
        <source>Floating Paste</source>
        <translation>Collage flottant</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Compte Zelko</translation>
    </message>
    <message>
        <source>Flush Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
</TS>
