<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Field Sense</source>
        <translation>Field Sense</translation>
    </message>
    <message>
        <source>Follow Pointer</source>
        <translation>Suivre le pointeur</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Paste failed</source>
        <translation>Échec du collage</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Échec de l’ouverture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to paste the selected text.</source>
        <translation>Impossible de coller le texte sélectionné.</translation>
    </message>
    <message>
        <source>Unable to paste the selected files.</source>
        <translation>Impossible de coller les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Target app does not support text + files.</source>
        <translation>L’app cible ne prend pas en charge texte + fichiers.</translation>
    </message>
    <message>
        <source>Unable to prepare text + files.</source>
        <translation>Impossible de préparer texte + fichiers.</translation>
    </message>
    <message>
        <source>Unable to prepare the selected files for paste.</source>
        <translation>Impossible de préparer les fichiers sélectionnés pour le collage.</translation>
    </message>
    <message>
        <source>Unable to open this file in its default app.</source>
        <translation>Impossible d’ouvrir ce fichier dans son app par défaut.</translation>
    </message>
    <message>
        <source>Unable to open this link in your default browser.</source>
        <translation>Impossible d’ouvrir ce lien dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>Preferred size saved for all popups.</source>
        <translation>Taille préférée enregistrée pour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Preferred size saved for %1.</source>
        <translation>Taille préférée enregistrée pour %1.</translation>
    </message>
    <message>
        <source>Couldn't send Ctrl+V to the app. The item is on the clipboard: paste it with Ctrl+V.</source>
        <translation>Impossible d’envoyer Ctrl+V à l’app. L’élément est dans le presse-papiers : collez-le avec Ctrl+V.</translation>
    </message>
</context>
</TS>
