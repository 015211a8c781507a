<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Unknown device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>%1 · Latest %2</source>
        <translation>%1 · Última %2</translation>
    </message>
    <message>
        <source>Last Seen %1</source>
        <translation>Última conexión %1</translation>
    </message>
    <message>
        <source>Active Devices %1/%2</source>
        <translation>Dispositivos activos %1/%2</translation>
    </message>
    <message>
        <source>No active devices found.</source>
        <translation>No se encontraron dispositivos activos.</translation>
    </message>
    <message>
        <source>Connected with Apple</source>
        <translation>Conectado con Apple</translation>
    </message>
    <message>
        <source>%1 Devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <source>Use Zelko across your computers</source>
        <translation>Usa Zelko en todos tus ordenadores</translation>
    </message>
    <message>
        <source>Sign in with Apple to use Cloud sync and manage your devices.</source>
        <translation>Inicia sesión con Apple para usar la sincronización en la nube y gestionar tus dispositivos.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Cargando dispositivos…</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>Hide device details</source>
        <translation>Ocultar detalles del dispositivo</translation>
    </message>
    <message>
        <source>Show device details</source>
        <translation>Mostrar detalles del dispositivo</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Zelko Version</source>
        <translation>Versión de Zelko</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your web browser…</source>
        <translation>Esperando a que inicies sesión en el navegador web…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
