<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Sync issue</source>
        <translation>Problème de synchronisation</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't finish syncing. Please try again.</source>
        <translation>Zelko Cloud n’a pas pu terminer la synchronisation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>This computer does not participate in Zelko Cloud. Local history continues to work normally.</source>
        <translation>Cet ordinateur ne participe pas à Zelko Cloud. L’historique local continue de fonctionner normalement.</translation>
    </message>
    <message>
        <source>Zelko Account required</source>
        <translation>Compte Zelko requis</translation>
    </message>
    <message>
        <source>Sign in with Apple before enabling sync between computers.</source>
        <translation>Connectez-vous avec Apple avant d’activer la synchronisation entre ordinateurs.</translation>
    </message>
    <message>
        <source>Cloud database required</source>
        <translation>Base de données cloud requise</translation>
    </message>
    <message>
        <source>Set up the connection to the cloud database to use Zelko Cloud.</source>
        <translation>Configurez la connexion à la base de données cloud pour utiliser Zelko Cloud.</translation>
    </message>
    <message>
        <source>Checking Zelko Cloud</source>
        <translation>Vérification de Zelko Cloud</translation>
    </message>
    <message>
        <source>Zelko is checking this computer's Cloud membership.</source>
        <translation>Zelko vérifie l’adhésion de cet ordinateur à Cloud.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>This computer participates in Zelko Cloud.</source>
        <translation>Cet ordinateur participe à Zelko Cloud.</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Zelko is sending and receiving clipboard updates.</source>
        <translation>Zelko envoie et reçoit les mises à jour du presse-papiers.</translation>
    </message>
    <message>
        <source>Zelko Cloud unavailable</source>
        <translation>Zelko Cloud indisponible</translation>
    </message>
    <message>
        <source>Zelko will retry when the connection is restored.</source>
        <translation>Zelko réessaiera lorsque la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>This computer is not connected</source>
        <translation>Cet ordinateur n’est pas connecté</translation>
    </message>
    <message>
        <source>Enable Zelko Cloud on this computer to join again.</source>
        <translation>Activez Zelko Cloud sur cet ordinateur pour le rejoindre à nouveau.</translation>
    </message>
    <message>
        <source>Zelko Cloud is slowing down</source>
        <translation>Zelko Cloud ralentit</translation>
    </message>
    <message>
        <source>Zelko Cloud will retry automatically after a short delay.</source>
        <translation>Zelko Cloud réessaiera automatiquement après un court délai.</translation>
    </message>
    <message>
        <source>Recovery Key required</source>
        <translation>Clé de récupération requise</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to unlock end-to-end encryption on this computer.</source>
        <translation>Saisissez votre clé de récupération pour déverrouiller le chiffrement de bout en bout sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open Zelko</source>
        <translation>Ouvrir Zelko</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Notifications are turned off in the desktop's settings.</source>
        <translation>Les notifications sont désactivées dans les paramètres du bureau.</translation>
    </message>
    <message>
        <source>Zelko couldn't request permission to show notifications: %1</source>
        <translation>Zelko n’a pas pu demander l’autorisation d’afficher des notifications : %1</translation>
    </message>
    <message>
        <source>Zelko couldn't confirm the permission to show notifications.</source>
        <translation>Zelko n’a pas pu confirmer l’autorisation d’afficher des notifications.</translation>
    </message>
    <message>
        <source>Zelko couldn't show the notification: %1</source>
        <translation>Zelko n’a pas pu afficher la notification : %1</translation>
    </message>
    <message>
        <source>File ready</source>
        <translation>Fichier prêt</translation>
    </message>
    <message>
        <source>%1 finished downloading.</source>
        <translation>Le téléchargement de %1 est terminé.</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>From another device</source>
        <translation>D’un autre appareil</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>The item from another device is ready to paste.</source>
        <translation>L’élément d’un autre appareil est prêt à être collé.</translation>
    </message>
    <message>
        <source>Send to Cloud</source>
        <translation>Envoyer vers Cloud</translation>
    </message>
    <message>
        <source>Files outside this range stay on this device.</source>
        <translation>Les fichiers hors de cette plage restent sur cet appareil.</translation>
    </message>
    <message>
        <source>Download automatically</source>
        <translation>Télécharger automatiquement</translation>
    </message>
    <message>
        <source>Other files download when you open them.</source>
        <translation>Les autres fichiers se téléchargent lorsque vous les ouvrez.</translation>
    </message>
    <message>
        <source>The minimum is larger than the maximum, so no file matches.</source>
        <translation>Le minimum est supérieur au maximum : aucun fichier ne correspond.</translation>
    </message>
    <message>
        <source>Leave a field empty for no limit.</source>
        <translation>Laissez un champ vide pour ne fixer aucune limite.</translation>
    </message>
    <message>
        <source>Minimum size in MB</source>
        <translation>Taille minimale en Mo</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Taille maximale en Mo</translation>
    </message>
    <message>
        <source>The phone notification could not be prepared.</source>
        <translation>La notification pour le téléphone n’a pas pu être préparée.</translation>
    </message>
</context>
</TS>
