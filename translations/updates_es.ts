<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>See what&apos;s new in this version.</source>
        <translation>Descubre las novedades de esta versión.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nuevas funciones</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Mejoras</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Other Changes</source>
        <translation>Otros cambios</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Remind Later...</source>
        <translation>Recordar más tarde...</translation>
    </message>
    <message>
        <source>Restart Zelko...</source>
        <translation>Reiniciar Zelko...</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparando la descarga...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Descargando %1%</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Extrayendo archivos...</translation>
    </message>
    <message>
        <source>Extracting %1%</source>
        <translation>Extrayendo %1%</translation>
    </message>
    <message>
        <source>Applying update...</source>
        <translation>Aplicando la actualización...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t complete the update. Please try again later.</source>
        <translation>Zelko no pudo completar la actualización. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>This update is ready to install.</source>
        <translation>Esta actualización está lista para instalarse.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Preparing Update</source>
        <translation>Preparando la actualización</translation>
    </message>
    <message>
        <source>Installing Update</source>
        <translation>Instalando la actualización</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Actualización lista</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t find the configured appcast URL.</source>
        <translation>Zelko no encontró la dirección configurada del canal de actualizaciones.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t download the latest appcast.</source>
        <translation>Zelko no pudo descargar el canal de actualizaciones más reciente.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t read the latest appcast.</source>
        <translation>Zelko no pudo leer el canal de actualizaciones más reciente.</translation>
    </message>
    <message>
        <source>The appcast doesn&apos;t contain a release to preview.</source>
        <translation>El canal de actualizaciones no contiene ninguna versión que mostrar.</translation>
    </message>
    <message>
        <source>Check for updates to see if a new version is available.</source>
        <translation>Busca actualizaciones para ver si hay una versión nueva disponible.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Hay una versión nueva disponible.</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Tienes la versión más reciente.</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded.</source>
        <translation>No se pudo descargar la actualización.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be completed.</source>
        <translation>No se pudo completar la actualización.</translation>
    </message>
    <message>
        <source>Your clipboard, across your devices.</source>
        <translation>Tu portapapeles, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Keep text, links, code, and numbers in sync between your computer, iPhone, and iPad.</source>
        <translation>Mantén textos, enlaces, código y números sincronizados entre tu ordenador, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Sign in with the same Zelko Account</source>
        <translation>Inicia sesión con la misma cuenta de Zelko</translation>
    </message>
    <message>
        <source>Enable encrypted sync on each device</source>
        <translation>Activa la sincronización cifrada en cada dispositivo</translation>
    </message>
    <message>
        <source>Add or copy text and continue anywhere</source>
        <translation>Añade o copia texto y continúa donde quieras</translation>
    </message>
    <message>
        <source>Set Up Zelko Cloud</source>
        <translation>Configurar Zelko Cloud</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <translation>COMPROBANDO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZACIÓN</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>ÚLTIMA</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>DIRECTA</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PAQUETE</translation>
    </message>
    <message>
        <source>This copy of Zelko is installed by your system. Updates come from your system&apos;s package manager.</source>
        <translation>Esta copia de Zelko la instaló el sistema. Las actualizaciones llegan a través del gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>We couldn&apos;t open the changelog. Please try again.</source>
        <translation>No pudimos abrir el registro de cambios. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No email app is available. We copied the support address for you.</source>
        <translation>No hay ninguna app de correo disponible. Hemos copiado la dirección de soporte.</translation>
    </message>
    <message>
        <source>Email copied.</source>
        <translation>Correo copiado.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Hide update details</source>
        <translation>Ocultar detalles de la actualización</translation>
    </message>
    <message>
        <source>Open Full Changelog</source>
        <translation>Abrir registro completo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Send feedback, report issues, or ask for help.</source>
        <translation>Envía comentarios, informa de problemas o pide ayuda.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>Copiar correo</translation>
    </message>
    <message>
        <source>VERSION %1</source>
        <translation>VERSIÓN %1</translation>
    </message>
    <message>
        <source>Your clipboard, thoughtfully organized.</source>
        <translation>Tu portapapeles, bien organizado.</translation>
    </message>
    <message>
        <source>NEW IN ZELKO 3.0</source>
        <translation>NOVEDAD EN ZELKO 3.0</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad</source>
        <translation>iPhone y iPad</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message>
        <source>Synced through your private Zelko Cloud database.</source>
        <translation>Sincronizado a través de tu base de datos privada de Zelko Cloud.</translation>
    </message>
    <message>
        <source>This copy of Zelko can&apos;t update itself. Install it into a folder of its own to get updates.</source>
        <translation>Esta copia de Zelko no puede actualizarse sola. Instálala en una carpeta propia para recibir actualizaciones.</translation>
    </message>
</context>
</TS>
