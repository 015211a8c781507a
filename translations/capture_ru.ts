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
    <message>
        <source>A copy of %1 MB was not kept: Zelko keeps copies of up to %2 MB.</source>
        <translation>Копия размером %1 МБ не сохранена: Zelko сохраняет копии размером до %2 МБ.</translation>
    </message>
    <message>
        <source>A copy of %1 files was not kept: Zelko keeps copies of up to %2 files.</source>
        <translation>Копия из %1 файлов не сохранена: Zelko сохраняет копии не более чем из %2 файлов.</translation>
    </message>
</context>
</TS>
