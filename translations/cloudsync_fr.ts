<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Sign in to your Zelko Account before turning on Zelko Cloud.</source>
        <translation>Connectez-vous à votre compte Zelko avant d’activer Zelko Cloud.</translation>
    </message>
    <message>
        <source>This computer joined Zelko Cloud, but setup could not finish. Please try again.</source>
        <translation>Cet ordinateur a rejoint Zelko Cloud, mais la configuration n’a pas pu se terminer. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't connect this computer. Check your connection and try again.</source>
        <translation>Zelko Cloud n’a pas pu connecter cet ordinateur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Each computer can remove only its own Zelko Cloud membership.</source>
        <translation>Chaque ordinateur ne peut retirer que sa propre adhésion à Zelko Cloud.</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Le fichier n’a pas pu être téléchargé.</translation>
    </message>
    <message>
        <source>Automatic download will retry when Zelko syncs again.</source>
        <translation>Le téléchargement automatique sera retenté lors de la prochaine synchronisation de Zelko.</translation>
    </message>
    <message>
        <source>Zelko couldn't verify your identity on this computer.</source>
        <translation>Zelko n’a pas pu vérifier votre identité sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a new Recovery Key on this computer. Please try again.</source>
        <translation>Zelko n’a pas pu créer de nouvelle clé de récupération sur cet ordinateur. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption changed while this screen was open. Close Settings, reopen it, and try again.</source>
        <translation>Le chiffrement de Zelko Cloud a changé pendant que cet écran était ouvert. Fermez les Réglages, rouvrez-les et réessayez.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the new Recovery Key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko n’a pas pu enregistrer la nouvelle clé de récupération en toute sécurité sur cet ordinateur. Déverrouillez votre ordinateur et réessayez.</translation>
    </message>
    <message>
        <source>Zelko couldn't finish creating the new Recovery Key. Check your connection and try again.</source>
        <translation>Zelko n’a pas pu terminer la création de la nouvelle clé de récupération. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready to be reset.</source>
        <translation>Le chiffrement de Zelko Cloud n’est pas prêt à être réinitialisé.</translation>
    </message>
    <message>
        <source>Replace your Zelko Cloud Recovery Key</source>
        <translation>Remplacer votre clé de récupération Zelko Cloud</translation>
    </message>
    <message>
        <source>Apple verification was cancelled. Your current Recovery Key was not changed.</source>
        <translation>La vérification Apple a été annulée. Votre clé de récupération actuelle n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Remove the saved Zelko Cloud Recovery Key</source>
        <translation>Supprimer la clé de récupération Zelko Cloud enregistrée</translation>
    </message>
    <message>
        <source>Zelko couldn't remove the Recovery Key from this computer. Unlock your computer and try again.</source>
        <translation>Zelko n’a pas pu supprimer la clé de récupération de cet ordinateur. Déverrouillez votre ordinateur et réessayez.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not initialized.</source>
        <translation>Le chiffrement de Zelko Cloud n’est pas initialisé.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Cloud encryption right now. Check your connection and try again.</source>
        <translation>Zelko n’a pas pu vérifier votre chiffrement Cloud pour le moment. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.</source>
        <translation>Le chiffrement de Zelko Cloud n’est pas encore prêt. Fermez les Réglages, rouvrez-les et réessayez.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a new one.</source>
        <translation>Cette clé de récupération ne correspond pas à votre compte Zelko Cloud. Vérifiez la clé et réessayez, ou créez-en une nouvelle.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the encryption key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko n’a pas pu enregistrer la clé de chiffrement en toute sécurité sur cet ordinateur. Déverrouillez votre ordinateur et réessayez.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't save it securely on this computer. Unlock your computer and try again.</source>
        <translation>Votre clé de récupération est valide, mais Zelko n’a pas pu l’enregistrer en toute sécurité sur cet ordinateur. Déverrouillez votre ordinateur et réessayez.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. We'll retry automatically.</source>
        <translation>Votre clé de récupération est valide, mais Zelko n’a pas pu terminer la connexion de cet ordinateur. Nous réessaierons automatiquement.</translation>
    </message>
</context>
</TS>
