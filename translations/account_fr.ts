<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>The server took too long to answer. Please try again.</source>
        <translation>Le serveur a mis trop de temps à répondre. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the server. Check your internet connection and try again.</source>
        <translation>Zelko n’a pas pu joindre le serveur. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Your Zelko Account session has ended. Sign in with Apple to continue.</source>
        <translation>Votre session du compte Zelko a pris fin. Connectez-vous avec Apple pour continuer.</translation>
    </message>
    <message>
        <source>Sign in with Apple to continue.</source>
        <translation>Connectez-vous avec Apple pour continuer.</translation>
    </message>
    <message>
        <source>Zelko Account returned %1.</source>
        <translation>Le compte Zelko a renvoyé %1.</translation>
    </message>
    <message>
        <source>Zelko returned an invalid account response.</source>
        <translation>Zelko a renvoyé une réponse de compte non valide.</translation>
    </message>
    <message>
        <source>Zelko couldn't read your session right now. It will try again automatically.</source>
        <translation>Zelko n’a pas pu lire votre session pour le moment. Il réessaiera automatiquement.</translation>
    </message>
    <message>
        <source>Apple did not return a valid sign-in credential.</source>
        <translation>Apple n’a pas renvoyé d’identifiant de connexion valide.</translation>
    </message>
    <message>
        <source>Your Apple sign-in is no longer authorized. Sign in again to continue.</source>
        <translation>Votre connexion avec Apple n’est plus autorisée. Connectez-vous à nouveau pour continuer.</translation>
    </message>
    <message>
        <source>Zelko could not complete the Apple sign-in. Please try again.</source>
        <translation>Zelko n’a pas pu terminer la connexion avec Apple. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The account request was cancelled.</source>
        <translation>La demande du compte a été annulée.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Zelko Account couldn't complete the request. Please try again.</source>
        <translation>Le compte Zelko n’a pas pu traiter la demande. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelko couldn't register this computer for Cloud push notifications: %1</source>
        <translation>Zelko n’a pas pu inscrire cet ordinateur aux notifications push de Cloud : %1</translation>
    </message>
    <message>
        <source>Zelko couldn't open a web browser for Sign in with Apple. Set a default browser and try again.</source>
        <translation>Zelko n’a pas pu ouvrir de navigateur web pour la connexion avec Apple. Choisissez un navigateur par défaut et réessayez.</translation>
    </message>
    <message>
        <source>You're offline. Connect to the internet and try Sign in with Apple again.</source>
        <translation>Vous êtes hors ligne. Connectez-vous à Internet et réessayez la connexion avec Apple.</translation>
    </message>
</context>
</TS>
