<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud returned %1.</source>
        <translation>O Zelko Cloud retornou %1.</translation>
    </message>
    <message>
        <source>Invalid Zelko Cloud response.</source>
        <translation>Resposta inválida do Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud returned an invalid item identifier.</source>
        <translation>O Zelko Cloud retornou um identificador de item inválido.</translation>
    </message>
    <message>
        <source>Zelko Cloud could not resume the previous sync.</source>
        <translation>O Zelko Cloud não conseguiu retomar a sincronização anterior.</translation>
    </message>
    <message>
        <source>Sign in with Apple again before changing your Cloud encryption.</source>
        <translation>Entre com a Apple novamente antes de alterar a criptografia do Cloud.</translation>
    </message>
    <message>
        <source>Update every Zelko device to download Zelko Cloud files.</source>
        <translation>Atualize todos os dispositivos Zelko para baixar arquivos do Zelko Cloud.</translation>
    </message>
    <message>
        <source>Failed to register this computer.</source>
        <translation>Não foi possível registrar este computador.</translation>
    </message>
    <message>
        <source>Zelko couldn't read this computer's device identifier.</source>
        <translation>O Zelko não conseguiu ler o identificador deste computador.</translation>
    </message>
    <message>
        <source>Zelko Cloud can't send an item without an identifier.</source>
        <translation>O Zelko Cloud não pode enviar um item sem identificador.</translation>
    </message>
</context>
</TS>
