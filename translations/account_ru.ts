<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>The server took too long to answer. Please try again.</source>
        <translation>Сервер слишком долго не отвечал. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Zelko couldn't reach the server. Check your internet connection and try again.</source>
        <translation>Zelko не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Your Zelko Account session has ended. Sign in with Apple to continue.</source>
        <translation>Сеанс учётной записи Zelko завершён. Войдите через Apple, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Sign in with Apple to continue.</source>
        <translation>Войдите через Apple, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Zelko Account returned %1.</source>
        <translation>Учётная запись Zelko вернула %1.</translation>
    </message>
    <message>
        <source>Zelko returned an invalid account response.</source>
        <translation>Zelko получил недопустимый ответ учётной записи.</translation>
    </message>
    <message>
        <source>Zelko couldn't read your session right now. It will try again automatically.</source>
        <translation>Zelko сейчас не может прочитать ваш сеанс. Попытка будет повторена автоматически.</translation>
    </message>
    <message>
        <source>Apple did not return a valid sign-in credential.</source>
        <translation>Apple не вернула действительные данные для входа.</translation>
    </message>
    <message>
        <source>Your Apple sign-in is no longer authorized. Sign in again to continue.</source>
        <translation>Ваш вход через Apple больше не авторизован. Войдите снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Zelko could not complete the Apple sign-in. Please try again.</source>
        <translation>Zelko не удалось завершить вход через Apple. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The account request was cancelled.</source>
        <translation>Запрос учётной записи отменён.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Zelko Account couldn't complete the request. Please try again.</source>
        <translation>Учётной записи Zelko не удалось выполнить запрос. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Zelko couldn't register this computer for Cloud push notifications: %1</source>
        <translation>Zelko не удалось зарегистрировать этот компьютер для push-уведомлений Cloud: %1</translation>
    </message>
    <message>
        <source>Zelko couldn't open a web browser for Sign in with Apple. Set a default browser and try again.</source>
        <translation>Zelko не удалось открыть веб-браузер для входа через Apple. Выберите браузер по умолчанию и повторите попытку.</translation>
    </message>
    <message>
        <source>You're offline. Connect to the internet and try Sign in with Apple again.</source>
        <translation>Нет подключения к сети. Подключитесь к интернету и снова попробуйте войти через Apple.</translation>
    </message>
</context>
</TS>
