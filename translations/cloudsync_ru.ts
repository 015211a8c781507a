<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Zelko</name>
    <message>
        <source>Sign in to your Zelko Account before turning on Zelko Cloud.</source>
        <translation>Войдите в свою учётную запись Zelko, прежде чем включать Zelko Cloud.</translation>
    </message>
    <message>
        <source>This computer joined Zelko Cloud, but setup could not finish. Please try again.</source>
        <translation>Этот компьютер подключился к Zelko Cloud, но настройку не удалось завершить. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko Cloud couldn't connect this computer. Check your connection and try again.</source>
        <translation>Zelko Cloud не удалось подключить этот компьютер. Проверьте соединение и повторите попытку.</translation>
    </message>
    <message>
        <source>Each computer can remove only its own Zelko Cloud membership.</source>
        <translation>Каждый компьютер может удалить только собственное участие в Zelko Cloud.</translation>
    </message>
    <message>
        <source>The file could not be downloaded.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Automatic download will retry when Zelko syncs again.</source>
        <translation>Автоматическая загрузка будет повторена при следующей синхронизации Zelko.</translation>
    </message>
    <message>
        <source>Zelko couldn't verify your identity on this computer.</source>
        <translation>Zelko не удалось подтвердить вашу личность на этом компьютере.</translation>
    </message>
    <message>
        <source>Zelko couldn't create a new Recovery Key on this computer. Please try again.</source>
        <translation>Zelko не удалось создать новый ключ восстановления на этом компьютере. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption changed while this screen was open. Close Settings, reopen it, and try again.</source>
        <translation>Шифрование Zelko Cloud изменилось, пока этот экран был открыт. Закройте настройки, откройте их снова и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the new Recovery Key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko не удалось надёжно сохранить новый ключ восстановления на этом компьютере. Разблокируйте компьютер и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko couldn't finish creating the new Recovery Key. Check your connection and try again.</source>
        <translation>Zelko не удалось завершить создание нового ключа восстановления. Проверьте соединение и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready to be reset.</source>
        <translation>Шифрование Zelko Cloud не готово к сбросу.</translation>
    </message>
    <message>
        <source>Replace your Zelko Cloud Recovery Key</source>
        <translation>Заменить ключ восстановления Zelko Cloud</translation>
    </message>
    <message>
        <source>Apple verification was cancelled. Your current Recovery Key was not changed.</source>
        <translation>Проверка Apple отменена. Текущий ключ восстановления не изменён.</translation>
    </message>
    <message>
        <source>Remove the saved Zelko Cloud Recovery Key</source>
        <translation>Удалить сохранённый ключ восстановления Zelko Cloud</translation>
    </message>
    <message>
        <source>Zelko couldn't remove the Recovery Key from this computer. Unlock your computer and try again.</source>
        <translation>Zelko не удалось удалить ключ восстановления с этого компьютера. Разблокируйте компьютер и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not initialized.</source>
        <translation>Шифрование Zelko Cloud не инициализировано.</translation>
    </message>
    <message>
        <source>Zelko couldn't check your Cloud encryption right now. Check your connection and try again.</source>
        <translation>Zelko не удалось проверить шифрование Cloud. Проверьте соединение и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.</source>
        <translation>Шифрование Zelko Cloud ещё не готово. Закройте настройки, откройте их снова и повторите попытку.</translation>
    </message>
    <message>
        <source>This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a new one.</source>
        <translation>Этот ключ восстановления не подходит к вашей учётной записи Zelko Cloud. Проверьте ключ и повторите попытку или создайте новый.</translation>
    </message>
    <message>
        <source>Zelko couldn't save the encryption key securely on this computer. Unlock your computer and try again.</source>
        <translation>Zelko не удалось надёжно сохранить ключ шифрования на этом компьютере. Разблокируйте компьютер и повторите попытку.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't save it securely on this computer. Unlock your computer and try again.</source>
        <translation>Ваш ключ восстановления действителен, но Zelko не удалось надёжно сохранить его на этом компьютере. Разблокируйте компьютер и повторите попытку.</translation>
    </message>
    <message>
        <source>Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. We'll retry automatically.</source>
        <translation>Ваш ключ восстановления действителен, но Zelko не удалось завершить подключение этого компьютера. Мы повторим попытку автоматически.</translation>
    </message>
</context>
</TS>
