<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>History Cards</source>
        <translation>Cartões do histórico</translation>
    </message>
    <message>
        <source>Choose which details appear on each clipboard card.</source>
        <translation>Escolha quais detalhes aparecem em cada cartão da área de transferência.</translation>
    </message>
    <message>
        <source>Paste date</source>
        <translation>Data da cópia</translation>
    </message>
    <message>
        <source>Show when each item was copied.</source>
        <translation>Mostra quando cada item foi copiado.</translation>
    </message>
    <message>
        <source>Source app</source>
        <translation>App de origem</translation>
    </message>
    <message>
        <source>Show the app that created the item.</source>
        <translation>Mostra o app que criou o item.</translation>
    </message>
    <message>
        <source>Category icon</source>
        <translation>Ícone de categoria</translation>
    </message>
    <message>
        <source>Show the visual type marker on the left.</source>
        <translation>Mostra o marcador visual do tipo à esquerda.</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Prévia do texto</translation>
    </message>
    <message>
        <source>Compact cards with the shortest text preview.</source>
        <translation>Cartões compactos com a prévia de texto mais curta.</translation>
    </message>
    <message>
        <source>Balanced preview for quick scanning.</source>
        <translation>Prévia equilibrada para uma leitura rápida.</translation>
    </message>
    <message>
        <source>More context without making cards too tall.</source>
        <translation>Mais contexto sem deixar os cartões altos demais.</translation>
    </message>
    <message>
        <source>Larger previews for longer text snippets.</source>
        <translation>Prévias maiores para trechos de texto mais longos.</translation>
    </message>
    <message>
        <source>Maximum preview before opening or pasting.</source>
        <translation>Prévia máxima antes de abrir ou colar.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Popup Size</source>
        <translation>Tamanho do popup</translation>
    </message>
    <message>
        <source>Keep sizes independent or apply completed resizes everywhere.</source>
        <translation>Mantenha tamanhos independentes ou aplique cada redimensionamento a todos.</translation>
    </message>
    <message>
        <source>Apply resizes to all popups</source>
        <translation>Aplicar redimensionamentos a todos os popups</translation>
    </message>
    <message>
        <source>A completed resize updates every popup.</source>
        <translation>Um redimensionamento concluído atualiza todos os popups.</translation>
    </message>
    <message>
        <source>Only the popup being resized is updated.</source>
        <translation>Só o popup redimensionado é atualizado.</translation>
    </message>
    <message>
        <source>Reset uses the Clipboard History default. Each popup keeps its minimum.</source>
        <translation>A redefinição usa o padrão do Histórico da área de transferência. Cada popup mantém seu mínimo.</translation>
    </message>
    <message>
        <source>Each popup keeps its minimum usable size.</source>
        <translation>Cada popup mantém seu tamanho mínimo utilizável.</translation>
    </message>
    <message>
        <source>All Popups</source>
        <translation>Todos os popups</translation>
    </message>
    <message>
        <source>Clipboard History reference</source>
        <translation>Referência: Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Reset %1 size to default</source>
        <translation>Redefinir o tamanho de %1 para o padrão</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Redefinir para o padrão</translation>
    </message>
    <message>
        <source>Reset all popup sizes to the Clipboard History default</source>
        <translation>Redefinir todos os tamanhos para o padrão do Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Reset All to Default</source>
        <translation>Redefinir todos</translation>
    </message>
    <message>
        <source>Copy Size</source>
        <translation>Copiar tamanho</translation>
    </message>
    <message>
        <source>Copy a saved popup size</source>
        <translation>Copiar um tamanho de popup salvo</translation>
    </message>
    <message>
        <source>Popup Position</source>
        <translation>Posição do popup</translation>
    </message>
    <message>
        <source>Choose where popups open on the display under the pointer.</source>
        <translation>Escolha onde os popups abrem na tela sob o ponteiro.</translation>
    </message>
    <message>
        <source>Use one position for all popups</source>
        <translation>Usar uma posição para todos os popups</translation>
    </message>
    <message>
        <source>One opening position is used everywhere.</source>
        <translation>Uma única posição de abertura é usada em todos.</translation>
    </message>
    <message>
        <source>Choose an opening position for each popup.</source>
        <translation>Escolha uma posição de abertura para cada popup.</translation>
    </message>
    <message>
        <source>Shared opening position</source>
        <translation>Posição de abertura compartilhada</translation>
    </message>
    <message>
        <source>Popup position</source>
        <translation>Posição do popup</translation>
    </message>
    <message>
        <source>Set Shared</source>
        <translation>Definir comum</translation>
    </message>
    <message>
        <source>Copy Position</source>
        <translation>Copiar posição</translation>
    </message>
    <message>
        <source>Choose the saved position used by all popups</source>
        <translation>Escolher a posição salva usada por todos os popups</translation>
    </message>
    <message>
        <source>Copy a saved popup position</source>
        <translation>Copiar uma posição de popup salva</translation>
    </message>
    <message>
        <source>%1 size reset to default.</source>
        <translation>Tamanho de %1 redefinido para o padrão.</translation>
    </message>
    <message>
        <source>All popup sizes reset using the Clipboard History default.</source>
        <translation>Todos os tamanhos redefinidos com o padrão do Histórico da área de transferência.</translation>
    </message>
    <message>
        <source>Using the saved %1 size for all popups.</source>
        <translation>Usando o tamanho salvo de %1 para todos os popups.</translation>
    </message>
    <message>
        <source>%1 size applied to all other popups.</source>
        <translation>Tamanho de %1 aplicado a todos os outros popups.</translation>
    </message>
    <message numerus="yes">
        <source>%1 size applied; %n popups adjusted to minimum.</source>
        <translation>
            <numerusform>Tamanho de %1 aplicado; %n popup ajustado ao mínimo.</numerusform>
            <numerusform>Tamanho de %1 aplicado; %n popups ajustados ao mínimo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 uses %2 to preserve its minimum.</source>
        <translation>%1 usa %2 para manter seu mínimo.</translation>
    </message>
    <message>
        <source>%1 size applied to %2.</source>
        <translation>Tamanho de %1 aplicado a %2.</translation>
    </message>
    <message>
        <source>%1 position applied to %2.</source>
        <translation>Posição de %1 aplicada a %2.</translation>
    </message>
    <message>
        <source>%1 position applied to all other popups.</source>
        <translation>Posição de %1 aplicada a todos os outros popups.</translation>
    </message>
    <message>
        <source>Using the saved %1 position for all popups.</source>
        <translation>Usando a posição salva de %1 para todos os popups.</translation>
    </message>
    <message>
        <source>Using %1 for all popups.</source>
        <translation>Usando %1 para todos os popups.</translation>
    </message>
    <message>
        <source>Use One Popup Size</source>
        <translation>Usar um tamanho de popup</translation>
    </message>
    <message>
        <source>Use One Position</source>
        <translation>Usar uma posição</translation>
    </message>
    <message>
        <source>Choose which saved size every popup should use.</source>
        <translation>Escolha qual tamanho salvo todos os popups devem usar.</translation>
    </message>
    <message>
        <source>Choose which saved position every popup should use.</source>
        <translation>Escolha qual posição salva todos os popups devem usar.</translation>
    </message>
    <message>
        <source>Use %1 — %2</source>
        <translation>Usar %1 — %2</translation>
    </message>
    <message>
        <source>Copy Popup Size</source>
        <translation>Copiar tamanho do popup</translation>
    </message>
    <message>
        <source>Reuse a size you already adjusted.</source>
        <translation>Reutilize um tamanho que você já ajustou.</translation>
    </message>
    <message>
        <source>Copy from</source>
        <translation>Copiar de</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Aplicar a</translation>
    </message>
    <message>
        <source>All Other Popups</source>
        <translation>Todos os outros popups</translation>
    </message>
    <message numerus="yes">
        <source>%n destinations</source>
        <translation>
            <numerusform>%n destino</numerusform>
            <numerusform>%n destinos</numerusform>
        </translation>
    </message>
    <message>
        <source>Only this popup</source>
        <translation>Somente este popup</translation>
    </message>
    <message>
        <source>This is a one-time copy. Automatic resize behavior does not change.</source>
        <translation>Esta é uma cópia única. O redimensionamento automático não muda.</translation>
    </message>
    <message>
        <source>Apply Size</source>
        <translation>Aplicar tamanho</translation>
    </message>
    <message>
        <source>Copy Popup Position</source>
        <translation>Copiar posição do popup</translation>
    </message>
    <message>
        <source>Set Shared Position</source>
        <translation>Definir posição comum</translation>
    </message>
    <message>
        <source>Reuse a position you already configured.</source>
        <translation>Reutilize uma posição que você já configurou.</translation>
    </message>
    <message>
        <source>Use saved position from</source>
        <translation>Usar a posição salva de</translation>
    </message>
    <message>
        <source>Updates the shared opening position</source>
        <translation>Atualiza a posição de abertura comum</translation>
    </message>
    <message>
        <source>This is a one-time copy. Shared positioning does not turn on.</source>
        <translation>Esta é uma cópia única. A posição comum não é ativada.</translation>
    </message>
    <message>
        <source>The selected saved position becomes the position used by every popup.</source>
        <translation>A posição salva escolhida passa a ser usada por todos os popups.</translation>
    </message>
    <message>
        <source>Apply Position</source>
        <translation>Aplicar posição</translation>
    </message>
    <message>
        <source>Use for All Popups</source>
        <translation>Usar em todos os popups</translation>
    </message>
    <message>
        <source>Copy size from</source>
        <translation>Copiar tamanho de</translation>
    </message>
    <message>
        <source>Copy position from</source>
        <translation>Copiar posição de</translation>
    </message>
    <message>
        <source>Apply to every popup except %1</source>
        <translation>Aplicar a todos os popups exceto %1</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Política de retenção</translation>
    </message>
    <message>
        <source>Keep every item forever.</source>
        <translation>Manter todos os itens para sempre.</translation>
    </message>
    <message>
        <source>Keep every item for %1.</source>
        <translation>Manter todos os itens por %1.</translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items forever.</source>
        <translation>
            <numerusform>Manter até %n item para sempre.</numerusform>
            <numerusform>Manter até %n itens para sempre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Keep up to %n items for %1.</source>
        <translation>
            <numerusform>Manter até %n item por %1.</numerusform>
            <numerusform>Manter até %n itens por %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Max saved items</source>
        <translation>Máximo de itens salvos</translation>
    </message>
    <message>
        <source>Items limit</source>
        <translation>Limite de itens</translation>
    </message>
    <message>
        <source>Allowed range</source>
        <translation>Intervalo permitido</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message numerus="yes">
        <source>1 to %n items</source>
        <translation>
            <numerusform>1 a %n item</numerusform>
            <numerusform>1 a %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>No item limit</source>
        <translation>Sem limite de itens</translation>
    </message>
    <message>
        <source>Zelko keeps every item. Large histories use more disk space.</source>
        <translation>O Zelko mantém todos os itens. Históricos grandes usam mais espaço em disco.</translation>
    </message>
    <message>
        <source>When the history reaches this limit, Zelko removes the oldest items first.</source>
        <translation>Quando o histórico atinge este limite, o Zelko remove primeiro os itens mais antigos.</translation>
    </message>
    <message>
        <source>Retention time</source>
        <translation>Tempo de retenção</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Keep items forever</source>
        <translation>Manter itens para sempre</translation>
    </message>
    <message>
        <source>Items are never removed because of their age.</source>
        <translation>Os itens nunca são removidos por causa da idade.</translation>
    </message>
    <message>
        <source>Maximum retention is 15 days total.</source>
        <translation>A retenção máxima é de 15 dias no total.</translation>
    </message>
    <message>
        <source>Also remove from Zelko Cloud</source>
        <translation>Remover também do Zelko Cloud</translation>
    </message>
    <message>
        <source>Only with Full Sync. Your other devices lose those items too, even if they keep a longer history.</source>
        <translation>Só com a Sincronização completa. Seus outros dispositivos também perdem esses itens, mesmo que mantenham um histórico maior.</translation>
    </message>
</context>
</TS>
