<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Copies are not being saved: the keyring is locked</source>
        <translation>Копии не сохраняются: связка ключей заблокирована</translation>
    </message>
    <message>
        <source>Copies are not being saved: the keyring does not answer</source>
        <translation>Копии не сохраняются: связка ключей не отвечает</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring is unlocked; quitting before then loses them.</source>
        <translation>Zelko держит их в памяти и сохранит, как только связка ключей будет разблокирована; при выходе до этого они пропадут.</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring answers again; quitting before then loses them.</source>
        <translation>Zelko держит их в памяти и сохранит, как только связка ключей снова ответит; при выходе до этого они пропадут.</translation>
    </message>
    <message>
        <source>Zelko is running</source>
        <translation>Zelko работает</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Set a shortcut to open the clipboard history in Zelko's settings (start zelko again to open them).</source>
        <translation>На этом рабочем столе нет системного лотка. Задайте сочетание клавиш для истории буфера обмена в настройках Zelko (запустите zelko ещё раз, чтобы открыть их).</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Press %1 to open the clipboard history; start zelko again for its settings.</source>
        <translation>На этом рабочем столе нет системного лотка. Нажмите %1, чтобы открыть историю буфера обмена; запустите zelko ещё раз для настроек.</translation>
    </message>
    <message>
        <source>%1 of %2 pasted. Each Ctrl+V pastes the next one.</source>
        <translation>Вставлено: %1 из %2. Каждое Ctrl+V вставляет следующий.</translation>
    </message>
</context>
</TS>
