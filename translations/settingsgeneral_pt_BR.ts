<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Modo do filtro</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Remover app</translation>
    </message>
    <message>
        <source>Zelko couldn't read that app. Choose another application and try again.</source>
        <translation>O Zelko não conseguiu ler esse app. Escolha outro aplicativo e tente de novo.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <translation>%1 adicionado.</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicativos</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Nenhum aplicativo encontrado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Zelko couldn't remove its autostart entry.</source>
        <translation>O Zelko não conseguiu remover sua entrada de início automático.</translation>
    </message>
    <message>
        <source>Zelko couldn't find its own program file.</source>
        <translation>O Zelko não conseguiu encontrar o próprio arquivo do programa.</translation>
    </message>
    <message>
        <source>Zelko couldn't write its autostart entry.</source>
        <translation>O Zelko não conseguiu gravar sua entrada de início automático.</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pressione o atalho</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Press a new shortcut</source>
        <translation>Pressione um novo atalho</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
    <message>
        <source>%1 is used by another program. Record another shortcut.</source>
        <translation>%1 está sendo usado por outro programa. Grave outro atalho.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Redefinir para %1</translation>
    </message>
    <message>
        <source>Use a modifier like Ctrl, Alt, or Super.</source>
        <translation>Use um modificador como Ctrl, Alt ou Super.</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Limpar atalho</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Open your clipboard history from anywhere.</source>
        <translation>Abra seu histórico da área de transferência de qualquer lugar.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Zelko switches right away. System Default follows your desktop's language.</source>
        <translation>O Zelko muda na hora. Padrão do sistema segue o idioma da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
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
        <source>Category Filters</source>
        <translation>Filtros de categoria</translation>
    </message>
    <message>
        <source>Pick your favorite categories. They come first in the history popup filters.</source>
        <translation>Escolha suas categorias favoritas. Elas aparecem primeiro nos filtros do histórico.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Show or hide this category filter</source>
        <translation>Mostrar ou ocultar este filtro de categoria</translation>
    </message>
    <message>
        <source>Drag categories to reorder them. Hidden categories will not appear in the popup filter bar.</source>
        <translation>Arraste as categorias para reordená-las. Categorias ocultas não aparecem na barra de filtros.</translation>
    </message>
    <message>
        <source>Clipboard Capture Filter</source>
        <translation>Filtro de captura</translation>
    </message>
    <message>
        <source>No apps added yet</source>
        <translation>Nenhum app adicionado ainda</translation>
    </message>
    <message>
        <source>Add apps to allow only these apps or to ignore copies coming from them.</source>
        <translation>Adicione apps para permitir só eles ou para ignorar as cópias vindas deles.</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Choose an app for the clipboard capture filter.</source>
        <translation>Escolha um app para o filtro de captura.</translation>
    </message>
    <message>
        <source>Zelko only captures copies from the apps enabled below.</source>
        <translation>O Zelko só captura cópias dos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Zelko ignores copies from the apps enabled below.</source>
        <translation>O Zelko ignora cópias dos apps ativados abaixo.</translation>
    </message>
    <message>
        <source>Zelko captures copies from every app.</source>
        <translation>O Zelko captura cópias de todos os apps.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Ícone na bandeja</translation>
    </message>
    <message>
        <source>Show Zelko in the panel's tray.</source>
        <translation>Mostrar o Zelko na bandeja do painel.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar ícone na bandeja</translation>
    </message>
    <message>
        <source>Open Settings from the gear next to the search field in the history popup, or by starting Zelko again from your applications menu.</source>
        <translation>Abra as Configurações pela engrenagem ao lado do campo de busca no histórico, ou abrindo o Zelko de novo pelo menu de aplicativos.</translation>
    </message>
    <message>
        <source>Quit Zelko</source>
        <translation>Encerrar o Zelko</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Start Zelko automatically when you sign in to this computer.</source>
        <translation>Iniciar o Zelko automaticamente quando você entrar neste computador.</translation>
    </message>
    <message>
        <source>Privacy &amp; Exclusions</source>
        <translation>Privacidade e exclusões</translation>
    </message>
    <message>
        <source>Choose what Zelko never saves.</source>
        <translation>Escolha o que o Zelko nunca salva.</translation>
    </message>
    <message>
        <source>Passwords and sensitive copies</source>
        <translation>Senhas e cópias sensíveis</translation>
    </message>
    <message>
        <source>Skip copies that apps mark as concealed, like passwords and one-time codes.</source>
        <translation>Ignorar cópias que os apps marcam como ocultas, como senhas e códigos de uso único.</translation>
    </message>
    <message>
        <source>Password managers</source>
        <translation>Gerenciadores de senhas</translation>
    </message>
    <message>
        <source>Skip copies from KeePassXC, Bitwarden, 1Password, Seahorse and similar apps.</source>
        <translation>Ignorar cópias do KeePassXC, Bitwarden, 1Password, Seahorse e apps parecidos.</translation>
    </message>
    <message>
        <source>Large items</source>
        <translation>Itens grandes</translation>
    </message>
    <message>
        <source>Skip text and files bigger than this size.</source>
        <translation>Ignorar textos e arquivos maiores que este tamanho.</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Tamanho máximo em MB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Extensões de arquivo</translation>
    </message>
    <message>
        <source>Files with these extensions are not saved.</source>
        <translation>Arquivos com estas extensões não são salvos.</translation>
    </message>
    <message>
        <source>Add an extension, like zip</source>
        <translation>Adicione uma extensão, como zip</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Names that contain these words are not saved. Use * and ? as wildcards.</source>
        <translation>Nomes que contêm estas palavras não são salvos. Use * e ? como curingas.</translation>
    </message>
    <message>
        <source>Add a name, like invoice*</source>
        <translation>Adicione um nome, como fatura*</translation>
    </message>
</context>
</TS>
