<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko found an invalid Cloud record.</source>
        <translation>O Zelko encontrou um registro do Cloud inválido.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is restricted on this computer, so Zelko Cloud can't use it.</source>
        <translation>O banco de dados do Zelko Cloud está restrito neste computador, então o Zelko Cloud não pode usá-lo.</translation>
    </message>
    <message>
        <source>Set up the &quot;zelko-cloud&quot; database service in ~/.pg_service.conf to use Zelko Cloud.</source>
        <translation>Configure o serviço de banco de dados &quot;zelko-cloud&quot; em ~/.pg_service.conf para usar o Zelko Cloud.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database isn't reachable from this computer. Check the connection and the password in ~/.pgpass, then try again.</source>
        <translation>O banco de dados do Zelko Cloud não está acessível deste computador. Verifique a conexão e a senha em ~/.pgpass e tente novamente.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Zelko Cloud database. It will try again.</source>
        <translation>O Zelko não conseguiu verificar seu banco de dados do Zelko Cloud. Ele tentará novamente.</translation>
    </message>
</context>
</TS>
