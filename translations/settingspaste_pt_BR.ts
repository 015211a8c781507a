<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Open Zelko automatically when a text field receives focus.</source>
        <translation>Abra o Zelko automaticamente quando um campo de texto recebe o foco.</translation>
    </message>
    <message>
        <source>Enable Field Sense</source>
        <translation>Ativar o Field Sense</translation>
    </message>
    <message>
        <source>Open Zelko automatically when you focus a text field.</source>
        <translation>Abra o Zelko automaticamente ao focar um campo de texto.</translation>
    </message>
    <message>
        <source>Auto-dismiss</source>
        <translation>Fechar automaticamente</translation>
    </message>
    <message>
        <source>Dismiss when typing starts</source>
        <translation>Fechar ao começar a digitar</translation>
    </message>
    <message>
        <source>When enabled, Field Sense closes as soon as typing begins in the focused field.</source>
        <translation>Quando ativado, o Field Sense fecha assim que você começa a digitar no campo focado.</translation>
    </message>
    <message>
        <source>Adaptive Opening</source>
        <translation>Abertura adaptativa</translation>
    </message>
    <message>
        <source>When Field Sense opens repeatedly without interaction in the same app, Zelko becomes quieter there for a while. Copying something in that app temporarily makes it more willing to open again.</source>
        <translation>Quando o Field Sense abre repetidamente sem interação no mesmo app, o Zelko fica mais discreto nele por um tempo. Copiar algo nesse app o torna temporariamente mais disposto a abrir de novo.</translation>
    </message>
    <message>
        <source>Ignored openings</source>
        <translation>Aberturas ignoradas</translation>
    </message>
    <message>
        <source>Count within</source>
        <translation>Contar dentro de</translation>
    </message>
    <message>
        <source>Quiet recovery</source>
        <translation>Recuperação do silêncio</translation>
    </message>
    <message>
        <source>App Filter</source>
        <translation>Filtro de apps</translation>
    </message>
    <message>
        <source>Field Sense works in every supported app.</source>
        <translation>O Field Sense funciona em todos os apps compatíveis.</translation>
    </message>
    <message>
        <source>Field Sense only works in the apps enabled below.</source>
        <translation>O Field Sense só funciona nos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Field Sense stays off in the apps enabled below.</source>
        <translation>O Field Sense fica desligado nos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Add apps to build your whitelist or blacklist.</source>
        <translation>Adicione apps para montar sua lista de permitidos ou de bloqueados.</translation>
    </message>
    <message>
        <source>Choose an app for the Field Sense filter.</source>
        <translation>Escolha um app para o filtro do Field Sense.</translation>
    </message>
    <message>
        <source>Field Sense is on and waits for the desktop's accessibility bus to be turned on.</source>
        <translation>O Field Sense está ativado e aguarda que o barramento de acessibilidade da área de trabalho seja ligado.</translation>
    </message>
    <message>
        <source>Choose a history item whenever you press Ctrl+V.</source>
        <translation>Escolha um item do histórico sempre que pressionar Ctrl+V.</translation>
    </message>
    <message>
        <source>Enable Smart Paste</source>
        <translation>Ativar o Smart Paste</translation>
    </message>
    <message>
        <source>Open Zelko whenever you press Ctrl+V so you can quickly replace the pasted item.</source>
        <translation>Abra o Zelko sempre que pressionar Ctrl+V para trocar rapidamente o item colado.</translation>
    </message>
    <message>
        <source>Hold Original Paste</source>
        <translation>Segurar a colagem original</translation>
    </message>
    <message>
        <source>Prevent Ctrl+V from pasting immediately. If you do nothing, Zelko auto-dismisses and pastes the original clipboard item normally.</source>
        <translation>Impede que o Ctrl+V cole na hora. Se você não fizer nada, o Zelko fecha sozinho e cola normalmente o item original da área de transferência.</translation>
    </message>
    <message>
        <source>Skip pinned items</source>
        <translation>Ignorar itens fixados</translation>
    </message>
    <message>
        <source>Preselect the first recent item instead of a pinned item.</source>
        <translation>Pré-selecione o primeiro item recente em vez de um item fixado.</translation>
    </message>
    <message>
        <source>Safe mode is active. Zelko waits before pasting, so replacing an item does not need Ctrl+Z.</source>
        <translation>O modo seguro está ativo. O Zelko espera antes de colar, então trocar um item não precisa de Ctrl+Z.</translation>
    </message>
    <message>
        <source>Zelko lets the original paste happen first. If you choose another history item, Zelko undoes the original paste and inserts your selection.</source>
        <translation>O Zelko deixa a colagem original acontecer primeiro. Se você escolher outro item do histórico, o Zelko desfaz a colagem original e insere a sua escolha.</translation>
    </message>
    <message>
        <source>Trigger Apps</source>
        <translation>Apps de ativação</translation>
    </message>
    <message>
        <source>Smart Paste can trigger in every app.</source>
        <translation>O Smart Paste pode ser ativado em todos os apps.</translation>
    </message>
    <message>
        <source>Smart Paste only triggers in the apps enabled below.</source>
        <translation>O Smart Paste só é ativado nos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Smart Paste never triggers in the apps enabled below.</source>
        <translation>O Smart Paste nunca é ativado nos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Add apps to limit where Smart Paste can intercept Ctrl+V.</source>
        <translation>Adicione apps para limitar onde o Smart Paste pode interceptar o Ctrl+V.</translation>
    </message>
    <message>
        <source>Choose an app for Smart Paste.</source>
        <translation>Escolha um app para o Smart Paste.</translation>
    </message>
    <message>
        <source>Keep the latest copied item ready in a compact window.</source>
        <translation>Mantenha o último item copiado à mão em uma janela compacta.</translation>
    </message>
    <message>
        <source>Enable Floating Paste</source>
        <translation>Ativar o Floating Paste</translation>
    </message>
    <message>
        <source>Show a compact floating window with the latest copied item.</source>
        <translation>Mostre uma janela flutuante compacta com o último item copiado.</translation>
    </message>
    <message>
        <source>Visible time</source>
        <translation>Tempo visível</translation>
    </message>
    <message>
        <source>Dismiss with Esc</source>
        <translation>Fechar com Esc</translation>
    </message>
    <message>
        <source>Close the floating window when Esc is pressed.</source>
        <translation>Feche a janela flutuante ao pressionar Esc.</translation>
    </message>
    <message>
        <source>Control how queued items are pasted one by one.</source>
        <translation>Controle como os itens na fila são colados um a um.</translation>
    </message>
    <message>
        <source>Paste first item automatically</source>
        <translation>Colar o primeiro item automaticamente</translation>
    </message>
    <message>
        <source>Start by pasting the first selected item. Turn this off to wait for your next Ctrl+V.</source>
        <translation>Comece colando o primeiro item selecionado. Desative para esperar o seu próximo Ctrl+V.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Choose what Zelko stores after a multi-select paste.</source>
        <translation>Escolha o que o Zelko guarda após colar vários itens selecionados.</translation>
    </message>
    <message>
        <source>Save multi-select paste to history</source>
        <translation>Salvar colagem de vários itens no histórico</translation>
    </message>
    <message>
        <source>Store the combined pasted text as a new item. Turn this off to keep only the originals.</source>
        <translation>Guarde o texto colado combinado como um novo item. Desative para manter só os originais.</translation>
    </message>
</context>
</TS>
