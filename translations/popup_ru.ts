<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Clipboard History</source>
        <translation>История буфера обмена</translation>
    </message>
    <message>
        <source>Field Sense</source>
        <translation>Field Sense</translation>
    </message>
    <message>
        <source>Follow Pointer</source>
        <translation>За указателем</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Не удалось вставить</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Unable to paste the selected text.</source>
        <translation>Не удалось вставить выбранный текст.</translation>
    </message>
    <message>
        <source>Unable to paste the selected files.</source>
        <translation>Не удалось вставить выбранные файлы.</translation>
    </message>
    <message>
        <source>Target app does not support text + files.</source>
        <translation>Целевое приложение не поддерживает текст + файлы.</translation>
    </message>
    <message>
        <source>Unable to prepare text + files.</source>
        <translation>Не удалось подготовить текст + файлы.</translation>
    </message>
    <message>
        <source>Unable to prepare the selected files for paste.</source>
        <translation>Не удалось подготовить выбранные файлы для вставки.</translation>
    </message>
    <message>
        <source>Unable to open this file in its default app.</source>
        <translation>Не удалось открыть этот файл в приложении по умолчанию.</translation>
    </message>
    <message>
        <source>Unable to open this link in your default browser.</source>
        <translation>Не удалось открыть эту ссылку в браузере по умолчанию.</translation>
    </message>
    <message>
        <source>Preferred size saved for all popups.</source>
        <translation>Предпочтительный размер сохранён для всех окон.</translation>
    </message>
    <message>
        <source>Preferred size saved for %1.</source>
        <translation>Предпочтительный размер сохранён для режима «%1».</translation>
    </message>
    <message>
        <source>Couldn't send Ctrl+V to the app. The item is on the clipboard: paste it with Ctrl+V.</source>
        <translation>Не удалось отправить Ctrl+V в приложение. Элемент в буфере обмена: вставьте его с помощью Ctrl+V.</translation>
    </message>
</context>
</TS>
