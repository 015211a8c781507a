<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
</TS>
