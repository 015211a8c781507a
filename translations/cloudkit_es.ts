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
    <message>
        <source>iPhone or iPad</source>
        <translation>iPhone o iPad</translation>
    </message>
    <message>
        <source>Zelko Cloud needs attention</source>
        <translation>Zelko Cloud necesita tu atención</translation>
    </message>
    <message>
        <source>The Zelko Cloud database didn't accept this computer's sign-in. Check the password in ~/.pgpass so Zelko can resume sync.</source>
        <translation>La base de datos de Zelko Cloud no aceptó el inicio de sesión de este ordenador. Comprueba la contraseña en ~/.pgpass para que Zelko reanude la sincronización.</translation>
    </message>
    <message>
        <source>Your Zelko Cloud database is full. Free some space so Zelko can resume sync.</source>
        <translation>Tu base de datos de Zelko Cloud está llena. Libera espacio para que Zelko reanude la sincronización.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the Zelko Cloud database. Check this computer's connection; sync will retry.</source>
        <translation>Zelko no pudo conectar con la base de datos de Zelko Cloud. Comprueba la conexión de este ordenador; la sincronización volverá a intentarlo.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically.</source>
        <translation>La base de datos de Zelko Cloud no está disponible temporalmente. Zelko lo volverá a intentar automáticamente.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database asked Zelko to slow down. Sync will retry automatically.</source>
        <translation>La base de datos de Zelko Cloud pidió a Zelko que fuera más despacio. La sincronización volverá a intentarlo automáticamente.</translation>
    </message>
    <message>
        <source>Zelko doesn't have permission to access its Zelko Cloud data on this computer.</source>
        <translation>Zelko no tiene permiso para acceder a sus datos de Zelko Cloud en este ordenador.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Zelko Cloud record and needs your attention.</source>
        <translation>Zelko encontró un registro de Zelko Cloud no válido y necesita tu atención.</translation>
    </message>
    <message>
        <source>Cloud sync encountered an error and needs your attention.</source>
        <translation>La sincronización de Cloud encontró un error y necesita tu atención.</translation>
    </message>
    <message>
        <source>This cloud database was set up by a newer version of Zelko. Update Zelko on this computer to use it.</source>
        <translation>Esta base de datos en la nube la configuró una versión más reciente de Zelko. Actualiza Zelko en este ordenador para usarla.</translation>
    </message>
    <message>
        <source>This computer&apos;s database password differs from the one the other computers used. Put the same password in ~/.pgpass on every computer.</source>
        <translation>La contraseña de la base de datos de este ordenador es distinta de la que usaron los demás ordenadores. Pon la misma contraseña en ~/.pgpass en todos los ordenadores.</translation>
    </message>
</context>
</TS>
