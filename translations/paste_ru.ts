<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Paste Stack needs an X11 session to watch Ctrl+V.</source>
        <translation>Для Paste Stack нужен сеанс X11, чтобы отслеживать Ctrl+V.</translation>
    </message>
</context>
</TS>
