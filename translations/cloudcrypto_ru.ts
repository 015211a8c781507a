<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>The Zelko Cloud encryption key isn't available on this device.</source>
        <translation>Ключ шифрования Zelko Cloud недоступен на этом устройстве.</translation>
    </message>
    <message>
        <source>Zelko couldn't encrypt an item for Zelko Cloud.</source>
        <translation>Zelko не удалось зашифровать элемент для Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko couldn't generate secure random data.</source>
        <translation>Zelko не удалось создать надёжные случайные данные.</translation>
    </message>
    <message>
        <source>The Zelko Cloud encryption data is in a form this version can't read.</source>
        <translation>Данные шифрования Zelko Cloud записаны в формате, который эта версия не может прочитать.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account.</source>
        <translation>Этот ключ восстановления не подходит к вашей учётной записи Zelko Cloud.</translation>
    </message>
    <message>
        <source>This Zelko Cloud item was encrypted with a different encryption key.</source>
        <translation>Этот элемент Zelko Cloud зашифрован другим ключом шифрования.</translation>
    </message>
    <message>
        <source>Zelko couldn't decrypt this Cloud file.</source>
        <translation>Zelko не удалось расшифровать этот файл Cloud.</translation>
    </message>
    <message>
        <source>Zelko found an invalid Cloud file key.</source>
        <translation>Zelko обнаружил недействительный ключ файла Cloud.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a temporary file.</source>
        <translation>Zelko не удалось создать временный файл.</translation>
    </message>
    <message>
        <source>Zelko couldn't read the file.</source>
        <translation>Zelko не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>Zelko couldn't write the file.</source>
        <translation>Zelko не удалось записать файл.</translation>
    </message>
</context>
</TS>
