<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Welcome to Zelko</source>
        <translation>Добро пожаловать в Zelko</translation>
    </message>
    <message>
        <source>WELCOME TO ZELKO</source>
        <translation>ДОБРО ПОЖАЛОВАТЬ В ZELKO</translation>
    </message>
    <message>
        <source>Your clipboard. Ready when you are.</source>
        <translation>Ваш буфер обмена. Готов, когда готовы вы.</translation>
    </message>
    <message>
        <source>Save what you copy, find it instantly, and keep moving without losing focus.</source>
        <translation>Сохраняйте скопированное, находите мгновенно и продолжайте работу, не отвлекаясь.</translation>
    </message>
    <message>
        <source>OPEN ZELKO</source>
        <translation>ОТКРЫТЬ ZELKO</translation>
    </message>
    <message>
        <source>Zelko keeps recent items private and organized on this computer.</source>
        <translation>Zelko хранит недавние элементы приватно и упорядоченно на этом компьютере.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Press %1 to search and paste in seconds.</source>
        <translation>Нажмите %1, чтобы найти и вставить за секунды.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Zelko Cloud syncs text across your computer, iPhone, and iPad.</source>
        <translation>Zelko Cloud синхронизирует текст между вашим компьютером, iPhone и iPad.</translation>
    </message>
    <message>
        <source>Local first. Cloud when you want it.</source>
        <translation>Сначала локально. Облако — когда захотите.</translation>
    </message>
    <message>
        <source>Your history works on this computer without an account.</source>
        <translation>История работает на этом компьютере без учётной записи.</translation>
    </message>
    <message>
        <source>Smart Paste and Field Sense are ready when you need them.</source>
        <translation>Smart Paste и Field Sense готовы, когда они понадобятся.</translation>
    </message>
    <message>
        <source>Start using Zelko</source>
        <translation>Начать работу с Zelko</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Стопка вставки</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Hide Paste Order</source>
        <translation>Скрыть порядок вставки</translation>
    </message>
    <message>
        <source>Show Paste Order</source>
        <translation>Показать порядок вставки</translation>
    </message>
    <message>
        <source>Cancel Paste Stack</source>
        <translation>Отменить стопку вставки</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Показать историю буфера обмена</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Empty text</source>
        <translation>Пустой текст</translation>
    </message>
    <message>
        <source>Accessibility Access Required</source>
        <translation>Требуется доступ к специальным возможностям</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps in an X11 session; Field Sense also needs the desktop's accessibility bus.</source>
        <translation>Zelko вставляет в другие приложения в сеансе X11; для Field Sense также нужна шина специальных возможностей рабочего стола.</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Refresh Accessibility permission</source>
        <translation>Проверить доступ к специальным возможностям снова</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps and watches the shortcut keys in an X11 session. In a Wayland session, log in to an X11 session ("GNOME on Xorg", "Plasma (X11)") to use them.</source>
        <translation>Zelko вставляет в другие приложения и отслеживает сочетания клавиш в сеансе X11. В сеансе Wayland войдите в сеанс X11 («GNOME on Xorg», «Plasma (X11)»), чтобы пользоваться ими.</translation>
    </message>
    <message>
        <source>Field Sense also reads the desktop's accessibility bus. To turn it on, run:</source>
        <translation>Field Sense также читает шину специальных возможностей рабочего стола. Чтобы включить её, выполните:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
    </message>
    <message>
        <source>Open Cloud Settings</source>
        <translation>Открыть настройки Cloud</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Use the same Zelko Account on every device.</source>
        <translation>Используйте одну учётную запись Zelko на всех устройствах.</translation>
    </message>
    <message>
        <source>Enable Cloud</source>
        <translation>Включить Cloud</translation>
    </message>
    <message>
        <source>Turn on Cloud sync across your devices.</source>
        <translation>Включите синхронизацию Cloud между вашими устройствами.</translation>
    </message>
    <message>
        <source>Keep moving</source>
        <translation>Продолжайте</translation>
    </message>
    <message>
        <source>Add text on iPhone or copy on your computer. Zelko brings it to your other devices.</source>
        <translation>Добавьте текст на iPhone или скопируйте на компьютере — Zelko перенесёт его на другие устройства.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
</TS>
