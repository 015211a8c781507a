<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Sync issue</source>
        <translation>Problema de sincronização</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't finish syncing. Please try again.</source>
        <translation>O Zelko Cloud não conseguiu concluir a sincronização. Tente novamente.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>This computer does not participate in Zelko Cloud. Local history continues to work normally.</source>
        <translation>Este computador não participa do Zelko Cloud. O histórico local continua funcionando normalmente.</translation>
    </message>
    <message>
        <source>Zelko Account required</source>
        <translation>Conta Zelko necessária</translation>
    </message>
    <message>
        <source>Sign in with Apple before enabling sync between computers.</source>
        <translation>Inicie sessão com a Apple antes de ativar a sincronização entre computadores.</translation>
    </message>
    <message>
        <source>Cloud database required</source>
        <translation>Banco de dados na nuvem necessário</translation>
    </message>
    <message>
        <source>Set up the connection to the cloud database to use Zelko Cloud.</source>
        <translation>Configure a conexão com o banco de dados na nuvem para usar o Zelko Cloud.</translation>
    </message>
    <message>
        <source>Checking Zelko Cloud</source>
        <translation>Verificando o Zelko Cloud</translation>
    </message>
    <message>
        <source>Zelko is checking this computer's Cloud membership.</source>
        <translation>O Zelko está verificando a participação deste computador no Cloud.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>This computer participates in Zelko Cloud.</source>
        <translation>Este computador participa do Zelko Cloud.</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Zelko is sending and receiving clipboard updates.</source>
        <translation>O Zelko está enviando e recebendo atualizações da área de transferência.</translation>
    </message>
    <message>
        <source>Zelko Cloud unavailable</source>
        <translation>Zelko Cloud indisponível</translation>
    </message>
    <message>
        <source>Zelko will retry when the connection is restored.</source>
        <translation>O Zelko tentará novamente quando a conexão for restabelecida.</translation>
    </message>
    <message>
        <source>This computer is not connected</source>
        <translation>Este computador não está conectado</translation>
    </message>
    <message>
        <source>Enable Zelko Cloud on this computer to join again.</source>
        <translation>Ative o Zelko Cloud neste computador para participar novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud is slowing down</source>
        <translation>O Zelko Cloud está desacelerando</translation>
    </message>
    <message>
        <source>Zelko Cloud will retry automatically after a short delay.</source>
        <translation>O Zelko Cloud tentará novamente automaticamente após um breve intervalo.</translation>
    </message>
    <message>
        <source>Recovery Key required</source>
        <translation>Chave de recuperação necessária</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to unlock end-to-end encryption on this computer.</source>
        <translation>Digite sua chave de recuperação para desbloquear a criptografia de ponta a ponta neste computador.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Zelko</source>
        <translation>Abrir o Zelko</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Notifications are turned off in the desktop's settings.</source>
        <translation>As notificações estão desativadas nas configurações da área de trabalho.</translation>
    </message>
    <message>
        <source>Zelko couldn't request permission to show notifications: %1</source>
        <translation>O Zelko não conseguiu solicitar permissão para mostrar notificações: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't confirm the permission to show notifications.</source>
        <translation>O Zelko não conseguiu confirmar a permissão para mostrar notificações.</translation>
    </message>
    <message>
        <source>Zelko couldn't show the notification: %1</source>
        <translation>O Zelko não conseguiu mostrar a notificação: %1</translation>
    </message>
    <message>
        <source>File ready</source>
        <translation>Arquivo pronto</translation>
    </message>
    <message>
        <source>%1 finished downloading.</source>
        <translation>O download de %1 foi concluído.</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>From another device</source>
        <translation>De outro dispositivo</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>The item from another device is ready to paste.</source>
        <translation>O item de outro dispositivo está pronto para colar.</translation>
    </message>
    <message>
        <source>Send to Cloud</source>
        <translation>Enviar para o Cloud</translation>
    </message>
    <message>
        <source>Files outside this range stay on this device.</source>
        <translation>Arquivos fora deste intervalo ficam neste dispositivo.</translation>
    </message>
    <message>
        <source>Download automatically</source>
        <translation>Baixar automaticamente</translation>
    </message>
    <message>
        <source>Other files download when you open them.</source>
        <translation>Os outros arquivos são baixados quando você os abre.</translation>
    </message>
    <message>
        <source>The minimum is larger than the maximum, so no file matches.</source>
        <translation>O mínimo é maior que o máximo, então nenhum arquivo corresponde.</translation>
    </message>
    <message>
        <source>Leave a field empty for no limit.</source>
        <translation>Deixe um campo vazio para não haver limite.</translation>
    </message>
    <message>
        <source>Minimum size in MB</source>
        <translation>Tamanho mínimo em MB</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Tamanho máximo em MB</translation>
    </message>
    <message>
        <source>The phone notification could not be prepared.</source>
        <translation>Não foi possível preparar a notificação para o telefone.</translation>
    </message>
</context>
</TS>
