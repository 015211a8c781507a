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
    <message>
        <source>iPhone or iPad</source>
        <translation>iPhone или iPad</translation>
    </message>
    <message>
        <source>Zelko Cloud needs attention</source>
        <translation>Zelko Cloud требует внимания</translation>
    </message>
    <message>
        <source>The Zelko Cloud database didn't accept this computer's sign-in. Check the password in ~/.pgpass so Zelko can resume sync.</source>
        <translation>База данных Zelko Cloud не приняла вход с этого компьютера. Проверьте пароль в ~/.pgpass, чтобы Zelko возобновил синхронизацию.</translation>
    </message>
    <message>
        <source>Your Zelko Cloud database is full. Free some space so Zelko can resume sync.</source>
        <translation>База данных Zelko Cloud заполнена. Освободите место, чтобы Zelko возобновил синхронизацию.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the Zelko Cloud database. Check this computer's connection; sync will retry.</source>
        <translation>Zelko не удалось связаться с базой данных Zelko Cloud. Проверьте подключение этого компьютера; синхронизация повторится.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database is temporarily unavailable. Zelko will retry automatically.</source>
        <translation>База данных Zelko Cloud временно недоступна. Zelko повторит попытку автоматически.</translation>
    </message>
    <message>
        <source>The Zelko Cloud database asked Zelko to slow down. Sync will retry automatically.</source>
        <translation>База данных Zelko Cloud попросила Zelko снизить частоту запросов. Синхронизация повторится автоматически.</translation>
    </message>
    <message>
        <source>Zelko doesn't have permission to access its Zelko Cloud data on this computer.</source>
        <translation>У Zelko нет разрешения на доступ к своим данным Zelko Cloud на этом компьютере.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Zelko Cloud record and needs your attention.</source>
        <translation>Zelko обнаружил недопустимую запись Zelko Cloud и требует вашего внимания.</translation>
    </message>
    <message>
        <source>Cloud sync encountered an error and needs your attention.</source>
        <translation>При синхронизации Cloud произошла ошибка, требуется ваше внимание.</translation>
    </message>
    <message>
        <source>This cloud database was set up by a newer version of Zelko. Update Zelko on this computer to use it.</source>
        <translation>Эта облачная база данных настроена более новой версией Zelko. Обновите Zelko на этом компьютере, чтобы пользоваться ею.</translation>
    </message>
    <message>
        <source>This computer&apos;s database password differs from the one the other computers used. Put the same password in ~/.pgpass on every computer.</source>
        <translation>Пароль базы данных на этом компьютере отличается от пароля, который использовали другие компьютеры. Укажите один и тот же пароль в ~/.pgpass на всех компьютерах.</translation>
    </message>
</context>
</TS>
