<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Open Zelko automatically when a text field receives focus.</source>
        <translation>Abre Zelko automáticamente cuando un campo de texto recibe el foco.</translation>
    </message>
    <message>
        <source>Enable Field Sense</source>
        <translation>Activar Field Sense</translation>
    </message>
    <message>
        <source>Open Zelko automatically when you focus a text field.</source>
        <translation>Abre Zelko automáticamente al enfocar un campo de texto.</translation>
    </message>
    <message>
        <source>Auto-dismiss</source>
        <translation>Cierre automático</translation>
    </message>
    <message>
        <source>Dismiss when typing starts</source>
        <translation>Cerrar al empezar a escribir</translation>
    </message>
    <message>
        <source>When enabled, Field Sense closes as soon as typing begins in the focused field.</source>
        <translation>Si está activado, Field Sense se cierra en cuanto empiezas a escribir en el campo enfocado.</translation>
    </message>
    <message>
        <source>Adaptive Opening</source>
        <translation>Apertura adaptativa</translation>
    </message>
    <message>
        <source>When Field Sense opens repeatedly without interaction in the same app, Zelko becomes quieter there for a while. Copying something in that app temporarily makes it more willing to open again.</source>
        <translation>Cuando Field Sense se abre repetidamente sin interacción en la misma app, Zelko se vuelve más discreto en ella durante un tiempo. Copiar algo en esa app hace que vuelva a abrirse con más facilidad durante un rato.</translation>
    </message>
    <message>
        <source>Ignored openings</source>
        <translation>Aperturas ignoradas</translation>
    </message>
    <message>
        <source>Count within</source>
        <translation>Contar en</translation>
    </message>
    <message>
        <source>Quiet recovery</source>
        <translation>Recuperación del silencio</translation>
    </message>
    <message>
        <source>App Filter</source>
        <translation>Filtro de apps</translation>
    </message>
    <message>
        <source>Field Sense works in every supported app.</source>
        <translation>Field Sense funciona en todas las apps compatibles.</translation>
    </message>
    <message>
        <source>Field Sense only works in the apps enabled below.</source>
        <translation>Field Sense solo funciona en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Field Sense stays off in the apps enabled below.</source>
        <translation>Field Sense permanece desactivado en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Add apps to build your whitelist or blacklist.</source>
        <translation>Añade apps para crear tu lista de permitidas o de bloqueadas.</translation>
    </message>
    <message>
        <source>Choose an app for the Field Sense filter.</source>
        <translation>Elige una app para el filtro de Field Sense.</translation>
    </message>
    <message>
        <source>Field Sense is on and waits for the desktop's accessibility bus to be turned on.</source>
        <translation>Field Sense está activado y espera a que se encienda el bus de accesibilidad del escritorio.</translation>
    </message>
    <message>
        <source>Choose a history item whenever you press Ctrl+V.</source>
        <translation>Elige un elemento del historial cada vez que pulses Ctrl+V.</translation>
    </message>
    <message>
        <source>Enable Smart Paste</source>
        <translation>Activar Smart Paste</translation>
    </message>
    <message>
        <source>Open Zelko whenever you press Ctrl+V so you can quickly replace the pasted item.</source>
        <translation>Abre Zelko cada vez que pulses Ctrl+V para reemplazar rápidamente el elemento pegado.</translation>
    </message>
    <message>
        <source>Hold Original Paste</source>
        <translation>Retener el pegado original</translation>
    </message>
    <message>
        <source>Prevent Ctrl+V from pasting immediately. If you do nothing, Zelko auto-dismisses and pastes the original clipboard item normally.</source>
        <translation>Evita que Ctrl+V pegue de inmediato. Si no haces nada, Zelko se cierra solo y pega normalmente el elemento original del portapapeles.</translation>
    </message>
    <message>
        <source>Skip pinned items</source>
        <translation>Omitir elementos fijados</translation>
    </message>
    <message>
        <source>Preselect the first recent item instead of a pinned item.</source>
        <translation>Preselecciona el primer elemento reciente en lugar de uno fijado.</translation>
    </message>
    <message>
        <source>Safe mode is active. Zelko waits before pasting, so replacing an item does not need Ctrl+Z.</source>
        <translation>El modo seguro está activo. Zelko espera antes de pegar, así que reemplazar un elemento no necesita Ctrl+Z.</translation>
    </message>
    <message>
        <source>Zelko lets the original paste happen first. If you choose another history item, Zelko undoes the original paste and inserts your selection.</source>
        <translation>Zelko deja que el pegado original ocurra primero. Si eliges otro elemento del historial, Zelko deshace el pegado original e inserta tu selección.</translation>
    </message>
    <message>
        <source>Trigger Apps</source>
        <translation>Apps de activación</translation>
    </message>
    <message>
        <source>Smart Paste can trigger in every app.</source>
        <translation>Smart Paste puede activarse en todas las apps.</translation>
    </message>
    <message>
        <source>Smart Paste only triggers in the apps enabled below.</source>
        <translation>Smart Paste solo se activa en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Smart Paste never triggers in the apps enabled below.</source>
        <translation>Smart Paste nunca se activa en las apps activadas abajo.</translation>
    </message>
    <message>
        <source>Add apps to limit where Smart Paste can intercept Ctrl+V.</source>
        <translation>Añade apps para limitar dónde Smart Paste puede interceptar Ctrl+V.</translation>
    </message>
    <message>
        <source>Choose an app for Smart Paste.</source>
        <translation>Elige una app para Smart Paste.</translation>
    </message>
    <message>
        <source>Keep the latest copied item ready in a compact window.</source>
        <translation>Mantén el último elemento copiado a mano en una ventana compacta.</translation>
    </message>
    <message>
        <source>Enable Floating Paste</source>
        <translation>Activar Floating Paste</translation>
    </message>
    <message>
        <source>Show a compact floating window with the latest copied item.</source>
        <translation>Muestra una ventana flotante compacta con el último elemento copiado.</translation>
    </message>
    <message>
        <source>Visible time</source>
        <translation>Tiempo visible</translation>
    </message>
    <message>
        <source>Dismiss with Esc</source>
        <translation>Cerrar con Esc</translation>
    </message>
    <message>
        <source>Close the floating window when Esc is pressed.</source>
        <translation>Cierra la ventana flotante al pulsar Esc.</translation>
    </message>
    <message>
        <source>Control how queued items are pasted one by one.</source>
        <translation>Controla cómo se pegan uno a uno los elementos en cola.</translation>
    </message>
    <message>
        <source>Paste first item automatically</source>
        <translation>Pegar el primer elemento automáticamente</translation>
    </message>
    <message>
        <source>Start by pasting the first selected item. Turn this off to wait for your next Ctrl+V.</source>
        <translation>Empieza pegando el primer elemento seleccionado. Desactívalo para esperar tu próximo Ctrl+V.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Choose what Zelko stores after a multi-select paste.</source>
        <translation>Elige qué guarda Zelko tras pegar varios elementos seleccionados.</translation>
    </message>
    <message>
        <source>Save multi-select paste to history</source>
        <translation>Guardar el pegado múltiple en el historial</translation>
    </message>
    <message>
        <source>Store the combined pasted text as a new item. Turn this off to keep only the originals.</source>
        <translation>Guarda el texto pegado combinado como un elemento nuevo. Desactívalo para conservar solo los originales.</translation>
    </message>
</context>
</TS>
