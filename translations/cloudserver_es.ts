<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud returned %1.</source>
        <translation>Zelko Cloud devolvió %1.</translation>
    </message>
    <message>
        <source>Invalid Zelko Cloud response.</source>
        <translation>Respuesta no válida de Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud returned an invalid item identifier.</source>
        <translation>Zelko Cloud devolvió un identificador de elemento no válido.</translation>
    </message>
    <message>
        <source>Zelko Cloud could not resume the previous sync.</source>
        <translation>Zelko Cloud no pudo reanudar la sincronización anterior.</translation>
    </message>
    <message>
        <source>Sign in with Apple again before changing your Cloud encryption.</source>
        <translation>Vuelve a iniciar sesión con Apple antes de cambiar el cifrado de Cloud.</translation>
    </message>
    <message>
        <source>Update every Zelko device to download Zelko Cloud files.</source>
        <translation>Actualiza todos tus dispositivos Zelko para descargar archivos de Zelko Cloud.</translation>
    </message>
    <message>
        <source>Failed to register this computer.</source>
        <translation>No se pudo registrar este ordenador.</translation>
    </message>
    <message>
        <source>Zelko couldn't read this computer's device identifier.</source>
        <translation>Zelko no pudo leer el identificador de este ordenador.</translation>
    </message>
    <message>
        <source>Zelko Cloud can't send an item without an identifier.</source>
        <translation>Zelko Cloud no puede enviar un elemento sin identificador.</translation>
    </message>
</context>
</TS>
