<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>See what&apos;s new in this version.</source>
        <translation>Узнайте, что нового в этой версии.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Новые функции</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Улучшения</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Исправления ошибок</translation>
    </message>
    <message>
        <source>Other Changes</source>
        <translation>Другие изменения</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Remind Later...</source>
        <translation>Напомнить позже...</translation>
    </message>
    <message>
        <source>Restart Zelko...</source>
        <translation>Перезапустить Zelko...</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Подготовка к загрузке...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Загрузка: %1%</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Распаковка файлов...</translation>
    </message>
    <message>
        <source>Extracting %1%</source>
        <translation>Распаковка: %1%</translation>
    </message>
    <message>
        <source>Applying update...</source>
        <translation>Применение обновления...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t complete the update. Please try again later.</source>
        <translation>Zelko не удалось завершить обновление. Попробуйте позже.</translation>
    </message>
    <message>
        <source>This update is ready to install.</source>
        <translation>Это обновление готово к установке.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Preparing Update</source>
        <translation>Подготовка обновления</translation>
    </message>
    <message>
        <source>Installing Update</source>
        <translation>Установка обновления</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Обновление готово</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t find the configured appcast URL.</source>
        <translation>Zelko не удалось найти заданный адрес ленты обновлений.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t download the latest appcast.</source>
        <translation>Zelko не удалось загрузить последнюю ленту обновлений.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t read the latest appcast.</source>
        <translation>Zelko не удалось прочитать последнюю ленту обновлений.</translation>
    </message>
    <message>
        <source>The appcast doesn&apos;t contain a release to preview.</source>
        <translation>В ленте обновлений нет версии для просмотра.</translation>
    </message>
    <message>
        <source>Check for updates to see if a new version is available.</source>
        <translation>Проверьте обновления, чтобы узнать, есть ли новая версия.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Доступна новая версия.</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Подготовка обновления...</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded.</source>
        <translation>Не удалось загрузить обновление.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be completed.</source>
        <translation>Не удалось завершить обновление.</translation>
    </message>
    <message>
        <source>Your clipboard, across your devices.</source>
        <translation>Ваш буфер обмена — на всех ваших устройствах.</translation>
    </message>
    <message>
        <source>Keep text, links, code, and numbers in sync between your computer, iPhone, and iPad.</source>
        <translation>Синхронизируйте тексты, ссылки, код и числа между компьютером, iPhone и iPad.</translation>
    </message>
    <message>
        <source>Sign in with the same Zelko Account</source>
        <translation>Войдите с той же учётной записью Zelko</translation>
    </message>
    <message>
        <source>Enable encrypted sync on each device</source>
        <translation>Включите зашифрованную синхронизацию на каждом устройстве</translation>
    </message>
    <message>
        <source>Add or copy text and continue anywhere</source>
        <translation>Добавляйте или копируйте текст и продолжайте где угодно</translation>
    </message>
    <message>
        <source>Set Up Zelko Cloud</source>
        <translation>Настроить Zelko Cloud</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <translation>ПРОВЕРКА</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>ПОСЛЕДНЯЯ</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>НАПРЯМУЮ</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>ПАКЕТ</translation>
    </message>
    <message>
        <source>This copy of Zelko is installed by your system. Updates come from your system&apos;s package manager.</source>
        <translation>Эта копия Zelko установлена системой. Обновления приходят через системный менеджер пакетов.</translation>
    </message>
    <message>
        <source>We couldn&apos;t open the changelog. Please try again.</source>
        <translation>Не удалось открыть список изменений. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>No email app is available. We copied the support address for you.</source>
        <translation>Нет почтового приложения. Мы скопировали адрес поддержки.</translation>
    </message>
    <message>
        <source>Email copied.</source>
        <translation>Адрес скопирован.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступна</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Hide update details</source>
        <translation>Скрыть подробности обновления</translation>
    </message>
    <message>
        <source>Open Full Changelog</source>
        <translation>Открыть полный список изменений</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Send feedback, report issues, or ask for help.</source>
        <translation>Отправьте отзыв, сообщите о проблеме или попросите помощи.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>VERSION %1</source>
        <translation>ВЕРСИЯ %1</translation>
    </message>
    <message>
        <source>Your clipboard, thoughtfully organized.</source>
        <translation>Ваш буфер обмена, аккуратно упорядоченный.</translation>
    </message>
    <message>
        <source>NEW IN ZELKO 3.0</source>
        <translation>НОВОЕ В ZELKO 3.0</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad</source>
        <translation>iPhone и iPad</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Может быть, позже</translation>
    </message>
    <message>
        <source>Synced through your private Zelko Cloud database.</source>
        <translation>Синхронизируется через вашу личную базу данных Zelko Cloud.</translation>
    </message>
    <message>
        <source>This copy of Zelko can&apos;t update itself. Install it into a folder of its own to get updates.</source>
        <translation>Эта копия Zelko не может обновляться сама. Установите её в отдельную папку, чтобы получать обновления.</translation>
    </message>
</context>
</TS>
