<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Open Zelko automatically when a text field receives focus.</source>
        <translation>Ouvrir Zelko automatiquement quand un champ de texte reçoit le focus.</translation>
    </message>
    <message>
        <source>Enable Field Sense</source>
        <translation>Activer Field Sense</translation>
    </message>
    <message>
        <source>Open Zelko automatically when you focus a text field.</source>
        <translation>Ouvrir Zelko automatiquement quand vous activez un champ de texte.</translation>
    </message>
    <message>
        <source>Auto-dismiss</source>
        <translation>Fermeture automatique</translation>
    </message>
    <message>
        <source>Dismiss when typing starts</source>
        <translation>Fermer dès que la saisie commence</translation>
    </message>
    <message>
        <source>When enabled, Field Sense closes as soon as typing begins in the focused field.</source>
        <translation>Si cette option est activée, Field Sense se ferme dès que la saisie commence dans le champ actif.</translation>
    </message>
    <message>
        <source>Adaptive Opening</source>
        <translation>Ouverture adaptative</translation>
    </message>
    <message>
        <source>When Field Sense opens repeatedly without interaction in the same app, Zelko becomes quieter there for a while. Copying something in that app temporarily makes it more willing to open again.</source>
        <translation>Lorsque Field Sense s'ouvre plusieurs fois sans interaction dans la même app, Zelko s'y fait plus discret pendant un moment. Copier quelque chose dans cette app le rend temporairement plus enclin à s'ouvrir de nouveau.</translation>
    </message>
    <message>
        <source>Ignored openings</source>
        <translation>Ouvertures ignorées</translation>
    </message>
    <message>
        <source>Count within</source>
        <translation>Compter sur</translation>
    </message>
    <message>
        <source>Quiet recovery</source>
        <translation>Retour après silence</translation>
    </message>
    <message>
        <source>App Filter</source>
        <translation>Filtre d'apps</translation>
    </message>
    <message>
        <source>Field Sense works in every supported app.</source>
        <translation>Field Sense fonctionne dans toutes les apps prises en charge.</translation>
    </message>
    <message>
        <source>Field Sense only works in the apps enabled below.</source>
        <translation>Field Sense ne fonctionne que dans les apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Field Sense stays off in the apps enabled below.</source>
        <translation>Field Sense reste désactivé dans les apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Add apps to build your whitelist or blacklist.</source>
        <translation>Ajoutez des apps pour composer votre liste blanche ou noire.</translation>
    </message>
    <message>
        <source>Choose an app for the Field Sense filter.</source>
        <translation>Choisissez une app pour le filtre de Field Sense.</translation>
    </message>
    <message>
        <source>Field Sense is on and waits for the desktop's accessibility bus to be turned on.</source>
        <translation>Field Sense est activé et attend que le bus d'accessibilité du bureau soit allumé.</translation>
    </message>
    <message>
        <source>Choose a history item whenever you press Ctrl+V.</source>
        <translation>Choisissez un élément de l'historique chaque fois que vous appuyez sur Ctrl+V.</translation>
    </message>
    <message>
        <source>Enable Smart Paste</source>
        <translation>Activer Smart Paste</translation>
    </message>
    <message>
        <source>Open Zelko whenever you press Ctrl+V so you can quickly replace the pasted item.</source>
        <translation>Ouvrir Zelko chaque fois que vous appuyez sur Ctrl+V pour remplacer rapidement l'élément collé.</translation>
    </message>
    <message>
        <source>Hold Original Paste</source>
        <translation>Retenir le collage d'origine</translation>
    </message>
    <message>
        <source>Prevent Ctrl+V from pasting immediately. If you do nothing, Zelko auto-dismisses and pastes the original clipboard item normally.</source>
        <translation>Empêche Ctrl+V de coller immédiatement. Si vous ne faites rien, Zelko se ferme tout seul et colle normalement l'élément d'origine du presse-papiers.</translation>
    </message>
    <message>
        <source>Skip pinned items</source>
        <translation>Ignorer les éléments épinglés</translation>
    </message>
    <message>
        <source>Preselect the first recent item instead of a pinned item.</source>
        <translation>Présélectionner le premier élément récent plutôt qu'un élément épinglé.</translation>
    </message>
    <message>
        <source>Safe mode is active. Zelko waits before pasting, so replacing an item does not need Ctrl+Z.</source>
        <translation>Le mode sûr est actif. Zelko attend avant de coller : remplacer un élément ne nécessite pas Ctrl+Z.</translation>
    </message>
    <message>
        <source>Zelko lets the original paste happen first. If you choose another history item, Zelko undoes the original paste and inserts your selection.</source>
        <translation>Zelko laisse d'abord le collage d'origine se faire. Si vous choisissez un autre élément de l'historique, Zelko annule le collage d'origine et insère votre choix.</translation>
    </message>
    <message>
        <source>Trigger Apps</source>
        <translation>Apps de déclenchement</translation>
    </message>
    <message>
        <source>Smart Paste can trigger in every app.</source>
        <translation>Smart Paste peut se déclencher dans toutes les apps.</translation>
    </message>
    <message>
        <source>Smart Paste only triggers in the apps enabled below.</source>
        <translation>Smart Paste ne se déclenche que dans les apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Smart Paste never triggers in the apps enabled below.</source>
        <translation>Smart Paste ne se déclenche jamais dans les apps activées ci-dessous.</translation>
    </message>
    <message>
        <source>Add apps to limit where Smart Paste can intercept Ctrl+V.</source>
        <translation>Ajoutez des apps pour limiter là où Smart Paste peut intercepter Ctrl+V.</translation>
    </message>
    <message>
        <source>Choose an app for Smart Paste.</source>
        <translation>Choisissez une app pour Smart Paste.</translation>
    </message>
    <message>
        <source>Keep the latest copied item ready in a compact window.</source>
        <translation>Gardez le dernier élément copié à portée de main dans une fenêtre compacte.</translation>
    </message>
    <message>
        <source>Enable Floating Paste</source>
        <translation>Activer Floating Paste</translation>
    </message>
    <message>
        <source>Show a compact floating window with the latest copied item.</source>
        <translation>Afficher une fenêtre flottante compacte avec le dernier élément copié.</translation>
    </message>
    <message>
        <source>Visible time</source>
        <translation>Durée d'affichage</translation>
    </message>
    <message>
        <source>Dismiss with Esc</source>
        <translation>Fermer avec Échap</translation>
    </message>
    <message>
        <source>Close the floating window when Esc is pressed.</source>
        <translation>Fermer la fenêtre flottante quand vous appuyez sur Échap.</translation>
    </message>
    <message>
        <source>Control how queued items are pasted one by one.</source>
        <translation>Choisissez comment les éléments en file sont collés un par un.</translation>
    </message>
    <message>
        <source>Paste first item automatically</source>
        <translation>Coller automatiquement le premier élément</translation>
    </message>
    <message>
        <source>Start by pasting the first selected item. Turn this off to wait for your next Ctrl+V.</source>
        <translation>Commencer par coller le premier élément sélectionné. Désactivez pour attendre votre prochain Ctrl+V.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Choose what Zelko stores after a multi-select paste.</source>
        <translation>Choisissez ce que Zelko conserve après un collage de plusieurs éléments.</translation>
    </message>
    <message>
        <source>Save multi-select paste to history</source>
        <translation>Enregistrer le collage multiple dans l'historique</translation>
    </message>
    <message>
        <source>Store the combined pasted text as a new item. Turn this off to keep only the originals.</source>
        <translation>Enregistrer le texte collé combiné comme nouvel élément. Désactivez pour ne garder que les originaux.</translation>
    </message>
</context>
</TS>
