<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Login/Signup</source>
        <translation>Iniciar sesión/Registrarse</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Iniciar sesión o registrarse</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Cuenta de Zelko</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>Multi Select</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>Field Sense</source>
        <translation>Field Sense</translation>
    </message>
    <message>
        <source>Smart Paste</source>
        <translation>Pegado inteligente</translation>
    </message>
    <message>
        <source>Floating Paste</source>
        <translation>Pegado flotante</translation>
    </message>
    <message>
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
    </message>
    <message>
        <source>Flush Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
</TS>
