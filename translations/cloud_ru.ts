<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Sync issue</source>
        <translation>Проблема синхронизации</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't finish syncing. Please try again.</source>
        <translation>Zelko Cloud не удалось завершить синхронизацию. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>This computer does not participate in Zelko Cloud. Local history continues to work normally.</source>
        <translation>Этот компьютер не участвует в Zelko Cloud. Локальная история продолжает работать как обычно.</translation>
    </message>
    <message>
        <source>Zelko Account required</source>
        <translation>Требуется учётная запись Zelko</translation>
    </message>
    <message>
        <source>Sign in with Apple before enabling sync between computers.</source>
        <translation>Войдите с Apple, прежде чем включать синхронизацию между компьютерами.</translation>
    </message>
    <message>
        <source>Cloud database required</source>
        <translation>Требуется облачная база данных</translation>
    </message>
    <message>
        <source>Set up the connection to the cloud database to use Zelko Cloud.</source>
        <translation>Настройте подключение к облачной базе данных, чтобы пользоваться Zelko Cloud.</translation>
    </message>
    <message>
        <source>Checking Zelko Cloud</source>
        <translation>Проверка Zelko Cloud</translation>
    </message>
    <message>
        <source>Zelko is checking this computer's Cloud membership.</source>
        <translation>Zelko проверяет участие этого компьютера в Cloud.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>This computer participates in Zelko Cloud.</source>
        <translation>Этот компьютер участвует в Zelko Cloud.</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Zelko is sending and receiving clipboard updates.</source>
        <translation>Zelko отправляет и получает обновления буфера обмена.</translation>
    </message>
    <message>
        <source>Zelko Cloud unavailable</source>
        <translation>Zelko Cloud недоступен</translation>
    </message>
    <message>
        <source>Zelko will retry when the connection is restored.</source>
        <translation>Zelko повторит попытку, когда соединение восстановится.</translation>
    </message>
    <message>
        <source>This computer is not connected</source>
        <translation>Этот компьютер не подключён</translation>
    </message>
    <message>
        <source>Enable Zelko Cloud on this computer to join again.</source>
        <translation>Включите Zelko Cloud на этом компьютере, чтобы снова присоединиться.</translation>
    </message>
    <message>
        <source>Zelko Cloud is slowing down</source>
        <translation>Zelko Cloud замедляется</translation>
    </message>
    <message>
        <source>Zelko Cloud will retry automatically after a short delay.</source>
        <translation>Zelko Cloud автоматически повторит попытку через некоторое время.</translation>
    </message>
    <message>
        <source>Recovery Key required</source>
        <translation>Требуется ключ восстановления</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to unlock end-to-end encryption on this computer.</source>
        <translation>Введите ключ восстановления, чтобы разблокировать сквозное шифрование на этом компьютере.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Open Zelko</source>
        <translation>Открыть Zelko</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Notifications are turned off in the desktop's settings.</source>
        <translation>Уведомления отключены в настройках рабочего стола.</translation>
    </message>
    <message>
        <source>Zelko couldn't request permission to show notifications: %1</source>
        <translation>Zelko не удалось запросить разрешение на показ уведомлений: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't confirm the permission to show notifications.</source>
        <translation>Zelko не удалось подтвердить разрешение на показ уведомлений.</translation>
    </message>
    <message>
        <source>Zelko couldn't show the notification: %1</source>
        <translation>Zelko не удалось показать уведомление: %1</translation>
    </message>
    <message>
        <source>File ready</source>
        <translation>Файл готов</translation>
    </message>
    <message>
        <source>%1 finished downloading.</source>
        <translation>Загрузка «%1» завершена.</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>С устройства %1</translation>
    </message>
    <message>
        <source>From another device</source>
        <translation>С другого устройства</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>The item from another device is ready to paste.</source>
        <translation>Элемент с другого устройства готов к вставке.</translation>
    </message>
    <message>
        <source>Send to Cloud</source>
        <translation>Отправлять в Cloud</translation>
    </message>
    <message>
        <source>Files outside this range stay on this device.</source>
        <translation>Файлы вне этого диапазона остаются на этом устройстве.</translation>
    </message>
    <message>
        <source>Download automatically</source>
        <translation>Загружать автоматически</translation>
    </message>
    <message>
        <source>Other files download when you open them.</source>
        <translation>Остальные файлы загружаются, когда вы их открываете.</translation>
    </message>
    <message>
        <source>The minimum is larger than the maximum, so no file matches.</source>
        <translation>Минимум больше максимума, поэтому ни один файл не подходит.</translation>
    </message>
    <message>
        <source>Leave a field empty for no limit.</source>
        <translation>Оставьте поле пустым, чтобы не ограничивать размер.</translation>
    </message>
    <message>
        <source>Minimum size in MB</source>
        <translation>Минимальный размер в МБ</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Максимальный размер в МБ</translation>
    </message>
    <message>
        <source>The phone notification could not be prepared.</source>
        <translation>Не удалось подготовить уведомление для телефона.</translation>
    </message>
</context>
</TS>
