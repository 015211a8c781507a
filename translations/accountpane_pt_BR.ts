<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Unknown device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>%1 · Latest %2</source>
        <translation>%1 · Mais recente %2</translation>
    </message>
    <message>
        <source>Last Seen %1</source>
        <translation>Visto por último %1</translation>
    </message>
    <message>
        <source>Active Devices %1/%2</source>
        <translation>Dispositivos ativos %1/%2</translation>
    </message>
    <message>
        <source>No active devices found.</source>
        <translation>Nenhum dispositivo ativo encontrado.</translation>
    </message>
    <message>
        <source>Connected with Apple</source>
        <translation>Conectado com a Apple</translation>
    </message>
    <message>
        <source>%1 Devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <source>Use Zelko across your computers</source>
        <translation>Use o Zelko em todos os seus computadores</translation>
    </message>
    <message>
        <source>Sign in with Apple to use Cloud sync and manage your devices.</source>
        <translation>Inicie sessão com a Apple para usar a sincronização na nuvem e gerenciar seus dispositivos.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Carregando dispositivos…</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>Hide device details</source>
        <translation>Ocultar detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Show device details</source>
        <translation>Mostrar detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Zelko Version</source>
        <translation>Versão do Zelko</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your web browser…</source>
        <translation>Aguardando você entrar no navegador…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
