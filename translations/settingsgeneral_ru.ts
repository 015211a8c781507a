<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>Filter mode</source>
        <translation>Режим фильтра</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Удалить приложение</translation>
    </message>
    <message>
        <source>Zelko couldn't read that app. Choose another application and try again.</source>
        <translation>Zelko не удалось прочитать это приложение. Выберите другое и попробуйте снова.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <translation>%1 добавлено.</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Приложения не найдены</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Zelko couldn't remove its autostart entry.</source>
        <translation>Zelko не удалось удалить свою запись автозапуска.</translation>
    </message>
    <message>
        <source>Zelko couldn't find its own program file.</source>
        <translation>Zelko не удалось найти собственный файл программы.</translation>
    </message>
    <message>
        <source>Zelko couldn't write its autostart entry.</source>
        <translation>Zelko не удалось записать свою запись автозапуска.</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Нажмите сочетание</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Press a new shortcut</source>
        <translation>Нажмите новое сочетание</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Записать сочетание</translation>
    </message>
    <message>
        <source>%1 is used by another program. Record another shortcut.</source>
        <translation>%1 занято другой программой. Запишите другое сочетание.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Сбросить на %1</translation>
    </message>
    <message>
        <source>Use a modifier like Ctrl, Alt, or Super.</source>
        <translation>Используйте модификатор: Ctrl, Alt или Super.</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Очистить сочетание</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Глобальное сочетание</translation>
    </message>
    <message>
        <source>Open your clipboard history from anywhere.</source>
        <translation>Открывайте историю буфера обмена откуда угодно.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Zelko switches right away. System Default follows your desktop's language.</source>
        <translation>Zelko переключается сразу. «Как в системе» следует языку рабочего стола.</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Показана</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыта</translation>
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
        <source>Category Filters</source>
        <translation>Фильтры категорий</translation>
    </message>
    <message>
        <source>Pick your favorite categories. They come first in the history popup filters.</source>
        <translation>Выберите избранные категории. Они идут первыми в фильтрах окна истории.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Show or hide this category filter</source>
        <translation>Показать или скрыть этот фильтр</translation>
    </message>
    <message>
        <source>Drag categories to reorder them. Hidden categories will not appear in the popup filter bar.</source>
        <translation>Перетаскивайте категории, чтобы изменить порядок. Скрытые категории не появятся в панели фильтров.</translation>
    </message>
    <message>
        <source>Clipboard Capture Filter</source>
        <translation>Фильтр захвата</translation>
    </message>
    <message>
        <source>No apps added yet</source>
        <translation>Приложения пока не добавлены</translation>
    </message>
    <message>
        <source>Add apps to allow only these apps or to ignore copies coming from them.</source>
        <translation>Добавьте приложения, чтобы разрешить только их или игнорировать их копирования.</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Choose an app for the clipboard capture filter.</source>
        <translation>Выберите приложение для фильтра захвата.</translation>
    </message>
    <message>
        <source>Zelko only captures copies from the apps enabled below.</source>
        <translation>Zelko сохраняет копирования только из включённых ниже приложений.</translation>
    </message>
    <message>
        <source>Zelko ignores copies from the apps enabled below.</source>
        <translation>Zelko игнорирует копирования из включённых ниже приложений.</translation>
    </message>
    <message>
        <source>Zelko captures copies from every app.</source>
        <translation>Zelko сохраняет копирования из всех приложений.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <source>Show Zelko in the panel's tray.</source>
        <translation>Показывать Zelko в трее панели.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Показывать значок в трее</translation>
    </message>
    <message>
        <source>Open Settings from the gear next to the search field in the history popup, or by starting Zelko again from your applications menu.</source>
        <translation>Откройте настройки шестерёнкой рядом с полем поиска в окне истории или снова запустив Zelko из меню приложений.</translation>
    </message>
    <message>
        <source>Quit Zelko</source>
        <translation>Выйти из Zelko</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Start Zelko automatically when you sign in to this computer.</source>
        <translation>Автоматически запускать Zelko при входе в систему на этом компьютере.</translation>
    </message>
    <message>
        <source>Privacy &amp; Exclusions</source>
        <translation>Конфиденциальность и исключения</translation>
    </message>
    <message>
        <source>Choose what Zelko never saves.</source>
        <translation>Выберите, что Zelko никогда не сохраняет.</translation>
    </message>
    <message>
        <source>Passwords and sensitive copies</source>
        <translation>Пароли и конфиденциальные данные</translation>
    </message>
    <message>
        <source>Skip copies that apps mark as concealed, like passwords and one-time codes.</source>
        <translation>Пропускать копирования, которые приложения помечают как скрытые: пароли и одноразовые коды.</translation>
    </message>
    <message>
        <source>Password managers</source>
        <translation>Менеджеры паролей</translation>
    </message>
    <message>
        <source>Skip copies from KeePassXC, Bitwarden, 1Password, Seahorse and similar apps.</source>
        <translation>Пропускать копирования из KeePassXC, Bitwarden, 1Password, Seahorse и похожих приложений.</translation>
    </message>
    <message>
        <source>Large items</source>
        <translation>Большие элементы</translation>
    </message>
    <message>
        <source>Skip text and files bigger than this size.</source>
        <translation>Пропускать текст и файлы больше этого размера.</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Максимальный размер в МБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Расширения файлов</translation>
    </message>
    <message>
        <source>Files with these extensions are not saved.</source>
        <translation>Файлы с этими расширениями не сохраняются.</translation>
    </message>
    <message>
        <source>Add an extension, like zip</source>
        <translation>Добавьте расширение, например zip</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Names that contain these words are not saved. Use * and ? as wildcards.</source>
        <translation>Имена с этими словами не сохраняются. Используйте * и ? как шаблоны.</translation>
    </message>
    <message>
        <source>Add a name, like invoice*</source>
        <translation>Добавьте имя, например счёт*</translation>
    </message>
</context>
</TS>
