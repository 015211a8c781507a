<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Login/Signup</source>
        <translation>Connexion/Inscription</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Se connecter ou s’inscrire</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Compte Zelko</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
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
        <source>Field Sense</source>
        <translation>Field Sense</translation>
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
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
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
