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
    <message>
        <source>A copy of %1 MB was not kept: Zelko keeps copies of up to %2 MB.</source>
        <translation>Uma cópia de %1 MB não foi guardada: o Zelko guarda cópias de até %2 MB.</translation>
    </message>
    <message>
        <source>A copy of %1 files was not kept: Zelko keeps copies of up to %2 files.</source>
        <translation>Uma cópia de %1 arquivos não foi guardada: o Zelko guarda cópias de até %2 arquivos.</translation>
    </message>
</context>
</TS>
