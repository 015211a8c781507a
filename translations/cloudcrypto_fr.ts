<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>The Zelko Cloud encryption key isn't available on this device.</source>
        <translation>La clé de chiffrement de Zelko Cloud n’est pas disponible sur cet appareil.</translation>
    </message>
    <message>
        <source>Zelko couldn't encrypt an item for Zelko Cloud.</source>
        <translation>Zelko n’a pas pu chiffrer un élément pour Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko couldn't generate secure random data.</source>
        <translation>Zelko n’a pas pu générer de données aléatoires sûres.</translation>
    </message>
    <message>
        <source>The Zelko Cloud encryption data is in a form this version can't read.</source>
        <translation>Les données de chiffrement de Zelko Cloud sont dans un format que cette version ne sait pas lire.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account.</source>
        <translation>Cette clé de récupération ne correspond pas à votre compte Zelko Cloud.</translation>
    </message>
    <message>
        <source>This Zelko Cloud item was encrypted with a different encryption key.</source>
        <translation>Cet élément Zelko Cloud a été chiffré avec une autre clé de chiffrement.</translation>
    </message>
    <message>
        <source>Zelko couldn't decrypt this Cloud file.</source>
        <translation>Zelko n’a pas pu déchiffrer ce fichier Cloud.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Cloud file key.</source>
        <translation>Zelko a trouvé une clé de fichier Cloud non valide.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a temporary file.</source>
        <translation>Zelko n’a pas pu créer de fichier temporaire.</translation>
    </message>
    <message>
        <source>Zelko couldn't read the file.</source>
        <translation>Zelko n’a pas pu lire le fichier.</translation>
    </message>
    <message>
        <source>Zelko couldn't write the file.</source>
        <translation>Zelko n’a pas pu écrire le fichier.</translation>
    </message>
</context>
</TS>
