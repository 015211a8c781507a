<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Login/Signup</source>
        <translation>Entrar/Criar conta</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Entrar ou criar conta</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Conta Zelko</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <source>Field Sense</source>
        <translation>Field Sense</translation>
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
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
    </message>
    <message>
        <source>Flush Data</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
</TS>
