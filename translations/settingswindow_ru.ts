<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Login/Signup</source>
        <translation>Вход/Регистрация</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Войти или зарегистрироваться</translation>
    </message>
    <message>
        <source>Zelko Account</source>
        <translation>Аккаунт Zelko</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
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
        <source>Field Sense</source>
        <translation>Field Sense</translation>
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
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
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
