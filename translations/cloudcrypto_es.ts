<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>The Zelko Cloud encryption key isn't available on this device.</source>
        <translation>La clave de cifrado de Zelko Cloud no está disponible en este dispositivo.</translation>
    </message>
    <message>
        <source>Zelko couldn't encrypt an item for Zelko Cloud.</source>
        <translation>Zelko no pudo cifrar un elemento para Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko couldn't generate secure random data.</source>
        <translation>Zelko no pudo generar datos aleatorios seguros.</translation>
    </message>
    <message>
        <source>The Zelko Cloud encryption data is in a form this version can't read.</source>
        <translation>Los datos de cifrado de Zelko Cloud tienen un formato que esta versión no puede leer.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account.</source>
        <translation>Esta clave de recuperación no coincide con tu cuenta de Zelko Cloud.</translation>
    </message>
    <message>
        <source>This Zelko Cloud item was encrypted with a different encryption key.</source>
        <translation>Este elemento de Zelko Cloud se cifró con otra clave de cifrado.</translation>
    </message>
    <message>
        <source>Zelko couldn't decrypt this Cloud file.</source>
        <translation>Zelko no pudo descifrar este archivo de Cloud.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Cloud file key.</source>
        <translation>Zelko encontró una clave de archivo de Cloud no válida.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a temporary file.</source>
        <translation>Zelko no pudo crear un archivo temporal.</translation>
    </message>
    <message>
        <source>Zelko couldn't read the file.</source>
        <translation>Zelko no pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Zelko couldn't write the file.</source>
        <translation>Zelko no pudo escribir el archivo.</translation>
    </message>
</context>
</TS>
