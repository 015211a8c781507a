<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Original file is no longer available.</source>
        <translation>O arquivo original não está mais disponível.</translation>
    </message>
    <message>
        <source>Stored file copy is no longer available.</source>
        <translation>A cópia armazenada do arquivo não está mais disponível.</translation>
    </message>
    <message>
        <source>You already reached the limit of %1 pinned items. Remove one to pin another.</source>
        <translation>Você já atingiu o limite de %1 itens fixados. Remova um para fixar outro.</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Computador remoto</translation>
    </message>
</context>
</TS>
