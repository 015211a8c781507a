<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Login/Signup</source>
        <translation>Connexion/Inscription</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Se connecter ou s’inscrire</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
</TS>
