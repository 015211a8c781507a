<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>History Cards</source>
        <translation>Tarjetas del historial</translation>
    </message>
    <message>
        <source>Choose which details appear on each clipboard card.</source>
        <translation>Elige qué detalles aparecen en cada tarjeta del portapapeles.</translation>
    </message>
    <message>
        <source>Paste date</source>
        <translation>Fecha de copia</translation>
    </message>
    <message>
        <source>Show when each item was copied.</source>
        <translation>Muestra cuándo se copió cada elemento.</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>App de origen</translation>
    </message>
    <message>
        <source>Show the app that created the item.</source>
        <translation>Muestra la app que creó el elemento.</translation>
    </message>
    <message>
        <source>Category icon</source>
        <translation>Icono de categoría</translation>
    </message>
    <message>
        <source>Show the visual type marker on the left.</source>
        <translation>Muestra el marcador visual del tipo a la izquierda.</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Vista previa del texto</translation>
    </message>
    <message>
        <source>Compact cards with the shortest text preview.</source>
        <translation>Tarjetas compactas con la vista previa más corta.</translation>
    </message>
    <message>
        <source>Balanced preview for quick scanning.</source>
        <translation>Vista previa equilibrada para revisar rápido.</translation>
    </message>
    <message>
        <source>More context without making cards too tall.</source>
        <translation>Más contexto sin que las tarjetas sean demasiado altas.</translation>
    </message>
    <message>
        <source>Larger previews for longer text snippets.</source>
        <translation>Vistas previas más grandes para textos largos.</translation>
    </message>
    <message>
        <source>Maximum preview before opening or pasting.</source>
        <translation>Vista previa máxima antes de abrir o pegar.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Popup Size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Keep sizes independent or apply completed resizes everywhere.</source>
        <translation>Mantén tamaños independientes o aplica cada cambio de tamaño a todas.</translation>
    </message>
    <message>
        <source>Apply resizes to all popups</source>
        <translation>Aplicar cambios de tamaño a todas las ventanas</translation>
    </message>
    <message>
        <source>A completed resize updates every popup.</source>
        <translation>Un cambio de tamaño terminado actualiza todas las ventanas.</translation>
    </message>
    <message>
        <source>Only the popup being resized is updated.</source>
        <translation>Solo se actualiza la ventana que cambias de tamaño.</translation>
    </message>
    <message>
        <source>Reset uses the Clipboard History default. Each popup keeps its minimum.</source>
        <translation>El restablecimiento usa el tamaño predeterminado del Historial del portapapeles. Cada ventana conserva su mínimo.</translation>
    </message>
    <message>
        <source>Each popup keeps its minimum usable size.</source>
        <translation>Cada ventana conserva su tamaño mínimo utilizable.</translation>
    </message>
    <message>
        <source>All Popups</source>
        <translation>Todas las ventanas</translation>
    </message>
    <message>
        <source>Clipboard History reference</source>
        <translation>Referencia: Historial del portapapeles</translation>
    </message>
    <message>
        <source>Reset %1 size to default</source>
        <translation>Restablecer el tamaño de %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset all popup sizes to the Clipboard History default</source>
        <translation>Restablecer todos los tamaños al del Historial del portapapeles</translation>
    </message>
    <message>
        <source>Reset All to Default</source>
        <translation>Restablecer todas</translation>
    </message>
    <message>
        <source>Copy Size</source>
        <translation>Copiar tamaño</translation>
    </message>
    <message>
        <source>Copy a saved popup size</source>
        <translation>Copiar un tamaño de ventana guardado</translation>
    </message>
    <message>
        <source>Popup Position</source>
        <translation>Posición de la ventana</translation>
    </message>
    <message>
        <source>Choose where popups open on the display under the pointer.</source>
        <translation>Elige dónde se abren las ventanas en la pantalla bajo el puntero.</translation>
    </message>
    <message>
        <source>Use one position for all popups</source>
        <translation>Usar una posición para todas las ventanas</translation>
    </message>
    <message>
        <source>One opening position is used everywhere.</source>
        <translation>Se usa una sola posición de apertura en todas.</translation>
    </message>
    <message>
        <source>Choose an opening position for each popup.</source>
        <translation>Elige una posición de apertura para cada ventana.</translation>
    </message>
    <message>
        <source>Shared opening position</source>
        <translation>Posición de apertura compartida</translation>
    </message>
    <message>
        <source>Popup position</source>
        <translation>Posición de la ventana</translation>
    </message>
    <message>
        <source>Set Shared</source>
        <translation>Definir común</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>Copiar posición</translation>
    </message>
    <message>
        <source>Choose the saved position used by all popups</source>
        <translation>Elegir la posición guardada que usan todas las ventanas</translation>
    </message>
    <message>
        <source>Copy a saved popup position</source>
        <translation>Copiar una posición de ventana guardada</translation>
    </message>
    <message>
        <source>%1 size reset to default.</source>
        <translation>Tamaño de %1 restablecido.</translation>
    </message>
    <message>
        <source>All popup sizes reset using the Clipboard History default.</source>
        <translation>Todos los tamaños restablecidos al del Historial del portapapeles.</translation>
    </message>
    <message>
        <source>Using the saved %1 size for all popups.</source>
        <translation>Usando el tamaño guardado de %1 en todas las ventanas.</translation>
    </message>
    <message>
        <source>%1 size applied to all other popups.</source>
        <translation>Tamaño de %1 aplicado a todas las demás ventanas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 size applied; %n popups adjusted to minimum.</source>
        <translation>
            <numerusform>Tamaño de %1 aplicado; %n ventana ajustada al mínimo.</numerusform>
            <numerusform>Tamaño de %1 aplicado; %n ventanas ajustadas al mínimo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 uses %2 to preserve its minimum.</source>
        <translation>%1 usa %2 para conservar su mínimo.</translation>
    </message>
    <message>
        <source>%1 size applied to %2.</source>
        <translation>Tamaño de %1 aplicado a %2.</translation>
    </message>
    <message>
        <source>%1 position applied to %2.</source>
        <translation>Posición de %1 aplicada a %2.</translation>
    </message>
    <message>
        <source>%1 position applied to all other popups.</source>
        <translation>Posición de %1 aplicada a todas las demás ventanas.</translation>
    </message>
    <message>
        <source>Using the saved %1 position for all popups.</source>
        <translation>Usando la posición guardada de %1 en todas las ventanas.</translation>
    </message>
    <message>
        <source>Using %1 for all popups.</source>
        <translation>Usando %1 en todas las ventanas.</translation>
    </message>
    <message>
        <source>Use One Popup Size</source>
        <translation>Usar un tamaño de ventana</translation>
    </message>
    <message>
        <source>Use One Position</source>
        <translation>Usar una posición</translation>
    </message>
    <message>
        <source>Choose which saved size every popup should use.</source>
        <translation>Elige qué tamaño guardado deben usar todas las ventanas.</translation>
    </message>
    <message>
        <source>Choose which saved position every popup should use.</source>
        <translation>Elige qué posición guardada deben usar todas las ventanas.</translation>
    </message>
    <message>
        <source>Use %1 — %2</source>
        <translation>Usar %1 — %2</translation>
    </message>
    <message>
        <source>Copy Popup Size</source>
        <translation>Copiar tamaño de ventana</translation>
    </message>
    <message>
        <source>Reuse a size you already adjusted.</source>
        <translation>Reutiliza un tamaño que ya ajustaste.</translation>
    </message>
    <message>
        <source>Copy from</source>
        <translation>Copiar de</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Aplicar a</translation>
    </message>
    <message>
        <source>All Other Popups</source>
        <translation>Todas las demás ventanas</translation>
    </message>
    <message numerus="yes">
        <source>%n destinations</source>
        <translation>
            <numerusform>%n destino</numerusform>
            <numerusform>%n destinos</numerusform>
        </translation>
    </message>
    <message>
        <source>Only this popup</source>
        <translation>Solo esta ventana</translation>
    </message>
    <message>
        <source>This is a one-time copy. Automatic resize behavior does not change.</source>
        <translation>Es una copia puntual. El comportamiento automático del tamaño no cambia.</translation>
    </message>
    <message>
        <source>Apply Size</source>
        <translation>Aplicar tamaño</translation>
    </message>
    <message>
        <source>Copy Popup Position</source>
        <translation>Copiar posición de ventana</translation>
    </message>
    <message>
        <source>Set Shared Position</source>
        <translation>Definir posición común</translation>
    </message>
    <message>
        <source>Reuse a position you already configured.</source>
        <translation>Reutiliza una posición que ya configuraste.</translation>
    </message>
    <message>
        <source>Use saved position from</source>
        <translation>Usar la posición guardada de</translation>
    </message>
    <message>
        <source>Updates the shared opening position</source>
        <translation>Actualiza la posición de apertura común</translation>
    </message>
    <message>
        <source>This is a one-time copy. Shared positioning does not turn on.</source>
        <translation>Es una copia puntual. La posición común no se activa.</translation>
    </message>
    <message>
        <source>The selected saved position becomes the position used by every popup.</source>
        <translation>La posición guardada elegida pasa a usarse en todas las ventanas.</translation>
    </message>
    <message>
        <source>Apply Position</source>
        <translation>Aplicar posición</translation>
    </message>
    <message>
        <source>Use for All Popups</source>
        <translation>Usar en todas las ventanas</translation>
    </message>
    <message>
        <source>Copy size from</source>
        <translation>Copiar tamaño de</translation>
    </message>
    <message>
        <source>Copy position from</source>
        <translation>Copiar posición de</translation>
    </message>
    <message>
        <source>Apply to every popup except %1</source>
        <translation>Aplicar a todas las ventanas excepto %1</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Política de retención</translation>
    </message>
    <message>
        <source>Keep every item forever.</source>
        <translation>Conservar todos los elementos para siempre.</translation>
    </message>
    <message>
        <source>Keep every item for %1.</source>
        <translation>Conservar todos los elementos durante %1.</translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items forever.</source>
        <translation>
            <numerusform>Conservar hasta %n elemento para siempre.</numerusform>
            <numerusform>Conservar hasta %n elementos para siempre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items for %1.</source>
        <translation>
            <numerusform>Conservar hasta %n elemento durante %1.</numerusform>
            <numerusform>Conservar hasta %n elementos durante %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Max saved items</source>
        <translation>Máximo de elementos guardados</translation>
    </message>
    <message>
        <source>Items limit</source>
        <translation>Límite de elementos</translation>
    </message>
    <message>
        <source>Allowed range</source>
        <translation>Rango permitido</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message numerus="yes">
        <source>1 to %n items</source>
        <translation>
            <numerusform>De 1 a %n elemento</numerusform>
            <numerusform>De 1 a %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>No item limit</source>
        <translation>Sin límite de elementos</translation>
    </message>
    <message>
        <source>Zelko keeps every item. Large histories use more disk space.</source>
        <translation>Zelko conserva todos los elementos. Los historiales grandes ocupan más espacio en disco.</translation>
    </message>
    <message>
        <source>When the history reaches this limit, Zelko removes the oldest items first.</source>
        <translation>Cuando el historial llega a este límite, Zelko elimina primero los elementos más antiguos.</translation>
    </message>
    <message>
        <source>Retention time</source>
        <translation>Tiempo de retención</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Keep items forever</source>
        <translation>Conservar elementos para siempre</translation>
    </message>
    <message>
        <source>Items are never removed because of their age.</source>
        <translation>Los elementos nunca se eliminan por su antigüedad.</translation>
    </message>
    <message>
        <source>Maximum retention is 15 days total.</source>
        <translation>La retención máxima es de 15 días en total.</translation>
    </message>
    <message>
        <source>Also remove from Zelko Cloud</source>
        <translation>Eliminar también de Zelko Cloud</translation>
    </message>
    <message>
        <source>Only with Full Sync. Your other devices lose those items too, even if they keep a longer history.</source>
        <translation>Solo con Sincronización completa. Tus otros dispositivos también pierden esos elementos, aunque conserven un historial más largo.</translation>
    </message>
</context>
</TS>
