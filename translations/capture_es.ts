<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Original file is no longer available.</source>
        <translation>El archivo original ya no está disponible.</translation>
    </message>
    <message>
        <source>Stored file copy is no longer available.</source>
        <translation>La copia guardada del archivo ya no está disponible.</translation>
    </message>
    <message>
        <source>You already reached the limit of %1 pinned items. Remove one to pin another.</source>
        <translation>Ya alcanzaste el límite de %1 elementos fijados. Quita uno para fijar otro.</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Ordenador remoto</translation>
    </message>
    <message>
        <source>A copy of %1 MB was not kept: Zelko keeps copies of up to %2 MB.</source>
        <translation>No se guardó una copia de %1 MB: Zelko guarda copias de hasta %2 MB.</translation>
    </message>
    <message>
        <source>A copy of %1 files was not kept: Zelko keeps copies of up to %2 files.</source>
        <translation>No se guardó una copia de %1 archivos: Zelko guarda copias de hasta %2 archivos.</translation>
    </message>
</context>
</TS>
