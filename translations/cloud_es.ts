<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Sync issue</source>
        <translation>Problema de sincronización</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't finish syncing. Please try again.</source>
        <translation>Zelko Cloud no pudo terminar la sincronización. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>This computer does not participate in Zelko Cloud. Local history continues to work normally.</source>
        <translation>Este ordenador no participa en Zelko Cloud. El historial local sigue funcionando con normalidad.</translation>
    </message>
    <message>
        <source>Zelko Account required</source>
        <translation>Se requiere una cuenta de Zelko</translation>
    </message>
    <message>
        <source>Sign in with Apple before enabling sync between computers.</source>
        <translation>Inicia sesión con Apple antes de activar la sincronización entre ordenadores.</translation>
    </message>
    <message>
        <source>Cloud database required</source>
        <translation>Se requiere la base de datos en la nube</translation>
    </message>
    <message>
        <source>Set up the connection to the cloud database to use Zelko Cloud.</source>
        <translation>Configura la conexión con la base de datos en la nube para usar Zelko Cloud.</translation>
    </message>
    <message>
        <source>Checking Zelko Cloud</source>
        <translation>Comprobando Zelko Cloud</translation>
    </message>
    <message>
        <source>Zelko is checking this computer's Cloud membership.</source>
        <translation>Zelko está comprobando la participación de este ordenador en Cloud.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>This computer participates in Zelko Cloud.</source>
        <translation>Este ordenador participa en Zelko Cloud.</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Zelko is sending and receiving clipboard updates.</source>
        <translation>Zelko está enviando y recibiendo actualizaciones del portapapeles.</translation>
    </message>
    <message>
        <source>Zelko Cloud unavailable</source>
        <translation>Zelko Cloud no disponible</translation>
    </message>
    <message>
        <source>Zelko will retry when the connection is restored.</source>
        <translation>Zelko lo volverá a intentar cuando se restablezca la conexión.</translation>
    </message>
    <message>
        <source>This computer is not connected</source>
        <translation>Este ordenador no está conectado</translation>
    </message>
    <message>
        <source>Enable Zelko Cloud on this computer to join again.</source>
        <translation>Activa Zelko Cloud en este ordenador para volver a unirte.</translation>
    </message>
    <message>
        <source>Zelko Cloud is slowing down</source>
        <translation>Zelko Cloud está reduciendo el ritmo</translation>
    </message>
    <message>
        <source>Zelko Cloud will retry automatically after a short delay.</source>
        <translation>Zelko Cloud lo volverá a intentar automáticamente tras una breve espera.</translation>
    </message>
    <message>
        <source>Recovery Key required</source>
        <translation>Se requiere la clave de recuperación</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to unlock end-to-end encryption on this computer.</source>
        <translation>Introduce tu clave de recuperación para desbloquear el cifrado de extremo a extremo en este ordenador.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Zelko</source>
        <translation>Abrir Zelko</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Notifications are turned off in the desktop's settings.</source>
        <translation>Las notificaciones están desactivadas en la configuración del escritorio.</translation>
    </message>
    <message>
        <source>Zelko couldn't request permission to show notifications: %1</source>
        <translation>Zelko no pudo solicitar permiso para mostrar notificaciones: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't confirm the permission to show notifications.</source>
        <translation>Zelko no pudo confirmar el permiso para mostrar notificaciones.</translation>
    </message>
    <message>
        <source>Zelko couldn't show the notification: %1</source>
        <translation>Zelko no pudo mostrar la notificación: %1</translation>
    </message>
    <message>
        <source>File ready</source>
        <translation>Archivo listo</translation>
    </message>
    <message>
        <source>%1 finished downloading.</source>
        <translation>%1 terminó de descargarse.</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>From another device</source>
        <translation>De otro dispositivo</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>The item from another device is ready to paste.</source>
        <translation>El elemento de otro dispositivo está listo para pegar.</translation>
    </message>
    <message>
        <source>Send to Cloud</source>
        <translation>Enviar a Cloud</translation>
    </message>
    <message>
        <source>Files outside this range stay on this device.</source>
        <translation>Los archivos fuera de este rango se quedan en este dispositivo.</translation>
    </message>
    <message>
        <source>Download automatically</source>
        <translation>Descargar automáticamente</translation>
    </message>
    <message>
        <source>Other files download when you open them.</source>
        <translation>Los demás archivos se descargan cuando los abres.</translation>
    </message>
    <message>
        <source>The minimum is larger than the maximum, so no file matches.</source>
        <translation>El mínimo es mayor que el máximo, así que ningún archivo coincide.</translation>
    </message>
    <message>
        <source>Leave a field empty for no limit.</source>
        <translation>Deja un campo vacío para no poner límite.</translation>
    </message>
    <message>
        <source>Minimum size in MB</source>
        <translation>Tamaño mínimo en MB</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Tamaño máximo en MB</translation>
    </message>
    <message>
        <source>The phone notification could not be prepared.</source>
        <translation>No se pudo preparar la notificación para el teléfono.</translation>
    </message>
</context>
</TS>
