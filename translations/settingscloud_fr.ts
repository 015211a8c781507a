<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud couldn&apos;t open the cloud database with this computer&apos;s settings. Set up the connection as the Cloud settings show, then turn Cloud on again.</source>
        <translation>Zelko Cloud n&apos;a pas pu ouvrir la base de données cloud avec les réglages de cet ordinateur. Configurez la connexion comme l&apos;indiquent les réglages Cloud, puis réactivez Cloud.</translation>
    </message>
    <message>
        <source>Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.</source>
        <translation>Configurez la base de données cloud dans ~/.pg_service.conf et ~/.pgpass pour utiliser Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud can&apos;t connect right now. We&apos;ll retry automatically.</source>
        <translation>Zelko Cloud ne peut pas se connecter pour le moment. Nous réessaierons automatiquement.</translation>
    </message>
    <message>
        <source>Zelko Cloud is busy. We&apos;ll try the sync again in a moment.</source>
        <translation>Zelko Cloud est occupé. Nous réessaierons la synchronisation dans un instant.</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to continue syncing this computer.</source>
        <translation>Saisissez votre clé de récupération pour continuer à synchroniser cet ordinateur.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Saisir la clé</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Additions Only</source>
        <translation>Ajouts uniquement</translation>
    </message>
    <message>
        <source>Share new items only</source>
        <translation>Partager uniquement les nouveaux éléments</translation>
    </message>
    <message>
        <source>New clipboard items are shared. Deleting an item affects only this device.</source>
        <translation>Les nouveaux éléments du presse-papiers sont partagés. Supprimer un élément n&apos;affecte que cet appareil.</translation>
    </message>
    <message>
        <source>Full Sync</source>
        <translation>Synchronisation complète</translation>
    </message>
    <message>
        <source>Share items and deletions</source>
        <translation>Partager les éléments et les suppressions</translation>
    </message>
    <message>
        <source>New clipboard items and deletions are shared with every participating device.</source>
        <translation>Les nouveaux éléments du presse-papiers et les suppressions sont partagés avec tous les appareils participants.</translation>
    </message>
    <message>
        <source>Receive Only</source>
        <translation>Réception uniquement</translation>
    </message>
    <message>
        <source>Receive only, never send</source>
        <translation>Recevoir uniquement, ne jamais envoyer</translation>
    </message>
    <message>
        <source>This device receives items from your other devices but never sends its own copies or deletions.</source>
        <translation>Cet appareil reçoit les éléments de vos autres appareils mais n&apos;envoie jamais ses propres copies ni suppressions.</translation>
    </message>
    <message>
        <source>Zelko Cloud sync is on for this computer.</source>
        <translation>La synchronisation Zelko Cloud est activée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Sync your clipboard history through your private cloud database.</source>
        <translation>Synchronisez votre historique du presse-papiers via votre base de données cloud privée.</translation>
    </message>
    <message>
        <source>The Recovery Key was removed. Enter it again to resume Cloud sync on this computer.</source>
        <translation>La clé de récupération a été supprimée. Saisissez-la à nouveau pour reprendre la synchronisation Cloud sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Save your Recovery Key</source>
        <translation>Enregistrez votre clé de récupération</translation>
    </message>
    <message>
        <source>Your Recovery Key</source>
        <translation>Votre clé de récupération</translation>
    </message>
    <message>
        <source>Encryption epoch %1</source>
        <translation>Époque de chiffrement %1</translation>
    </message>
    <message>
        <source>Save this key somewhere safe before continuing. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Enregistrez cette clé en lieu sûr avant de continuer. Vous en avez besoin pour connecter un autre ordinateur, et Zelko ne peut pas la récupérer.</translation>
    </message>
    <message>
        <source>Zelko stores this key only in this computer&apos;s protected keyring. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Zelko conserve cette clé uniquement dans le trousseau protégé de cet ordinateur. Vous en avez besoin pour connecter un autre ordinateur, et Zelko ne peut pas la récupérer.</translation>
    </message>
    <message>
        <source>The Recovery Key file could not be saved.</source>
        <translation>Le fichier de la clé de récupération n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Recovery Key saved as a TXT file.</source>
        <translation>Clé de récupération enregistrée dans un fichier TXT.</translation>
    </message>
    <message>
        <source>Confirm your Zelko Account</source>
        <translation>Confirmez votre compte Zelko</translation>
    </message>
    <message>
        <source>Revoke and create a new Recovery Key?</source>
        <translation>Révoquer et créer une nouvelle clé de récupération ?</translation>
    </message>
    <message>
        <source>Required before replacing your Recovery Key</source>
        <translation>Nécessaire avant de remplacer votre clé de récupération</translation>
    </message>
    <message>
        <source>This replaces the current Zelko Cloud encryption</source>
        <translation>Cela remplace le chiffrement actuel de Zelko Cloud</translation>
    </message>
    <message>
        <source>Revoke &amp; Create New Key</source>
        <translation>Révoquer et créer une clé</translation>
    </message>
    <message>
        <source>Waiting for Verification…</source>
        <translation>En attente de vérification…</translation>
    </message>
    <message>
        <source>Creating New Key…</source>
        <translation>Création de la clé…</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Synchroniser cet ordinateur</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Dernière synchro</translation>
    </message>
    <message>
        <source>Connecting to Zelko Cloud…</source>
        <translation>Connexion à Zelko Cloud…</translation>
    </message>
    <message>
        <source>Checking the cloud database and this computer&apos;s membership.</source>
        <translation>Vérification de la base de données cloud et de l&apos;adhésion de cet ordinateur.</translation>
    </message>
    <message>
        <source>Sync behavior</source>
        <translation>Comportement de la synchronisation</translation>
    </message>
    <message>
        <source>Choose how changes are shared with your other devices.</source>
        <translation>Choisissez comment les modifications sont partagées avec vos autres appareils.</translation>
    </message>
    <message>
        <source>Remove the Recovery Key from this computer?</source>
        <translation>Supprimer la clé de récupération de cet ordinateur ?</translation>
    </message>
    <message>
        <source>Your encrypted sync key stays on this computer, so Zelko Cloud keeps working. You will need the Recovery Key from another safe location to connect a new device.</source>
        <translation>Votre clé de synchronisation chiffrée reste sur cet ordinateur, donc Zelko Cloud continue de fonctionner. Vous aurez besoin de la clé de récupération conservée ailleurs en lieu sûr pour connecter un nouvel appareil.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Supprimer de cet ordinateur</translation>
    </message>
    <message>
        <source>Connect this computer to the cloud database</source>
        <translation>Connectez cet ordinateur à la base de données cloud</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. Zelko couldn&apos;t open it with this computer&apos;s settings: the service or its password is missing, or the server refused them.</source>
        <translation>Zelko Cloud conserve ses enregistrements dans une base de données PostgreSQL partagée par tous vos ordinateurs. Zelko n&apos;a pas pu l&apos;ouvrir avec les réglages de cet ordinateur : le service ou son mot de passe manque, ou le serveur les a refusés.</translation>
    </message>
    <message>
        <source>1. Add the service to ~/.pg_service.conf:</source>
        <translation>1. Ajoutez le service à ~/.pg_service.conf :</translation>
    </message>
    <message>
        <source>2. Put the database password in ~/.pgpass, readable only by you (chmod 600 ~/.pgpass):</source>
        <translation>2. Mettez le mot de passe de la base dans ~/.pgpass, lisible par vous seul (chmod 600 ~/.pgpass) :</translation>
    </message>
    <message>
        <source>Every computer of the account needs the same password. Then choose Check Again.</source>
        <translation>Tous les ordinateurs du compte doivent avoir le même mot de passe. Choisissez ensuite Vérifier à nouveau.</translation>
    </message>
    <message>
        <source>File size limits</source>
        <translation>Limites de taille des fichiers</translation>
    </message>
    <message>
        <source>Choose which files go to Cloud and which download on their own.</source>
        <translation>Choisissez les fichiers envoyés au Cloud et ceux qui se téléchargent d&apos;eux-mêmes.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Zelko for iPhone &amp; iPad</source>
        <translation>Zelko pour iPhone et iPad</translation>
    </message>
    <message>
        <source>Scan to access text copied on your computer from your iPhone or iPad.</source>
        <translation>Scannez pour accéder depuis votre iPhone ou iPad au texte copié sur votre ordinateur.</translation>
    </message>
    <message>
        <source>View App</source>
        <translation>Voir l&apos;app</translation>
    </message>
    <message>
        <source>QR code to download Zelko for iPhone and iPad</source>
        <translation>Code QR pour télécharger Zelko pour iPhone et iPad</translation>
    </message>
    <message>
        <source>Notify when another device adds an item</source>
        <translation>Me prévenir quand un autre appareil ajoute un élément</translation>
    </message>
    <message>
        <source>Show item content</source>
        <translation>Afficher le contenu de l&apos;élément</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Enregistrer en TXT</translation>
    </message>
    <message>
        <source>I saved my Recovery Key somewhere safe.</source>
        <translation>J&apos;ai enregistré ma clé de récupération en lieu sûr.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Enter your Recovery Key</source>
        <translation>Saisissez votre clé de récupération</translation>
    </message>
    <message>
        <source>The key is processed only on this computer and is never sent to Zelko.</source>
        <translation>La clé est traitée uniquement sur cet ordinateur et n&apos;est jamais envoyée à Zelko.</translation>
    </message>
    <message>
        <source>Recovery Key</source>
        <translation>Clé de récupération</translation>
    </message>
    <message>
        <source>Show Recovery Key</source>
        <translation>Afficher la clé de récupération</translation>
    </message>
    <message>
        <source>Verifying Key…</source>
        <translation>Vérification de la clé…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>All encrypted clipboard items are permanently deleted from Zelko Cloud.</source>
        <translation>Tous les éléments chiffrés du presse-papiers sont définitivement supprimés de Zelko Cloud.</translation>
    </message>
    <message>
        <source>Your local clipboard history stays on this computer and is not uploaded again.</source>
        <translation>Votre historique local du presse-papiers reste sur cet ordinateur et n&apos;est pas renvoyé.</translation>
    </message>
    <message>
        <source>Other devices must enter the new Recovery Key before they can sync again.</source>
        <translation>Les autres appareils doivent saisir la nouvelle clé de récupération avant de pouvoir se resynchroniser.</translation>
    </message>
    <message>
        <source>Type RESET to confirm.</source>
        <translation>Tapez RESET pour confirmer.</translation>
    </message>
    <message>
        <source>Apple verification required</source>
        <translation>Vérification Apple requise</translation>
    </message>
    <message>
        <source>Revoking the old key and creating the new one…</source>
        <translation>Révocation de l&apos;ancienne clé et création de la nouvelle…</translation>
    </message>
    <message>
        <source>Your account session needs a quick verification. Finish signing in with Apple, then return to Zelko. Your Recovery Key has not been changed yet.</source>
        <translation>La session de votre compte nécessite une vérification rapide. Terminez la connexion avec Apple, puis revenez à Zelko. Votre clé de récupération n&apos;a pas encore été modifiée.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. This computer has no &quot;zelko-cloud&quot; service in ~/.pg_service.conf yet.</source>
        <translation>Zelko Cloud conserve ses enregistrements dans une base de données PostgreSQL que partagent tous vos ordinateurs. Cet ordinateur n’a pas encore de service « zelko-cloud » dans ~/.pg_service.conf.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. The database turned this computer away: ~/.pgpass has no password for it, or the server refused the user or the password.</source>
        <translation>Zelko Cloud conserve ses enregistrements dans une base de données PostgreSQL que partagent tous vos ordinateurs. La base de données a refusé cet ordinateur : ~/.pgpass n’a pas de mot de passe pour elle, ou le serveur a refusé l’utilisateur ou le mot de passe.</translation>
    </message>
</context>
</TS>
