<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Sign in to your Zelko Account before turning on Zelko Cloud.</source>
        <translation>Entre na sua Conta Zelko antes de ativar o Zelko Cloud.</translation>
    </message>
    <message>
        <source>This computer joined Zelko Cloud, but setup could not finish. Please try again.</source>
        <translation>Este computador entrou no Zelko Cloud, mas a configuração não pôde ser concluída. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't connect this computer. Check your connection and try again.</source>
        <translation>O Zelko Cloud não conseguiu conectar este computador. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Each computer can remove only its own Zelko Cloud membership.</source>
        <translation>Cada computador só pode remover a própria participação no Zelko Cloud.</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Não foi possível baixar o arquivo.</translation>
    </message>
    <message>
        <source>Automatic download will retry when Zelko syncs again.</source>
        <translation>O download automático será tentado novamente quando o Zelko sincronizar outra vez.</translation>
    </message>
    <message>
        <source>Zelko couldn't verify your identity on this computer.</source>
        <translation>O Zelko não conseguiu verificar sua identidade neste computador.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a new Recovery Key on this computer. Please try again.</source>
        <translation>O Zelko não conseguiu criar uma nova Chave de Recuperação neste computador. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption changed while this screen was open. Close Settings, reopen it, and try again.</source>
        <translation>A criptografia do Zelko Cloud mudou enquanto esta tela estava aberta. Feche os Ajustes, abra-os de novo e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the new Recovery Key securely on this computer. Unlock your computer and try again.</source>
        <translation>O Zelko não conseguiu salvar a nova Chave de Recuperação com segurança neste computador. Desbloqueie seu computador e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't finish creating the new Recovery Key. Check your connection and try again.</source>
        <translation>O Zelko não conseguiu concluir a criação da nova Chave de Recuperação. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready to be reset.</source>
        <translation>A criptografia do Zelko Cloud não está pronta para ser redefinida.</translation>
    </message>
    <message>
        <source>Replace your Zelko Cloud Recovery Key</source>
        <translation>Substituir sua Chave de Recuperação do Zelko Cloud</translation>
    </message>
    <message>
        <source>Apple verification was cancelled. Your current Recovery Key was not changed.</source>
        <translation>A verificação da Apple foi cancelada. Sua Chave de Recuperação atual não foi alterada.</translation>
    </message>
    <message>
        <source>Remove the saved Zelko Cloud Recovery Key</source>
        <translation>Remover a Chave de Recuperação do Zelko Cloud salva</translation>
    </message>
    <message>
        <source>Zelko couldn't remove the Recovery Key from this computer. Unlock your computer and try again.</source>
        <translation>O Zelko não conseguiu remover a Chave de Recuperação deste computador. Desbloqueie seu computador e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not initialized.</source>
        <translation>A criptografia do Zelko Cloud não foi inicializada.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Cloud encryption right now. Check your connection and try again.</source>
        <translation>O Zelko não conseguiu verificar a criptografia do Cloud agora. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.</source>
        <translation>A criptografia do Zelko Cloud ainda não está pronta. Feche os Ajustes, abra-os de novo e tente novamente.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a new one.</source>
        <translation>Esta Chave de Recuperação não corresponde à sua conta do Zelko Cloud. Verifique a chave e tente novamente, ou crie uma nova.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the encryption key securely on this computer. Unlock your computer and try again.</source>
        <translation>O Zelko não conseguiu salvar a chave de criptografia com segurança neste computador. Desbloqueie seu computador e tente novamente.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't save it securely on this computer. Unlock your computer and try again.</source>
        <translation>Sua Chave de Recuperação é válida, mas o Zelko não conseguiu salvá-la com segurança neste computador. Desbloqueie seu computador e tente novamente.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. We'll retry automatically.</source>
        <translation>Sua Chave de Recuperação é válida, mas o Zelko não conseguiu concluir a conexão deste computador. Tentaremos novamente automaticamente.</translation>
    </message>
</context>
</TS>
