<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Welcome to Zelko</source>
        <translation>Te damos la bienvenida a Zelko</translation>
    </message>
    <message>
        <source>WELCOME TO ZELKO</source>
        <translation>BIENVENIDO A ZELKO</translation>
    </message>
    <message>
        <source>Your clipboard. Ready when you are.</source>
        <translation>Tu portapapeles. Listo cuando tú lo estés.</translation>
    </message>
    <message>
        <source>Save what you copy, find it instantly, and keep moving without losing focus.</source>
        <translation>Guarda lo que copias, encuéntralo al instante y sigue adelante sin perder la concentración.</translation>
    </message>
    <message>
        <source>OPEN ZELKO</source>
        <translation>ABRIR ZELKO</translation>
    </message>
    <message>
        <source>Zelko keeps recent items private and organized on this computer.</source>
        <translation>Zelko mantiene los elementos recientes privados y organizados en este ordenador.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Press %1 to search and paste in seconds.</source>
        <translation>Pulsa %1 para buscar y pegar en segundos.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Zelko Cloud syncs text across your computer, iPhone, and iPad.</source>
        <translation>Zelko Cloud sincroniza texto entre tu ordenador, iPhone y iPad.</translation>
    </message>
    <message>
        <source>Local first. Cloud when you want it.</source>
        <translation>Primero local. La nube cuando quieras.</translation>
    </message>
    <message>
        <source>Your history works on this computer without an account.</source>
        <translation>Tu historial funciona en este ordenador sin una cuenta.</translation>
    </message>
    <message>
        <source>Smart Paste and Field Sense are ready when you need them.</source>
        <translation>Smart Paste y Field Sense están listos cuando los necesites.</translation>
    </message>
    <message>
        <source>Start using Zelko</source>
        <translation>Empezar a usar Zelko</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pila de pegado</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Hide Paste Order</source>
        <translation>Ocultar orden de pegado</translation>
    </message>
    <message>
        <source>Show Paste Order</source>
        <translation>Mostrar orden de pegado</translation>
    </message>
    <message>
        <source>Cancel Paste Stack</source>
        <translation>Cancelar pila de pegado</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostrar historial del portapapeles</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Empty text</source>
        <translation>Texto vacío</translation>
    </message>
    <message>
        <source>Accessibility Access Required</source>
        <translation>Se requiere acceso de accesibilidad</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps in an X11 session; Field Sense also needs the desktop's accessibility bus.</source>
        <translation>Zelko pega en otras apps en una sesión X11; Field Sense también necesita el bus de accesibilidad del escritorio.</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Refresh Accessibility permission</source>
        <translation>Volver a comprobar el permiso de accesibilidad</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps and watches the shortcut keys in an X11 session. In a Wayland session, log in to an X11 session ("GNOME on Xorg", "Plasma (X11)") to use them.</source>
        <translation>Zelko pega en otras apps y vigila las teclas de atajo en una sesión X11. En una sesión Wayland, inicia una sesión X11 ("GNOME on Xorg", "Plasma (X11)") para usarlos.</translation>
    </message>
    <message>
        <source>Field Sense also reads the desktop's accessibility bus. To turn it on, run:</source>
        <translation>Field Sense también lee el bus de accesibilidad del escritorio. Para activarlo, ejecuta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
    </message>
    <message>
        <source>Open Cloud Settings</source>
        <translation>Abrir ajustes de Cloud</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Use the same Zelko Account on every device.</source>
        <translation>Usa la misma cuenta de Zelko en todos los dispositivos.</translation>
    </message>
    <message>
        <source>Enable Cloud</source>
        <translation>Activar Cloud</translation>
    </message>
    <message>
        <source>Turn on Cloud sync across your devices.</source>
        <translation>Activa la sincronización de Cloud entre tus dispositivos.</translation>
    </message>
    <message>
        <source>Keep moving</source>
        <translation>Sigue adelante</translation>
    </message>
    <message>
        <source>Add text on iPhone or copy on your computer. Zelko brings it to your other devices.</source>
        <translation>Añade texto en el iPhone o copia en tu ordenador. Zelko lo lleva a tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
</TS>
