<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Original file is no longer available.</source>
        <translation>Исходный файл больше недоступен.</translation>
    </message>
    <message>
        <source>Stored file copy is no longer available.</source>
        <translation>Сохранённая копия файла больше недоступна.</translation>
    </message>
    <message>
        <source>You already reached the limit of %1 pinned items. Remove one to pin another.</source>
        <translation>Вы уже достигли предела в %1 закреплённых элементов. Открепите один, чтобы закрепить другой.</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Удалённый компьютер</translation>
    </message>
</context>
</TS>
