<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Copies are not being saved: the keyring is locked</source>
        <translation>As cópias não estão sendo salvas: o chaveiro está bloqueado</translation>
    </message>
    <message>
        <source>Copies are not being saved: the keyring does not answer</source>
        <translation>As cópias não estão sendo salvas: o chaveiro não responde</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring is unlocked; quitting before then loses them.</source>
        <translation>O Zelko as mantém na memória e as salva assim que o chaveiro for desbloqueado; sair antes disso as perde.</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring answers again; quitting before then loses them.</source>
        <translation>O Zelko as mantém na memória e as salva assim que o chaveiro responder de novo; sair antes disso as perde.</translation>
    </message>
    <message>
        <source>Zelko is running</source>
        <translation>O Zelko está em execução</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Set a shortcut to open the clipboard history in Zelko's settings (start zelko again to open them).</source>
        <translation>Não há bandeja neste ambiente. Defina um atalho para abrir o histórico da área de transferência nos ajustes do Zelko (inicie o zelko de novo para abri-los).</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Press %1 to open the clipboard history; start zelko again for its settings.</source>
        <translation>Não há bandeja neste ambiente. Pressione %1 para abrir o histórico da área de transferência; inicie o zelko de novo para os ajustes.</translation>
    </message>
    <message>
        <source>%1 of %2 pasted. Each Ctrl+V pastes the next one.</source>
        <translation>%1 de %2 colados. Cada Ctrl+V cola o próximo.</translation>
    </message>
</context>
</TS>
