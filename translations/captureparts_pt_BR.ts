<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Unable to prepare one or more files for copy.</source>
        <translation>Não foi possível preparar um ou mais arquivos para copiar.</translation>
    </message>
    <message>
        <source>Unable to copy the selected items.</source>
        <translation>Não foi possível copiar os itens selecionados.</translation>
    </message>
    <message>
        <source>One or more files are no longer available.</source>
        <translation>Um ou mais arquivos não estão mais disponíveis.</translation>
    </message>
    <message>
        <source>%1 Block</source>
        <translation>Bloco de %1</translation>
    </message>
    <message>
        <source>%1 consecutive copies</source>
        <translation>%1 cópias seguidas</translation>
    </message>
</context>
</TS>
