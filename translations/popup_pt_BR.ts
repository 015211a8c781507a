<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Field Sense</source>
        <translation>Field Sense</translation>
    </message>
    <message>
        <source>Follow Pointer</source>
        <translation>Seguir o ponteiro</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Falha ao colar</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to paste the selected text.</source>
        <translation>Não foi possível colar o texto selecionado.</translation>
    </message>
    <message>
        <source>Unable to paste the selected files.</source>
        <translation>Não foi possível colar os arquivos selecionados.</translation>
    </message>
    <message>
        <source>Target app does not support text + files.</source>
        <translation>O app de destino não aceita texto + arquivos.</translation>
    </message>
    <message>
        <source>Unable to prepare text + files.</source>
        <translation>Não foi possível preparar texto + arquivos.</translation>
    </message>
    <message>
        <source>Unable to prepare the selected files for paste.</source>
        <translation>Não foi possível preparar os arquivos selecionados para colar.</translation>
    </message>
    <message>
        <source>Unable to open this file in its default app.</source>
        <translation>Não foi possível abrir este arquivo no app padrão.</translation>
    </message>
    <message>
        <source>Unable to open this link in your default browser.</source>
        <translation>Não foi possível abrir este link no seu navegador padrão.</translation>
    </message>
    <message>
        <source>Preferred size saved for all popups.</source>
        <translation>Tamanho preferido salvo para todos os pop-ups.</translation>
    </message>
    <message>
        <source>Preferred size saved for %1.</source>
        <translation>Tamanho preferido salvo para %1.</translation>
    </message>
    <message>
        <source>Couldn't send Ctrl+V to the app. The item is on the clipboard: paste it with Ctrl+V.</source>
        <translation>Não foi possível enviar Ctrl+V ao app. O item está na área de transferência: cole-o com Ctrl+V.</translation>
    </message>
</context>
</TS>
