<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Original file is no longer available.</source>
        <translation>Le fichier d’origine n’est plus disponible.</translation>
    </message>
    <message>
        <source>Stored file copy is no longer available.</source>
        <translation>La copie enregistrée du fichier n’est plus disponible.</translation>
    </message>
    <message>
        <source>You already reached the limit of %1 pinned items. Remove one to pin another.</source>
        <translation>Vous avez déjà atteint la limite de %1 éléments épinglés. Retirez-en un pour en épingler un autre.</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Ordinateur distant</translation>
    </message>
    <message>
        <source>A copy of %1 MB was not kept: Zelko keeps copies of up to %2 MB.</source>
        <translation>Une copie de %1 Mo n’a pas été conservée : Zelko conserve les copies jusqu’à %2 Mo.</translation>
    </message>
    <message>
        <source>A copy of %1 files was not kept: Zelko keeps copies of up to %2 files.</source>
        <translation>Une copie de %1 fichiers n’a pas été conservée : Zelko conserve les copies jusqu’à %2 fichiers.</translation>
    </message>
</context>
</TS>
