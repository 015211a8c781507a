<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>The server took too long to answer. Please try again.</source>
        <translation>O servidor demorou demais para responder. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the server. Check your internet connection and try again.</source>
        <translation>O Zelko não conseguiu acessar o servidor. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Your Zelko Account session has ended. Sign in with Apple to continue.</source>
        <translation>Sua sessão da Conta Zelko terminou. Inicie sessão com a Apple para continuar.</translation>
    </message>
    <message>
        <source>Sign in with Apple to continue.</source>
        <translation>Inicie sessão com a Apple para continuar.</translation>
    </message>
    <message>
        <source>Zelko Account returned %1.</source>
        <translation>A Conta Zelko retornou %1.</translation>
    </message>
    <message>
        <source>Zelko returned an invalid account response.</source>
        <translation>O Zelko retornou uma resposta de conta inválida.</translation>
    </message>
    <message>
        <source>Zelko couldn't read your session right now. It will try again automatically.</source>
        <translation>O Zelko não conseguiu ler sua sessão agora. Ele tentará novamente automaticamente.</translation>
    </message>
    <message>
        <source>Apple did not return a valid sign-in credential.</source>
        <translation>A Apple não retornou uma credencial de início de sessão válida.</translation>
    </message>
    <message>
        <source>Your Apple sign-in is no longer authorized. Sign in again to continue.</source>
        <translation>Seu início de sessão com a Apple não está mais autorizado. Inicie sessão novamente para continuar.</translation>
    </message>
    <message>
        <source>Zelko could not complete the Apple sign-in. Please try again.</source>
        <translation>O Zelko não conseguiu concluir o início de sessão com a Apple. Tente novamente.</translation>
    </message>
    <message>
        <source>The account request was cancelled.</source>
        <translation>A solicitação da conta foi cancelada.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Zelko Account couldn't complete the request. Please try again.</source>
        <translation>A Conta Zelko não conseguiu concluir a solicitação. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't register this computer for Cloud push notifications: %1</source>
        <translation>O Zelko não conseguiu registrar este computador para notificações push do Cloud: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't open a web browser for Sign in with Apple. Set a default browser and try again.</source>
        <translation>O Zelko não conseguiu abrir um navegador para entrar com a Apple. Defina um navegador padrão e tente novamente.</translation>
    </message>
    <message>
        <source>You're offline. Connect to the internet and try Sign in with Apple again.</source>
        <translation>Você está offline. Conecte-se à internet e tente entrar com a Apple novamente.</translation>
    </message>
</context>
</TS>
