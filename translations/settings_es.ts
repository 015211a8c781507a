<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Dismiss message</source>
        <translation>Cerrar mensaje</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again to continue.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión para continuar.</translation>
    </message>
    <message>
        <source>We couldn't complete Sign in with Apple. Please try again.</source>
        <translation>No se pudo completar el inicio de sesión con Apple. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That device is no longer linked to your account. Refresh the list and try again.</source>
        <translation>Ese dispositivo ya no está vinculado a tu cuenta. Actualiza la lista e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This Recovery Key couldn't unlock your Cloud history. Check the key and try again.</source>
        <translation>Esta clave de recuperación no pudo desbloquear tu historial de Cloud. Comprueba la clave e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko couldn't connect. Check your internet connection and try again.</source>
        <translation>Zelko no pudo conectarse. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko is temporarily unavailable. Please try again in a moment.</source>
        <translation>Zelko no está disponible temporalmente. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>We couldn't update your account. Please try again.</source>
        <translation>No se pudo actualizar tu cuenta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>We couldn't load your account. Please try again.</source>
        <translation>No se pudo cargar tu cuenta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't complete that action. Please try again.</source>
        <translation>Zelko Cloud no pudo completar esa acción. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>We couldn't update your devices. Please try again.</source>
        <translation>No se pudieron actualizar tus dispositivos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>We couldn't load your devices. Please try again.</source>
        <translation>No se pudieron cargar tus dispositivos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>We couldn't complete that Recovery Key action. Please try again.</source>
        <translation>No se pudo completar esa acción de la clave de recuperación. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>We couldn't check for updates. Please try again later.</source>
        <translation>No se pudo buscar actualizaciones. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Zelko couldn't complete that action. Please try again.</source>
        <translation>Zelko no pudo completar esa acción. Inténtalo de nuevo.</translation>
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
        <source>Smart Paste</source>
        <translation>Pegado inteligente</translation>
    </message>
    <message>
        <source>Floating Paste</source>
        <translation>Pegado flotante</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Cuenta de Zelko</translation>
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
