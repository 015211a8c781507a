<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Sign in to your Zelko Account before turning on Zelko Cloud.</source>
        <translation>Inicia sesión en tu cuenta de Zelko antes de activar Zelko Cloud.</translation>
    </message>
    <message>
        <source>This computer joined Zelko Cloud, but setup could not finish. Please try again.</source>
        <translation>Este ordenador se unió a Zelko Cloud, pero la configuración no pudo terminar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't connect this computer. Check your connection and try again.</source>
        <translation>Zelko Cloud no pudo conectar este ordenador. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Each computer can remove only its own Zelko Cloud membership.</source>
        <translation>Cada ordenador solo puede eliminar su propia pertenencia a Zelko Cloud.</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>No se pudo descargar el archivo.</translation>
    </message>
    <message>
        <source>Automatic download will retry when Zelko syncs again.</source>
        <translation>La descarga automática se reintentará cuando Zelko vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>Zelko couldn't verify your identity on this computer.</source>
        <translation>Zelko no pudo verificar tu identidad en este ordenador.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a new Recovery Key on this computer. Please try again.</source>
        <translation>Zelko no pudo crear una nueva clave de recuperación en este ordenador. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption changed while this screen was open. Close Settings, reopen it, and try again.</source>
        <translation>El cifrado de Zelko Cloud cambió mientras esta pantalla estaba abierta. Cierra Ajustes, vuelve a abrirlos e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the new Recovery Key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko no pudo guardar la nueva clave de recuperación de forma segura en este ordenador. Desbloquea tu ordenador e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko couldn't finish creating the new Recovery Key. Check your connection and try again.</source>
        <translation>Zelko no pudo terminar de crear la nueva clave de recuperación. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready to be reset.</source>
        <translation>El cifrado de Zelko Cloud no está listo para restablecerse.</translation>
    </message>
    <message>
        <source>Replace your Zelko Cloud Recovery Key</source>
        <translation>Sustituir tu clave de recuperación de Zelko Cloud</translation>
    </message>
    <message>
        <source>Apple verification was cancelled. Your current Recovery Key was not changed.</source>
        <translation>Se canceló la verificación de Apple. Tu clave de recuperación actual no ha cambiado.</translation>
    </message>
    <message>
        <source>Remove the saved Zelko Cloud Recovery Key</source>
        <translation>Eliminar la clave de recuperación de Zelko Cloud guardada</translation>
    </message>
    <message>
        <source>Zelko couldn't remove the Recovery Key from this computer. Unlock your computer and try again.</source>
        <translation>Zelko no pudo eliminar la clave de recuperación de este ordenador. Desbloquea tu ordenador e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not initialized.</source>
        <translation>El cifrado de Zelko Cloud no está inicializado.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Cloud encryption right now. Check your connection and try again.</source>
        <translation>Zelko no pudo comprobar tu cifrado de Cloud en este momento. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.</source>
        <translation>El cifrado de Zelko Cloud aún no está listo. Cierra Ajustes, vuelve a abrirlos e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a new one.</source>
        <translation>Esta clave de recuperación no coincide con tu cuenta de Zelko Cloud. Revisa la clave e inténtalo de nuevo, o crea una nueva.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the encryption key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko no pudo guardar la clave de cifrado de forma segura en este ordenador. Desbloquea tu ordenador e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't save it securely on this computer. Unlock your computer and try again.</source>
        <translation>Tu clave de recuperación es válida, pero Zelko no pudo guardarla de forma segura en este ordenador. Desbloquea tu ordenador e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. We'll retry automatically.</source>
        <translation>Tu clave de recuperación es válida, pero Zelko no pudo terminar de conectar este ordenador. Lo reintentaremos automáticamente.</translation>
    </message>
</context>
</TS>
