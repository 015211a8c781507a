<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Liste autorisée</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Liste bloquée</translation>
    </message>
    <message>
        <source>Filter mode</source>
        <translation>Mode du filtre</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Remove app</source>
        <translation>Retirer l’app</translation>
    </message>
    <message>
        <source>Zelko couldn't read that app. Choose another application and try again.</source>
        <translation>Zelko n’a pas pu lire cette app. Choisissez une autre application et réessayez.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <translation>%1 ajoutée.</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Aucune application trouvée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Zelko couldn't remove its autostart entry.</source>
        <translation>Zelko n’a pas pu supprimer son entrée de démarrage automatique.</translation>
    </message>
    <message>
        <source>Zelko couldn't find its own program file.</source>
        <translation>Zelko n’a pas trouvé son propre fichier de programme.</translation>
    </message>
    <message>
        <source>Zelko couldn't write its autostart entry.</source>
        <translation>Zelko n’a pas pu écrire son entrée de démarrage automatique.</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Tapez le raccourci</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Press a new shortcut</source>
        <translation>Tapez un nouveau raccourci</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>%1 is used by another program. Record another shortcut.</source>
        <translation>%1 est utilisé par un autre programme. Enregistrez un autre raccourci.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Use a modifier like Ctrl, Alt, or Super.</source>
        <translation>Utilisez un modificateur comme Ctrl, Alt ou Super.</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <source>Open your clipboard history from anywhere.</source>
        <translation>Ouvrez l’historique du presse-papiers depuis n’importe où.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Zelko switches right away. System Default follows your desktop's language.</source>
        <translation>Zelko change aussitôt. Langue du système suit la langue de votre bureau.</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Category Filters</source>
        <translation>Filtres de catégorie</translation>
    </message>
    <message>
        <source>Pick your favorite categories. They come first in the history popup filters.</source>
        <translation>Choisissez vos catégories favorites. Elles passent en premier dans les filtres de l’historique.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Show or hide this category filter</source>
        <translation>Afficher ou masquer ce filtre de catégorie</translation>
    </message>
    <message>
        <source>Drag categories to reorder them. Hidden categories will not appear in the popup filter bar.</source>
        <translation>Faites glisser les catégories pour les réordonner. Les catégories masquées n’apparaissent pas dans la barre de filtres.</translation>
    </message>
    <message>
        <source>Clipboard Capture Filter</source>
        <translation>Filtre de capture</translation>
    </message>
    <message>
        <source>No apps added yet</source>
        <translation>Aucune app ajoutée</translation>
    </message>
    <message>
        <source>Add apps to allow only these apps or to ignore copies coming from them.</source>
        <translation>Ajoutez des apps pour n’autoriser qu’elles ou pour ignorer leurs copies.</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Ajouter une app</translation>
    </message>
    <message>
        <source>Choose an app for the clipboard capture filter.</source>
        <translation>Choisissez une app pour le filtre de capture.</translation>
    </message>
    <message>
        <source>Zelko only captures copies from the apps enabled below.</source>
        <translation>Zelko ne capture que les copies des apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Zelko ignores copies from the apps enabled below.</source>
        <translation>Zelko ignore les copies des apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Zelko captures copies from every app.</source>
        <translation>Zelko capture les copies de toutes les apps.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message>
        <source>Show Zelko in the panel's tray.</source>
        <translation>Afficher Zelko dans la zone de notification du tableau de bord.</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Afficher l’icône</translation>
    </message>
    <message>
        <source>Open Settings from the gear next to the search field in the history popup, or by starting Zelko again from your applications menu.</source>
        <translation>Ouvrez les Réglages avec l’engrenage à côté du champ de recherche de l’historique, ou en relançant Zelko depuis le menu des applications.</translation>
    </message>
    <message>
        <source>Quit Zelko</source>
        <translation>Quitter Zelko</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start Zelko automatically when you sign in to this computer.</source>
        <translation>Démarrer Zelko automatiquement à l’ouverture de session sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Privacy &amp; Exclusions</source>
        <translation>Confidentialité et exclusions</translation>
    </message>
    <message>
        <source>Choose what Zelko never saves.</source>
        <translation>Choisissez ce que Zelko n’enregistre jamais.</translation>
    </message>
    <message>
        <source>Passwords and sensitive copies</source>
        <translation>Mots de passe et copies sensibles</translation>
    </message>
    <message>
        <source>Skip copies that apps mark as concealed, like passwords and one-time codes.</source>
        <translation>Ignorer les copies que les apps marquent comme masquées, comme les mots de passe et codes à usage unique.</translation>
    </message>
    <message>
        <source>Password managers</source>
        <translation>Gestionnaires de mots de passe</translation>
    </message>
    <message>
        <source>Skip copies from KeePassXC, Bitwarden, 1Password, Seahorse and similar apps.</source>
        <translation>Ignorer les copies de KeePassXC, Bitwarden, 1Password, Seahorse et apps similaires.</translation>
    </message>
    <message>
        <source>Large items</source>
        <translation>Éléments volumineux</translation>
    </message>
    <message>
        <source>Skip text and files bigger than this size.</source>
        <translation>Ignorer les textes et fichiers plus gros que cette taille.</translation>
    </message>
    <message>
        <source>Maximum size in MB</source>
        <translation>Taille maximale en Mo</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>File extensions</source>
        <translation>Extensions de fichier</translation>
    </message>
    <message>
        <source>Files with these extensions are not saved.</source>
        <translation>Les fichiers avec ces extensions ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Add an extension, like zip</source>
        <translation>Ajoutez une extension, comme zip</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichier</translation>
    </message>
    <message>
        <source>Names that contain these words are not saved. Use * and ? as wildcards.</source>
        <translation>Les noms qui contiennent ces mots ne sont pas enregistrés. Utilisez * et ? comme jokers.</translation>
    </message>
    <message>
        <source>Add a name, like invoice*</source>
        <translation>Ajoutez un nom, comme facture*</translation>
    </message>
</context>
</TS>
