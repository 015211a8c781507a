<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>The Zelko Cloud encryption key isn't available on this device.</source>
        <translation>A chave de criptografia do Zelko Cloud não está disponível neste dispositivo.</translation>
    </message>
    <message>
        <source>Zelko couldn't encrypt an item for Zelko Cloud.</source>
        <translation>O Zelko não conseguiu criptografar um item para o Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko couldn't generate secure random data.</source>
        <translation>O Zelko não conseguiu gerar dados aleatórios seguros.</translation>
    </message>
    <message>
        <source>The Zelko Cloud encryption data is in a form this version can't read.</source>
        <translation>Os dados de criptografia do Zelko Cloud estão em um formato que esta versão não consegue ler.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account.</source>
        <translation>Esta Chave de Recuperação não corresponde à sua conta do Zelko Cloud.</translation>
    </message>
    <message>
        <source>This Zelko Cloud item was encrypted with a different encryption key.</source>
        <translation>Este item do Zelko Cloud foi criptografado com outra chave de criptografia.</translation>
    </message>
    <message>
        <source>Zelko couldn't decrypt this Cloud file.</source>
        <translation>O Zelko não conseguiu descriptografar este arquivo do Cloud.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Cloud file key.</source>
        <translation>O Zelko encontrou uma chave de arquivo do Cloud inválida.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a temporary file.</source>
        <translation>O Zelko não conseguiu criar um arquivo temporário.</translation>
    </message>
    <message>
        <source>Zelko couldn't read the file.</source>
        <translation>O Zelko não conseguiu ler o arquivo.</translation>
    </message>
    <message>
        <source>Zelko couldn't write the file.</source>
        <translation>O Zelko não conseguiu gravar o arquivo.</translation>
    </message>
</context>
</TS>
