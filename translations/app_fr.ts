<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Welcome to Zelko</source>
        <translation>Bienvenue dans Zelko</translation>
    </message>
    <message>
        <source>WELCOME TO ZELKO</source>
        <translation>BIENVENUE DANS ZELKO</translation>
    </message>
    <message>
        <source>Your clipboard. Ready when you are.</source>
        <translation>Votre presse-papiers. Prêt quand vous l’êtes.</translation>
    </message>
    <message>
        <source>Save what you copy, find it instantly, and keep moving without losing focus.</source>
        <translation>Gardez ce que vous copiez, retrouvez-le instantanément et avancez sans perdre le fil.</translation>
    </message>
    <message>
        <source>OPEN ZELKO</source>
        <translation>OUVRIR ZELKO</translation>
    </message>
    <message>
        <source>Zelko keeps recent items private and organized on this computer.</source>
        <translation>Zelko garde les éléments récents privés et organisés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <source>Press %1 to search and paste in seconds.</source>
        <translation>Appuyez sur %1 pour rechercher et coller en quelques secondes.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Zelko Cloud syncs text across your computer, iPhone, and iPad.</source>
        <translation>Zelko Cloud synchronise le texte entre votre ordinateur, votre iPhone et votre iPad.</translation>
    </message>
    <message>
        <source>Local first. Cloud when you want it.</source>
        <translation>Local d’abord. Le cloud quand vous le voulez.</translation>
    </message>
    <message>
        <source>Your history works on this computer without an account.</source>
        <translation>Votre historique fonctionne sur cet ordinateur sans compte.</translation>
    </message>
    <message>
        <source>Smart Paste and Field Sense are ready when you need them.</source>
        <translation>Smart Paste et Field Sense sont prêts quand vous en avez besoin.</translation>
    </message>
    <message>
        <source>Start using Zelko</source>
        <translation>Commencer à utiliser Zelko</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pile de collage</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>%1 restants</translation>
    </message>
    <message>
        <source>Hide Paste Order</source>
        <translation>Masquer l’ordre de collage</translation>
    </message>
    <message>
        <source>Show Paste Order</source>
        <translation>Afficher l’ordre de collage</translation>
    </message>
    <message>
        <source>Cancel Paste Stack</source>
        <translation>Annuler la pile de collage</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Afficher l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Empty text</source>
        <translation>Texte vide</translation>
    </message>
    <message>
        <source>Accessibility Access Required</source>
        <translation>Accès d’accessibilité requis</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps in an X11 session; Field Sense also needs the desktop's accessibility bus.</source>
        <translation>Zelko colle dans les autres apps dans une session X11 ; Field Sense a aussi besoin du bus d’accessibilité du bureau.</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Refresh Accessibility permission</source>
        <translation>Revérifier l’autorisation d’accessibilité</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps and watches the shortcut keys in an X11 session. In a Wayland session, log in to an X11 session ("GNOME on Xorg", "Plasma (X11)") to use them.</source>
        <translation>Zelko colle dans les autres apps et surveille les raccourcis clavier dans une session X11. Dans une session Wayland, ouvrez une session X11 (« GNOME on Xorg », « Plasma (X11) ») pour en profiter.</translation>
    </message>
    <message>
        <source>Field Sense also reads the desktop's accessibility bus. To turn it on, run:</source>
        <translation>Field Sense lit aussi le bus d’accessibilité du bureau. Pour l’activer, exécutez :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zelko Cloud</source>
        <translation>Zelko Cloud</translation>
    </message>
    <message>
        <source>Open Cloud Settings</source>
        <translation>Ouvrir les réglages Cloud</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Use the same Zelko Account on every device.</source>
        <translation>Utilisez le même compte Zelko sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Enable Cloud</source>
        <translation>Activer Cloud</translation>
    </message>
    <message>
        <source>Turn on Cloud sync across your devices.</source>
        <translation>Activez la synchronisation Cloud entre vos appareils.</translation>
    </message>
    <message>
        <source>Keep moving</source>
        <translation>Continuez</translation>
    </message>
    <message>
        <source>Add text on iPhone or copy on your computer. Zelko brings it to your other devices.</source>
        <translation>Ajoutez du texte sur l’iPhone ou copiez sur votre ordinateur. Zelko l’apporte sur vos autres appareils.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
</context>
</TS>
