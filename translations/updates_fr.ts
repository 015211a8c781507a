<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>See what&apos;s new in this version.</source>
        <translation>Découvrez les nouveautés de cette version.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nouvelles fonctionnalités</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Améliorations</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Corrections de bugs</translation>
    </message>
    <message>
        <source>Other Changes</source>
        <translation>Autres changements</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Remind Later...</source>
        <translation>Me le rappeler plus tard...</translation>
    </message>
    <message>
        <source>Restart Zelko...</source>
        <translation>Redémarrer Zelko...</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Préparation du téléchargement...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Téléchargement : %1 %</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Extraction des fichiers...</translation>
    </message>
    <message>
        <source>Extracting %1%</source>
        <translation>Extraction : %1 %</translation>
    </message>
    <message>
        <source>Applying update...</source>
        <translation>Application de la mise à jour...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t complete the update. Please try again later.</source>
        <translation>Zelko n’a pas pu terminer la mise à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>This update is ready to install.</source>
        <translation>Cette mise à jour est prête à être installée.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Preparing Update</source>
        <translation>Préparation de la mise à jour</translation>
    </message>
    <message>
        <source>Installing Update</source>
        <translation>Installation de la mise à jour</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Mise à jour prête</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t find the configured appcast URL.</source>
        <translation>Zelko n’a pas trouvé l’adresse configurée du flux de mises à jour.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t download the latest appcast.</source>
        <translation>Zelko n’a pas pu télécharger le dernier flux de mises à jour.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t read the latest appcast.</source>
        <translation>Zelko n’a pas pu lire le dernier flux de mises à jour.</translation>
    </message>
    <message>
        <source>The appcast doesn&apos;t contain a release to preview.</source>
        <translation>Le flux de mises à jour ne contient aucune version à présenter.</translation>
    </message>
    <message>
        <source>Check for updates to see if a new version is available.</source>
        <translation>Recherchez des mises à jour pour savoir si une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Préparation de la mise à jour...</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded.</source>
        <translation>La mise à jour n’a pas pu être téléchargée.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be completed.</source>
        <translation>La mise à jour n’a pas pu être terminée.</translation>
    </message>
    <message>
        <source>Your clipboard, across your devices.</source>
        <translation>Votre presse-papiers, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Keep text, links, code, and numbers in sync between your computer, iPhone, and iPad.</source>
        <translation>Gardez textes, liens, code et nombres synchronisés entre votre ordinateur, votre iPhone et votre iPad.</translation>
    </message>
    <message>
        <source>Sign in with the same Zelko Account</source>
        <translation>Connectez-vous avec le même compte Zelko</translation>
    </message>
    <message>
        <source>Enable encrypted sync on each device</source>
        <translation>Activez la synchronisation chiffrée sur chaque appareil</translation>
    </message>
    <message>
        <source>Add or copy text and continue anywhere</source>
        <translation>Ajoutez ou copiez du texte et continuez n’importe où</translation>
    </message>
    <message>
        <source>Set Up Zelko Cloud</source>
        <translation>Configurer Zelko Cloud</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>À JOUR</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>DIRECTE</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAQUET</translation>
    </message>
    <message>
        <source>This copy of Zelko is installed by your system. Updates come from your system&apos;s package manager.</source>
        <translation>Cette copie de Zelko a été installée par le système. Ses mises à jour viennent du gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>We couldn&apos;t open the changelog. Please try again.</source>
        <translation>Impossible d’ouvrir l’historique des versions. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>No email app is available. We copied the support address for you.</source>
        <translation>Aucune app de messagerie n’est disponible. Nous avons copié l’adresse d’assistance pour vous.</translation>
    </message>
    <message>
        <source>Email copied.</source>
        <translation>Adresse copiée.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Hide update details</source>
        <translation>Masquer les détails de la mise à jour</translation>
    </message>
    <message>
        <source>Open Full Changelog</source>
        <translation>Ouvrir l’historique complet</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Send feedback, report issues, or ask for help.</source>
        <translation>Envoyez vos commentaires, signalez un problème ou demandez de l’aide.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>VERSION %1</source>
        <translation>VERSION %1</translation>
    </message>
    <message>
        <source>Your clipboard, thoughtfully organized.</source>
        <translation>Votre presse-papiers, soigneusement organisé.</translation>
    </message>
    <message>
        <source>NEW IN ZELKO 3.0</source>
        <translation>NOUVEAU DANS ZELKO 3.0</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad</source>
        <translation>iPhone et iPad</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Synced through your private Zelko Cloud database.</source>
        <translation>Synchronisé via votre base de données privée Zelko Cloud.</translation>
    </message>
    <message>
        <source>This copy of Zelko can&apos;t update itself. Install it into a folder of its own to get updates.</source>
        <translation>Cette copie de Zelko ne peut pas se mettre à jour. Installez-la dans un dossier à elle pour recevoir les mises à jour.</translation>
    </message>
</context>
</TS>
