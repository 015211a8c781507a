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
    <message>
        <source>iPhone or iPad</source>
        <translation>iPhone ou iPad</translation>
    </message>
    <message>
        <source>Zelko Cloud needs attention</source>
        <translation>O Zelko Cloud precisa da sua atenção</translation>
    </message>
    <message>
        <source>The Zelko Cloud database didn't accept this computer's sign-in. Check the password in ~/.pgpass so Zelko can resume sync.</source>
        <translation>O banco de dados do Zelko Cloud não aceitou o login deste computador. Verifique a senha em ~/.pgpass para que o Zelko retome a sincronização.</translation>
    </message>
    <message>
        <source>Your Zelko Cloud database is full. Free some space so Zelko can resume sync.</source>
        <translation>Seu banco de dados do Zelko Cloud está cheio. Libere espaço para que o Zelko retome a sincronização.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the Zelko Cloud database. Check this computer's connection; sync will retry.</source>
        <translation>O Zelko não conseguiu acessar o banco de dados do Zelko Cloud. Verifique a conexão deste computador; a sincronização tentará novamente.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically.</source>
        <translation>O banco de dados do Zelko Cloud está temporariamente indisponível. O Zelko tentará novamente automaticamente.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database asked Zelko to slow down. Sync will retry automatically.</source>
        <translation>O banco de dados do Zelko Cloud pediu ao Zelko que diminuísse o ritmo. A sincronização tentará novamente automaticamente.</translation>
    </message>
    <message>
        <source>Zelko doesn't have permission to access its Zelko Cloud data on this computer.</source>
        <translation>O Zelko não tem permissão para acessar os dados do Zelko Cloud neste computador.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Zelko Cloud record and needs your attention.</source>
        <translation>O Zelko encontrou um registro inválido do Zelko Cloud e precisa da sua atenção.</translation>
    </message>
    <message>
        <source>Cloud sync encountered an error and needs your attention.</source>
        <translation>A sincronização do Cloud encontrou um erro e precisa da sua atenção.</translation>
    </message>
    <message>
        <source>This cloud database was set up by a newer version of Zelko. Update Zelko on this computer to use it.</source>
        <translation>Este banco de dados na nuvem foi configurado por uma versão mais nova do Zelko. Atualize o Zelko neste computador para usá-lo.</translation>
    </message>
    <message>
        <source>This computer&apos;s database password differs from the one the other computers used. Put the same password in ~/.pgpass on every computer.</source>
        <translation>A senha do banco de dados deste computador é diferente da que os outros computadores usaram. Coloque a mesma senha em ~/.pgpass em todos os computadores.</translation>
    </message>
</context>
</TS>
