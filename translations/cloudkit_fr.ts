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
    <message>
        <source>iPhone or iPad</source>
        <translation>iPhone ou iPad</translation>
    </message>
    <message>
        <source>Zelko Cloud needs attention</source>
        <translation>Zelko Cloud demande votre attention</translation>
    </message>
    <message>
        <source>The Zelko Cloud database didn't accept this computer's sign-in. Check the password in ~/.pgpass so Zelko can resume sync.</source>
        <translation>La base de données Zelko Cloud n’a pas accepté la connexion de cet ordinateur. Vérifiez le mot de passe dans ~/.pgpass pour que Zelko reprenne la synchronisation.</translation>
    </message>
    <message>
        <source>Your Zelko Cloud database is full. Free some space so Zelko can resume sync.</source>
        <translation>Votre base de données Zelko Cloud est pleine. Libérez de l’espace pour que Zelko reprenne la synchronisation.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the Zelko Cloud database. Check this computer's connection; sync will retry.</source>
        <translation>Zelko n’a pas pu joindre la base de données Zelko Cloud. Vérifiez la connexion de cet ordinateur ; la synchronisation réessaiera.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically.</source>
        <translation>La base de données Zelko Cloud est temporairement indisponible. Zelko réessaiera automatiquement.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database asked Zelko to slow down. Sync will retry automatically.</source>
        <translation>La base de données Zelko Cloud a demandé à Zelko de ralentir. La synchronisation réessaiera automatiquement.</translation>
    </message>
    <message>
        <source>Zelko doesn't have permission to access its Zelko Cloud data on this computer.</source>
        <translation>Zelko n’a pas l’autorisation d’accéder à ses données Zelko Cloud sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Zelko Cloud record and needs your attention.</source>
        <translation>Zelko a trouvé un enregistrement Zelko Cloud non valide et demande votre attention.</translation>
    </message>
    <message>
        <source>Cloud sync encountered an error and needs your attention.</source>
        <translation>La synchronisation Cloud a rencontré une erreur et demande votre attention.</translation>
    </message>
    <message>
        <source>This cloud database was set up by a newer version of Zelko. Update Zelko on this computer to use it.</source>
        <translation>Cette base de données cloud a été configurée par une version plus récente de Zelko. Mettez à jour Zelko sur cet ordinateur pour l’utiliser.</translation>
    </message>
    <message>
        <source>This computer&apos;s database password differs from the one the other computers used. Put the same password in ~/.pgpass on every computer.</source>
        <translation>Le mot de passe de base de données de cet ordinateur diffère de celui qu’ont utilisé les autres ordinateurs. Mettez le même mot de passe dans ~/.pgpass sur chaque ordinateur.</translation>
    </message>
</context>
</TS>
