<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Unable to prepare one or more files for copy.</source>
        <translation>No se pudieron preparar uno o más archivos para copiar.</translation>
    </message>
    <message>
        <source>Unable to copy the selected items.</source>
        <translation>No se pudieron copiar los elementos seleccionados.</translation>
    </message>
    <message>
        <source>One or more files are no longer available.</source>
        <translation>Uno o más archivos ya no están disponibles.</translation>
    </message>
    <message>
        <source>%1 Block</source>
        <translation>Bloque de %1</translation>
    </message>
    <message>
        <source>%1 consecutive copies</source>
        <translation>%1 copias seguidas</translation>
    </message>
</context>
</TS>
