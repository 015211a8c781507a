<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Field Sense</source>
        <translation>Field Sense</translation>
    </message>
    <message>
        <source>Follow Pointer</source>
        <translation>Seguir el puntero</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>No se pudo pegar</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unable to paste the selected text.</source>
        <translation>No se puede pegar el texto seleccionado.</translation>
    </message>
    <message>
        <source>Unable to paste the selected files.</source>
        <translation>No se pueden pegar los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Target app does not support text + files.</source>
        <translation>La app de destino no admite texto + archivos.</translation>
    </message>
    <message>
        <source>Unable to prepare text + files.</source>
        <translation>No se puede preparar texto + archivos.</translation>
    </message>
    <message>
        <source>Unable to prepare the selected files for paste.</source>
        <translation>No se pueden preparar los archivos seleccionados para pegarlos.</translation>
    </message>
    <message>
        <source>Unable to open this file in its default app.</source>
        <translation>No se puede abrir este archivo con su app predeterminada.</translation>
    </message>
    <message>
        <source>Unable to open this link in your default browser.</source>
        <translation>No se puede abrir este enlace en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>Preferred size saved for all popups.</source>
        <translation>Tamaño preferido guardado para todas las ventanas emergentes.</translation>
    </message>
    <message>
        <source>Preferred size saved for %1.</source>
        <translation>Tamaño preferido guardado para %1.</translation>
    </message>
    <message>
        <source>Couldn't send Ctrl+V to the app. The item is on the clipboard: paste it with Ctrl+V.</source>
        <translation>No se pudo enviar Ctrl+V a la app. El elemento está en el portapapeles: pégalo con Ctrl+V.</translation>
    </message>
</context>
</TS>
