<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Zelko</name>
    <message>
        <source>Zelko Cloud couldn&apos;t open the cloud database with this computer&apos;s settings. Set up the connection as the Cloud settings show, then turn Cloud on again.</source>
        <translation>O Zelko Cloud não conseguiu abrir o banco de dados na nuvem com as configurações deste computador. Configure a conexão como mostram os ajustes do Cloud e ative o Cloud de novo.</translation>
    </message>
    <message>
        <source>Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.</source>
        <translation>Configure o banco de dados na nuvem em ~/.pg_service.conf e ~/.pgpass para usar o Zelko Cloud.</translation>
    </message>
    <message>
        <source>Zelko Cloud can&apos;t connect right now. We&apos;ll retry automatically.</source>
        <translation>O Zelko Cloud não consegue se conectar agora. Vamos tentar de novo automaticamente.</translation>
    </message>
    <message>
        <source>Zelko Cloud is busy. We&apos;ll try the sync again in a moment.</source>
        <translation>O Zelko Cloud está ocupado. Vamos tentar sincronizar de novo em instantes.</translation>
    </message>
    <message>
        <source>Enter your Recovery Key to continue syncing this computer.</source>
        <translation>Digite sua Chave de Recuperação para continuar sincronizando este computador.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Enter Key</source>
        <translation>Digitar chave</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>Additions Only</source>
        <translation>Só adições</translation>
    </message>
    <message>
        <source>Share new items only</source>
        <translation>Compartilhar só itens novos</translation>
    </message>
    <message>
        <source>New clipboard items are shared. Deleting an item affects only this device.</source>
        <translation>Novos itens da área de transferência são compartilhados. Apagar um item afeta só este dispositivo.</translation>
    </message>
    <message>
        <source>Full Sync</source>
        <translation>Sincronização completa</translation>
    </message>
    <message>
        <source>Share items and deletions</source>
        <translation>Compartilhar itens e exclusões</translation>
    </message>
    <message>
        <source>New clipboard items and deletions are shared with every participating device.</source>
        <translation>Novos itens da área de transferência e exclusões são compartilhados com todos os dispositivos participantes.</translation>
    </message>
    <message>
        <source>Receive Only</source>
        <translation>Só receber</translation>
    </message>
    <message>
        <source>Receive only, never send</source>
        <translation>Só receber, nunca enviar</translation>
    </message>
    <message>
        <source>This device receives items from your other devices but never sends its own copies or deletions.</source>
        <translation>Este dispositivo recebe itens dos seus outros dispositivos, mas nunca envia as próprias cópias ou exclusões.</translation>
    </message>
    <message>
        <source>Zelko Cloud sync is on for this computer.</source>
        <translation>A sincronização do Zelko Cloud está ativada neste computador.</translation>
    </message>
    <message>
        <source>Sync your clipboard history through your private cloud database.</source>
        <translation>Sincronize seu histórico da área de transferência pelo seu banco de dados privado na nuvem.</translation>
    </message>
    <message>
        <source>The Recovery Key was removed. Enter it again to resume Cloud sync on this computer.</source>
        <translation>A Chave de Recuperação foi removida. Digite-a de novo para retomar a sincronização do Cloud neste computador.</translation>
    </message>
    <message>
        <source>Save your Recovery Key</source>
        <translation>Guarde sua Chave de Recuperação</translation>
    </message>
    <message>
        <source>Your Recovery Key</source>
        <translation>Sua Chave de Recuperação</translation>
    </message>
    <message>
        <source>Encryption epoch %1</source>
        <translation>Época de criptografia %1</translation>
    </message>
    <message>
        <source>Save this key somewhere safe before continuing. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>Guarde esta chave em um lugar seguro antes de continuar. Você precisa dela para conectar outro computador, e o Zelko não consegue recuperá-la.</translation>
    </message>
    <message>
        <source>Zelko stores this key only in this computer&apos;s protected keyring. You need it to connect another computer, and Zelko cannot recover it.</source>
        <translation>O Zelko guarda esta chave só no chaveiro protegido deste computador. Você precisa dela para conectar outro computador, e o Zelko não consegue recuperá-la.</translation>
    </message>
    <message>
        <source>The Recovery Key file could not be saved.</source>
        <translation>Não foi possível salvar o arquivo da Chave de Recuperação.</translation>
    </message>
    <message>
        <source>Recovery Key saved as a TXT file.</source>
        <translation>Chave de Recuperação salva como arquivo TXT.</translation>
    </message>
    <message>
        <source>Confirm your Zelko Account</source>
        <translation>Confirme sua Conta Zelko</translation>
    </message>
    <message>
        <source>Revoke and create a new Recovery Key?</source>
        <translation>Revogar e criar uma nova Chave de Recuperação?</translation>
    </message>
    <message>
        <source>Required before replacing your Recovery Key</source>
        <translation>Necessário antes de substituir sua Chave de Recuperação</translation>
    </message>
    <message>
        <source>This replaces the current Zelko Cloud encryption</source>
        <translation>Isto substitui a criptografia atual do Zelko Cloud</translation>
    </message>
    <message>
        <source>Revoke &amp; Create New Key</source>
        <translation>Revogar e criar nova chave</translation>
    </message>
    <message>
        <source>Waiting for Verification…</source>
        <translation>Aguardando verificação…</translation>
    </message>
    <message>
        <source>Creating New Key…</source>
        <translation>Criando nova chave…</translation>
    </message>
    <message>
        <source>Sync this computer</source>
        <translation>Sincronizar este computador</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendentes</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronização</translation>
    </message>
    <message>
        <source>Connecting to Zelko Cloud…</source>
        <translation>Conectando ao Zelko Cloud…</translation>
    </message>
    <message>
        <source>Checking the cloud database and this computer&apos;s membership.</source>
        <translation>Verificando o banco de dados na nuvem e a participação deste computador.</translation>
    </message>
    <message>
        <source>Sync behavior</source>
        <translation>Comportamento da sincronização</translation>
    </message>
    <message>
        <source>Choose how changes are shared with your other devices.</source>
        <translation>Escolha como as alterações são compartilhadas com seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Remove the Recovery Key from this computer?</source>
        <translation>Remover a Chave de Recuperação deste computador?</translation>
    </message>
    <message>
        <source>Your encrypted sync key stays on this computer, so Zelko Cloud keeps working. You will need the Recovery Key from another safe location to connect a new device.</source>
        <translation>Sua chave de sincronização criptografada fica neste computador, então o Zelko Cloud continua funcionando. Você vai precisar da Chave de Recuperação guardada em outro lugar seguro para conectar um novo dispositivo.</translation>
    </message>
    <message>
        <source>Remove from This Computer</source>
        <translation>Remover deste computador</translation>
    </message>
    <message>
        <source>Connect this computer to the cloud database</source>
        <translation>Conecte este computador ao banco de dados na nuvem</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. Zelko couldn&apos;t open it with this computer&apos;s settings: the service or its password is missing, or the server refused them.</source>
        <translation>O Zelko Cloud guarda seus registros em um banco de dados PostgreSQL compartilhado por todos os seus computadores. O Zelko não conseguiu abri-lo com as configurações deste computador: falta o serviço ou a senha, ou o servidor os recusou.</translation>
    </message>
    <message>
        <source>1. Add the service to ~/.pg_service.conf:</source>
        <translation>1. Adicione o serviço a ~/.pg_service.conf:</translation>
    </message>
    <message>
        <source>2. Put the database password in ~/.pgpass, readable only by you (chmod 600 ~/.pgpass):</source>
        <translation>2. Coloque a senha do banco de dados em ~/.pgpass, legível só por você (chmod 600 ~/.pgpass):</translation>
    </message>
    <message>
        <source>Every computer of the account needs the same password. Then choose Check Again.</source>
        <translation>Todos os computadores da conta precisam da mesma senha. Depois escolha Verificar de novo.</translation>
    </message>
    <message>
        <source>File size limits</source>
        <translation>Limites de tamanho de arquivo</translation>
    </message>
    <message>
        <source>Choose which files go to Cloud and which download on their own.</source>
        <translation>Escolha quais arquivos vão para o Cloud e quais são baixados sozinhos.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Zelko for iPhone &amp; iPad</source>
        <translation>Zelko para iPhone e iPad</translation>
    </message>
    <message>
        <source>Scan to access text copied on your computer from your iPhone or iPad.</source>
        <translation>Escaneie para acessar no iPhone ou iPad o texto copiado no seu computador.</translation>
    </message>
    <message>
        <source>View App</source>
        <translation>Ver app</translation>
    </message>
    <message>
        <source>QR code to download Zelko for iPhone and iPad</source>
        <translation>Código QR para baixar o Zelko para iPhone e iPad</translation>
    </message>
    <message>
        <source>Notify when another device adds an item</source>
        <translation>Notificar quando outro dispositivo adicionar um item</translation>
    </message>
    <message>
        <source>Show item content</source>
        <translation>Mostrar o conteúdo do item</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message>
        <source>Save as TXT</source>
        <translation>Salvar como TXT</translation>
    </message>
    <message>
        <source>I saved my Recovery Key somewhere safe.</source>
        <translation>Guardei minha Chave de Recuperação em um lugar seguro.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Enter your Recovery Key</source>
        <translation>Digite sua Chave de Recuperação</translation>
    </message>
    <message>
        <source>The key is processed only on this computer and is never sent to Zelko.</source>
        <translation>A chave é processada só neste computador e nunca é enviada ao Zelko.</translation>
    </message>
    <message>
        <source>Recovery Key</source>
        <translation>Chave de Recuperação</translation>
    </message>
    <message>
        <source>Show Recovery Key</source>
        <translation>Mostrar a Chave de Recuperação</translation>
    </message>
    <message>
        <source>Verifying Key…</source>
        <translation>Verificando a chave…</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>All encrypted clipboard items are permanently deleted from Zelko Cloud.</source>
        <translation>Todos os itens criptografados da área de transferência são apagados de vez do Zelko Cloud.</translation>
    </message>
    <message>
        <source>Your local clipboard history stays on this computer and is not uploaded again.</source>
        <translation>Seu histórico local da área de transferência fica neste computador e não é enviado de novo.</translation>
    </message>
    <message>
        <source>Other devices must enter the new Recovery Key before they can sync again.</source>
        <translation>Os outros dispositivos precisam digitar a nova Chave de Recuperação antes de sincronizar de novo.</translation>
    </message>
    <message>
        <source>Type RESET to confirm.</source>
        <translation>Digite RESET para confirmar.</translation>
    </message>
    <message>
        <source>Apple verification required</source>
        <translation>Verificação da Apple necessária</translation>
    </message>
    <message>
        <source>Revoking the old key and creating the new one…</source>
        <translation>Revogando a chave antiga e criando a nova…</translation>
    </message>
    <message>
        <source>Your account session needs a quick verification. Finish signing in with Apple, then return to Zelko. Your Recovery Key has not been changed yet.</source>
        <translation>A sessão da sua conta precisa de uma verificação rápida. Termine de entrar com a Apple e volte ao Zelko. Sua Chave de Recuperação ainda não foi alterada.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. This computer has no &quot;zelko-cloud&quot; service in ~/.pg_service.conf yet.</source>
        <translation>O Zelko Cloud guarda seus registros em um banco de dados PostgreSQL que todos os seus computadores compartilham. Este computador ainda não tem o serviço &quot;zelko-cloud&quot; em ~/.pg_service.conf.</translation>
    </message>
    <message>
        <source>Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. The database turned this computer away: ~/.pgpass has no password for it, or the server refused the user or the password.</source>
        <translation>O Zelko Cloud guarda seus registros em um banco de dados PostgreSQL que todos os seus computadores compartilham. O banco de dados recusou este computador: o ~/.pgpass não tem senha para ele, ou o servidor recusou o usuário ou a senha.</translation>
    </message>
</context>
</TS>
