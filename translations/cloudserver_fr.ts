<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud returned %1.</source>
        <translation>Zelko Cloud a renvoyé %1.</translation>
    </message>
    <message>
        <source>Invalid Zelko Cloud response.</source>
        <translation>Réponse de Zelko Cloud non valide.</translation>
    </message>
    <message>
        <source>Zelko Cloud returned an invalid item identifier.</source>
        <translation>Zelko Cloud a renvoyé un identifiant d’élément non valide.</translation>
    </message>
    <message>
        <source>Zelko Cloud could not resume the previous sync.</source>
        <translation>Zelko Cloud n’a pas pu reprendre la synchronisation précédente.</translation>
    </message>
    <message>
        <source>Sign in with Apple again before changing your Cloud encryption.</source>
        <translation>Reconnectez-vous avec Apple avant de modifier le chiffrement de Cloud.</translation>
    </message>
    <message>
        <source>Update every Zelko device to download Zelko Cloud files.</source>
        <translation>Mettez à jour tous vos appareils Zelko pour télécharger les fichiers Zelko Cloud.</translation>
    </message>
    <message>
        <source>Failed to register this computer.</source>
        <translation>Impossible d’enregistrer cet ordinateur.</translation>
    </message>
    <message>
        <source>Zelko couldn't read this computer's device identifier.</source>
        <translation>Zelko n’a pas pu lire l’identifiant de cet ordinateur.</translation>
    </message>
    <message>
        <source>Zelko Cloud can't send an item without an identifier.</source>
        <translation>Zelko Cloud ne peut pas envoyer un élément sans identifiant.</translation>
    </message>
</context>
</TS>
