<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud couldn&apos;t open the cloud database with this computer&apos;s settings. Set up the connection as the Cloud settings show, then turn Cloud on again.</source>
        <translation>Zelko Cloud no pudo abrir la base de datos en la nube con los ajustes de este ordenador. Configura la conexión como indican los ajustes de Cloud y vuelve a activar Cloud.</translation>
    </message>
    <message>
        <source>Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.</source>
        <translation>Configura la base de datos en la nube en ~/.pg_service.conf y ~/.pgpass para usar Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud can&apos;t connect right now. We&apos;ll retry automatically.</source>
        <translation>Zelko Cloud no puede conectarse ahora. Lo reintentaremos automáticamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud is busy. We&apos;ll try the sync again in a moment.</source>
        <translation>Zelko Cloud está ocupado. Volveremos a intentar la sincronización en un momento.</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to continue syncing this computer.</source>
        <translation>Introduce tu clave de recuperación para seguir sincronizando este ordenador.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Introducir clave</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Additions Only</source>
        <translation>Solo adiciones</translation>
    </message>
    <message>
        <source>Share new items only</source>
        <translation>Compartir solo elementos nuevos</translation>
    </message>
    <message>
        <source>New clipboard items are shared. Deleting an item affects only this device.</source>
        <translation>Los nuevos elementos del portapapeles se comparten. Eliminar un elemento solo afecta a este dispositivo.</translation>
    </message>
    <message>
        <source>Full Sync</source>
        <translation>Sincronización completa</translation>
    </message>
    <message>
        <source>Share items and deletions</source>
        <translation>Compartir elementos y eliminaciones</translation>
    </message>
    <message>
        <source>New clipboard items and deletions are shared with every participating device.</source>
        <translation>Los nuevos elementos del portapapeles y las eliminaciones se comparten con todos los dispositivos participantes.</translation>
    </message>
    <message>
        <source>Receive Only</source>
        <translation>Solo recibir</translation>
    </message>
    <message>
        <source>Receive only, never send</source>
        <translation>Solo recibir, nunca enviar</translation>
    </message>
    <message>
        <source>This device receives items from your other devices but never sends its own copies or deletions.</source>
        <translation>Este dispositivo recibe elementos de tus otros dispositivos, pero nunca envía sus propias copias ni eliminaciones.</translation>
    </message>
    <message>
        <source>Zelko Cloud sync is on for this computer.</source>
        <translation>La sincronización de Zelko Cloud está activada en este ordenador.</translation>
    </message>
    <message>
        <source>Sync your clipboard history through your private cloud database.</source>
        <translation>Sincroniza tu historial del portapapeles a través de tu base de datos privada en la nube.</translation>
    </message>
    <message>
        <source>The Recovery Key was removed. Enter it again to resume Cloud sync on this computer.</source>
        <translation>Se eliminó la clave de recuperación. Vuelve a introducirla para reanudar la sincronización de Cloud en este ordenador.</translation>
    </message>
    <message>
        <source>Save your Recovery Key</source>
        <translation>Guarda tu clave de recuperación</translation>
    </message>
    <message>
        <source>Your Recovery Key</source>
        <translation>Tu clave de recuperación</translation>
    </message>
    <message>
        <source>Encryption epoch %1</source>
        <translation>Época de cifrado %1</translation>
    </message>
    <message>
        <source>Save this key somewhere safe before continuing. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Guarda esta clave en un lugar seguro antes de continuar. La necesitas para conectar otro ordenador y Zelko no puede recuperarla.</translation>
    </message>
    <message>
        <source>Zelko stores this key only in this computer&apos;s protected keyring. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Zelko guarda esta clave solo en el depósito de claves protegido de este ordenador. La necesitas para conectar otro ordenador y Zelko no puede recuperarla.</translation>
    </message>
    <message>
        <source>The Recovery Key file could not be saved.</source>
        <translation>No se pudo guardar el archivo de la clave de recuperación.</translation>
    </message>
    <message>
        <source>Recovery Key saved as a TXT file.</source>
        <translation>Clave de recuperación guardada como archivo TXT.</translation>
    </message>
    <message>
        <source>Confirm your Zelko Account</source>
        <translation>Confirma tu cuenta de Zelko</translation>
    </message>
    <message>
        <source>Revoke and create a new Recovery Key?</source>
        <translation>¿Revocar y crear una nueva clave de recuperación?</translation>
    </message>
    <message>
        <source>Required before replacing your Recovery Key</source>
        <translation>Necesario antes de sustituir tu clave de recuperación</translation>
    </message>
    <message>
        <source>This replaces the current Zelko Cloud encryption</source>
        <translation>Esto sustituye el cifrado actual de Zelko Cloud</translation>
    </message>
    <message>
        <source>Revoke &amp; Create New Key</source>
        <translation>Revocar y crear clave nueva</translation>
    </message>
    <message>
        <source>Waiting for Verification…</source>
        <translation>Esperando la verificación…</translation>
    </message>
    <message>
        <source>Creating New Key…</source>
        <translation>Creando clave nueva…</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Sincronizar este ordenador</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Connecting to Zelko Cloud…</source>
        <translation>Conectando con Zelko Cloud…</translation>
    </message>
    <message>
        <source>Checking the cloud database and this computer&apos;s membership.</source>
        <translation>Comprobando la base de datos en la nube y la participación de este ordenador.</translation>
    </message>
    <message>
        <source>Sync behavior</source>
        <translation>Comportamiento de la sincronización</translation>
    </message>
    <message>
        <source>Choose how changes are shared with your other devices.</source>
        <translation>Elige cómo se comparten los cambios con tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Remove the Recovery Key from this computer?</source>
        <translation>¿Eliminar la clave de recuperación de este ordenador?</translation>
    </message>
    <message>
        <source>Your encrypted sync key stays on this computer, so Zelko Cloud keeps working. You will need the Recovery Key from another safe location to connect a new device.</source>
        <translation>Tu clave de sincronización cifrada se queda en este ordenador, así que Zelko Cloud sigue funcionando. Necesitarás la clave de recuperación guardada en otro lugar seguro para conectar un dispositivo nuevo.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Eliminar de este ordenador</translation>
    </message>
    <message>
        <source>Connect this computer to the cloud database</source>
        <translation>Conecta este ordenador a la base de datos en la nube</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. Zelko couldn&apos;t open it with this computer&apos;s settings: the service or its password is missing, or the server refused them.</source>
        <translation>Zelko Cloud guarda sus registros en una base de datos PostgreSQL que comparten todos tus ordenadores. Zelko no pudo abrirla con los ajustes de este ordenador: falta el servicio o su contraseña, o el servidor los rechazó.</translation>
    </message>
    <message>
        <source>1. Add the service to ~/.pg_service.conf:</source>
        <translation>1. Añade el servicio a ~/.pg_service.conf:</translation>
    </message>
    <message>
        <source>2. Put the database password in ~/.pgpass, readable only by you (chmod 600 ~/.pgpass):</source>
        <translation>2. Pon la contraseña de la base de datos en ~/.pgpass, legible solo por ti (chmod 600 ~/.pgpass):</translation>
    </message>
    <message>
        <source>Every computer of the account needs the same password. Then choose Check Again.</source>
        <translation>Todos los ordenadores de la cuenta necesitan la misma contraseña. Después elige Comprobar de nuevo.</translation>
    </message>
    <message>
        <source>File size limits</source>
        <translation>Límites de tamaño de archivo</translation>
    </message>
    <message>
        <source>Choose which files go to Cloud and which download on their own.</source>
        <translation>Elige qué archivos van a Cloud y cuáles se descargan solos.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Zelko for iPhone &amp; iPad</source>
        <translation>Zelko para iPhone y iPad</translation>
    </message>
    <message>
        <source>Scan to access text copied on your computer from your iPhone or iPad.</source>
        <translation>Escanea para acceder desde tu iPhone o iPad al texto copiado en tu ordenador.</translation>
    </message>
    <message>
        <source>View App</source>
        <translation>Ver app</translation>
    </message>
    <message>
        <source>QR code to download Zelko for iPhone and iPad</source>
        <translation>Código QR para descargar Zelko para iPhone y iPad</translation>
    </message>
    <message>
        <source>Notify when another device adds an item</source>
        <translation>Avisar cuando otro dispositivo añada un elemento</translation>
    </message>
    <message>
        <source>Show item content</source>
        <translation>Mostrar el contenido del elemento</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Guardar como TXT</translation>
    </message>
    <message>
        <source>I saved my Recovery Key somewhere safe.</source>
        <translation>He guardado mi clave de recuperación en un lugar seguro.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Enter your Recovery Key</source>
        <translation>Introduce tu clave de recuperación</translation>
    </message>
    <message>
        <source>The key is processed only on this computer and is never sent to Zelko.</source>
        <translation>La clave se procesa solo en este ordenador y nunca se envía a Zelko.</translation>
    </message>
    <message>
        <source>Recovery Key</source>
        <translation>Clave de recuperación</translation>
    </message>
    <message>
        <source>Show Recovery Key</source>
        <translation>Mostrar la clave de recuperación</translation>
    </message>
    <message>
        <source>Verifying Key…</source>
        <translation>Verificando la clave…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>All encrypted clipboard items are permanently deleted from Zelko Cloud.</source>
        <translation>Todos los elementos cifrados del portapapeles se eliminan para siempre de Zelko Cloud.</translation>
    </message>
    <message>
        <source>Your local clipboard history stays on this computer and is not uploaded again.</source>
        <translation>Tu historial local del portapapeles se queda en este ordenador y no se vuelve a subir.</translation>
    </message>
    <message>
        <source>Other devices must enter the new Recovery Key before they can sync again.</source>
        <translation>Los demás dispositivos deben introducir la nueva clave de recuperación antes de volver a sincronizar.</translation>
    </message>
    <message>
        <source>Type RESET to confirm.</source>
        <translation>Escribe RESET para confirmar.</translation>
    </message>
    <message>
        <source>Apple verification required</source>
        <translation>Se necesita la verificación de Apple</translation>
    </message>
    <message>
        <source>Revoking the old key and creating the new one…</source>
        <translation>Revocando la clave antigua y creando la nueva…</translation>
    </message>
    <message>
        <source>Your account session needs a quick verification. Finish signing in with Apple, then return to Zelko. Your Recovery Key has not been changed yet.</source>
        <translation>La sesión de tu cuenta necesita una verificación rápida. Termina de iniciar sesión con Apple y vuelve a Zelko. Tu clave de recuperación aún no ha cambiado.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. This computer has no &quot;zelko-cloud&quot; service in ~/.pg_service.conf yet.</source>
        <translation>Zelko Cloud guarda sus registros en una base de datos PostgreSQL que comparten todos tus ordenadores. Este ordenador todavía no tiene el servicio &quot;zelko-cloud&quot; en ~/.pg_service.conf.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. The database turned this computer away: ~/.pgpass has no password for it, or the server refused the user or the password.</source>
        <translation>Zelko Cloud guarda sus registros en una base de datos PostgreSQL que comparten todos tus ordenadores. La base de datos rechazó este ordenador: ~/.pgpass no tiene contraseña para ella, o el servidor rechazó el usuario o la contraseña.</translation>
    </message>
</context>
</TS>
