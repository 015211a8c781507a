<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Copies are not being saved: the keyring is locked</source>
        <translation>Les copies ne sont pas enregistrées : le trousseau est verrouillé</translation>
    </message>
    <message>
        <source>Copies are not being saved: the keyring does not answer</source>
        <translation>Les copies ne sont pas enregistrées : le trousseau ne répond pas</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring is unlocked; quitting before then loses them.</source>
        <translation>Zelko les garde en mémoire et les enregistre dès que le trousseau est déverrouillé ; quitter avant les perd.</translation>
    </message>
    <message>
        <source>Zelko keeps them in memory and saves them once the keyring answers again; quitting before then loses them.</source>
        <translation>Zelko les garde en mémoire et les enregistre dès que le trousseau répond à nouveau ; quitter avant les perd.</translation>
    </message>
    <message>
        <source>Zelko is running</source>
        <translation>Zelko est lancé</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Set a shortcut to open the clipboard history in Zelko's settings (start zelko again to open them).</source>
        <translation>Ce bureau n’a pas de zone de notification. Définissez un raccourci pour ouvrir l’historique du presse-papiers dans les réglages de Zelko (relancez zelko pour les ouvrir).</translation>
    </message>
    <message>
        <source>There is no tray on this desktop. Press %1 to open the clipboard history; start zelko again for its settings.</source>
        <translation>Ce bureau n’a pas de zone de notification. Appuyez sur %1 pour ouvrir l’historique du presse-papiers ; relancez zelko pour ses réglages.</translation>
    </message>
    <message>
        <source>%1 of %2 pasted. Each Ctrl+V pastes the next one.</source>
        <translation>%1 sur %2 collés. Chaque Ctrl+V colle le suivant.</translation>
    </message>
</context>
</TS>
