<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Try another search or filter</source>
        <translation>Essayez une autre recherche ou un autre filtre</translation>
    </message>
    <message>
        <source>Resize from bottom left corner</source>
        <translation>Redimensionner depuis le coin inférieur gauche</translation>
    </message>
    <message>
        <source>Resize from bottom right corner</source>
        <translation>Redimensionner depuis le coin inférieur droit</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
</context>
</TS>
