<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Unknown device</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>%1 · Latest %2</source>
        <translation>%1 · Dernière %2</translation>
    </message>
    <message>
        <source>Last Seen %1</source>
        <translation>Vu pour la dernière fois %1</translation>
    </message>
    <message>
        <source>Active Devices %1/%2</source>
        <translation>Appareils actifs %1/%2</translation>
    </message>
    <message>
        <source>No active devices found.</source>
        <translation>Aucun appareil actif trouvé.</translation>
    </message>
    <message>
        <source>Connected with Apple</source>
        <translation>Connecté avec Apple</translation>
    </message>
    <message>
        <source>%1 Devices</source>
        <translation>%1 appareils</translation>
    </message>
    <message>
        <source>Use Zelko across your computers</source>
        <translation>Utilisez Zelko sur tous vos ordinateurs</translation>
    </message>
    <message>
        <source>Sign in with Apple to use Cloud sync and manage your devices.</source>
        <translation>Connectez-vous avec Apple pour utiliser la synchronisation Cloud et gérer vos appareils.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Chargement des appareils…</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Hide device details</source>
        <translation>Masquer les détails de l’appareil</translation>
    </message>
    <message>
        <source>Show device details</source>
        <translation>Afficher les détails de l’appareil</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Identifiant de l’appareil</translation>
    </message>
    <message>
        <source>Zelko Version</source>
        <translation>Version de Zelko</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your web browser…</source>
        <translation>En attente de votre connexion dans le navigateur web…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
