<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>The server took too long to answer. Please try again.</source>
        <translation>El servidor tardó demasiado en responder. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the server. Check your internet connection and try again.</source>
        <translation>Zelko no pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your Zelko Account session has ended. Sign in with Apple to continue.</source>
        <translation>Tu sesión de la Cuenta Zelko ha terminado. Inicia sesión con Apple para continuar.</translation>
    </message>
    <message>
        <source>Sign in with Apple to continue.</source>
        <translation>Inicia sesión con Apple para continuar.</translation>
    </message>
    <message>
        <source>Zelko Account returned %1.</source>
        <translation>La Cuenta Zelko devolvió %1.</translation>
    </message>
    <message>
        <source>Zelko returned an invalid account response.</source>
        <translation>Zelko devolvió una respuesta de cuenta no válida.</translation>
    </message>
    <message>
        <source>Zelko couldn't read your session right now. It will try again automatically.</source>
        <translation>Zelko no pudo leer tu sesión en este momento. Lo volverá a intentar automáticamente.</translation>
    </message>
    <message>
        <source>Apple did not return a valid sign-in credential.</source>
        <translation>Apple no devolvió una credencial de inicio de sesión válida.</translation>
    </message>
    <message>
        <source>Your Apple sign-in is no longer authorized. Sign in again to continue.</source>
        <translation>Tu inicio de sesión con Apple ya no está autorizado. Vuelve a iniciar sesión para continuar.</translation>
    </message>
    <message>
        <source>Zelko could not complete the Apple sign-in. Please try again.</source>
        <translation>Zelko no pudo completar el inicio de sesión con Apple. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The account request was cancelled.</source>
        <translation>La solicitud de la cuenta se canceló.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Zelko Account couldn't complete the request. Please try again.</source>
        <translation>La Cuenta Zelko no pudo completar la solicitud. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Zelko couldn't register this computer for Cloud push notifications: %1</source>
        <translation>Zelko no pudo registrar este ordenador para las notificaciones push de Cloud: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't open a web browser for Sign in with Apple. Set a default browser and try again.</source>
        <translation>Zelko no pudo abrir un navegador web para iniciar sesión con Apple. Elige un navegador predeterminado e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You're offline. Connect to the internet and try Sign in with Apple again.</source>
        <translation>No tienes conexión. Conéctate a internet y vuelve a intentar iniciar sesión con Apple.</translation>
    </message>
</context>
</TS>
