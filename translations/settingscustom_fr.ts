<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Zelko</name>
    <message>
        <source>History Cards</source>
        <translation>Cartes de l’historique</translation>
    </message>
    <message>
        <source>Choose which details appear on each clipboard card.</source>
        <translation>Choisissez les détails affichés sur chaque carte du presse-papiers.</translation>
    </message>
    <message>
        <source>Paste date</source>
        <translation>Date de copie</translation>
    </message>
    <message>
        <source>Show when each item was copied.</source>
        <translation>Affiche quand chaque élément a été copié.</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>App source</translation>
    </message>
    <message>
        <source>Show the app that created the item.</source>
        <translation>Affiche l’app qui a créé l’élément.</translation>
    </message>
    <message>
        <source>Category icon</source>
        <translation>Icône de catégorie</translation>
    </message>
    <message>
        <source>Show the visual type marker on the left.</source>
        <translation>Affiche le repère visuel du type à gauche.</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Aperçu du texte</translation>
    </message>
    <message>
        <source>Compact cards with the shortest text preview.</source>
        <translation>Cartes compactes avec l’aperçu le plus court.</translation>
    </message>
    <message>
        <source>Balanced preview for quick scanning.</source>
        <translation>Aperçu équilibré pour parcourir rapidement.</translation>
    </message>
    <message>
        <source>More context without making cards too tall.</source>
        <translation>Plus de contexte sans cartes trop hautes.</translation>
    </message>
    <message>
        <source>Larger previews for longer text snippets.</source>
        <translation>Aperçus plus grands pour les longs extraits.</translation>
    </message>
    <message>
        <source>Maximum preview before opening or pasting.</source>
        <translation>Aperçu maximal avant d’ouvrir ou de coller.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Popup Size</source>
        <translation>Taille des fenêtres</translation>
    </message>
    <message>
        <source>Keep sizes independent or apply completed resizes everywhere.</source>
        <translation>Gardez des tailles indépendantes ou appliquez chaque redimensionnement partout.</translation>
    </message>
    <message>
        <source>Apply resizes to all popups</source>
        <translation>Appliquer les redimensionnements à toutes les fenêtres</translation>
    </message>
    <message>
        <source>A completed resize updates every popup.</source>
        <translation>Un redimensionnement terminé met à jour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Only the popup being resized is updated.</source>
        <translation>Seule la fenêtre redimensionnée est mise à jour.</translation>
    </message>
    <message>
        <source>Reset uses the Clipboard History default. Each popup keeps its minimum.</source>
        <translation>La réinitialisation utilise la taille par défaut de l’Historique du presse-papiers. Chaque fenêtre garde son minimum.</translation>
    </message>
    <message>
        <source>Each popup keeps its minimum usable size.</source>
        <translation>Chaque fenêtre garde sa taille minimale utilisable.</translation>
    </message>
    <message>
        <source>All Popups</source>
        <translation>Toutes les fenêtres</translation>
    </message>
    <message>
        <source>Clipboard History reference</source>
        <translation>Référence : Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Reset %1 size to default</source>
        <translation>Réinitialiser la taille de %1</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset all popup sizes to the Clipboard History default</source>
        <translation>Réinitialiser toutes les tailles sur celle de l’Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Reset All to Default</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Copy Size</source>
        <translation>Copier la taille</translation>
    </message>
    <message>
        <source>Copy a saved popup size</source>
        <translation>Copier une taille de fenêtre enregistrée</translation>
    </message>
    <message>
        <source>Popup Position</source>
        <translation>Position des fenêtres</translation>
    </message>
    <message>
        <source>Choose where popups open on the display under the pointer.</source>
        <translation>Choisissez où les fenêtres s’ouvrent sur l’écran sous le pointeur.</translation>
    </message>
    <message>
        <source>Use one position for all popups</source>
        <translation>Utiliser une position pour toutes les fenêtres</translation>
    </message>
    <message>
        <source>One opening position is used everywhere.</source>
        <translation>Une seule position d’ouverture est utilisée partout.</translation>
    </message>
    <message>
        <source>Choose an opening position for each popup.</source>
        <translation>Choisissez une position d’ouverture pour chaque fenêtre.</translation>
    </message>
    <message>
        <source>Shared opening position</source>
        <translation>Position d’ouverture commune</translation>
    </message>
    <message>
        <source>Popup position</source>
        <translation>Position de la fenêtre</translation>
    </message>
    <message>
        <source>Set Shared</source>
        <translation>Définir commune</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>Copier la position</translation>
    </message>
    <message>
        <source>Choose the saved position used by all popups</source>
        <translation>Choisir la position enregistrée utilisée par toutes les fenêtres</translation>
    </message>
    <message>
        <source>Copy a saved popup position</source>
        <translation>Copier une position de fenêtre enregistrée</translation>
    </message>
    <message>
        <source>%1 size reset to default.</source>
        <translation>Taille de %1 réinitialisée.</translation>
    </message>
    <message>
        <source>All popup sizes reset using the Clipboard History default.</source>
        <translation>Toutes les tailles réinitialisées sur celle de l’Historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Using the saved %1 size for all popups.</source>
        <translation>Taille enregistrée de %1 utilisée pour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>%1 size applied to all other popups.</source>
        <translation>Taille de %1 appliquée à toutes les autres fenêtres.</translation>
    </message>
    <message numerus="yes">
        <source>%1 size applied; %n popups adjusted to minimum.</source>
        <translation>
            <numerusform>Taille de %1 appliquée ; %n fenêtre ajustée au minimum.</numerusform>
            <numerusform>Taille de %1 appliquée ; %n fenêtres ajustées au minimum.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 uses %2 to preserve its minimum.</source>
        <translation>%1 utilise %2 pour garder son minimum.</translation>
    </message>
    <message>
        <source>%1 size applied to %2.</source>
        <translation>Taille de %1 appliquée à %2.</translation>
    </message>
    <message>
        <source>%1 position applied to %2.</source>
        <translation>Position de %1 appliquée à %2.</translation>
    </message>
    <message>
        <source>%1 position applied to all other popups.</source>
        <translation>Position de %1 appliquée à toutes les autres fenêtres.</translation>
    </message>
    <message>
        <source>Using the saved %1 position for all popups.</source>
        <translation>Position enregistrée de %1 utilisée pour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Using %1 for all popups.</source>
        <translation>%1 utilisé pour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Use One Popup Size</source>
        <translation>Utiliser une taille de fenêtre</translation>
    </message>
    <message>
        <source>Use One Position</source>
        <translation>Utiliser une position</translation>
    </message>
    <message>
        <source>Choose which saved size every popup should use.</source>
        <translation>Choisissez la taille enregistrée que toutes les fenêtres doivent utiliser.</translation>
    </message>
    <message>
        <source>Choose which saved position every popup should use.</source>
        <translation>Choisissez la position enregistrée que toutes les fenêtres doivent utiliser.</translation>
    </message>
    <message>
        <source>Use %1 — %2</source>
        <translation>Utiliser %1 — %2</translation>
    </message>
    <message>
        <source>Copy Popup Size</source>
        <translation>Copier la taille de fenêtre</translation>
    </message>
    <message>
        <source>Reuse a size you already adjusted.</source>
        <translation>Réutilisez une taille déjà ajustée.</translation>
    </message>
    <message>
        <source>Copy from</source>
        <translation>Copier depuis</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>All Other Popups</source>
        <translation>Toutes les autres fenêtres</translation>
    </message>
    <message numerus="yes">
        <source>%n destinations</source>
        <translation>
            <numerusform>%n destination</numerusform>
            <numerusform>%n destinations</numerusform>
        </translation>
    </message>
    <message>
        <source>Only this popup</source>
        <translation>Cette fenêtre uniquement</translation>
    </message>
    <message>
        <source>This is a one-time copy. Automatic resize behavior does not change.</source>
        <translation>Copie ponctuelle : le redimensionnement automatique ne change pas.</translation>
    </message>
    <message>
        <source>Apply Size</source>
        <translation>Appliquer la taille</translation>
    </message>
    <message>
        <source>Copy Popup Position</source>
        <translation>Copier la position de fenêtre</translation>
    </message>
    <message>
        <source>Set Shared Position</source>
        <translation>Définir la position commune</translation>
    </message>
    <message>
        <source>Reuse a position you already configured.</source>
        <translation>Réutilisez une position déjà configurée.</translation>
    </message>
    <message>
        <source>Use saved position from</source>
        <translation>Utiliser la position enregistrée de</translation>
    </message>
    <message>
        <source>Updates the shared opening position</source>
        <translation>Met à jour la position d’ouverture commune</translation>
    </message>
    <message>
        <source>This is a one-time copy. Shared positioning does not turn on.</source>
        <translation>Copie ponctuelle : la position commune ne s’active pas.</translation>
    </message>
    <message>
        <source>The selected saved position becomes the position used by every popup.</source>
        <translation>La position enregistrée choisie devient celle de toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Apply Position</source>
        <translation>Appliquer la position</translation>
    </message>
    <message>
        <source>Use for All Popups</source>
        <translation>Utiliser pour toutes les fenêtres</translation>
    </message>
    <message>
        <source>Copy size from</source>
        <translation>Copier la taille depuis</translation>
    </message>
    <message>
        <source>Copy position from</source>
        <translation>Copier la position depuis</translation>
    </message>
    <message>
        <source>Apply to every popup except %1</source>
        <translation>Appliquer à toutes les fenêtres sauf %1</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Politique de conservation</translation>
    </message>
    <message>
        <source>Keep every item forever.</source>
        <translation>Conserver tous les éléments indéfiniment.</translation>
    </message>
    <message>
        <source>Keep every item for %1.</source>
        <translation>Conserver tous les éléments pendant %1.</translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items forever.</source>
        <translation>
            <numerusform>Conserver jusqu’à %n élément indéfiniment.</numerusform>
            <numerusform>Conserver jusqu’à %n éléments indéfiniment.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items for %1.</source>
        <translation>
            <numerusform>Conserver jusqu’à %n élément pendant %1.</numerusform>
            <numerusform>Conserver jusqu’à %n éléments pendant %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Max saved items</source>
        <translation>Nombre maximal d’éléments</translation>
    </message>
    <message>
        <source>Items limit</source>
        <translation>Limite d’éléments</translation>
    </message>
    <message>
        <source>Allowed range</source>
        <translation>Plage autorisée</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message numerus="yes">
        <source>1 to %n items</source>
        <translation>
            <numerusform>De 1 à %n élément</numerusform>
            <numerusform>De 1 à %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>No item limit</source>
        <translation>Aucune limite d’éléments</translation>
    </message>
    <message>
        <source>Zelko keeps every item. Large histories use more disk space.</source>
        <translation>Zelko conserve tous les éléments. Un gros historique occupe plus d’espace disque.</translation>
    </message>
    <message>
        <source>When the history reaches this limit, Zelko removes the oldest items first.</source>
        <translation>Quand l’historique atteint cette limite, Zelko supprime d’abord les éléments les plus anciens.</translation>
    </message>
    <message>
        <source>Retention time</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Keep items forever</source>
        <translation>Conserver les éléments indéfiniment</translation>
    </message>
    <message>
        <source>Items are never removed because of their age.</source>
        <translation>Les éléments ne sont jamais supprimés à cause de leur âge.</translation>
    </message>
    <message>
        <source>Maximum retention is 15 days total.</source>
        <translation>La conservation maximale est de 15 jours au total.</translation>
    </message>
    <message>
        <source>Also remove from Zelko Cloud</source>
        <translation>Supprimer aussi de Zelko Cloud</translation>
    </message>
    <message>
        <source>Only with Full Sync. Your other devices lose those items too, even if they keep a longer history.</source>
        <translation>Uniquement avec la synchronisation complète. Vos autres appareils perdent aussi ces éléments, même s’ils gardent un historique plus long.</translation>
    </message>
</context>
</TS>
