<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Unable to prepare one or more files for copy.</source>
        <translation>Не удалось подготовить один или несколько файлов для копирования.</translation>
    </message>
    <message>
        <source>Unable to copy the selected items.</source>
        <translation>Не удалось скопировать выбранные элементы.</translation>
    </message>
    <message>
        <source>One or more files are no longer available.</source>
        <translation>Один или несколько файлов больше недоступны.</translation>
    </message>
    <message>
        <source>%1 Block</source>
        <translation>Блок: %1</translation>
    </message>
    <message>
        <source>%1 consecutive copies</source>
        <translation>Копий подряд: %1</translation>
    </message>
</context>
</TS>
