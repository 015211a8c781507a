<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Keep Permanently</source>
        <translation>Conservar permanentemente</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Descargar archivo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Pegar como texto sin formato</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Edit Text…</source>
        <translation>Editar texto…</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Delete After</source>
        <translation>Eliminar después de</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Open in default app</source>
        <translation>Abrir en la app predeterminada</translation>
    </message>
    <message>
        <source>Open in default browser</source>
        <translation>Abrir en el navegador predeterminado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Descargando archivo</translation>
    </message>
    <message>
        <source>File available</source>
        <translation>Archivo disponible</translation>
    </message>
    <message>
        <source>File available to download</source>
        <translation>Archivo disponible para descargar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Reintentando</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <source>This removes the selected history from Zelko Cloud and every connected device.</source>
        <translation>Esto elimina el historial seleccionado de Zelko Cloud y de todos los dispositivos conectados.</translation>
    </message>
    <message>
        <source>This will remove all clipboard history.</source>
        <translation>Esto eliminará todo el historial del portapapeles.</translation>
    </message>
    <message>
        <source>Do you want to clear the pinned items too?</source>
        <translation>¿Quieres borrar también los elementos fijados?</translation>
    </message>
    <message>
        <source>Keep Pinned</source>
        <translation>Conservar fijados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ayer, %1</translation>
    </message>
    <message>
        <source>Zelko pasted normally. Choose an item here to replace it.</source>
        <translation>Zelko pegó con normalidad. Elige un elemento aquí para reemplazarlo.</translation>
    </message>
    <message>
        <source>Choose an item, or wait to paste the original clipboard.</source>
        <translation>Elige un elemento o espera para pegar el portapapeles original.</translation>
    </message>
    <message>
        <source>No selection? Zelko will paste the latest item from your history.</source>
        <translation>¿Sin selección? Zelko pegará el elemento más reciente de tu historial.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 copies grouped</source>
        <translation>%1 copias agrupadas</translation>
    </message>
    <message>
        <source>Remove %1 filter</source>
        <translation>Quitar filtro %1</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Filtrar por %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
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
        <source>Unable to show this file in the file manager.</source>
        <translation>No se pudo mostrar este archivo en el gestor de archivos.</translation>
    </message>
    <message>
        <source>This item is no longer in your history. Copy your text before you close the editor.</source>
        <translation>Este elemento ya no está en tu historial. Copia tu texto antes de cerrar el editor.</translation>
    </message>
    <message>
        <source>Already pasted</source>
        <translation>Ya pegado</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Ctrl+S to save · Esc to cancel</source>
        <translation>Ctrl+S para guardar · Esc para cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>No hay elementos</translation>
    </message>
    <message>
        <source>Use Ctrl+C to start</source>
        <translation>Usa Ctrl+C para empezar</translation>
    </message>
    <message>
        <source>No recent item</source>
        <translation>No hay elementos recientes</translation>
    </message>
    <message>
        <source>Resize popup</source>
        <translation>Cambiar tamaño de la ventana</translation>
    </message>
    <message>
        <source>Open image preview</source>
        <translation>Abrir vista previa de la imagen</translation>
    </message>
    <message>
        <source>Temporary item</source>
        <translation>Elemento temporal</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n selected items</source>
        <translation>
            <numerusform>Pegar %n elemento seleccionado</numerusform>
            <numerusform>Pegar %n elementos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Multi-paste options</source>
        <translation>Opciones de pegado múltiple</translation>
    </message>
    <message>
        <source>Choose how Zelko should paste this selection</source>
        <translation>Elige cómo debe pegar Zelko esta selección</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pila de pegado</translation>
    </message>
    <message>
        <source>Next item on each Ctrl+V</source>
        <translation>El siguiente elemento con cada Ctrl+V</translation>
    </message>
    <message>
        <source>No separator</source>
        <translation>Sin separador</translation>
    </message>
    <message>
        <source>Paste all selected items</source>
        <translation>Pegar todos los elementos seleccionados</translation>
    </message>
    <message>
        <source>Paste all items</source>
        <translation>Pegar todos los elementos</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>Custom separator</source>
        <translation>Separador personalizado</translation>
    </message>
    <message>
        <source>Paste with custom separator</source>
        <translation>Pegar con el separador personalizado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
