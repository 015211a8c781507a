<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требуется внимание</translation>
    </message>
    <message>
        <source>Dismiss message</source>
        <translation>Закрыть сообщение</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Your session has expired. Sign in again to continue.</source>
        <translation>Срок действия сеанса истёк. Войдите снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>We couldn't complete Sign in with Apple. Please try again.</source>
        <translation>Не удалось завершить вход через Apple. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>That device is no longer linked to your account. Refresh the list and try again.</source>
        <translation>Это устройство больше не привязано к вашей учётной записи. Обновите список и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>This Recovery Key couldn't unlock your Cloud history. Check the key and try again.</source>
        <translation>Этот ключ восстановления не смог разблокировать историю Cloud. Проверьте ключ и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Zelko couldn't connect. Check your internet connection and try again.</source>
        <translation>Zelko не удалось подключиться. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Zelko is temporarily unavailable. Please try again in a moment.</source>
        <translation>Zelko временно недоступен. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>We couldn't update your account. Please try again.</source>
        <translation>Не удалось обновить учётную запись. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>We couldn't load your account. Please try again.</source>
        <translation>Не удалось загрузить учётную запись. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't complete that action. Please try again.</source>
        <translation>Zelko Cloud не удалось выполнить это действие. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>We couldn't update your devices. Please try again.</source>
        <translation>Не удалось обновить устройства. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>We couldn't load your devices. Please try again.</source>
        <translation>Не удалось загрузить устройства. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>We couldn't complete that Recovery Key action. Please try again.</source>
        <translation>Не удалось выполнить это действие с ключом восстановления. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>We couldn't check for updates. Please try again later.</source>
        <translation>Не удалось проверить наличие обновлений. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Zelko couldn't complete that action. Please try again.</source>
        <translation>Zelko не удалось выполнить это действие. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Multi Select</source>
        <translation>Множественный выбор</translation>
    </message>
    <message>
        <source>Smart Paste</source>
        <translation>Умная вставка</translation>
    </message>
    <message>
        <source>Floating Paste</source>
        <translation>Плавающая вставка</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Учётная запись Zelko</translation>
    </message>
    <message>
        <source>Flush Data</source>
        <translation>Очистка данных</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
</TS>
