<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>Keep Permanently</source>
        <translation>Conserver définitivement</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Edit Text…</source>
        <translation>Modifier le texte…</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Delete After</source>
        <translation>Supprimer après</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Open in default app</source>
        <translation>Ouvrir dans l’app par défaut</translation>
    </message>
    <message>
        <source>Open in default browser</source>
        <translation>Ouvrir dans le navigateur par défaut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Téléchargement du fichier</translation>
    </message>
    <message>
        <source>File available</source>
        <translation>Fichier disponible</translation>
    </message>
    <message>
        <source>File available to download</source>
        <translation>Fichier disponible au téléchargement</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Nouvel essai</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Effacer l’historique ?</translation>
    </message>
    <message>
        <source>This removes the selected history from Zelko Cloud and every connected device.</source>
        <translation>L’historique sélectionné sera supprimé de Zelko Cloud et de tous les appareils connectés.</translation>
    </message>
    <message>
        <source>This will remove all clipboard history.</source>
        <translation>Tout l’historique du presse-papiers sera supprimé.</translation>
    </message>
    <message>
        <source>Do you want to clear the pinned items too?</source>
        <translation>Voulez-vous aussi effacer les éléments épinglés ?</translation>
    </message>
    <message>
        <source>Keep Pinned</source>
        <translation>Garder les épinglés</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hier, %1</translation>
    </message>
    <message>
        <source>Zelko pasted normally. Choose an item here to replace it.</source>
        <translation>Zelko a collé normalement. Choisissez un élément ici pour le remplacer.</translation>
    </message>
    <message>
        <source>Choose an item, or wait to paste the original clipboard.</source>
        <translation>Choisissez un élément, ou patientez pour coller le presse-papiers d’origine.</translation>
    </message>
    <message>
        <source>No selection? Zelko will paste the latest item from your history.</source>
        <translation>Aucune sélection ? Zelko collera le dernier élément de votre historique.</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 copies grouped</source>
        <translation>%1 copies groupées</translation>
    </message>
    <message>
        <source>Remove %1 filter</source>
        <translation>Retirer le filtre %1</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Filtrer par %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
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
        <source>Unable to show this file in the file manager.</source>
        <translation>Impossible d’afficher ce fichier dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>This item is no longer in your history. Copy your text before you close the editor.</source>
        <translation>Cet élément n’est plus dans votre historique. Copiez votre texte avant de fermer l’éditeur.</translation>
    </message>
    <message>
        <source>Already pasted</source>
        <translation>Déjà collé</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Ctrl+S to save · Esc to cancel</source>
        <translation>Ctrl+S pour enregistrer · Échap pour annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>Use Ctrl+C to start</source>
        <translation>Utilisez Ctrl+C pour commencer</translation>
    </message>
    <message>
        <source>No recent item</source>
        <translation>Aucun élément récent</translation>
    </message>
    <message>
        <source>Resize popup</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Open image preview</source>
        <translation>Ouvrir l’aperçu de l’image</translation>
    </message>
    <message>
        <source>Temporary item</source>
        <translation>Élément temporaire</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n selected items</source>
        <translation>
            <numerusform>Coller %n élément sélectionné</numerusform>
            <numerusform>Coller %n éléments sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Multi-paste options</source>
        <translation>Options de collage multiple</translation>
    </message>
    <message>
        <source>Choose how Zelko should paste this selection</source>
        <translation>Choisissez comment Zelko doit coller cette sélection</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pile de collage</translation>
    </message>
    <message>
        <source>Next item on each Ctrl+V</source>
        <translation>L’élément suivant à chaque Ctrl+V</translation>
    </message>
    <message>
        <source>No separator</source>
        <translation>Sans séparateur</translation>
    </message>
    <message>
        <source>Paste all selected items</source>
        <translation>Coller tous les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Paste all items</source>
        <translation>Coller tous les éléments</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <source>Custom separator</source>
        <translation>Séparateur personnalisé</translation>
    </message>
    <message>
        <source>Paste with custom separator</source>
        <translation>Coller avec le séparateur personnalisé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
