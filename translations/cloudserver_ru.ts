<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud returned %1.</source>
        <translation>Zelko Cloud вернул %1.</translation>
    </message>
    <message>
        <source>Invalid Zelko Cloud response.</source>
        <translation>Недопустимый ответ Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud returned an invalid item identifier.</source>
        <translation>Zelko Cloud вернул недопустимый идентификатор элемента.</translation>
    </message>
    <message>
        <source>Zelko Cloud could not resume the previous sync.</source>
        <translation>Zelko Cloud не удалось продолжить предыдущую синхронизацию.</translation>
    </message>
    <message>
        <source>Sign in with Apple again before changing your Cloud encryption.</source>
        <translation>Снова войдите через Apple, прежде чем менять шифрование Cloud.</translation>
    </message>
    <message>
        <source>Update every Zelko device to download Zelko Cloud files.</source>
        <translation>Обновите все устройства Zelko, чтобы загружать файлы Zelko Cloud.</translation>
    </message>
    <message>
        <source>Failed to register this computer.</source>
        <translation>Не удалось зарегистрировать этот компьютер.</translation>
    </message>
    <message>
        <source>Zelko couldn't read this computer's device identifier.</source>
        <translation>Zelko не удалось прочитать идентификатор этого компьютера.</translation>
    </message>
    <message>
        <source>Zelko Cloud can't send an item without an identifier.</source>
        <translation>Zelko Cloud не может отправить элемент без идентификатора.</translation>
    </message>
</context>
</TS>
