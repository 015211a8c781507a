<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>See what&apos;s new in this version.</source>
        <translation>Veja as novidades desta versão.</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Novos recursos</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Melhorias</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Correções de bugs</translation>
    </message>
    <message>
        <source>Other Changes</source>
        <translation>Outras alterações</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Remind Later...</source>
        <translation>Lembrar mais tarde...</translation>
    </message>
    <message>
        <source>Restart Zelko...</source>
        <translation>Reiniciar o Zelko...</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparando o download...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Baixando %1%</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Baixando a atualização...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Extraindo arquivos...</translation>
    </message>
    <message>
        <source>Extracting %1%</source>
        <translation>Extraindo %1%</translation>
    </message>
    <message>
        <source>Applying update...</source>
        <translation>Aplicando a atualização...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t complete the update. Please try again later.</source>
        <translation>O Zelko não conseguiu concluir a atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This update is ready to install.</source>
        <translation>Esta atualização está pronta para ser instalada.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Baixando a atualização</translation>
    </message>
    <message>
        <source>Preparing Update</source>
        <translation>Preparando a atualização</translation>
    </message>
    <message>
        <source>Installing Update</source>
        <translation>Instalando a atualização</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Atualização pronta</translation>
    </message>
    <message>
        <source>Update Error</source>
        <translation>Erro na atualização</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t find the configured appcast URL.</source>
        <translation>O Zelko não encontrou o endereço configurado do feed de atualizações.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t download the latest appcast.</source>
        <translation>O Zelko não conseguiu baixar o feed de atualizações mais recente.</translation>
    </message>
    <message>
        <source>Zelko couldn&apos;t read the latest appcast.</source>
        <translation>O Zelko não conseguiu ler o feed de atualizações mais recente.</translation>
    </message>
    <message>
        <source>The appcast doesn&apos;t contain a release to preview.</source>
        <translation>O feed de atualizações não contém uma versão para mostrar.</translation>
    </message>
    <message>
        <source>Check for updates to see if a new version is available.</source>
        <translation>Procure atualizações para saber se há uma nova versão disponível.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Procurando atualizações...</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Há uma nova versão disponível.</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Você está com a versão mais recente.</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando a atualização...</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be downloaded.</source>
        <translation>Não foi possível baixar a atualização.</translation>
    </message>
    <message>
        <source>The update couldn&apos;t be completed.</source>
        <translation>Não foi possível concluir a atualização.</translation>
    </message>
    <message>
        <source>Your clipboard, across your devices.</source>
        <translation>Sua área de transferência, em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Keep text, links, code, and numbers in sync between your computer, iPhone, and iPad.</source>
        <translation>Mantenha textos, links, códigos e números sincronizados entre seu computador, iPhone e iPad.</translation>
    </message>
    <message>
        <source>Sign in with the same Zelko Account</source>
        <translation>Entre com a mesma Conta Zelko</translation>
    </message>
    <message>
        <source>Enable encrypted sync on each device</source>
        <translation>Ative a sincronização criptografada em cada dispositivo</translation>
    </message>
    <message>
        <source>Add or copy text and continue anywhere</source>
        <translation>Adicione ou copie texto e continue em qualquer lugar</translation>
    </message>
    <message>
        <source>Set Up Zelko Cloud</source>
        <translation>Configurar o Zelko Cloud</translation>
    </message>
    <message>
        <source>CHECKING</source>
        <translation>VERIFICANDO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAÇÃO</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>MAIS RECENTE</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>DIRETO</translation>
    </message>
    <message>
        <source>PACKAGE</source>
        <translation>PACOTE</translation>
    </message>
    <message>
        <source>This copy of Zelko is installed by your system. Updates come from your system&apos;s package manager.</source>
        <translation>Esta cópia do Zelko foi instalada pelo sistema. As atualizações vêm do gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>We couldn&apos;t open the changelog. Please try again.</source>
        <translation>Não foi possível abrir o registro de alterações. Tente novamente.</translation>
    </message>
    <message>
        <source>No email app is available. We copied the support address for you.</source>
        <translation>Nenhum app de e-mail disponível. Copiamos o endereço de suporte para você.</translation>
    </message>
    <message>
        <source>Email copied.</source>
        <translation>E-mail copiado.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>Hide update details</source>
        <translation>Ocultar detalhes da atualização</translation>
    </message>
    <message>
        <source>Open Full Changelog</source>
        <translation>Abrir registro completo</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Send feedback, report issues, or ask for help.</source>
        <translation>Envie comentários, relate problemas ou peça ajuda.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>Copiar e-mail</translation>
    </message>
    <message>
        <source>VERSION %1</source>
        <translation>VERSÃO %1</translation>
    </message>
    <message>
        <source>Your clipboard, thoughtfully organized.</source>
        <translation>Sua área de transferência, bem organizada.</translation>
    </message>
    <message>
        <source>NEW IN ZELKO 3.0</source>
        <translation>NOVO NO ZELKO 3.0</translation>
    </message>
    <message>
        <source>iPhone &amp; iPad</source>
        <translation>iPhone e iPad</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Talvez mais tarde</translation>
    </message>
    <message>
        <source>Synced through your private Zelko Cloud database.</source>
        <translation>Sincronizado pelo seu banco de dados privado do Zelko Cloud.</translation>
    </message>
    <message>
        <source>This copy of Zelko can&apos;t update itself. Install it into a folder of its own to get updates.</source>
        <translation>Esta cópia do Zelko não se atualiza sozinha. Instale-a em uma pasta própria para receber atualizações.</translation>
    </message>
</context>
</TS>
