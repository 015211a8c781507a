<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Paste Stack needs an X11 session to watch Ctrl+V.</source>
        <translation>Paste Stack a besoin d’une session X11 pour détecter Ctrl+V.</translation>
    </message>
</context>
</TS>
