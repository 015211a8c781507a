<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Paste Stack needs an X11 session to watch Ctrl+V.</source>
        <translation>Paste Stack necesita una sesión X11 para detectar Ctrl+V.</translation>
    </message>
</context>
</TS>
