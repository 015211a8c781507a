<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Login/Signup</source>
        <translation>Entrar/Criar conta</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Entrar ou criar conta</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
</TS>
