<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko found an invalid Cloud record.</source>
        <translation>Zelko обнаружил недопустимую запись Cloud.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is restricted on this computer, so Zelko Cloud can't use it.</source>
        <translation>База данных Zelko Cloud ограничена на этом компьютере, поэтому Zelko Cloud не может её использовать.</translation>
    </message>
    <message>
        <source>Set up the &quot;zelko-cloud&quot; database service in ~/.pg_service.conf to use Zelko Cloud.</source>
        <translation>Чтобы пользоваться Zelko Cloud, настройте службу базы данных «zelko-cloud» в ~/.pg_service.conf.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database isn't reachable from this computer. Check the connection and the password in ~/.pgpass, then try again.</source>
        <translation>База данных Zelko Cloud недоступна с этого компьютера. Проверьте подключение и пароль в ~/.pgpass и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Zelko Cloud database. It will try again.</source>
        <translation>Zelko не удалось проверить вашу базу данных Zelko Cloud. Он попробует снова.</translation>
    </message>
</context>
</TS>
