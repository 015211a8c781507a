<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message>
        <source>Dismiss message</source>
        <translation>Fechar mensagem</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again to continue.</source>
        <translation>Sua sessão expirou. Inicie sessão novamente para continuar.</translation>
    </message>
    <message>
        <source>We couldn't complete Sign in with Apple. Please try again.</source>
        <translation>Não foi possível concluir o início de sessão com a Apple. Tente novamente.</translation>
    </message>
    <message>
        <source>That device is no longer linked to your account. Refresh the list and try again.</source>
        <translation>Esse dispositivo não está mais vinculado à sua conta. Atualize a lista e tente novamente.</translation>
    </message>
    <message>
        <source>This Recovery Key couldn't unlock your Cloud history. Check the key and try again.</source>
        <translation>Esta chave de recuperação não desbloqueou seu histórico do Cloud. Verifique a chave e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't connect. Check your internet connection and try again.</source>
        <translation>O Zelko não conseguiu se conectar. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko is temporarily unavailable. Please try again in a moment.</source>
        <translation>O Zelko está temporariamente indisponível. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>We couldn't update your account. Please try again.</source>
        <translation>Não foi possível atualizar sua conta. Tente novamente.</translation>
    </message>
    <message>
        <source>We couldn't load your account. Please try again.</source>
        <translation>Não foi possível carregar sua conta. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't complete that action. Please try again.</source>
        <translation>O Zelko Cloud não conseguiu concluir essa ação. Tente novamente.</translation>
    </message>
    <message>
        <source>We couldn't update your devices. Please try again.</source>
        <translation>Não foi possível atualizar seus dispositivos. Tente novamente.</translation>
    </message>
    <message>
        <source>We couldn't load your devices. Please try again.</source>
        <translation>Não foi possível carregar seus dispositivos. Tente novamente.</translation>
    </message>
    <message>
        <source>We couldn't complete that Recovery Key action. Please try again.</source>
        <translation>Não foi possível concluir essa ação da chave de recuperação. Tente novamente.</translation>
    </message>
    <message>
        <source>We couldn't check for updates. Please try again later.</source>
        <translation>Não foi possível verificar se há atualizações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Zelko couldn't complete that action. Please try again.</source>
        <translation>O Zelko não conseguiu concluir essa ação. Tente novamente.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalização</translation>
    </message>
    <message>
        <source>Multi Select</source>
        <translation>Seleção múltipla</translation>
    </message>
    <message>
        <source>Smart Paste</source>
        <translation>Colagem inteligente</translation>
    </message>
    <message>
        <source>Floating Paste</source>
        <translation>Colagem flutuante</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Conta Zelko</translation>
    </message>
    <message>
        <source>Flush Data</source>
        <translation>Apagar dados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
</TS>
