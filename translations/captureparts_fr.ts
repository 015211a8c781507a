<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Unable to prepare one or more files for copy.</source>
        <translation>Impossible de préparer un ou plusieurs fichiers pour la copie.</translation>
    </message>
    <message>
        <source>Unable to copy the selected items.</source>
        <translation>Impossible de copier les éléments sélectionnés.</translation>
    </message>
    <message>
        <source>One or more files are no longer available.</source>
        <translation>Un ou plusieurs fichiers ne sont plus disponibles.</translation>
    </message>
    <message>
        <source>%1 Block</source>
        <translation>Bloc de %1</translation>
    </message>
    <message>
        <source>%1 consecutive copies</source>
        <translation>%1 copies consécutives</translation>
    </message>
</context>
</TS>
