<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Keep Permanently</source>
        <translation>Хранить всегда</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Вставить как простой текст</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Edit Text…</source>
        <translation>Изменить текст…</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Delete After</source>
        <translation>Удалить через</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open in default app</source>
        <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message>
        <source>Open in default browser</source>
        <translation>Открыть в браузере по умолчанию</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Файл загружается</translation>
    </message>
    <message>
        <source>File available</source>
        <translation>Файл доступен</translation>
    </message>
    <message>
        <source>File available to download</source>
        <translation>Файл можно загрузить</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Очистить историю?</translation>
    </message>
    <message>
        <source>This removes the selected history from Zelko Cloud and every connected device.</source>
        <translation>Выбранная история будет удалена из Zelko Cloud и со всех подключённых устройств.</translation>
    </message>
    <message>
        <source>This will remove all clipboard history.</source>
        <translation>Вся история буфера обмена будет удалена.</translation>
    </message>
    <message>
        <source>Do you want to clear the pinned items too?</source>
        <translation>Удалить и закреплённые элементы?</translation>
    </message>
    <message>
        <source>Keep Pinned</source>
        <translation>Оставить закреплённые</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Сегодня, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Вчера, %1</translation>
    </message>
    <message>
        <source>Zelko pasted normally. Choose an item here to replace it.</source>
        <translation>Zelko вставил как обычно. Выберите элемент, чтобы заменить вставку.</translation>
    </message>
    <message>
        <source>Choose an item, or wait to paste the original clipboard.</source>
        <translation>Выберите элемент или подождите — вставится исходное содержимое буфера.</translation>
    </message>
    <message>
        <source>No selection? Zelko will paste the latest item from your history.</source>
        <translation>Ничего не выбрано? Zelko вставит последний элемент из истории.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 copies grouped</source>
        <translation>Сгруппировано копий: %1</translation>
    </message>
    <message>
        <source>Remove %1 filter</source>
        <translation>Убрать фильтр «%1»</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Фильтр: %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Unable to show this file in the file manager.</source>
        <translation>Не удалось показать файл в файловом менеджере.</translation>
    </message>
    <message>
        <source>This item is no longer in your history. Copy your text before you close the editor.</source>
        <translation>Этого элемента больше нет в истории. Скопируйте текст, прежде чем закрыть редактор.</translation>
    </message>
    <message>
        <source>Already pasted</source>
        <translation>Уже вставлено</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Ctrl+S to save · Esc to cancel</source>
        <translation>Ctrl+S — сохранить · Esc — отменить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Нет элементов</translation>
    </message>
    <message>
        <source>Use Ctrl+C to start</source>
        <translation>Нажмите Ctrl+C, чтобы начать</translation>
    </message>
    <message>
        <source>No recent item</source>
        <translation>Нет недавних элементов</translation>
    </message>
    <message>
        <source>Resize popup</source>
        <translation>Изменить размер окна</translation>
    </message>
    <message>
        <source>Open image preview</source>
        <translation>Открыть просмотр изображения</translation>
    </message>
    <message>
        <source>Temporary item</source>
        <translation>Временный элемент</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n selected items</source>
        <translation>
            <numerusform>Вставить %n выбранный элемент</numerusform>
            <numerusform>Вставить %n выбранных элемента</numerusform>
            <numerusform>Вставить %n выбранных элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Multi-paste options</source>
        <translation>Параметры множественной вставки</translation>
    </message>
    <message>
        <source>Choose how Zelko should paste this selection</source>
        <translation>Выберите, как Zelko вставит выбранное</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Стопка вставки</translation>
    </message>
    <message>
        <source>Next item on each Ctrl+V</source>
        <translation>Следующий элемент по каждому Ctrl+V</translation>
    </message>
    <message>
        <source>No separator</source>
        <translation>Без разделителя</translation>
    </message>
    <message>
        <source>Paste all selected items</source>
        <translation>Вставить все выбранные элементы</translation>
    </message>
    <message>
        <source>Paste all items</source>
        <translation>Вставить все элементы</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Перенос строки</translation>
    </message>
    <message>
        <source>Custom separator</source>
        <translation>Свой разделитель</translation>
    </message>
    <message>
        <source>Paste with custom separator</source>
        <translation>Вставить со своим разделителем</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
