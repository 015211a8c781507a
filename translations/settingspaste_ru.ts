<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Open Zelko automatically when a text field receives focus.</source>
        <translation>Открывать Zelko автоматически, когда текстовое поле получает фокус.</translation>
    </message>
    <message>
        <source>Enable Field Sense</source>
        <translation>Включить Field Sense</translation>
    </message>
    <message>
        <source>Open Zelko automatically when you focus a text field.</source>
        <translation>Открывать Zelko автоматически при переходе в текстовое поле.</translation>
    </message>
    <message>
        <source>Auto-dismiss</source>
        <translation>Автозакрытие</translation>
    </message>
    <message>
        <source>Dismiss when typing starts</source>
        <translation>Закрывать при начале ввода</translation>
    </message>
    <message>
        <source>When enabled, Field Sense closes as soon as typing begins in the focused field.</source>
        <translation>Если включено, Field Sense закрывается, как только начинается ввод в активном поле.</translation>
    </message>
    <message>
        <source>Adaptive Opening</source>
        <translation>Адаптивное открытие</translation>
    </message>
    <message>
        <source>When Field Sense opens repeatedly without interaction in the same app, Zelko becomes quieter there for a while. Copying something in that app temporarily makes it more willing to open again.</source>
        <translation>Если Field Sense несколько раз открывается в одном приложении без взаимодействия, Zelko на время становится там тише. Копирование в этом приложении временно делает повторное открытие более вероятным.</translation>
    </message>
    <message>
        <source>Ignored openings</source>
        <translation>Пропущенные открытия</translation>
    </message>
    <message>
        <source>Count within</source>
        <translation>Учитывать за</translation>
    </message>
    <message>
        <source>Quiet recovery</source>
        <translation>Восстановление после паузы</translation>
    </message>
    <message>
        <source>App Filter</source>
        <translation>Фильтр приложений</translation>
    </message>
    <message>
        <source>Field Sense works in every supported app.</source>
        <translation>Field Sense работает во всех поддерживаемых приложениях.</translation>
    </message>
    <message>
        <source>Field Sense only works in the apps enabled below.</source>
        <translation>Field Sense работает только в приложениях, включённых ниже.</translation>
    </message>
    <message>
        <source>Field Sense stays off in the apps enabled below.</source>
        <translation>Field Sense отключён в приложениях, включённых ниже.</translation>
    </message>
    <message>
        <source>Add apps to build your whitelist or blacklist.</source>
        <translation>Добавьте приложения, чтобы составить белый или чёрный список.</translation>
    </message>
    <message>
        <source>Choose an app for the Field Sense filter.</source>
        <translation>Выберите приложение для фильтра Field Sense.</translation>
    </message>
    <message>
        <source>Field Sense is on and waits for the desktop's accessibility bus to be turned on.</source>
        <translation>Field Sense включён и ждёт, когда будет включена шина специальных возможностей рабочего стола.</translation>
    </message>
    <message>
        <source>Choose a history item whenever you press Ctrl+V.</source>
        <translation>Выбирайте элемент истории при каждом нажатии Ctrl+V.</translation>
    </message>
    <message>
        <source>Enable Smart Paste</source>
        <translation>Включить Smart Paste</translation>
    </message>
    <message>
        <source>Open Zelko whenever you press Ctrl+V so you can quickly replace the pasted item.</source>
        <translation>Открывать Zelko при каждом нажатии Ctrl+V, чтобы быстро заменить вставленный элемент.</translation>
    </message>
    <message>
        <source>Hold Original Paste</source>
        <translation>Задерживать исходную вставку</translation>
    </message>
    <message>
        <source>Prevent Ctrl+V from pasting immediately. If you do nothing, Zelko auto-dismisses and pastes the original clipboard item normally.</source>
        <translation>Не даёт Ctrl+V вставлять сразу. Если ничего не делать, Zelko закроется сам и вставит исходный элемент буфера обмена как обычно.</translation>
    </message>
    <message>
        <source>Skip pinned items</source>
        <translation>Пропускать закреплённые</translation>
    </message>
    <message>
        <source>Preselect the first recent item instead of a pinned item.</source>
        <translation>Заранее выбирать первый недавний элемент вместо закреплённого.</translation>
    </message>
    <message>
        <source>Safe mode is active. Zelko waits before pasting, so replacing an item does not need Ctrl+Z.</source>
        <translation>Включён безопасный режим. Zelko ждёт перед вставкой, поэтому для замены элемента не нужен Ctrl+Z.</translation>
    </message>
    <message>
        <source>Zelko lets the original paste happen first. If you choose another history item, Zelko undoes the original paste and inserts your selection.</source>
        <translation>Zelko сначала выполняет исходную вставку. Если выбрать другой элемент истории, Zelko отменит исходную вставку и вставит выбранное.</translation>
    </message>
    <message>
        <source>Trigger Apps</source>
        <translation>Приложения для запуска</translation>
    </message>
    <message>
        <source>Smart Paste can trigger in every app.</source>
        <translation>Smart Paste может срабатывать во всех приложениях.</translation>
    </message>
    <message>
        <source>Smart Paste only triggers in the apps enabled below.</source>
        <translation>Smart Paste срабатывает только в приложениях, включённых ниже.</translation>
    </message>
    <message>
        <source>Smart Paste never triggers in the apps enabled below.</source>
        <translation>Smart Paste никогда не срабатывает в приложениях, включённых ниже.</translation>
    </message>
    <message>
        <source>Add apps to limit where Smart Paste can intercept Ctrl+V.</source>
        <translation>Добавьте приложения, чтобы ограничить, где Smart Paste может перехватывать Ctrl+V.</translation>
    </message>
    <message>
        <source>Choose an app for Smart Paste.</source>
        <translation>Выберите приложение для Smart Paste.</translation>
    </message>
    <message>
        <source>Keep the latest copied item ready in a compact window.</source>
        <translation>Держите последний скопированный элемент под рукой в компактном окне.</translation>
    </message>
    <message>
        <source>Enable Floating Paste</source>
        <translation>Включить Floating Paste</translation>
    </message>
    <message>
        <source>Show a compact floating window with the latest copied item.</source>
        <translation>Показывать компактное плавающее окно с последним скопированным элементом.</translation>
    </message>
    <message>
        <source>Visible time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>Dismiss with Esc</source>
        <translation>Закрывать по Esc</translation>
    </message>
    <message>
        <source>Close the floating window when Esc is pressed.</source>
        <translation>Закрывать плавающее окно при нажатии Esc.</translation>
    </message>
    <message>
        <source>Control how queued items are pasted one by one.</source>
        <translation>Настройте, как элементы из очереди вставляются по одному.</translation>
    </message>
    <message>
        <source>Paste first item automatically</source>
        <translation>Вставлять первый элемент автоматически</translation>
    </message>
    <message>
        <source>Start by pasting the first selected item. Turn this off to wait for your next Ctrl+V.</source>
        <translation>Сразу вставлять первый выбранный элемент. Выключите, чтобы ждать следующего Ctrl+V.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Choose what Zelko stores after a multi-select paste.</source>
        <translation>Выберите, что Zelko сохраняет после вставки нескольких выбранных элементов.</translation>
    </message>
    <message>
        <source>Save multi-select paste to history</source>
        <translation>Сохранять множественную вставку в историю</translation>
    </message>
    <message>
        <source>Store the combined pasted text as a new item. Turn this off to keep only the originals.</source>
        <translation>Сохранять объединённый вставленный текст как новый элемент. Выключите, чтобы оставить только исходные.</translation>
    </message>
</context>
</TS>
