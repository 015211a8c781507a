<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Unknown device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 · Latest %2</source>
        <translation>%1 · Последняя %2</translation>
    </message>
    <message>
        <source>Last Seen %1</source>
        <translation>Последняя активность: %1</translation>
    </message>
    <message>
        <source>Active Devices %1/%2</source>
        <translation>Активные устройства %1/%2</translation>
    </message>
    <message>
        <source>No active devices found.</source>
        <translation>Активные устройства не найдены.</translation>
    </message>
    <message>
        <source>Connected with Apple</source>
        <translation>Подключено через Apple</translation>
    </message>
    <message>
        <source>%1 Devices</source>
        <translation>Устройств: %1</translation>
    </message>
    <message>
        <source>Use Zelko across your computers</source>
        <translation>Используйте Zelko на всех своих компьютерах</translation>
    </message>
    <message>
        <source>Sign in with Apple to use Cloud sync and manage your devices.</source>
        <translation>Войдите через Apple, чтобы использовать синхронизацию Cloud и управлять своими устройствами.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Продолжить с Apple</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Loading devices…</source>
        <translation>Загрузка устройств…</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Hide device details</source>
        <translation>Скрыть сведения об устройстве</translation>
    </message>
    <message>
        <source>Show device details</source>
        <translation>Показать сведения об устройстве</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Zelko Version</source>
        <translation>Версия Zelko</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your web browser…</source>
        <translation>Ожидание входа в веб-браузере…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
