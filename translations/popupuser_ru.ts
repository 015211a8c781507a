<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>No matches</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Try another search or filter</source>
        <translation>Попробуйте другой запрос или фильтр</translation>
    </message>
    <message>
        <source>Resize from bottom left corner</source>
        <translation>Изменить размер за левый нижний угол</translation>
    </message>
    <message>
        <source>Resize from bottom right corner</source>
        <translation>Изменить размер за правый нижний угол</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
</context>
</TS>
