<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Login/Signup</source>
        <translation>Вход/Регистрация</translation>
    </message>
    <message>
        <source>Login or sign up</source>
        <translation>Войти или зарегистрироваться</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
</TS>
