<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Welcome to Zelko</source>
        <translation>Bem-vindo ao Zelko</translation>
    </message>
    <message>
        <source>WELCOME TO ZELKO</source>
        <translation>BEM-VINDO AO ZELKO</translation>
    </message>
    <message>
        <source>Your clipboard. Ready when you are.</source>
        <translation>Sua área de transferência. Pronta quando você estiver.</translation>
    </message>
    <message>
        <source>Save what you copy, find it instantly, and keep moving without losing focus.</source>
        <translation>Guarde o que você copia, encontre na hora e siga em frente sem perder o foco.</translation>
    </message>
    <message>
        <source>OPEN ZELKO</source>
        <translation>ABRIR O ZELKO</translation>
    </message>
    <message>
        <source>Zelko keeps recent items private and organized on this computer.</source>
        <translation>O Zelko mantém os itens recentes privados e organizados neste computador.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <source>Press %1 to search and paste in seconds.</source>
        <translation>Pressione %1 para buscar e colar em segundos.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Zelko Cloud syncs text across your computer, iPhone, and iPad.</source>
        <translation>O Zelko Cloud sincroniza textos entre seu computador, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Local first. Cloud when you want it.</source>
        <translation>Local primeiro. Nuvem quando você quiser.</translation>
    </message>
    <message>
        <source>Your history works on this computer without an account.</source>
        <translation>Seu histórico funciona neste computador sem uma conta.</translation>
    </message>
    <message>
        <source>Smart Paste and Field Sense are ready when you need them.</source>
        <translation>O Smart Paste e o Field Sense estão prontos quando você precisar.</translation>
    </message>
    <message>
        <source>Start using Zelko</source>
        <translation>Começar a usar o Zelko</translation>
    </message>
    <message>
        <source>Paste Stack</source>
        <translation>Pilha de Colagem</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Hide Paste Order</source>
        <translation>Ocultar ordem de colagem</translation>
    </message>
    <message>
        <source>Show Paste Order</source>
        <translation>Mostrar ordem de colagem</translation>
    </message>
    <message>
        <source>Cancel Paste Stack</source>
        <translation>Cancelar Pilha de Colagem</translation>
    </message>
    <message>
        <source>Show Clipboard History</source>
        <translation>Mostrar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Empty text</source>
        <translation>Texto vazio</translation>
    </message>
    <message>
        <source>Accessibility Access Required</source>
        <translation>Acesso de acessibilidade necessário</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps in an X11 session; Field Sense also needs the desktop's accessibility bus.</source>
        <translation>O Zelko cola em outros apps numa sessão X11; o Field Sense também precisa do barramento de acessibilidade da área de trabalho.</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Refresh Accessibility permission</source>
        <translation>Verificar de novo a permissão de acessibilidade</translation>
    </message>
    <message>
        <source>Zelko pastes into other apps and watches the shortcut keys in an X11 session. In a Wayland session, log in to an X11 session ("GNOME on Xorg", "Plasma (X11)") to use them.</source>
        <translation>O Zelko cola em outros apps e observa as teclas de atalho numa sessão X11. Numa sessão Wayland, entre numa sessão X11 ("GNOME on Xorg", "Plasma (X11)") para usá-los.</translation>
    </message>
    <message>
        <source>Field Sense also reads the desktop's accessibility bus. To turn it on, run:</source>
        <translation>O Field Sense também lê o barramento de acessibilidade da área de trabalho. Para ativá-lo, execute:</translation>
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
        <translation>Abrir ajustes do Cloud</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Use the same Zelko Account on every device.</source>
        <translation>Use a mesma Conta Zelko em todos os dispositivos.</translation>
    </message>
    <message>
        <source>Enable Cloud</source>
        <translation>Ativar o Cloud</translation>
    </message>
    <message>
        <source>Turn on Cloud sync across your devices.</source>
        <translation>Ative a sincronização do Cloud entre seus dispositivos.</translation>
    </message>
    <message>
        <source>Keep moving</source>
        <translation>Siga em frente</translation>
    </message>
    <message>
        <source>Add text on iPhone or copy on your computer. Zelko brings it to your other devices.</source>
        <translation>Adicione texto no iPhone ou copie no seu computador. O Zelko leva para seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
</context>
</TS>
