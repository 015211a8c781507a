<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko found an invalid Cloud record.</source>
        <translation>Zelko encontró un registro de Cloud no válido.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is restricted on this computer, so Zelko Cloud can't use it.</source>
        <translation>La base de datos de Zelko Cloud está restringida en este ordenador, así que Zelko Cloud no puede usarla.</translation>
    </message>
    <message>
        <source>Set up the &quot;zelko-cloud&quot; database service in ~/.pg_service.conf to use Zelko Cloud.</source>
        <translation>Configura el servicio de base de datos &quot;zelko-cloud&quot; en ~/.pg_service.conf para usar Zelko Cloud.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database isn't reachable from this computer. Check the connection and the password in ~/.pgpass, then try again.</source>
        <translation>No se puede acceder a la base de datos de Zelko Cloud desde este ordenador. Comprueba la conexión y la contraseña en ~/.pgpass y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Zelko Cloud database. It will try again.</source>
        <translation>Zelko no pudo comprobar tu base de datos de Zelko Cloud. Lo volverá a intentar.</translation>
    </message>
</context>
</TS>
