<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista de permitidos</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Lista de bloqueados</translation>
    </message>
    <message>
        <source>Filter mode</source>
        <translation>Modo de filtro</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Quitar app</translation>
    </message>
    <message>
        <source>Zelko couldn't read that app. Choose another application and try again.</source>
        <translation>Zelko no pudo leer esa app. Elige otra aplicación e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <translation>%1 añadida.</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>No se encontraron aplicaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Zelko couldn't remove its autostart entry.</source>
        <translation>Zelko no pudo quitar su entrada de inicio automático.</translation>
    </message>
    <message>
        <source>Zelko couldn't find its own program file.</source>
        <translation>Zelko no pudo encontrar su propio archivo de programa.</translation>
    </message>
    <message>
        <source>Zelko couldn't write its autostart entry.</source>
        <translation>Zelko no pudo escribir su entrada de inicio automático.</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pulsa el atajo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Press a new shortcut</source>
        <translation>Pulsa un atajo nuevo</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message>
        <source>%1 is used by another program. Record another shortcut.</source>
        <translation>Otro programa usa %1. Graba otro atajo.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Restablecer a %1</translation>
    </message>
    <message>
        <source>Use a modifier like Ctrl, Alt, or Super.</source>
        <translation>Usa un modificador como Ctrl, Alt o Super.</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Borrar atajo</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Atajo global</translation>
    </message>
    <message>
        <source>Open your clipboard history from anywhere.</source>
        <translation>Abre tu historial del portapapeles desde cualquier lugar.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Zelko switches right away. System Default follows your desktop's language.</source>
        <translation>Zelko cambia al instante. Predeterminado del sistema sigue el idioma de tu escritorio.</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Category Filters</source>
        <translation>Filtros de categoría</translation>
    </message>
    <message>
        <source>Pick your favorite categories. They come first in the history popup filters.</source>
        <translation>Elige tus categorías favoritas. Aparecen primero en los filtros del historial.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Show or hide this category filter</source>
        <translation>Mostrar u ocultar este filtro de categoría</translation>
    </message>
    <message>
        <source>Drag categories to reorder them. Hidden categories will not appear in the popup filter bar.</source>
        <translation>Arrastra las categorías para reordenarlas. Las categorías ocultas no aparecen en la barra de filtros.</translation>
    </message>
    <message>
        <source>Clipboard Capture Filter</source>
        <translation>Filtro de captura</translation>
    </message>
    <message>
        <source>No apps added yet</source>
        <translation>Aún no hay apps</translation>
    </message>
    <message>
        <source>Add apps to allow only these apps or to ignore copies coming from them.</source>
        <translation>Añade apps para permitir solo esas o para ignorar lo que se copie en ellas.</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Choose an app for the clipboard capture filter.</source>
        <translation>Elige una app para el filtro de captura.</translation>
    </message>
    <message>
        <source>Zelko only captures copies from the apps enabled below.</source>
        <translation>Zelko solo guarda lo que copies en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Zelko ignores copies from the apps enabled below.</source>
        <translation>Zelko ignora lo que copies en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Zelko captures copies from every app.</source>
        <translation>Zelko guarda lo que copies en cualquier app.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono en la bandeja</translation>
    </message>
    <message>
        <source>Show Zelko in the panel's tray.</source>
        <translation>Mostrar Zelko en la bandeja del panel.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar icono en la bandeja</translation>
    </message>
    <message>
        <source>Open Settings from the gear next to the search field in the history popup, or by starting Zelko again from your applications menu.</source>
        <translation>Abre los Ajustes desde el engranaje junto al campo de búsqueda del historial, o iniciando Zelko de nuevo desde el menú de aplicaciones.</translation>
    </message>
    <message>
        <source>Quit Zelko</source>
        <translation>Salir de Zelko</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Start Zelko automatically when you sign in to this computer.</source>
        <translation>Inicia Zelko automáticamente al iniciar sesión en este ordenador.</translation>
    </message>
    <message>
        <source>Privacy &amp; Exclusions</source>
        <translation>Privacidad y exclusiones</translation>
    </message>
    <message>
        <source>Choose what Zelko never saves.</source>
        <translation>Elige lo que Zelko nunca guarda.</translation>
    </message>
    <message>
        <source>Passwords and sensitive copies</source>
        <translation>Contraseñas y copias sensibles</translation>
    </message>
    <message>
        <source>Skip copies that apps mark as concealed, like passwords and one-time codes.</source>
        <translation>Omite lo que las apps marcan como oculto, como contraseñas y códigos de un solo uso.</translation>
    </message>
    <message>
        <source>Password managers</source>
        <translation>Gestores de contraseñas</translation>
    </message>
    <message>
        <source>Skip copies from KeePassXC, Bitwarden, 1Password, Seahorse and similar apps.</source>
        <translation>Omite lo que se copie en KeePassXC, Bitwarden, 1Password, Seahorse y apps similares.</translation>
    </message>
    <message>
        <source>Large items</source>
        <translation>Elementos grandes</translation>
    </message>
    <message>
        <source>Skip text and files bigger than this size.</source>
        <translation>Omite textos y archivos más grandes que este tamaño.</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Tamaño máximo en MB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Extensiones de archivo</translation>
    </message>
    <message>
        <source>Files with these extensions are not saved.</source>
        <translation>Los archivos con estas extensiones no se guardan.</translation>
    </message>
    <message>
        <source>Add an extension, like zip</source>
        <translation>Añade una extensión, como zip</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Names that contain these words are not saved. Use * and ? as wildcards.</source>
        <translation>Los nombres que contienen estas palabras no se guardan. Usa * y ? como comodines.</translation>
    </message>
    <message>
        <source>Add a name, like invoice*</source>
        <translation>Añade un nombre, como factura*</translation>
    </message>
</context>
</TS>
