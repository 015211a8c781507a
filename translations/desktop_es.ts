<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Zelko</name>
    <message>
        <source>Copies are not being saved: the keyring is locked</source>
        <translation>Las copias no se están guardando: el depósito de claves está bloqueado</translation>
    </message>
    <message>
        <source>Copies are not being saved: the keyring does not answer</source>
        <translation>Las copias no se están guardando: el depósito de claves no responde</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring is unlocked; quitting before then loses them.</source>
        <translation>Zelko las guarda en memoria y las almacena en cuanto se desbloquee el depósito de claves; si sale antes, se pierden.</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring answers again; quitting before then loses them.</source>
        <translation>Zelko las guarda en memoria y las almacena en cuanto el depósito de claves vuelva a responder; si sale antes, se pierden.</translation>
    </message>
    <message>
        <source>Zelko is running</source>
        <translation>Zelko se está ejecutando</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Set a shortcut to open the clipboard history in Zelko's settings (start zelko again to open them).</source>
        <translation>Este escritorio no tiene bandeja. Defina un atajo para abrir el historial del portapapeles en los ajustes de Zelko (inicie zelko de nuevo para abrirlos).</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Press %1 to open the clipboard history; start zelko again for its settings.</source>
        <translation>Este escritorio no tiene bandeja. Pulse %1 para abrir el historial del portapapeles; inicie zelko de nuevo para sus ajustes.</translation>
    </message>
    <message>
        <source>%1 of %2 pasted. Each Ctrl+V pastes the next one.</source>
        <translation>%1 de %2 pegados. Cada Ctrl+V pega el siguiente.</translation>
    </message>
</context>
</TS>
