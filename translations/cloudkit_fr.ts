<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko found an invalid Cloud record.</source>
        <translation>Zelko a trouvé un enregistrement Cloud non valide.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is restricted on this computer, so Zelko Cloud can't use it.</source>
        <translation>La base de données Zelko Cloud est restreinte sur cet ordinateur : Zelko Cloud ne peut pas l’utiliser.</translation>
    </message>
    <message>
        <source>Set up the &quot;zelko-cloud&quot; database service in ~/.pg_service.conf to use Zelko Cloud.</source>
        <translation>Configurez le service de base de données « zelko-cloud » dans ~/.pg_service.conf pour utiliser Zelko Cloud.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database isn't reachable from this computer. Check the connection and the password in ~/.pgpass, then try again.</source>
        <translation>La base de données Zelko Cloud est injoignable depuis cet ordinateur. Vérifiez la connexion et le mot de passe dans ~/.pgpass, puis réessayez.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Zelko Cloud database. It will try again.</source>
        <translation>Zelko n’a pas pu vérifier votre base de données Zelko Cloud. Il réessaiera.</translation>
    </message>
</context>
</TS>
