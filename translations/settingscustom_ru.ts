<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>History Cards</source>
        <translation>Карточки истории</translation>
    </message>
    <message>
        <source>Choose which details appear on each clipboard card.</source>
        <translation>Выберите, какие сведения показывать на каждой карточке буфера обмена.</translation>
    </message>
    <message>
        <source>Paste date</source>
        <translation>Дата копирования</translation>
    </message>
    <message>
        <source>Show when each item was copied.</source>
        <translation>Показывать, когда был скопирован каждый элемент.</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>Приложение-источник</translation>
    </message>
    <message>
        <source>Show the app that created the item.</source>
        <translation>Показывать приложение, создавшее элемент.</translation>
    </message>
    <message>
        <source>Category icon</source>
        <translation>Значок категории</translation>
    </message>
    <message>
        <source>Show the visual type marker on the left.</source>
        <translation>Показывать слева значок типа содержимого.</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Предпросмотр текста</translation>
    </message>
    <message>
        <source>Compact cards with the shortest text preview.</source>
        <translation>Компактные карточки с самым коротким предпросмотром.</translation>
    </message>
    <message>
        <source>Balanced preview for quick scanning.</source>
        <translation>Сбалансированный предпросмотр для быстрого просмотра.</translation>
    </message>
    <message>
        <source>More context without making cards too tall.</source>
        <translation>Больше контекста без слишком высоких карточек.</translation>
    </message>
    <message>
        <source>Larger previews for longer text snippets.</source>
        <translation>Крупный предпросмотр для длинных фрагментов текста.</translation>
    </message>
    <message>
        <source>Maximum preview before opening or pasting.</source>
        <translation>Максимальный предпросмотр перед открытием или вставкой.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Popup Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Keep sizes independent or apply completed resizes everywhere.</source>
        <translation>Храните размеры отдельно или применяйте изменение размера ко всем окнам.</translation>
    </message>
    <message>
        <source>Apply resizes to all popups</source>
        <translation>Применять изменение размера ко всем окнам</translation>
    </message>
    <message>
        <source>A completed resize updates every popup.</source>
        <translation>Завершённое изменение размера обновляет все окна.</translation>
    </message>
    <message>
        <source>Only the popup being resized is updated.</source>
        <translation>Обновляется только окно, размер которого меняется.</translation>
    </message>
    <message>
        <source>Reset uses the Clipboard History default. Each popup keeps its minimum.</source>
        <translation>Сброс использует размер Истории буфера обмена по умолчанию. Каждое окно сохраняет свой минимум.</translation>
    </message>
    <message>
        <source>Each popup keeps its minimum usable size.</source>
        <translation>Каждое окно сохраняет минимальный рабочий размер.</translation>
    </message>
    <message>
        <source>All Popups</source>
        <translation>Все окна</translation>
    </message>
    <message>
        <source>Clipboard History reference</source>
        <translation>Образец: История буфера обмена</translation>
    </message>
    <message>
        <source>Reset %1 size to default</source>
        <translation>Сбросить размер окна «%1»</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset all popup sizes to the Clipboard History default</source>
        <translation>Сбросить размеры всех окон к размеру Истории буфера обмена</translation>
    </message>
    <message>
        <source>Reset All to Default</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Copy Size</source>
        <translation>Копировать размер</translation>
    </message>
    <message>
        <source>Copy a saved popup size</source>
        <translation>Скопировать сохранённый размер окна</translation>
    </message>
    <message>
        <source>Popup Position</source>
        <translation>Положение окна</translation>
    </message>
    <message>
        <source>Choose where popups open on the display under the pointer.</source>
        <translation>Выберите, где открываются окна на экране под указателем.</translation>
    </message>
    <message>
        <source>Use one position for all popups</source>
        <translation>Одно положение для всех окон</translation>
    </message>
    <message>
        <source>One opening position is used everywhere.</source>
        <translation>Везде используется одно положение при открытии.</translation>
    </message>
    <message>
        <source>Choose an opening position for each popup.</source>
        <translation>Выберите положение при открытии для каждого окна.</translation>
    </message>
    <message>
        <source>Shared opening position</source>
        <translation>Общее положение при открытии</translation>
    </message>
    <message>
        <source>Popup position</source>
        <translation>Положение окна</translation>
    </message>
    <message>
        <source>Set Shared</source>
        <translation>Задать общее</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>Копировать положение</translation>
    </message>
    <message>
        <source>Choose the saved position used by all popups</source>
        <translation>Выбрать сохранённое положение для всех окон</translation>
    </message>
    <message>
        <source>Copy a saved popup position</source>
        <translation>Скопировать сохранённое положение окна</translation>
    </message>
    <message>
        <source>%1 size reset to default.</source>
        <translation>Размер окна «%1» сброшен.</translation>
    </message>
    <message>
        <source>All popup sizes reset using the Clipboard History default.</source>
        <translation>Размеры всех окон сброшены к размеру Истории буфера обмена.</translation>
    </message>
    <message>
        <source>Using the saved %1 size for all popups.</source>
        <translation>Для всех окон используется сохранённый размер окна «%1».</translation>
    </message>
    <message>
        <source>%1 size applied to all other popups.</source>
        <translation>Размер окна «%1» применён ко всем остальным окнам.</translation>
    </message>
    <message numerus="yes">
        <source>%1 size applied; %n popups adjusted to minimum.</source>
        <translation>
            <numerusform>Размер «%1» применён; %n окно подогнано до минимума.</numerusform>
            <numerusform>Размер «%1» применён; %n окна подогнаны до минимума.</numerusform>
            <numerusform>Размер «%1» применён; %n окон подогнано до минимума.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 uses %2 to preserve its minimum.</source>
        <translation>Окно «%1» получило %2, чтобы сохранить минимум.</translation>
    </message>
    <message>
        <source>%1 size applied to %2.</source>
        <translation>Размер окна «%1» применён к окну «%2».</translation>
    </message>
    <message>
        <source>%1 position applied to %2.</source>
        <translation>Положение окна «%1» применено к окну «%2».</translation>
    </message>
    <message>
        <source>%1 position applied to all other popups.</source>
        <translation>Положение окна «%1» применено ко всем остальным окнам.</translation>
    </message>
    <message>
        <source>Using the saved %1 position for all popups.</source>
        <translation>Для всех окон используется сохранённое положение окна «%1».</translation>
    </message>
    <message>
        <source>Using %1 for all popups.</source>
        <translation>Для всех окон используется «%1».</translation>
    </message>
    <message>
        <source>Use One Popup Size</source>
        <translation>Один размер окна</translation>
    </message>
    <message>
        <source>Use One Position</source>
        <translation>Одно положение</translation>
    </message>
    <message>
        <source>Choose which saved size every popup should use.</source>
        <translation>Выберите сохранённый размер, который будут использовать все окна.</translation>
    </message>
    <message>
        <source>Choose which saved position every popup should use.</source>
        <translation>Выберите сохранённое положение, которое будут использовать все окна.</translation>
    </message>
    <message>
        <source>Use %1 — %2</source>
        <translation>Взять «%1» — %2</translation>
    </message>
    <message>
        <source>Copy Popup Size</source>
        <translation>Копирование размера окна</translation>
    </message>
    <message>
        <source>Reuse a size you already adjusted.</source>
        <translation>Используйте уже настроенный размер.</translation>
    </message>
    <message>
        <source>Copy from</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>All Other Popups</source>
        <translation>Все остальные окна</translation>
    </message>
    <message numerus="yes">
        <source>%n destinations</source>
        <translation>
            <numerusform>%n окно</numerusform>
            <numerusform>%n окна</numerusform>
            <numerusform>%n окон</numerusform>
        </translation>
    </message>
    <message>
        <source>Only this popup</source>
        <translation>Только это окно</translation>
    </message>
    <message>
        <source>This is a one-time copy. Automatic resize behavior does not change.</source>
        <translation>Это разовое копирование. Поведение при изменении размера не меняется.</translation>
    </message>
    <message>
        <source>Apply Size</source>
        <translation>Применить размер</translation>
    </message>
    <message>
        <source>Copy Popup Position</source>
        <translation>Копирование положения окна</translation>
    </message>
    <message>
        <source>Set Shared Position</source>
        <translation>Общее положение</translation>
    </message>
    <message>
        <source>Reuse a position you already configured.</source>
        <translation>Используйте уже настроенное положение.</translation>
    </message>
    <message>
        <source>Use saved position from</source>
        <translation>Взять сохранённое положение из</translation>
    </message>
    <message>
        <source>Updates the shared opening position</source>
        <translation>Меняет общее положение при открытии</translation>
    </message>
    <message>
        <source>This is a one-time copy. Shared positioning does not turn on.</source>
        <translation>Это разовое копирование. Общее положение не включается.</translation>
    </message>
    <message>
        <source>The selected saved position becomes the position used by every popup.</source>
        <translation>Выбранное сохранённое положение станет положением всех окон.</translation>
    </message>
    <message>
        <source>Apply Position</source>
        <translation>Применить положение</translation>
    </message>
    <message>
        <source>Use for All Popups</source>
        <translation>Для всех окон</translation>
    </message>
    <message>
        <source>Copy size from</source>
        <translation>Скопировать размер из</translation>
    </message>
    <message>
        <source>Copy position from</source>
        <translation>Скопировать положение из</translation>
    </message>
    <message>
        <source>Apply to every popup except %1</source>
        <translation>Применить ко всем окнам, кроме «%1»</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Правила хранения</translation>
    </message>
    <message>
        <source>Keep every item forever.</source>
        <translation>Хранить все элементы бессрочно.</translation>
    </message>
    <message>
        <source>Keep every item for %1.</source>
        <translation>Хранить все элементы, срок — %1.</translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items forever.</source>
        <translation>
            <numerusform>Хранить до %n элемента бессрочно.</numerusform>
            <numerusform>Хранить до %n элементов бессрочно.</numerusform>
            <numerusform>Хранить до %n элементов бессрочно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items for %1.</source>
        <translation>
            <numerusform>Хранить до %n элемента, срок — %1.</numerusform>
            <numerusform>Хранить до %n элементов, срок — %1.</numerusform>
            <numerusform>Хранить до %n элементов, срок — %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Max saved items</source>
        <translation>Максимум элементов</translation>
    </message>
    <message>
        <source>Items limit</source>
        <translation>Лимит элементов</translation>
    </message>
    <message>
        <source>Allowed range</source>
        <translation>Допустимый диапазон</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message numerus="yes">
        <source>1 to %n items</source>
        <translation>
            <numerusform>От 1 до %n элемента</numerusform>
            <numerusform>От 1 до %n элементов</numerusform>
            <numerusform>От 1 до %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>No item limit</source>
        <translation>Без лимита элементов</translation>
    </message>
    <message>
        <source>Zelko keeps every item. Large histories use more disk space.</source>
        <translation>Zelko хранит все элементы. Большая история занимает больше места на диске.</translation>
    </message>
    <message>
        <source>When the history reaches this limit, Zelko removes the oldest items first.</source>
        <translation>Когда история достигает лимита, Zelko сначала удаляет самые старые элементы.</translation>
    </message>
    <message>
        <source>Retention time</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Keep items forever</source>
        <translation>Хранить элементы бессрочно</translation>
    </message>
    <message>
        <source>Items are never removed because of their age.</source>
        <translation>Элементы не удаляются из-за возраста.</translation>
    </message>
    <message>
        <source>Maximum retention is 15 days total.</source>
        <translation>Максимальный срок хранения — 15 дней.</translation>
    </message>
    <message>
        <source>Also remove from Zelko Cloud</source>
        <translation>Удалять и из Zelko Cloud</translation>
    </message>
    <message>
        <source>Only with Full Sync. Your other devices lose those items too, even if they keep a longer history.</source>
        <translation>Только при полной синхронизации. Другие устройства тоже потеряют эти элементы, даже если хранят историю дольше.</translation>
    </message>
</context>
</TS>
