<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud couldn&apos;t open the cloud database with this computer&apos;s settings. Set up the connection as the Cloud settings show, then turn Cloud on again.</source>
        <translation>Zelko Cloud не удалось открыть облачную базу данных с настройками этого компьютера. Настройте подключение, как показано в настройках Cloud, и снова включите Cloud.</translation>
    </message>
    <message>
        <source>Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.</source>
        <translation>Настройте облачную базу данных в ~/.pg_service.conf и ~/.pgpass, чтобы пользоваться Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud can&apos;t connect right now. We&apos;ll retry automatically.</source>
        <translation>Zelko Cloud сейчас не может подключиться. Мы повторим попытку автоматически.</translation>
    </message>
    <message>
        <source>Zelko Cloud is busy. We&apos;ll try the sync again in a moment.</source>
        <translation>Zelko Cloud занят. Мы повторим синхронизацию через мгновение.</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to continue syncing this computer.</source>
        <translation>Введите ключ восстановления, чтобы продолжить синхронизацию этого компьютера.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Ввести ключ</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ещё нет</translation>
    </message>
    <message>
        <source>Additions Only</source>
        <translation>Только добавления</translation>
    </message>
    <message>
        <source>Share new items only</source>
        <translation>Делиться только новыми элементами</translation>
    </message>
    <message>
        <source>New clipboard items are shared. Deleting an item affects only this device.</source>
        <translation>Новые элементы буфера обмена передаются. Удаление элемента касается только этого устройства.</translation>
    </message>
    <message>
        <source>Full Sync</source>
        <translation>Полная синхронизация</translation>
    </message>
    <message>
        <source>Share items and deletions</source>
        <translation>Делиться элементами и удалениями</translation>
    </message>
    <message>
        <source>New clipboard items and deletions are shared with every participating device.</source>
        <translation>Новые элементы буфера обмена и удаления передаются на все участвующие устройства.</translation>
    </message>
    <message>
        <source>Receive Only</source>
        <translation>Только получение</translation>
    </message>
    <message>
        <source>Receive only, never send</source>
        <translation>Только получать, никогда не отправлять</translation>
    </message>
    <message>
        <source>This device receives items from your other devices but never sends its own copies or deletions.</source>
        <translation>Это устройство получает элементы с других ваших устройств, но никогда не отправляет свои копии или удаления.</translation>
    </message>
    <message>
        <source>Zelko Cloud sync is on for this computer.</source>
        <translation>Синхронизация Zelko Cloud включена на этом компьютере.</translation>
    </message>
    <message>
        <source>Sync your clipboard history through your private cloud database.</source>
        <translation>Синхронизируйте историю буфера обмена через свою личную облачную базу данных.</translation>
    </message>
    <message>
        <source>The Recovery Key was removed. Enter it again to resume Cloud sync on this computer.</source>
        <translation>Ключ восстановления удалён. Введите его снова, чтобы возобновить синхронизацию Cloud на этом компьютере.</translation>
    </message>
    <message>
        <source>Save your Recovery Key</source>
        <translation>Сохраните ключ восстановления</translation>
    </message>
    <message>
        <source>Your Recovery Key</source>
        <translation>Ваш ключ восстановления</translation>
    </message>
    <message>
        <source>Encryption epoch %1</source>
        <translation>Эпоха шифрования %1</translation>
    </message>
    <message>
        <source>Save this key somewhere safe before continuing. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Сохраните этот ключ в надёжном месте, прежде чем продолжить. Он нужен, чтобы подключить другой компьютер, и Zelko не сможет его восстановить.</translation>
    </message>
    <message>
        <source>Zelko stores this key only in this computer&apos;s protected keyring. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Zelko хранит этот ключ только в защищённой связке ключей этого компьютера. Он нужен, чтобы подключить другой компьютер, и Zelko не сможет его восстановить.</translation>
    </message>
    <message>
        <source>The Recovery Key file could not be saved.</source>
        <translation>Не удалось сохранить файл ключа восстановления.</translation>
    </message>
    <message>
        <source>Recovery Key saved as a TXT file.</source>
        <translation>Ключ восстановления сохранён в файл TXT.</translation>
    </message>
    <message>
        <source>Confirm your Zelko Account</source>
        <translation>Подтвердите аккаунт Zelko</translation>
    </message>
    <message>
        <source>Revoke and create a new Recovery Key?</source>
        <translation>Отозвать ключ восстановления и создать новый?</translation>
    </message>
    <message>
        <source>Required before replacing your Recovery Key</source>
        <translation>Требуется перед заменой ключа восстановления</translation>
    </message>
    <message>
        <source>This replaces the current Zelko Cloud encryption</source>
        <translation>Это заменит текущее шифрование Zelko Cloud</translation>
    </message>
    <message>
        <source>Revoke &amp; Create New Key</source>
        <translation>Отозвать и создать ключ</translation>
    </message>
    <message>
        <source>Waiting for Verification…</source>
        <translation>Ожидание проверки…</translation>
    </message>
    <message>
        <source>Creating New Key…</source>
        <translation>Создание ключа…</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Синхронизировать этот компьютер</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Последняя синхронизация</translation>
    </message>
    <message>
        <source>Connecting to Zelko Cloud…</source>
        <translation>Подключение к Zelko Cloud…</translation>
    </message>
    <message>
        <source>Checking the cloud database and this computer&apos;s membership.</source>
        <translation>Проверка облачной базы данных и участия этого компьютера.</translation>
    </message>
    <message>
        <source>Sync behavior</source>
        <translation>Режим синхронизации</translation>
    </message>
    <message>
        <source>Choose how changes are shared with your other devices.</source>
        <translation>Выберите, как изменения передаются на другие ваши устройства.</translation>
    </message>
    <message>
        <source>Remove the Recovery Key from this computer?</source>
        <translation>Удалить ключ восстановления с этого компьютера?</translation>
    </message>
    <message>
        <source>Your encrypted sync key stays on this computer, so Zelko Cloud keeps working. You will need the Recovery Key from another safe location to connect a new device.</source>
        <translation>Зашифрованный ключ синхронизации остаётся на этом компьютере, поэтому Zelko Cloud продолжит работать. Чтобы подключить новое устройство, понадобится ключ восстановления из другого надёжного места.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Удалить с этого компьютера</translation>
    </message>
    <message>
        <source>Connect this computer to the cloud database</source>
        <translation>Подключите этот компьютер к облачной базе данных</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. Zelko couldn&apos;t open it with this computer&apos;s settings: the service or its password is missing, or the server refused them.</source>
        <translation>Zelko Cloud хранит записи в базе данных PostgreSQL, общей для всех ваших компьютеров. Zelko не удалось открыть её с настройками этого компьютера: нет службы или пароля, либо сервер их отклонил.</translation>
    </message>
    <message>
        <source>1. Add the service to ~/.pg_service.conf:</source>
        <translation>1. Добавьте службу в ~/.pg_service.conf:</translation>
    </message>
    <message>
        <source>2. Put the database password in ~/.pgpass, readable only by you (chmod 600 ~/.pgpass):</source>
        <translation>2. Запишите пароль базы данных в ~/.pgpass, доступный для чтения только вам (chmod 600 ~/.pgpass):</translation>
    </message>
    <message>
        <source>Every computer of the account needs the same password. Then choose Check Again.</source>
        <translation>Всем компьютерам аккаунта нужен один и тот же пароль. Затем нажмите «Проверить снова».</translation>
    </message>
    <message>
        <source>File size limits</source>
        <translation>Ограничения размера файлов</translation>
    </message>
    <message>
        <source>Choose which files go to Cloud and which download on their own.</source>
        <translation>Выберите, какие файлы отправляются в Cloud, а какие загружаются сами.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Zelko for iPhone &amp; iPad</source>
        <translation>Zelko для iPhone и iPad</translation>
    </message>
    <message>
        <source>Scan to access text copied on your computer from your iPhone or iPad.</source>
        <translation>Отсканируйте, чтобы открыть на iPhone или iPad текст, скопированный на компьютере.</translation>
    </message>
    <message>
        <source>View App</source>
        <translation>Открыть приложение</translation>
    </message>
    <message>
        <source>QR code to download Zelko for iPhone and iPad</source>
        <translation>QR-код для загрузки Zelko для iPhone и iPad</translation>
    </message>
    <message>
        <source>Notify when another device adds an item</source>
        <translation>Уведомлять, когда другое устройство добавляет элемент</translation>
    </message>
    <message>
        <source>Show item content</source>
        <translation>Показывать содержимое элемента</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопирован</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Сохранить в TXT</translation>
    </message>
    <message>
        <source>I saved my Recovery Key somewhere safe.</source>
        <translation>Я сохранил ключ восстановления в надёжном месте.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Enter your Recovery Key</source>
        <translation>Введите ключ восстановления</translation>
    </message>
    <message>
        <source>The key is processed only on this computer and is never sent to Zelko.</source>
        <translation>Ключ обрабатывается только на этом компьютере и никогда не отправляется в Zelko.</translation>
    </message>
    <message>
        <source>Recovery Key</source>
        <translation>Ключ восстановления</translation>
    </message>
    <message>
        <source>Show Recovery Key</source>
        <translation>Показать ключ восстановления</translation>
    </message>
    <message>
        <source>Verifying Key…</source>
        <translation>Проверка ключа…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>All encrypted clipboard items are permanently deleted from Zelko Cloud.</source>
        <translation>Все зашифрованные элементы буфера обмена будут безвозвратно удалены из Zelko Cloud.</translation>
    </message>
    <message>
        <source>Your local clipboard history stays on this computer and is not uploaded again.</source>
        <translation>Локальная история буфера обмена останется на этом компьютере и не будет загружена снова.</translation>
    </message>
    <message>
        <source>Other devices must enter the new Recovery Key before they can sync again.</source>
        <translation>Другим устройствам нужно ввести новый ключ восстановления, прежде чем они снова смогут синхронизироваться.</translation>
    </message>
    <message>
        <source>Type RESET to confirm.</source>
        <translation>Введите RESET для подтверждения.</translation>
    </message>
    <message>
        <source>Apple verification required</source>
        <translation>Требуется проверка Apple</translation>
    </message>
    <message>
        <source>Revoking the old key and creating the new one…</source>
        <translation>Отзыв старого ключа и создание нового…</translation>
    </message>
    <message>
        <source>Your account session needs a quick verification. Finish signing in with Apple, then return to Zelko. Your Recovery Key has not been changed yet.</source>
        <translation>Сеансу аккаунта нужна быстрая проверка. Завершите вход через Apple и вернитесь в Zelko. Ключ восстановления пока не изменён.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. This computer has no &quot;zelko-cloud&quot; service in ~/.pg_service.conf yet.</source>
        <translation>Zelko Cloud хранит свои записи в базе данных PostgreSQL, общей для всех ваших компьютеров. На этом компьютере ещё нет службы «zelko-cloud» в ~/.pg_service.conf.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. The database turned this computer away: ~/.pgpass has no password for it, or the server refused the user or the password.</source>
        <translation>Zelko Cloud хранит свои записи в базе данных PostgreSQL, общей для всех ваших компьютеров. База данных не пустила этот компьютер: в ~/.pgpass нет пароля для неё, или сервер отклонил пользователя или пароль.</translation>
    </message>
</context>
</TS>
