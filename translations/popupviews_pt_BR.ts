<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Keep Permanently</source>
        <translation>Manter permanentemente</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Baixar arquivo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Colar como texto simples</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Edit Text…</source>
        <translation>Editar texto…</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Delete After</source>
        <translation>Apagar após</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Open in default app</source>
        <translation>Abrir no app padrão</translation>
    </message>
    <message>
        <source>Open in default browser</source>
        <translation>Abrir no navegador padrão</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Baixando arquivo</translation>
    </message>
    <message>
        <source>File available</source>
        <translation>Arquivo disponível</translation>
    </message>
    <message>
        <source>File available to download</source>
        <translation>Arquivo disponível para baixar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Tentando de novo</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <source>This removes the selected history from Zelko Cloud and every connected device.</source>
        <translation>Isso remove o histórico selecionado do Zelko Cloud e de todos os dispositivos conectados.</translation>
    </message>
    <message>
        <source>This will remove all clipboard history.</source>
        <translation>Isso removerá todo o histórico da área de transferência.</translation>
    </message>
    <message>
        <source>Do you want to clear the pinned items too?</source>
        <translation>Deseja limpar também os itens fixados?</translation>
    </message>
    <message>
        <source>Keep Pinned</source>
        <translation>Manter fixados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ontem, %1</translation>
    </message>
    <message>
        <source>Zelko pasted normally. Choose an item here to replace it.</source>
        <translation>O Zelko colou normalmente. Escolha um item aqui para substituí-lo.</translation>
    </message>
    <message>
        <source>Choose an item, or wait to paste the original clipboard.</source>
        <translation>Escolha um item ou aguarde para colar a área de transferência original.</translation>
    </message>
    <message>
        <source>No selection? Zelko will paste the latest item from your history.</source>
        <translation>Nada selecionado? O Zelko colará o item mais recente do seu histórico.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 copies grouped</source>
        <translation>%1 cópias agrupadas</translation>
    </message>
    <message>
        <source>Remove %1 filter</source>
        <translation>Remover filtro %1</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Filtrar por %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Unable to show this file in the file manager.</source>
        <translation>Não foi possível mostrar este arquivo no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>This item is no longer in your history. Copy your text before you close the editor.</source>
        <translation>Este item não está mais no seu histórico. Copie seu texto antes de fechar o editor.</translation>
    </message>
    <message>
        <source>Already pasted</source>
        <translation>Já colado</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Ctrl+S to save · Esc to cancel</source>
        <translation>Ctrl+S para salvar · Esc para cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>Use Ctrl+C to start</source>
        <translation>Use Ctrl+C para começar</translation>
    </message>
    <message>
        <source>No recent item</source>
        <translation>Nenhum item recente</translation>
    </message>
    <message>
        <source>Resize popup</source>
        <translation>Redimensionar janela</translation>
    </message>
    <message>
        <source>Open image preview</source>
        <translation>Abrir pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Temporary item</source>
        <translation>Item temporário</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n selected items</source>
        <translation>
            <numerusform>Colar %n item selecionado</numerusform>
            <numerusform>Colar %n itens selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Multi-paste options</source>
        <translation>Opções de colagem múltipla</translation>
    </message>
    <message>
        <source>Choose how Zelko should paste this selection</source>
        <translation>Escolha como o Zelko deve colar esta seleção</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pilha de colagem</translation>
    </message>
    <message>
        <source>Next item on each Ctrl+V</source>
        <translation>O próximo item a cada Ctrl+V</translation>
    </message>
    <message>
        <source>No separator</source>
        <translation>Sem separador</translation>
    </message>
    <message>
        <source>Paste all selected items</source>
        <translation>Colar todos os itens selecionados</translation>
    </message>
    <message>
        <source>Paste all items</source>
        <translation>Colar todos os itens</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Custom separator</source>
        <translation>Separador personalizado</translation>
    </message>
    <message>
        <source>Paste with custom separator</source>
        <translation>Colar com o separador personalizado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
