<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AcquisitionControl</name>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Adjusting Gain Channel</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Não há nenhuma janela criada</source>
        <translation>There is no window created</translation>
    </message>
    <message>
        <source>Defina os parametros de comunicação de Internet</source>
        <translation>Define the Internet communication parameters</translation>
    </message>
    <message>
        <source>Defina os parametros de comunicação de Intranet</source>
        <translation>Define the Intranet communication parameters</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Define a Data Folder</translation>
    </message>
    <message>
        <source>Parado</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Configuração Repetida!</source>
        <translation>Repeated Configuration!</translation>
    </message>
    <message>
        <source>para o canal</source>
        <translation>for the channel</translation>
    </message>
    <message>
        <source>Defina Sensibilidade</source>
        <translation>Define Sensitivity</translation>
    </message>
    <message>
        <source>Defina um Nome</source>
        <translation>Define a Name</translation>
    </message>
    <message>
        <source>Defina uma Unidade</source>
        <translation>Define a Unit</translation>
    </message>
    <message>
        <source>O Sensor</source>
        <translation>The Sensor</translation>
    </message>
    <message>
        <source>não é um acelerômetro</source>
        <translation>is not an accelerometer</translation>
    </message>
    <message>
        <source>O coletor não respondeu. A leitura foi interrompida.</source>
        <translation>The collector did not answer. The reading was interrupted.</translation>
    </message>
    <message>
        <source>A leitura do canal %1 falhou %2 vezes e foi interrompida.</source>
        <translation>The reading of channel %1 failed %2 times and was interrupted.</translation>
    </message>
    <message>
        <source>O bloco de dados do canal %1 chegou incompleto ou danificado.</source>
        <translation>The data block of channel %1 arrived incomplete or damaged.</translation>
    </message>
    <message>
        <source>Não Lido</source>
        <translation>Não Lido</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>OVER</translation>
    </message>
    <message>
        <source>UNDER</source>
        <translation>UNDER</translation>
    </message>
    <message>
        <source>CABO EM CURTO</source>
        <translation>CABO EM CURTO</translation>
    </message>
    <message>
        <source>CABO EM ABERTO</source>
        <translation>CABO EM ABERTO</translation>
    </message>
    <message>
        <source>As abas %1 e %2 têm o mesmo modo, a mesma frequência máxima e o mesmo número de linhas: mude um deles em &quot;Config.&quot; da aba %2.</source>
        <translation>Tabs %1 and %2 have the same mode, maximum frequency and number of lines: change one of them in &quot;Config.&quot; of tab %2.</translation>
    </message>
</context>
<context>
    <name>AlarmState</name>
    <message>
        <source>Nenhuma configuração aberta</source>
        <translation>No configuration open</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Caminho inválido para o arquivo de alarmes: %1</source>
        <translation>Invalid path for the alarm file: %1</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>erro de leitura ou escrita no disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o disco não aceitou os dados</source>
        <translation>the disk did not accept the data</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a gravação na pasta %1: %2</source>
        <translation>Could not confirm the writes in the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>AutoBands</name>
    <message>
        <source>F.Inf. - F.Sup.</source>
        <translation>L.F. - H.F.</translation>
    </message>
    <message>
        <source>Val.</source>
        <translation>Val.</translation>
    </message>
    <message>
        <source>Ala 1</source>
        <translation>Al. 1</translation>
    </message>
    <message>
        <source>Ala 2</source>
        <translation>Al. 2</translation>
    </message>
</context>
<context>
    <name>BackupRunner</name>
    <message>
        <source>Backup da pasta de dados...</source>
        <translation>Backing up the data folder...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Wait for the running operation to end.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar o backup da sua pasta de dados?</source>
        <translation>Are you sure you want to back up your data folder?</translation>
    </message>
    <message>
        <source>Tenha em mente que os arquivos de medição serão movidos e os arquivos de histórico serão copiados para a pasta de destino</source>
        <translation>Keep in mind that the measurement files will be moved and the history files copied to the target folder</translation>
    </message>
    <message>
        <source>Pasta de destino do backup</source>
        <translation>Backup target folder</translation>
    </message>
</context>
<context>
    <name>BalanceCheck</name>
    <message>
        <source>Informe </source>
        <translation>Enter </translation>
    </message>
    <message>
        <source>Informe a Qualidade de</source>
        <translation>Enter the balancing</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>quality grade</translation>
    </message>
    <message>
        <source>o Peso do Rotor</source>
        <translation>the rotor mass</translation>
    </message>
    <message>
        <source>a Rotação de Trabalho do Rotor</source>
        <translation>the rotor&apos;s service speed</translation>
    </message>
    <message>
        <source>a Qualidade de Balanceamento em Gramas</source>
        <translation>the balancing quality in grams</translation>
    </message>
    <message>
        <source>a Amplitude</source>
        <translation>the amplitude</translation>
    </message>
    <message>
        <source>a Fase</source>
        <translation>the phase</translation>
    </message>
    <message>
        <source>sem massa de prova</source>
        <translation>without trial mass</translation>
    </message>
    <message>
        <source>com massa de prova</source>
        <translation>with trial mass</translation>
    </message>
    <message>
        <source>a massa de Prova</source>
        <translation>the trial mass</translation>
    </message>
    <message>
        <source>o ângulo da massa de Prova</source>
        <translation>the trial mass angle</translation>
    </message>
    <message>
        <source>quantas divisões tem o Plano</source>
        <translation>how many divisions the plane has</translation>
    </message>
    <message>
        <source>o Raio da massa de Prova</source>
        <translation>the trial mass radius</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source> (-360º -&gt; 360º)</source>
        <translation> (-360º -&gt; 360º)</translation>
    </message>
    <message>
        <source>Pouca Reação da Máquina</source>
        <translation>Little reaction of the machine</translation>
    </message>
</context>
<context>
    <name>BalanceComputation</name>
    <message>
        <source>As massas de prova não tiveram efeitos independentes nos dois planos.
Repita a medição com as massas de prova.</source>
        <translation>The trial masses had no independent effect on the two planes.
Repeat the measurement with the trial masses.</translation>
    </message>
</context>
<context>
    <name>BalanceFiles</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
</context>
<context>
    <name>BalanceReading</name>
    <message>
        <source>Pontos insuficientes</source>
        <translation>Not enough points</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Pontos por ciclo</source>
        <translation>Points per cycle</translation>
    </message>
    <message>
        <source>Defina Sensibilidade para o canal</source>
        <translation>Set the sensitivity of channel</translation>
    </message>
    <message>
        <source>Rotação</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Rotação abaixo da Referência</source>
        <translation>Speed below the reference</translation>
    </message>
    <message>
        <source>Rotação acima da Referência</source>
        <translation>Speed above the reference</translation>
    </message>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Adjusting gain, channel</translation>
    </message>
    <message>
        <source>O coletor não enviou o bloco de dados. Leitura interrompida.</source>
        <translation>The collector did not send the data block. Reading stopped.</translation>
    </message>
    <message>
        <source>Media </source>
        <translation>Average </translation>
    </message>
    <message>
        <source>Faça primeiro a leitura sem massa de prova: ela define a rotação de referência.</source>
        <translation>First take the reading without trial mass: it sets the reference speed.</translation>
    </message>
    <message>
        <source>O coletor não respondeu. Leitura interrompida.</source>
        <translation>The collector did not answer. Reading stopped.</translation>
    </message>
</context>
<context>
    <name>Bands</name>
    <message>
        <source>Ajuste os Níveis de Alarmes da Banda</source>
        <translation>Adjust the Band&apos;s Alarm Levels</translation>
    </message>
    <message>
        <source>Ajuste as Freqüências da Banda</source>
        <translation>Adjust the Band&apos;s Frequencies</translation>
    </message>
    <message>
        <source>Defina um nome para esta Banda</source>
        <translation>Define a name for this Band</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarm 1</translation>
    </message>
</context>
<context>
    <name>BearingSearchPanel</name>
    <message>
        <source>Escolha o Fabricante</source>
        <translation>Choose the manufacturer</translation>
    </message>
    <message>
        <source>Digite Parte do nome do Rolamentos</source>
        <translation>Type part of the bearing name</translation>
    </message>
    <message>
        <source>Frequencia da Gaiola</source>
        <translation>Cage frequency</translation>
    </message>
    <message>
        <source>Frequencia dos Elementos</source>
        <translation>Rolling element frequency</translation>
    </message>
    <message>
        <source>Frequencia da Pista Externa</source>
        <translation>Outer race frequency</translation>
    </message>
    <message>
        <source>Frequencia da Pista Interna</source>
        <translation>Inner race frequency</translation>
    </message>
    <message>
        <source>Busca por</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>Rol Encontrados</source>
        <translation>Bearings found</translation>
    </message>
    <message>
        <source>Arquivo de Rolamentos não encontrado!</source>
        <translation>Bearing file not found!</translation>
    </message>
    <message>
        <source>Buscando</source>
        <translation>Searching</translation>
    </message>
</context>
<context>
    <name>BeltDrive</name>
    <message>
        <source>Perímetro da Correia</source>
        <translation>Belt Length</translation>
    </message>
    <message>
        <source>Correia</source>
        <translation>Belt</translation>
    </message>
    <message>
        <source>Tensão a </source>
        <translation>Tension at </translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>Resolução</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Quadros por segundo</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Exposição</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Tempo de exposição (s)</source>
        <translation>Exposure time (s)</translation>
    </message>
    <message>
        <source>Compensação de exposição</source>
        <translation>Exposure compensation</translation>
    </message>
    <message>
        <source>Sensibilidade ISO</source>
        <translation>ISO sensitivity</translation>
    </message>
    <message>
        <source>Balanço de branco</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Temperatura de cor (K)</source>
        <translation>Colour temperature (K)</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Noite</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Esportes</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Luz do sol</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Nublado</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Sombra</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Tungstênio</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Pôr do sol</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Automático (perto)</source>
        <translation>Automatic (near)</translation>
    </message>
    <message>
        <source>Automático (longe)</source>
        <translation>Automatic (far)</translation>
    </message>
    <message>
        <source>Hiperfocal</source>
        <translation>Hyperfocal</translation>
    </message>
    <message>
        <source>Infinito</source>
        <translation>Infinity</translation>
    </message>
</context>
<context>
    <name>CameraOptionsDialog</name>
    <message>
        <source>Opções de Vídeo</source>
        <translation>Video Options</translation>
    </message>
    <message>
        <source>Opções de Imagem</source>
        <translation>Image Options</translation>
    </message>
    <message>
        <source>Esta câmera não oferece este ajuste.</source>
        <translation>This camera does not offer this setting.</translation>
    </message>
</context>
<context>
    <name>CanalAudio</name>
    <message>
        <source>Gravações</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>Gravador de Som</source>
        <translation>Sound Recorder</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Define a Data Folder</translation>
    </message>
    <message>
        <source>Erro ao gravar audio</source>
        <translation>Error recording audio</translation>
    </message>
    <message>
        <source>Verifique o caminho do arquivo.</source>
        <translation>Check the file path.</translation>
    </message>
    <message>
        <source>Nenhum microfone encontrado.</source>
        <translation>No microphone found.</translation>
    </message>
    <message>
        <source>O microfone &quot;%1&quot; não grava em 44,1 kHz, 16 bits, mono.</source>
        <translation>The microphone &quot;%1&quot; does not record at 44.1 kHz, 16 bits, mono.</translation>
    </message>
    <message>
        <source>O microfone &quot;%1&quot; não pôde ser aberto.</source>
        <translation>The microphone &quot;%1&quot; could not be opened.</translation>
    </message>
</context>
<context>
    <name>CascadePaintBox</name>
    <message>
        <source>X-axis</source>
        <translation>X-axis</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-axis</translation>
    </message>
    <message>
        <source>Z-axis</source>
        <translation>Z-axis</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>CABO EM CURTO</source>
        <translation>CABO EM CURTO</translation>
    </message>
    <message>
        <source>CABO EM ABERTO</source>
        <translation>CABO EM ABERTO</translation>
    </message>
</context>
<context>
    <name>CollectorExchange</name>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>ponto sem pastas</source>
        <translation>point without folders</translation>
    </message>
    <message>
        <source>ponto com pastas incompletas</source>
        <translation>point with incomplete folders</translation>
    </message>
    <message>
        <source>caminho inválido no ponto: &quot;%1&quot;</source>
        <translation>invalid path in the point: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nome de canal inválido no ponto: &quot;%1&quot;</source>
        <translation>invalid channel name in the point: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>A rota do coletor não tem nome válido: %1</source>
        <translation>The collector route has no valid name: %1</translation>
    </message>
    <message>
        <source>histórico ilegível, leituras não importadas: %1</source>
        <translation>unreadable history, readings not imported: %1</translation>
    </message>
    <message>
        <source>%1: %2 leituras ilegíveis</source>
        <translation>%1: %2 unreadable readings</translation>
    </message>
    <message>
        <source>o nome de canal &quot;%1&quot; do coletor corresponde a mais de um canal: %2</source>
        <translation>the collector&apos;s channel name &quot;%1&quot; matches more than one channel: %2</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; do coletor não corresponde a uma pasta da base</source>
        <translation>the collector&apos;s folder &quot;%1&quot; matches no folder of the base folder</translation>
    </message>
    <message>
        <source>o nome de canal &quot;%1&quot; não corresponde a nenhum canal da configuração</source>
        <translation>the channel name &quot;%1&quot; matches no channel of the configuration</translation>
    </message>
    <message>
        <source>%1 de %2 leituras não foram gravadas por completo</source>
        <translation>%1 of %2 readings were not written completely</translation>
    </message>
    <message>
        <source>%1: a pasta &quot;%2&quot; não existe na base (renomeada, movida ou apagada?); %3 leitura(s) não importada(s)</source>
        <translation>%1: the folder &quot;%2&quot; does not exist in the base folder (renamed, moved or deleted?); %3 reading(s) not imported</translation>
    </message>
    <message>
        <source>o histórico %1 mudou durante a importação</source>
        <translation>the history %1 changed during the import</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Check the base folder in Preferences</translation>
    </message>
    <message>
        <source>Os Arquivos de configurações devem estar localizados</source>
        <translation>The configuration files must be located</translation>
    </message>
    <message>
        <source>na mesma pasta onde os sinais serão salvos</source>
        <translation>in the same folder where the signals will be saved</translation>
    </message>
    <message>
        <source>Arquivos Configuração</source>
        <translation>Configuration Files</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <source>Esse arquivo não está no Diretório Base</source>
        <translation>This file is not in the Base Folder</translation>
    </message>
    <message>
        <source>Arquivo Corrompido</source>
        <translation>Corrupted File</translation>
    </message>
    <message>
        <source>Os dados dos canais %1 não puderam ser lidos; essas janelas voltaram ao padrão.</source>
        <translation>The data of channels %1 could not be read; those windows went back to the defaults.</translation>
    </message>
    <message>
        <source>Abre Configuração</source>
        <translation>Open Configuration</translation>
    </message>
    <message>
        <source>O histórico não indica a configuração: %1</source>
        <translation>The history does not name the configuration: %1</translation>
    </message>
    <message>
        <source>Já existe uma configuração nesse diretório</source>
        <translation>There is already a configuration in this folder</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Define a Name for the Channel</translation>
    </message>
    <message>
        <source>Nome já existe</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Duas janelas com o mesmo nome gravariam na mesma pasta de dados.</source>
        <translation>Two windows with the same name would write into the same data folder.</translation>
    </message>
    <message>
        <source>Nenhuma configuração aberta</source>
        <translation>No configuration open</translation>
    </message>
    <message>
        <source>Crie pelo menos uma janela de Leitura</source>
        <translation>Create at least one Reading window</translation>
    </message>
    <message>
        <source>O arquivo está protegido contra gravação: %1</source>
        <translation>The file is write-protected: %1</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Define a Data Folder</translation>
    </message>
    <message>
        <source>ou um Diretório Base</source>
        <translation>or a Base Folder</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Define a Communication Port</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>A configuração não foi salva:</source>
        <translation>The configuration was not saved:</translation>
    </message>
    <message>
        <source>Configuração Salva</source>
        <translation>Configuration Saved</translation>
    </message>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Nenhum arquivo de histórico (.HST9) na pasta do sinal</source>
        <translation>No history file (.HST9) in the signal&apos;s folder</translation>
    </message>
    <message>
        <source>Tipo de arquivo não suportado</source>
        <translation>File type not supported</translation>
    </message>
    <message>
        <source>Configuração não encontrada:</source>
        <translation>Configuration not found:</translation>
    </message>
    <message>
        <source>Verifique se a pasta foi Apagada, Renomeada ou Movida.</source>
        <translation>Check whether the folder was deleted, renamed or moved.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>O arquivo não contém uma configuração</source>
        <translation>The file does not contain a configuration</translation>
    </message>
    <message>
        <source>O arquivo não contém a lista de canais</source>
        <translation>The file does not contain the channel list</translation>
    </message>
</context>
<context>
    <name>ConfigTools</name>
    <message>
        <source>Configuração inválida: %1</source>
        <translation>Invalid configuration: %1</translation>
    </message>
    <message>
        <source>Já existe uma configuração com o nome %1.</source>
        <translation>A configuration named %1 already exists.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Número de amostras ou frequência máxima não suportados</source>
        <translation>Number of samples or maximum frequency not supported</translation>
    </message>
    <message>
        <source>Diretório Base não encontrado</source>
        <translation>Base Folder not found</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Nome de ponto inválido</source>
        <translation>Invalid point name</translation>
    </message>
    <message>
        <source>A linha de histórico não foi gravada: %1</source>
        <translation>The history row was not written: %1</translation>
    </message>
    <message>
        <source>O arquivo está protegido contra gravação: %1</source>
        <translation>The file is write-protected: %1</translation>
    </message>
    <message>
        <source>Caminho com caracteres de controle</source>
        <translation>Path with control characters</translation>
    </message>
    <message>
        <source>O caminho não começa com \Hierarquia\</source>
        <translation>The path does not begin with \Hierarquia\</translation>
    </message>
    <message>
        <source>Caminho com &quot;..&quot;</source>
        <translation>Path with &quot;..&quot;</translation>
    </message>
    <message>
        <source>Falta o nome do ponto</source>
        <translation>The point name is missing</translation>
    </message>
    <message>
        <source>O nome do ponto não termina com &quot;A&quot; ou &quot;E3&quot;</source>
        <translation>The point name does not end with &quot;A&quot; or &quot;E3&quot;</translation>
    </message>
    <message>
        <source>Nome de pasta inválido</source>
        <translation>Invalid folder name</translation>
    </message>
    <message>
        <source>Faltam campos</source>
        <translation>Fields are missing</translation>
    </message>
    <message>
        <source>Data inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>Unidade desconhecida</source>
        <translation>Unknown unit</translation>
    </message>
    <message>
        <source>Número de amostras inválido</source>
        <translation>Invalid number of samples</translation>
    </message>
    <message>
        <source>Duração inválida</source>
        <translation>Invalid duration</translation>
    </message>
    <message>
        <source>Rotação inválida</source>
        <translation>Invalid speed</translation>
    </message>
    <message>
        <source>Faltam amostras</source>
        <translation>Samples are missing</translation>
    </message>
    <message>
        <source>Amostra inválida</source>
        <translation>Invalid sample</translation>
    </message>
    <message>
        <source>Valores calculados fora do intervalo</source>
        <translation>Computed values out of range</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>a pasta %1 não pôde ser criada</source>
        <translation>the folder %1 could not be created</translation>
    </message>
    <message>
        <source>a cópia lida de volta difere do original</source>
        <translation>the copy read back differs from the original</translation>
    </message>
    <message>
        <source>copiado, mas o original não pôde ser apagado (%1)</source>
        <translation>copied, but the original could not be deleted (%1)</translation>
    </message>
    <message>
        <source>... e mais %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>A pasta de dados não existe: %1</source>
        <translation>The data folder does not exist: %1</translation>
    </message>
    <message>
        <source>Escolha uma pasta de destino para o backup.</source>
        <translation>Choose a target folder for the backup.</translation>
    </message>
    <message>
        <source>O destino do backup não é uma pasta: %1</source>
        <translation>The backup target is not a folder: %1</translation>
    </message>
    <message>
        <source>A pasta de destino do backup não pode ficar dentro da pasta de dados:
%1</source>
        <translation>The backup target folder cannot lie inside the data folder:
%1</translation>
    </message>
    <message>
        <source>A pasta de dados não pode ficar dentro da pasta de destino do backup:
%1</source>
        <translation>The data folder cannot lie inside the backup target folder:
%1</translation>
    </message>
    <message>
        <source>A pasta de destino do backup não pôde ser criada: %1</source>
        <translation>The backup target folder could not be created: %1</translation>
    </message>
    <message>
        <source>Backup interrompido: os arquivos ainda não transferidos ficaram na pasta de dados.</source>
        <translation>Backup interrupted: the files not yet transferred stayed in the data folder.</translation>
    </message>
    <message>
        <source>Backup concluído com falhas.</source>
        <translation>Backup finished with failures.</translation>
    </message>
    <message>
        <source>Backup concluído; alguns arquivos não foram movidos.</source>
        <translation>Backup finished; some files were not moved.</translation>
    </message>
    <message>
        <source>Transferência concluída</source>
        <translation>Transfer complete</translation>
    </message>
    <message>
        <source>Arquivos de medição movidos: %1</source>
        <translation>Measurement files moved: %1</translation>
    </message>
    <message>
        <source>Já estavam no destino (idênticos; removidos da pasta de dados): %1</source>
        <translation>Already at the target (identical; removed from the data folder): %1</translation>
    </message>
    <message>
        <source>Arquivos de histórico copiados: %1</source>
        <translation>History files copied: %1</translation>
    </message>
    <message>
        <source>Ignorados (no destino já existe um arquivo diferente com o mesmo nome; os dois foram mantidos): %1</source>
        <translation>Skipped (a different file of the same name exists at the target; both were kept): %1</translation>
    </message>
    <message>
        <source>Falhas: %1</source>
        <translation>Failures: %1</translation>
    </message>
    <message>
        <source>Ignorados:</source>
        <translation>Skipped:</translation>
    </message>
    <message>
        <source>Falhas:</source>
        <translation>Failures:</translation>
    </message>
</context>
<context>
    <name>DataTreePanel</name>
    <message>
        <source>Nova Pasta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Apagar Pasta</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Copia Pasta e Config.</source>
        <translation>Copy Folder and Config.</translation>
    </message>
    <message>
        <source>Renomeia Configuração</source>
        <translation>Rename Configuration</translation>
    </message>
    <message>
        <source>Copia Configuração</source>
        <translation>Copy Configuration</translation>
    </message>
    <message>
        <source>Lista de Configurações</source>
        <translation>Configuration List</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Export Inspection</translation>
    </message>
</context>
<context>
    <name>DocxPackage</name>
    <message>
        <source>O arquivo %1 não é um documento do processador de texto (.docx).</source>
        <translation>The file %1 is not a word-processor document (.docx).</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>Falha ao montar o documento: %1</source>
        <translation>Failed to build the document: %1</translation>
    </message>
</context>
<context>
    <name>ExternalCommand</name>
    <message>
        <source>Esse arquivo não está no Diretório Base</source>
        <translation>This file is not in the Base Folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma pasta, não uma configuração</source>
        <translation>&quot;%1&quot; is a folder, not a configuration</translation>
    </message>
</context>
<context>
    <name>ExtrapolationPanel</name>
    <message>
        <source>Extrapolação  </source>
        <translation>Extrapolation  </translation>
    </message>
    <message>
        <source>Posição do cursor</source>
        <translation>Cursor position</translation>
    </message>
    <message>
        <source>Nivel:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Grau da curva:</source>
        <translation>Curve degree:</translation>
    </message>
    <message>
        <source>Extrapolar</source>
        <translation>Extrapolate</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Fim:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alar. 1</source>
        <translation>Alarm 1</translation>
    </message>
    <message>
        <source>Alar. 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Defina um nível para extrapolação</source>
        <translation>Set a level for the extrapolation</translation>
    </message>
    <message>
        <source>Pontos insuficientes para extrapolação</source>
        <translation>Not enough points for the extrapolation</translation>
    </message>
</context>
<context>
    <name>FastCopy</name>
    <message>
        <source>Origem e destino são o mesmo arquivo: %1</source>
        <translation>Source and destination are the same file: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>Erro de leitura em %1: %2</source>
        <translation>Read error in %1: %2</translation>
    </message>
    <message>
        <source>Cópia cancelada.</source>
        <translation>Copy cancelled.</translation>
    </message>
</context>
<context>
    <name>FolderWalks</name>
    <message>
        <source>Não foi possível renomear %1</source>
        <translation>Could not rename %1</translation>
    </message>
    <message>
        <source>... e mais %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>%1 arquivo(s) ainda apontam para o nome antigo da pasta: não puderam ser gravados.</source>
        <translation>%1 file(s) still point to the old folder name: they could not be written.</translation>
    </message>
    <message>
        <source>%1 arquivo(s) não puderam ser lidos e ficaram como estavam.</source>
        <translation>%1 file(s) could not be read and were left as they were.</translation>
    </message>
</context>
<context>
    <name>Geral</name>
    <message>
        <source>não foi possível criar %1</source>
        <translation>could not create %1</translation>
    </message>
    <message>
        <source>não foi possível criar a pasta %1</source>
        <translation>could not create the folder %1</translation>
    </message>
    <message>
        <source>%1 é uma pasta</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Apagar definitivamente &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot; permanently?</translation>
    </message>
    <message>
        <source> Houve um erro na cópia das imagens: </source>
        <translation> There was an error copying the pictures: </translation>
    </message>
    <message>
        <source>caminho vazio</source>
        <translation>empty path</translation>
    </message>
    <message>
        <source>%1 não existe</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>a pasta de destino está dentro da origem</source>
        <translation>the destination folder is inside the source</translation>
    </message>
    <message>
        <source>NÃO VERIFICADO</source>
        <translation>NOT CHECKED</translation>
    </message>
    <message>
        <source>BOM</source>
        <translation>GOOD</translation>
    </message>
    <message>
        <source>ACEITAVEL</source>
        <translation>ACCEPTABLE</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>RUIM</source>
        <translation>BAD</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>%1 não é uma imagem válida.</source>
        <translation>%1 is not a valid picture.</translation>
    </message>
    <message>
        <source>Tamanho de imagem inválido: %1 x %2.</source>
        <translation>Invalid picture size: %1 x %2.</translation>
    </message>
    <message>
        <source>Não há imagem para gravar.</source>
        <translation>There is no picture to write.</translation>
    </message>
    <message>
        <source>Filtro sugerido: </source>
        <translation>Suggested filter: </translation>
    </message>
</context>
<context>
    <name>GlobalAlarmPanel</name>
    <message>
        <source>... e mais %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Vel.</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Enve.</source>
        <translation>Env.</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Pico Max.</source>
        <translation>Pico Max.</translation>
    </message>
    <message>
        <source>F. Crista</source>
        <translation>F. Crista</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarm 1</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Ajustar Filtro</source>
        <translation>Set Filter</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Não Alterar Valores Anteriores</source>
        <translation>Keep Previous Values</translation>
    </message>
    <message>
        <source>Todo Diretório</source>
        <translation>Whole Folder</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Arquivos Lidos</source>
        <translation>Files Read</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Selecione uma pasta na árvore.</source>
        <translation>Select a folder in the tree.</translation>
    </message>
    <message>
        <source>Definir esses alarmes para todos os arquivos da pasta </source>
        <translation>Set these alarms for every file of the folder </translation>
    </message>
    <message>
        <source>Marque na lista os arquivos de configuração a alterar.</source>
        <translation>Tick in the list the configuration files to change.</translation>
    </message>
    <message>
        <source>Definir esses alarmes para os arquivos marcados na lista (%1)?</source>
        <translation>Set these alarms for the files ticked in the list (%1)?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Wait for the running operation to end.</translation>
    </message>
    <message>
        <source>Def. Alarmes Globais</source>
        <translation>Set Global Alarms</translation>
    </message>
    <message>
        <source>A configuração aberta %1 tem alterações não salvas e não foi alterada. Salve-a e repita a operação para ela.</source>
        <translation>The open configuration %1 has unsaved changes and was not changed. Save it and repeat the operation for it.</translation>
    </message>
    <message>
        <source>Configurações não alteradas:</source>
        <translation>Configurations not changed:</translation>
    </message>
    <message>
        <source>Históricos não atualizados:</source>
        <translation>Histories not updated:</translation>
    </message>
</context>
<context>
    <name>GlobalAlarms</name>
    <message>
        <source>Ajuste os níveis de Alarme</source>
        <translation>Adjust the Alarm levels</translation>
    </message>
    <message>
        <source>Ajuste a frequência do filtro (de 0,1 a 10000 Hz)</source>
        <translation>Adjust the filter frequency (0.1 to 10000 Hz)</translation>
    </message>
    <message>
        <source>%1 não pôde ser lido</source>
        <translation>%1 could not be read</translation>
    </message>
    <message>
        <source>%1 não é um arquivo de configuração</source>
        <translation>%1 is not a configuration file</translation>
    </message>
    <message>
        <source>O histórico %1 mudou enquanto era gravado e não foi alterado.</source>
        <translation>The history %1 changed while it was being written and was not changed.</translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>GridXlsx</name>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>The file %1 could not be written</translation>
    </message>
</context>
<context>
    <name>HistReport</name>
    <message>
        <source>Alarme 1 = </source>
        <translation>Alarm 1 = </translation>
    </message>
    <message>
        <source>Alarme 2 = </source>
        <translation>Alarm 2 = </translation>
    </message>
    <message>
        <source>Relatório Padrão 1</source>
        <translation>Standard Report 1</translation>
    </message>
    <message>
        <source>Relatório Padrão 2</source>
        <translation>Standard Report 2</translation>
    </message>
    <message>
        <source>Relatório Padrão 3</source>
        <translation>Standard Report 3</translation>
    </message>
    <message>
        <source>Relatório de crescimento</source>
        <translation>Growth report</translation>
    </message>
    <message>
        <source>Verificar Erros de Alarmes</source>
        <translation>Check Alarm Errors</translation>
    </message>
    <message>
        <source>Pontos Fora da Média</source>
        <translation>Points Above the Mean</translation>
    </message>
    <message>
        <source>Arquivos de Áudio</source>
        <translation>Audio Files</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>mm/s (RMS)</source>
        <translation>mm/s (RMS)</translation>
    </message>
    <message>
        <source>g (PP)</source>
        <translation>g (PP)</translation>
    </message>
    <message>
        <source>m/s2 (Pk)</source>
        <translation>m/s2 (Pk)</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>O histórico não contém um objeto JSON.</source>
        <translation>The history does not contain a JSON object.</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>O arquivo de destino já existe: %1</source>
        <translation>The destination file already exists: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o histórico %1.</source>
        <translation>Could not write the history %1.</translation>
    </message>
    <message>
        <source>O histórico %1 está danificado.</source>
        <translation>The history %1 is damaged.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia de segurança do histórico %1; ele não foi alterado.
%2</source>
        <translation>Could not make the backup copy of the history %1; it was not changed.
%2</translation>
    </message>
    <message>
        <source>Não foi possível ler o histórico %1.</source>
        <translation>Could not read the history %1.</translation>
    </message>
    <message>
        <source>O arquivo não foi alterado (cópia em %1).</source>
        <translation>The file was not changed (copy in %1).</translation>
    </message>
    <message>
        <source>Arquivo de Backup</source>
        <translation>Backup File</translation>
    </message>
</context>
<context>
    <name>InformationPanel</name>
    <message>
        <source>Mostrou que todo sinal periódico é uma soma de senoides cujas frequências são múltiplos inteiros da fundamental: as harmônicas. No espectro cada harmônica é uma raia.</source>
        <translation>Showed that every periodic signal is a sum of sine waves whose frequencies are whole multiples of the fundamental: the harmonics. In the spectrum each harmonic is one line.</translation>
    </message>
    <message>
        <source>Segunda lei do movimento: a força é a massa vezes a aceleração (F = m·a). Por isso a aceleração medida num mancal revela as forças que agem nele.</source>
        <translation>Second law of motion: force is mass times acceleration (F = m·a). That is why the acceleration measured on a bearing reveals the forces acting on it.</translation>
    </message>
    <message>
        <source>Criou o cálculo integral e o seu símbolo. Integrar a aceleração no tempo dá a velocidade; integrar a velocidade dá o deslocamento.</source>
        <translation>Created the integral calculus and its symbol. Integrating acceleration over time gives velocity; integrating velocity gives displacement.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
</context>
<context>
    <name>InspectionBook</name>
    <message>
        <source>O arquivo de inspeção %1 está danificado e não será sobrescrito.</source>
        <translation>The inspection file %1 is damaged and will not be overwritten.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>InspectionFile</name>
    <message>
        <source>O arquivo %1 não é um arquivo de inspeção</source>
        <translation>The file %1 is not an inspection file</translation>
    </message>
</context>
<context>
    <name>InspectionPanel</name>
    <message>
        <source>Nova Aba</source>
        <translation>New Tab</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Remover a tabela &quot;%1&quot;?</source>
        <translation>Remove the table &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>InspectionWorkbook</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>A planilha %1 não pode receber uma nova folha sem risco e foi mantida como está (%2).
A inspeção foi exportada para %3.</source>
        <translation>The workbook %1 cannot safely take a new sheet and was left as it is (%2).
The inspection was exported to %3.</translation>
    </message>
</context>
<context>
    <name>InstrumentLinkController</name>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Servidor Remoto</source>
        <translation>Remote Server</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Não foi possível se conectar ao servidor.</source>
        <translation>Could not connect to the server.</translation>
    </message>
    <message>
        <source>Verifique se o mesmo está ativo.</source>
        <translation>Check that it is running.</translation>
    </message>
    <message>
        <source>Rede Intranet indisponível. Verifique sua rede interna</source>
        <translation>Intranet unavailable. Check your internal network</translation>
    </message>
    <message>
        <source>Sem Resposta!</source>
        <translation>No Answer!</translation>
    </message>
    <message>
        <source>Bloco incompleto</source>
        <translation>Incomplete block</translation>
    </message>
    <message>
        <source>Conexão com o coletor perdida</source>
        <translation>Connection to the collector lost</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Procurando ZUNO Porta</source>
        <translation>Searching ZUNO Port</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Define a Communication Port</translation>
    </message>
    <message>
        <source>Defina um endereço de IP</source>
        <translation>Define an IP address</translation>
    </message>
    <message>
        <source>Defina um endereço de URL</source>
        <translation>Define a URL address</translation>
    </message>
    <message>
        <source>Reconectando ao socket no IP</source>
        <translation>Reconnecting to the socket at IP</translation>
    </message>
    <message>
        <source>e na porta</source>
        <translation>and port</translation>
    </message>
    <message>
        <source>Internet não conectada</source>
        <translation>Internet not connected</translation>
    </message>
    <message>
        <source>Simulador</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>Teste de Relê</source>
        <translation>Relay Test</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Eco diferente do comando</source>
        <translation>Echo differs from the command</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Arquivo danificado (mais de %1 níveis de listas e objetos)</source>
        <translation>Damaged file (more than %1 levels of lists and objects)</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>O arquivo %1 está danificado e não foi lido: %2</source>
        <translation>The file %1 is damaged and was not read: %2</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>Could not copy the file %1 to %2: %3</translation>
    </message>
    <message>
        <source>Arquivo danificado: o arquivo está vazio</source>
        <translation>Damaged file: the file is empty</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido na linha %1, coluna %2</source>
        <translation>Damaged file: invalid content at line %1, column %2</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido</source>
        <translation>Damaged file: invalid content</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Idioma desconhecido: %1</source>
        <translation>Unknown language: %1</translation>
    </message>
    <message>
        <source>Catálogo de tradução não encontrado: zuno_%1</source>
        <translation>Translation catalogue not found: zuno_%1</translation>
    </message>
</context>
<context>
    <name>MainCsvImport</name>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO is Acquiring</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Importar CSV Tempo</source>
        <translation>Import Time CSV</translation>
    </message>
    <message>
        <source>Arquivos csv</source>
        <translation>csv files</translation>
    </message>
    <message>
        <source>Feche as janelas de leitura antes de importar.</source>
        <translation>Close the reading windows before importing.</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso.</source>
        <translation>File imported successfully.</translation>
    </message>
    <message>
        <source>Lista de arquivos com erros</source>
        <translation>List of files with errors</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>Save the Changes?</translation>
    </message>
</context>
<context>
    <name>MainWizardHost</name>
    <message>
        <source>&amp;Wizard</source>
        <translation>&amp;Wizard</translation>
    </message>
</context>
<context>
    <name>MeasureSaveNext</name>
    <message>
        <source>Ocorreu um erro na leitura</source>
        <translation>An error occurred during the reading</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao avançar para o próximo ponto</source>
        <translation>An error occurred while moving to the next point</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao abrir o próximo ponto</source>
        <translation>An error occurred while opening the next point</translation>
    </message>
</context>
<context>
    <name>MotorCurrent</name>
    <message>
        <source>Condição Severa</source>
        <translation>Severe Condition</translation>
    </message>
    <message>
        <source>Desmontar ou substituir o rotor para inspeção</source>
        <translation>Dismantle or replace the rotor for inspection</translation>
    </message>
    <message>
        <source>Muitas barras trincadas ou quebradas</source>
        <translation>Many cracked or broken bars</translation>
    </message>
    <message>
        <source>Várias trincas nos anéis de curto</source>
        <translation>Several cracks in the end rings</translation>
    </message>
    <message>
        <source>Falhas severas em toda gaiola</source>
        <translation>Severe faults throughout the cage</translation>
    </message>
    <message>
        <source>Provavelmente duas barras trincadas ou quebradas</source>
        <translation>Probably two cracked or broken bars</translation>
    </message>
    <message>
        <source>Juntas com alta resistência</source>
        <translation>High-resistance joints</translation>
    </message>
    <message>
        <source>Desenvolvendo trinca na barra do rotor</source>
        <translation>Rotor bar crack developing</translation>
    </message>
    <message>
        <source>Moderada</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Boa</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Excelente</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Freq. Escorreg.= </source>
        <translation>Slip Freq.= </translation>
    </message>
    <message>
        <source>Severidade</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Recomendações baseadas na</source>
        <translation>Recommendations based on the</translation>
    </message>
    <message>
        <source>tabela usual de severidade da banda lateral</source>
        <translation>usual severity table of the slip</translation>
    </message>
    <message>
        <source>de escorregamento na corrente do motor.</source>
        <translation>side band in the motor current.</translation>
    </message>
</context>
<context>
    <name>MotorPanel</name>
    <message>
        <source>Fabricante</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Nr. de Polos</source>
        <translation>No. of poles</translation>
    </message>
    <message>
        <source>Rolamento LA</source>
        <translation>Drive-end bearing</translation>
    </message>
    <message>
        <source>Rolamento LOA</source>
        <translation>Non-drive-end bearing</translation>
    </message>
    <message>
        <source>Rol. LA Opcional</source>
        <translation>Optional DE bearing</translation>
    </message>
    <message>
        <source>Rol. LOA Opcional</source>
        <translation>Optional NDE bearing</translation>
    </message>
    <message>
        <source>Nr. Ranhuras Rotor</source>
        <translation>Rotor slots</translation>
    </message>
</context>
<context>
    <name>Mp3Recorder</name>
    <message>
        <source>Falha do codificador MP3 (%1).</source>
        <translation>MP3 encoder failure (%1).</translation>
    </message>
    <message>
        <source>Formato de áudio não suportado.</source>
        <translation>Audio format not supported.</translation>
    </message>
</context>
<context>
    <name>OrbitFile</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo de órbita</source>
        <translation>The file is not an orbit file</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta</source>
        <translation>The folder could not be created</translation>
    </message>
</context>
<context>
    <name>OrbitReading</name>
    <message>
        <source>Defina Sensibilidade para o canal</source>
        <translation>Set the sensitivity of channel</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Set a name for channel</translation>
    </message>
    <message>
        <source>O Sensor desse canal não é um acelerômetro</source>
        <translation>The sensor of this channel is not an accelerometer</translation>
    </message>
    <message>
        <source>O coletor não enviou o bloco de dados. Leitura interrompida.</source>
        <translation>The collector did not send the data block. Reading stopped.</translation>
    </message>
    <message>
        <source>O coletor não respondeu. Leitura interrompida.</source>
        <translation>The collector did not answer. Reading stopped.</translation>
    </message>
</context>
<context>
    <name>PointName</name>
    <message>
        <source>O nome do ponto está vazio</source>
        <translation>The point name is empty</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; não pode ser usado como pasta</source>
        <translation>The point name &quot;%1&quot; cannot be used as a folder</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; não pode conter &quot;/&quot;, &quot;\&quot; nem &quot;..&quot;</source>
        <translation>The point name &quot;%1&quot; cannot contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; contém caracteres de controle</source>
        <translation>The point name &quot;%1&quot; contains control characters</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Stay on &amp;Top</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1</source>
        <translation>Could not copy %1</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReducerFile</name>
    <message>
        <source>O redutor tem estágios ou rolamentos demais para o arquivo de redutor (estágio %1, rolamento %2).</source>
        <translation>The reducer has too many stages or bearings for the reducer file (stage %1, bearing %2).</translation>
    </message>
    <message>
        <source>Arquivo de redutor não encontrado: %1</source>
        <translation>Reducer file not found: %1</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>A pasta base ou a pasta base remota não existe.</source>
        <translation>The base folder or the remote base folder does not exist.</translation>
    </message>
    <message>
        <source>A pasta base remota não pode ser a pasta base nem estar dentro dela (ou contê-la).</source>
        <translation>The remote base folder cannot be the base folder, nor lie inside it (or contain it).</translation>
    </message>
    <message>
        <source>Arquivo de rota não encontrado: %1</source>
        <translation>Route file not found: %1</translation>
    </message>
    <message>
        <source>O arquivo de rota deve estar dentro da pasta base: %1</source>
        <translation>The route file must lie inside the base folder: %1</translation>
    </message>
    <message>
        <source>A pasta de resumo remota passa de %1 arquivos ou %2 MB e não foi copiada: %3</source>
        <translation>The remote summary folder holds more than %1 files or %2 MB and was not copied: %3</translation>
    </message>
</context>
<context>
    <name>ReplyParser</name>
    <message>
        <source>Linha recebida longa demais: descartada</source>
        <translation>Received line too long: discarded</translation>
    </message>
</context>
<context>
    <name>Report::BarCodeEditor</name>
    <message>
        <source>Código de barras: %1</source>
        <translation>Bar code: %1</translation>
    </message>
    <message>
        <source>Mostrar o texto</source>
        <translation>Show the text</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>Report::CheckBoxEditor</name>
    <message>
        <source>Caixa de seleção: %1</source>
        <translation>Check box: %1</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Cruz</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Check mark</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
</context>
<context>
    <name>Report::DesignerOptionsDialog</name>
    <message>
        <source>Alinhar à grade</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>Report::DesignerSheets</name>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Help Contents...</translation>
    </message>
    <message>
        <source>O manual não foi encontrado:
%1</source>
        <translation>The manual was not found:
%1</translation>
    </message>
</context>
<context>
    <name>Report::DesignerWidget</name>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>Modelos de relatório (*.fr3)</source>
        <translation>Report templates (*.fr3)</translation>
    </message>
    <message>
        <source>Texto não encontrado.</source>
        <translation>Text not found.</translation>
    </message>
    <message>
        <source>Moldura completa</source>
        <translation>Full frame</translation>
    </message>
    <message>
        <source>Sem moldura</source>
        <translation>No frame</translation>
    </message>
    <message>
        <source>Alinhar à esquerda</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Alinhar ao topo</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Salvar modelo</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>O modelo foi alterado. Deseja salvá-lo?</source>
        <translation>The template was changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Nome do relatório</source>
        <translation>Report name</translation>
    </message>
    <message>
        <source>Texto a procurar</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Replace with</translation>
    </message>
    <message numerus="yes">
        <source>%n substituição(ões).</source>
        <translation>
            <numerusform>%n replacement.</numerusform>
            <numerusform>%n replacements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tamanho da fonte</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Alinhar texto à esquerda</source>
        <translation>Align text left</translation>
    </message>
    <message>
        <source>Centralizar texto</source>
        <translation>Centre text</translation>
    </message>
    <message>
        <source>Alinhar texto à direita</source>
        <translation>Align text right</translation>
    </message>
    <message>
        <source>Justificar texto</source>
        <translation>Justify text</translation>
    </message>
    <message>
        <source>Texto no topo</source>
        <translation>Text at the top</translation>
    </message>
    <message>
        <source>Texto no meio</source>
        <translation>Text in the middle</translation>
    </message>
    <message>
        <source>Texto embaixo</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>Linha à esquerda</source>
        <translation>Left line</translation>
    </message>
    <message>
        <source>Linha em cima</source>
        <translation>Top line</translation>
    </message>
    <message>
        <source>Linha à direita</source>
        <translation>Right line</translation>
    </message>
    <message>
        <source>Linha embaixo</source>
        <translation>Bottom line</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Centralizar na horizontal</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Alinhar à direita</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Centralizar na vertical</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Alinhar embaixo</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Mesma largura</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Mesma altura</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Linha horizontal</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Linha vertical</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>Linha diagonal</source>
        <translation>Diagonal line</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Texto rico</source>
        <translation>Rich text</translation>
    </message>
    <message>
        <source>Caixa de seleção</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>Degradê</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Bar code</translation>
    </message>
    <message>
        <source>Inspetor de Objetos</source>
        <translation>Object Inspector</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Árvore de Dados</source>
        <translation>Data Tree</translation>
    </message>
    <message>
        <source>Árvore do Relatório</source>
        <translation>Report Tree</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>New Report</translation>
    </message>
    <message>
        <source>Nova Página</source>
        <translation>New Page</translation>
    </message>
    <message>
        <source>Novo Diálogo</source>
        <translation>New Dialog</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Page settings...</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir Página</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Selecionar Tudo</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Agrupar</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Desagrupar</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Localizar Próximo</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Trazer para a Frente</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Enviar para Trás</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Data...</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Paleta de Alinhamento</source>
        <translation>Alignment Palette</translation>
    </message>
    <message>
        <source>Barras de Ferramentas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Réguas</source>
        <translation>Rulers</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Excluir Guias</source>
        <translation>Delete Guides</translation>
    </message>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Help Contents...</translation>
    </message>
</context>
<context>
    <name>Report::GradientEditor</name>
    <message>
        <source>Degradê: %1</source>
        <translation>Gradient: %1</translation>
    </message>
    <message>
        <source>De cima para baixo</source>
        <translation>Top to bottom</translation>
    </message>
    <message>
        <source>Da esquerda para a direita</source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cor inicial</source>
        <translation>Start colour</translation>
    </message>
    <message>
        <source>Cor final</source>
        <translation>End colour</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Direction</translation>
    </message>
</context>
<context>
    <name>Report::MemoEditor</name>
    <message>
        <source>Texto: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>S</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justified</translation>
    </message>
    <message>
        <source>Quebra de linha automática</source>
        <translation>Word wrap</translation>
    </message>
</context>
<context>
    <name>Report::PageSettingsDialog</name>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Margem esquerda</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Margem superior</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Margem direita</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Margem inferior</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Page settings...</translation>
    </message>
</context>
<context>
    <name>Report::PictureEditor</name>
    <message>
        <source>Figura: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Carregar...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Esticar</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Centralizar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Manter proporção</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Carregar figura</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>A área de transferência não tem uma figura.</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é uma figura que o programa leia.</source>
        <translation>The file %1 is not a picture the program can read.</translation>
    </message>
    <message>
        <source>(sem figura)</source>
        <translation>(no picture)</translation>
    </message>
</context>
<context>
    <name>Report::ReportDataDialog</name>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Variáveis que o relatório de balanceamento preenche; a escolhida vai para o texto selecionado.</source>
        <translation>Variables the balance report fills; the chosen one goes into the selected text.</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Data...</translation>
    </message>
</context>
<context>
    <name>Report::ReportPageBar</name>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Report::RichTextEditor</name>
    <message>
        <source>Texto rico: %1</source>
        <translation>Rich text: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>S</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>Report::ShapeEditor</name>
    <message>
        <source>Forma: %1</source>
        <translation>Shape: %1</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Shape</translation>
    </message>
</context>
<context>
    <name>Report::StylesDialog</name>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aplicar à seleção</source>
        <translation>Apply to the selection</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Estilo%1</source>
        <translation>Style%1</translation>
    </message>
    <message>
        <source>Nome do estilo</source>
        <translation>Style name</translation>
    </message>
    <message>
        <source>O estilo %1 já existe.</source>
        <translation>The style %1 already exists.</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>Report::VariablePicker</name>
    <message>
        <source>Inserir variável</source>
        <translation>Insert variable</translation>
    </message>
    <message>
        <source>Variáveis do relatório</source>
        <translation>Report variables</translation>
    </message>
</context>
<context>
    <name>Report::VariablesDialog</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
</context>
<context>
    <name>ReportBarCode</name>
    <message>
        <source>Tipo de código de barras desconhecido: %1</source>
        <translation>Unknown bar code type: %1</translation>
    </message>
    <message>
        <source>O código de barras não tem texto.</source>
        <translation>The bar code has no text.</translation>
    </message>
    <message>
        <source>Um EAN-13 tem 12 ou 13 algarismos.</source>
        <translation>An EAN-13 has 12 or 13 digits.</translation>
    </message>
    <message>
        <source>O texto do código de barras é longo demais.</source>
        <translation>The bar code&apos;s text is too long.</translation>
    </message>
    <message>
        <source>Memória insuficiente para o código de barras.</source>
        <translation>Not enough memory for the bar code.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; não cabe em um código %2: %3</source>
        <translation>The text &quot;%1&quot; does not fit a %2 code: %3</translation>
    </message>
    <message>
        <source>O relatório tem %1 códigos de barras; o limite é %2 por relatório.</source>
        <translation>The report has %1 bar codes; the limit is %2 per report.</translation>
    </message>
    <message>
        <source>Código de barras além do limite de %1 por relatório.</source>
        <translation>Bar code beyond the limit of %1 per report.</translation>
    </message>
</context>
<context>
    <name>ReportPane</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Incluir níveis de alarmes</source>
        <translation>Include alarm levels</translation>
    </message>
    <message>
        <source>Só Máquinas Alarmadas</source>
        <translation>Alarmed Machines Only</translation>
    </message>
    <message>
        <source>Só parâmetros alarmados</source>
        <translation>Alarmed parameters only</translation>
    </message>
    <message>
        <source>Apenas última medida</source>
        <translation>Last measurement only</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Usar Diretório</source>
        <translation>Use Folder</translation>
    </message>
    <message>
        <source>Usar Lista Rota</source>
        <translation>Use Route List</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Exportar para Calc</source>
        <translation>Export to Calc</translation>
    </message>
    <message>
        <source>Vizualizar Abaixo</source>
        <translation>View Below</translation>
    </message>
    <message>
        <source>Copia Seleção</source>
        <translation>Copy Selection</translation>
    </message>
    <message>
        <source>Salvar para planilha</source>
        <translation>Save as spreadsheet</translation>
    </message>
    <message>
        <source>Salvar para HTML</source>
        <translation>Save as HTML</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Numero de Páginas</source>
        <translation>Page Numbers</translation>
    </message>
    <message>
        <source>Borda</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Ajustar à página</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Criando Relatório</source>
        <translation>Creating Report</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Limpado Relatório</source>
        <translation>Cleaning Report</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>O arquivo %1 foi gravado mas não pôde ser aberto.</source>
        <translation>The file %1 was written but could not be opened.</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Arquivos Lidos</source>
        <translation>Files Read</translation>
    </message>
    <message>
        <source>Arquivos com Erros</source>
        <translation>Files with Errors</translation>
    </message>
    <message>
        <source>Máquinas no Diretório</source>
        <translation>Machines in the Folder</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Máquinas OK</source>
        <translation>Machines OK</translation>
    </message>
    <message>
        <source>Sem Alarme Definido</source>
        <translation>No Alarm Defined</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>RELATÓRIO DE MEDIDAS DE VIBRAÇÕES</source>
        <translation>VIBRATION MEASUREMENT REPORT</translation>
    </message>
    <message>
        <source> - ZUNO VALDRENA</source>
        <translation> - ZUNO VALDRENA</translation>
    </message>
    <message>
        <source>Não foi possível imprimir.</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>Save the Changes?</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>A propriedade &quot;%1&quot; não pode ser alterada neste objeto.</source>
        <translation>The property &quot;%1&quot; cannot be changed on this object.</translation>
    </message>
    <message>
        <source>Valor inválido para &quot;%1&quot;: %2</source>
        <translation>Invalid value for &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O nome %1 já está em uso.</source>
        <translation>The name %1 is already in use.</translation>
    </message>
    <message>
        <source>Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)</source>
        <translation>Invalid name: %1 (letters, digits and _, not starting with a digit)</translation>
    </message>
</context>
<context>
    <name>ReportRender</name>
    <message>
        <source>O relatório não tem páginas.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF %1.</source>
        <translation>Could not create the PDF %1.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Modelo de relatório inválido (linha %1): %2</source>
        <translation>Invalid report template (line %1): %2</translation>
    </message>
    <message>
        <source>O arquivo não é um modelo de relatório.</source>
        <translation>The file is not a report template.</translation>
    </message>
    <message>
        <source>Modelo de relatório com elementos aninhados demais.</source>
        <translation>Report template with too deeply nested elements.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o modelo de relatório %1: %2</source>
        <translation>Could not open the report template %1: %2</translation>
    </message>
    <message>
        <source>O modelo de relatório %1 é grande demais.</source>
        <translation>The report template %1 is too large.</translation>
    </message>
</context>
<context>
    <name>ReportWizard</name>
    <message>
        <source>O campo &quot;%1&quot; está repetido.</source>
        <translation>The field &quot;%1&quot; is repeated.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é um dado do balanceamento; escolha outro nome para o campo.</source>
        <translation>&quot;%1&quot; is a balancing value; choose another name for the field.</translation>
    </message>
</context>
<context>
    <name>RouteEditor</name>
    <message>
        <source>A foto %1 não pôde ser movida para a lixeira: %2</source>
        <translation>The photo %1 could not be moved to the trash: %2</translation>
    </message>
</context>
<context>
    <name>RouteFile</name>
    <message>
        <source>O arquivo %1 não é um arquivo de rota</source>
        <translation>The file %1 is not a route file</translation>
    </message>
</context>
<context>
    <name>RouteLog</name>
    <message>
        <source>O relatório de rota %1 não está no formato deste programa; ele será guardado com outro nome antes de ser gravado.</source>
        <translation>The route report %1 is not in this program&apos;s format; it will be kept under another name before it is written.</translation>
    </message>
</context>
<context>
    <name>RouteRunner</name>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Check the base folder in Preferences</translation>
    </message>
    <message>
        <source>Os Arquivos de configurações devem estar localizados</source>
        <translation>The configuration files must be located</translation>
    </message>
    <message>
        <source>na mesma pasta onde os sinais serão salvos</source>
        <translation>in the same folder where the signals will be saved</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Esse Ponto já foi Lido</source>
        <translation>This point has already been read</translation>
    </message>
    <message>
        <source>Substituir a leitura Anterior</source>
        <translation>Replace the previous reading</translation>
    </message>
    <message>
        <source>O relatório de rota existente não estava no formato deste programa e foi guardado como %1</source>
        <translation>The existing route report was not in this program&apos;s format and was kept as %1</translation>
    </message>
</context>
<context>
    <name>SaveAll</name>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>para o canal</source>
        <translation>for the channel</translation>
    </message>
    <message>
        <source>Salve a Configuração antes de salvar o Sinal</source>
        <translation>Save the Configuration before saving the Signal</translation>
    </message>
    <message>
        <source>Falta Medida Temperatura</source>
        <translation>Temperature Measurement Missing</translation>
    </message>
    <message>
        <source>Configuração Repetida!</source>
        <translation>Repeated Configuration!</translation>
    </message>
    <message>
        <source>O arquivo de estado de alarme %1 não pôde ser gravado.</source>
        <translation>The alarm-state file %1 could not be written.</translation>
    </message>
    <message>
        <source>Defina um Nome</source>
        <translation>Define a Name</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error saving file</translation>
    </message>
    <message>
        <source>A linha de histórico não foi gravada: %1</source>
        <translation>The history row was not written: %1</translation>
    </message>
    <message>
        <source>A leitura não foi concluída e não foi salva.</source>
        <translation>The reading did not finish and was not saved.</translation>
    </message>
    <message>
        <source>Não foi possível salvar tudo:</source>
        <translation>Not everything could be saved:</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Todo Dia</source>
        <translation>Every Day</translation>
    </message>
    <message>
        <source>Toda Semana</source>
        <translation>Every Week</translation>
    </message>
    <message>
        <source>Todo Mês</source>
        <translation>Every Month</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>dias e</source>
        <translation>days and</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>RPM Mín.</source>
        <translation>Min. RPM</translation>
    </message>
    <message>
        <source>RPM Máx.</source>
        <translation>Max. RPM</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Postpone</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Estimado</source>
        <translation>Estimated</translation>
    </message>
</context>
<context>
    <name>SchedulerRunner</name>
    <message>
        <source>Não Lido</source>
        <translation>Not Read</translation>
    </message>
    <message>
        <source>Falha no envio de email</source>
        <translation>E-mail sending failed</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>SignalFile</name>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error saving file</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Arquivo já existe, leitura não salva: %1</source>
        <translation>The file already exists, reading not saved: %1</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Arquivo já existe. Reescrever?</source>
        <translation>The file already exists. Overwrite?</translation>
    </message>
</context>
<context>
    <name>SmtpMail</name>
    <message>
        <source>Porta inválida: %1</source>
        <translation>Invalid port: %1</translation>
    </message>
    <message>
        <source>Servidor SMTP não informado</source>
        <translation>SMTP server not given</translation>
    </message>
    <message>
        <source>Nenhum destinatário</source>
        <translation>No recipient</translation>
    </message>
    <message>
        <source>Falha ao iniciar o envio de email</source>
        <translation>Could not start sending the e-mail</translation>
    </message>
    <message>
        <source>O servidor não oferece STARTTLS; nada foi enviado. Escolha outra segurança (&quot;Nenhuma&quot; envia a senha sem criptografia).</source>
        <translation>The server does not offer STARTTLS; nothing was sent. Choose another security (&quot;None&quot; sends the password unencrypted).</translation>
    </message>
</context>
<context>
    <name>StoredPath</name>
    <message>
        <source>Caminho com caracteres de controle recusado: %1</source>
        <translation>Path with control characters refused: %1</translation>
    </message>
    <message>
        <source>Caminho fora da pasta base recusado: %1</source>
        <translation>Path outside the base folder refused: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>&amp;Canais</source>
        <translation>&amp;Channels</translation>
    </message>
    <message>
        <source>&amp;Conexão</source>
        <translation>&amp;Connection</translation>
    </message>
    <message>
        <source>&amp;Funções</source>
        <translation>F&amp;unctions</translation>
    </message>
    <message>
        <source>&amp;Rota</source>
        <translation>&amp;Route</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Abre Configuração</source>
        <translation>Open Configuration</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Medir</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Adquire e Salva</source>
        <translation>Acquire and Save</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>Nova Janela</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>Janelas Hor.</source>
        <translation>Tile Hor.</translation>
    </message>
    <message>
        <source>Ajusta Janelas Horizontalmente</source>
        <translation>Tile Windows Horizontally</translation>
    </message>
    <message>
        <source>Janelas Ver.</source>
        <translation>Tile Ver.</translation>
    </message>
    <message>
        <source>Ajusta Janelas Verticalmente</source>
        <translation>Tile Windows Vertically</translation>
    </message>
    <message>
        <source>Cascata</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Minimizar Todas</source>
        <translation>Minimize All</translation>
    </message>
    <message>
        <source>Fechar Todas</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;HID</source>
        <translation>&amp;HID</translation>
    </message>
    <message>
        <source>&amp;USB</source>
        <translation>&amp;USB</translation>
    </message>
    <message>
        <source>Int&amp;ernet</source>
        <translation>Int&amp;ernet</translation>
    </message>
    <message>
        <source>Intr&amp;anet</source>
        <translation>Intr&amp;anet</translation>
    </message>
    <message>
        <source>Máquina &amp;Virtual</source>
        <translation>&amp;Virtual Machine</translation>
    </message>
    <message>
        <source>Agendador de medidas...</source>
        <translation>Measurement scheduler...</translation>
    </message>
    <message>
        <source>Editar Teclas de Atalho...</source>
        <translation>Edit Shortcut Keys...</translation>
    </message>
    <message>
        <source>Importar CSV &amp;Espectro</source>
        <translation>Import CSV &amp;Spectrum</translation>
    </message>
    <message>
        <source>Importar CSV &amp;Tempo</source>
        <translation>Import CSV &amp;Time</translation>
    </message>
    <message>
        <source>&amp;Preferências</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>&amp;Valdrena</source>
        <translation>&amp;Valdrena</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Cadastro de Máquina e Histórico</source>
        <translation>Machine Register and History</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>Órbita</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>Leitura de Órbita</source>
        <translation>Orbit Reading</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Relatório no Word</source>
        <translation>Report in Word</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Fechar todas as janelas?</source>
        <translation>Close all windows?</translation>
    </message>
    <message>
        <source>Cadastro de Máquinas</source>
        <translation>Machine Register</translation>
    </message>
    <message>
        <source>Arquivo de ajuda não encontrado: %1</source>
        <translation>Help file not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações:</source>
        <translation>Could not read the settings:</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>%1: arquivo não encontrado</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>%1: tipo de arquivo não suportado</source>
        <translation>%1: unsupported file type</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO is Acquiring</translation>
    </message>
    <message>
        <source>Fechar ZUNO?</source>
        <translation>Close ZUNO?</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina foi alterado.</source>
        <translation>The Machine Register was changed.</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina não foi salvo.</source>
        <translation>The Machine Register was not saved.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações:</source>
        <translation>Could not write the settings:</translation>
    </message>
    <message>
        <source>Arquivos de alarme não transferidos para %1:</source>
        <translation>Alarm files not transferred to %1:</translation>
    </message>
    <message>
        <source>Não há nenhuma janela criada</source>
        <translation>There is no window created</translation>
    </message>
    <message>
        <source>Pasta de demonstração não encontrada: %1</source>
        <translation>Demo folder not found: %1</translation>
    </message>
    <message>
        <source>A configuração de demonstração não pôde ser aberta: %1</source>
        <translation>The demo configuration could not be opened: %1</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto</source>
        <translation>Measure, Save and Open Next Point</translation>
    </message>
    <message>
        <source>não foi possível abrir</source>
        <translation>could not be opened</translation>
    </message>
    <message>
        <source>Configuração de demonstração não encontrada: %1</source>
        <translation>Demo configuration not found: %1</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Open Route</translation>
    </message>
    <message>
        <source>Abrir Relatório de Rota</source>
        <translation>Open Route Report</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Route Files</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>QD510</source>
        <translation>QD510</translation>
    </message>
    <message>
        <source>QD510 Info.</source>
        <translation>QD510 Info.</translation>
    </message>
    <message>
        <source>Rolamentos</source>
        <translation>Bearings</translation>
    </message>
    <message>
        <source>Dados de Rolamentos</source>
        <translation>Bearing data</translation>
    </message>
    <message>
        <source>Dados de Motores</source>
        <translation>Motor data</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Diretório Base</source>
        <translation>Base Folder</translation>
    </message>
    <message>
        <source>A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente.</source>
        <translation>The folder is being updated. Wait for the update to end and try again.</translation>
    </message>
    <message>
        <source>Cadastro salvo: %1</source>
        <translation>Register saved: %1</translation>
    </message>
    <message>
        <source>Nova Pasta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <source>Verifique se a pasta foi Apagada, Renomeada ou Movida.</source>
        <translation>Check whether the folder was Deleted, Renamed or Moved.</translation>
    </message>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Check the base folder in Preferences</translation>
    </message>
    <message>
        <source>Não pode Remover Diretorio Princial</source>
        <translation>Cannot Remove the Main Folder</translation>
    </message>
    <message>
        <source>Apagar Pasta</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>A pasta não pôde ser movida para o diretório de backup:</source>
        <translation>The folder could not be moved to the backup folder:</translation>
    </message>
    <message>
        <source>Nada foi apagado.</source>
        <translation>Nothing was deleted.</translation>
    </message>
    <message>
        <source>A pasta não pôde ser enviada para a lixeira.</source>
        <translation>The folder could not be sent to the trash.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Renomeia Configuração</source>
        <translation>Rename Configuration</translation>
    </message>
    <message>
        <source>Novo Nome</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>Já existe uma configuração com o nome %1.</source>
        <translation>A configuration named %1 already exists.</translation>
    </message>
    <message>
        <source>Novo Nome do Canal</source>
        <translation>New Channel Name</translation>
    </message>
    <message>
        <source>A pasta destes canais não pôde ser renomeada; eles mantêm o nome:</source>
        <translation>The folder of these channels could not be renamed; they keep their name:</translation>
    </message>
    <message>
        <source>Copia Configuração</source>
        <translation>Copy Configuration</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>File exists. Replace?</translation>
    </message>
    <message>
        <source>Configuração copiada: %1</source>
        <translation>Configuration copied: %1</translation>
    </message>
    <message>
        <source>A cópia não pode ter o nome da própria configuração.</source>
        <translation>The copy cannot have the name of the configuration itself.</translation>
    </message>
    <message>
        <source>Nenhum canal mudou de nome: a cópia não foi gravada.</source>
        <translation>No channel changed its name: the copy was not written.</translation>
    </message>
    <message>
        <source>Gráfico Cascata</source>
        <translation>Waterfall chart</translation>
    </message>
    <message>
        <source>Nenhuma câmera encontrada.</source>
        <translation>No camera found.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o manual: %1</source>
        <translation>No program opened the manual: %1</translation>
    </message>
    <message>
        <source>Buscando</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Export Inspection</translation>
    </message>
    <message>
        <source>Planilhas</source>
        <translation>Workbooks</translation>
    </message>
    <message>
        <source>Editar Rota</source>
        <translation>Edit Route</translation>
    </message>
    <message>
        <source>Editar Rotas</source>
        <translation>Edit Routes</translation>
    </message>
    <message>
        <source>Config. Anterior</source>
        <translation>Previous Config.</translation>
    </message>
    <message>
        <source>Configuração Anterior</source>
        <translation>Previous Configuration</translation>
    </message>
    <message>
        <source>Próxima Config.</source>
        <translation>Next Config.</translation>
    </message>
    <message>
        <source>Próxima Configuração</source>
        <translation>Next Configuration</translation>
    </message>
    <message>
        <source>Abrir Config Rota</source>
        <translation>Open Route Config</translation>
    </message>
    <message>
        <source>Abre config rota</source>
        <translation>Opens route config</translation>
    </message>
    <message>
        <source>Próxima Máquina</source>
        <translation>Next Machine</translation>
    </message>
    <message>
        <source>Máquina Anterior</source>
        <translation>Previous Machine</translation>
    </message>
    <message>
        <source>Medir, salvar e abrir próximo ponto</source>
        <translation>Measure, save and open next point</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Exige uma medida de temperatura para salvar</source>
        <translation>Requires a temperature reading to save</translation>
    </message>
    <message>
        <source>A atualização das referências da pasta %1 não terminou.</source>
        <translation>Updating the references of folder %1 did not finish.</translation>
    </message>
    <message>
        <source>Libere espaço no disco e escolha Sim para refazer a atualização agora.</source>
        <translation>Free some disk space and choose Yes to run the update again now.</translation>
    </message>
    <message>
        <source>Endereço de Internet</source>
        <translation>Internet address</translation>
    </message>
    <message>
        <source>Servidor Exemplo</source>
        <translation>Example server</translation>
    </message>
    <message>
        <source>Usa o endereço do servidor de exemplo</source>
        <translation>Uses the example server&apos;s address</translation>
    </message>
    <message>
        <source>Porta USB</source>
        <translation>USB Port</translation>
    </message>
    <message>
        <source>Número da Porta</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Fixa</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Leituras contínuas</source>
        <translation>Continuous readings</translation>
    </message>
    <message>
        <source>Nenhum servidor de exemplo foi definido nas configurações (chave &quot;%1&quot;).</source>
        <translation>No example server is set in the settings (key &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>Save the Changes?</translation>
    </message>
    <message>
        <source>Os dados digitados no Cadastro da Máquina não têm pasta de máquina e não foram salvos.</source>
        <translation>The data typed into the Machine Register have no machine folder and were not saved.</translation>
    </message>
    <message>
        <source>Descartar os dados digitados?</source>
        <translation>Discard the typed data?</translation>
    </message>
    <message>
        <source>Nenhum programa abriu a planilha. Ela foi gravada em:</source>
        <translation>No program opened the spreadsheet. It was written to:</translation>
    </message>
    <message>
        <source>A exportação da inspeção anterior ainda está em andamento</source>
        <translation>The previous inspection export is still running</translation>
    </message>
    <message>
        <source>Exportando inspeção</source>
        <translation>Exporting inspection</translation>
    </message>
</context>
<context>
    <name>TFormSobre</name>
    <message>
        <source>Entra na web</source>
        <translation>Go to the web site</translation>
    </message>
    <message>
        <source>Análise de vibrações, balanceamento e rotas de inspeção</source>
        <translation>Vibration analysis, balancing and inspection routes</translation>
    </message>
    <message>
        <source>Versão %1 (Qt %2)</source>
        <translation>Version %1 (Qt %2)</translation>
    </message>
    <message>
        <source>Manual do programa</source>
        <translation>Program manual</translation>
    </message>
</context>
<context>
    <name>TFrameInspec</name>
    <message>
        <source> Título</source>
        <translation> Title</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Adiciona Linha</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>Cola Tabela (3 colunas máx.)</source>
        <translation>Paste Table (3 columns max.)</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>(linha ilegível)</source>
        <translation>(unreadable row)</translation>
    </message>
</context>
<context>
    <name>TFrameSinal</name>
    <message>
        <source>Sinal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Harmônicas</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>Intregral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Salvar este sinal</source>
        <translation>Save this signal</translation>
    </message>
    <message>
        <source>A.B.A.</source>
        <translation>A.B.A.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Config.</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Configuração da Aquisição</source>
        <translation>Acquisition Settings</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Frequência máxima de aquisição</source>
        <translation>Maximum acquisition frequency</translation>
    </message>
    <message>
        <source>Numero de linhas de espectro</source>
        <translation>Number of spectrum lines</translation>
    </message>
    <message>
        <source>Numero de Médias de Sinais</source>
        <translation>Number of Signal Averages</translation>
    </message>
    <message>
        <source>Frequência do filtro
Passa Alta para
Integração Digital</source>
        <translation>High-Pass filter
frequency for
Digital Integration</translation>
    </message>
    <message>
        <source>Janela Ativada</source>
        <translation>Window Enabled</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Escala Automática</source>
        <translation>Automatic Scale</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Diminuir Escala</source>
        <translation>Decrease Scale</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Aumentar Escala</source>
        <translation>Increase Scale</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>K0</source>
        <translation>K0</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>(shift)</source>
        <translation>(shift)</translation>
    </message>
    <message>
        <source>O Sensor desse canal não é um acelerômetro</source>
        <translation>This channel&apos;s sensor is not an accelerometer</translation>
    </message>
    <message>
        <source>O Sensor</source>
        <translation>The Sensor</translation>
    </message>
    <message>
        <source>não é um acelerômetro</source>
        <translation>is not an accelerometer</translation>
    </message>
    <message>
        <source>Data Hora</source>
        <translation>Date Time</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Relê</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Define %Atual</source>
        <translation>Set %Current</translation>
    </message>
    <message>
        <source>Define %Média</source>
        <translation>Set %Mean</translation>
    </message>
    <message>
        <source>Visualizar Bandas no Gráfico</source>
        <translation>Show Bands on the Chart</translation>
    </message>
    <message>
        <source>Cursor de Bandas</source>
        <translation>Band Cursor</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarm 1</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarm 2</translation>
    </message>
    <message>
        <source>Bandas Excluidas:</source>
        <translation>Excluded Bands:</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Exclui Bandas</source>
        <translation>Exclude Bands</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Alarme Bandas Auto</source>
        <translation>Auto Band Alarm</translation>
    </message>
    <message>
        <source>Nível Alarme</source>
        <translation>Alarm Level</translation>
    </message>
    <message>
        <source>Banda Freq.</source>
        <translation>Freq. Band</translation>
    </message>
    <message>
        <source>Banda Freq. Inicial</source>
        <translation>Initial Freq. Band</translation>
    </message>
    <message>
        <source>Alar. Mín.</source>
        <translation>Min. Alarm</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Tabela </source>
        <translation>Table </translation>
    </message>
    <message>
        <source>Define </source>
        <translation>Set </translation>
    </message>
    <message>
        <source>Ajuste:</source>
        <translation>Adjust:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Salva Tendencia</source>
        <translation>Save Trend</translation>
    </message>
    <message>
        <source>Limpa Tabela de Histórico</source>
        <translation>Clear History Table</translation>
    </message>
    <message>
        <source>Refaz Tabela a partir dos Arquivos</source>
        <translation>Rebuild Table from the Files</translation>
    </message>
    <message>
        <source>Atualiza Tendencia</source>
        <translation>Update Trend</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pilha de</source>
        <translation>Stack of</translation>
    </message>
    <message>
        <source>Espectros</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>(Antes e depois do Alarme)</source>
        <translation>(Before and after the Alarm)</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Apaga Espectros  anteriores à</source>
        <translation>Delete Spectra older than</translation>
    </message>
    <message>
        <source>Apaga linhas de Tendencia e Espectros  anteriores à</source>
        <translation>Delete Trend rows and Spectra older than</translation>
    </message>
    <message>
        <source>Ver na Pasta</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Definições para Histórico</source>
        <translation>History Settings</translation>
    </message>
    <message>
        <source> Hz a</source>
        <translation> Hz to</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error saving file</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Arrastar</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>&amp;Cursor</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Lo&amp;garítimica</source>
        <translation>Lo&amp;garithmic</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar como &amp;Figura</source>
        <translation>Copy as &amp;Picture</translation>
    </message>
    <message>
        <source>Amplitude e Abscissa</source>
        <translation>Amplitude and Abscissa</translation>
    </message>
    <message>
        <source>&amp;Amplitude</source>
        <translation>&amp;Amplitude</translation>
    </message>
    <message>
        <source>&amp;Nome da Janela</source>
        <translation>Window &amp;Name</translation>
    </message>
    <message>
        <source>Salvar como &amp;Figura</source>
        <translation>Save as &amp;Picture</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source> Auto</source>
        <translation> Auto</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar como Figura</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Janela Desativada</source>
        <translation>Window Disabled</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Freq. Max</source>
        <translation>Max. Freq.</translation>
    </message>
    <message>
        <source>N. </source>
        <translation>No. </translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Bandas</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>ºC</source>
        <translation>ºC</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Freq. Inf</source>
        <translation>Low Freq.</translation>
    </message>
    <message>
        <source>Freq. Sup</source>
        <translation>High Freq.</translation>
    </message>
    <message>
        <source>Visualizar Harmônicas</source>
        <translation>Show Harmonics</translation>
    </message>
    <message>
        <source>Integra o Sinal</source>
        <translation>Integrate the Signal</translation>
    </message>
    <message>
        <source>Arquivo inexistente</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>Coletado por</source>
        <translation>Collected by</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação do histórico</source>
        <translation>Wait for the history operation to end</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Sinal com Bandas Excluidas</source>
        <translation>Signal with Excluded Bands</translation>
    </message>
    <message>
        <source>Logarítimica</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o gráfico.</source>
        <translation>Could not print the chart.</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Salvar como Figura</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>Figura JPEG (*.jpg)</source>
        <translation>JPEG Picture (*.jpg)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a figura em %1: %2</source>
        <translation>Could not save the picture to %1: %2</translation>
    </message>
    <message>
        <source>Tendencia (</source>
        <translation>Trend (</translation>
    </message>
    <message>
        <source>Manter Cursor na Janela</source>
        <translation>Keep Cursor in Window</translation>
    </message>
    <message>
        <source>Rel</source>
        <translation>Rel</translation>
    </message>
    <message>
        <source>Cursor Relativo</source>
        <translation>Relative Cursor</translation>
    </message>
    <message>
        <source>Def RPM</source>
        <translation>Set RPM</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Definir Marca</source>
        <translation>Set Mark</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Princ</source>
        <translation>Princ</translation>
    </message>
    <message>
        <source>Principais Frequências</source>
        <translation>Main Frequencies</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Medidor de Fase Relativa</source>
        <translation>Relative Phase Meter</translation>
    </message>
    <message>
        <source>Cursor &amp;Relativo</source>
        <translation>&amp;Relative Cursor</translation>
    </message>
    <message>
        <source>Micro Ajuste Harmônicas</source>
        <translation>Harmonics Fine Tuning</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Set RPM</translation>
    </message>
    <message>
        <source> Definir RPM pela Ordem</source>
        <translation> Set RPM by Order</translation>
    </message>
    <message>
        <source>Número de Ordem</source>
        <translation>Order Number</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>Resultado em:</source>
        <translation>Result in:</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Não foi possível gravar a rotação em %1.</source>
        <translation>The speed could not be written to %1.</translation>
    </message>
    <message>
        <source>&amp;Marcações</source>
        <translation>&amp;Marks</translation>
    </message>
    <message>
        <source>Definir</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Realoca Notas</source>
        <translation>Reposition Notes</translation>
    </message>
    <message>
        <source>Mover Notas</source>
        <translation>Move Notes</translation>
    </message>
    <message>
        <source>Salvar Notas</source>
        <translation>Save Notes</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Editar Marca</source>
        <translation>Edit Mark</translation>
    </message>
    <message>
        <source>O espectro já tem o número máximo de marcas.</source>
        <translation>The spectrum already has the largest number of marks.</translation>
    </message>
    <message>
        <source>Edita</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Gráfico Polar</source>
        <translation>Polar plot</translation>
    </message>
    <message>
        <source>Ajuste de Zero</source>
        <translation>Zero adjustment</translation>
    </message>
    <message>
        <source>Move Cursores do Tempo</source>
        <translation>Move the time cursors</translation>
    </message>
    <message>
        <source>Copiar Dados</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>TFrmArquivos</name>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Wait until the running operation ends.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>%1 linhas em %2 arquivos de histórico não têm mais o seu arquivo de sinal (movido por um backup?) e não voltariam ao refazer o histórico; o histórico anterior fica guardado como cópia numerada.</source>
        <translation>%1 rows in %2 history files no longer have their signal file (moved by a backup?) and would not come back when the history is rebuilt; the previous history is kept as a numbered copy.</translation>
    </message>
    <message>
        <source>Sim: manter essas linhas nos históricos refeitos.</source>
        <translation>Yes: keep these rows in the rebuilt histories.</translation>
    </message>
    <message>
        <source>Não: refazer os históricos só com os arquivos de sinal presentes.</source>
        <translation>No: rebuild the histories from the signal files present only.</translation>
    </message>
    <message>
        <source>Cancelar: não refazer nada.</source>
        <translation>Cancel: rebuild nothing.</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Abas refeitas: %1; não refeitas: %2</source>
        <translation>Tabs rebuilt: %1; not rebuilt: %2</translation>
    </message>
    <message>
        <source>(e mais %1)</source>
        <translation>(and %1 more)</translation>
    </message>
    <message>
        <source>Mensagens ao refazer os históricos:</source>
        <translation>Messages while rebuilding the histories:</translation>
    </message>
    <message>
        <source>Refaz Histórico</source>
        <translation>Rebuild History</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Modo Análise</source>
        <translation>Analysis Mode</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Export Inspection</translation>
    </message>
    <message>
        <source>Def. Alarmes Globais</source>
        <translation>Set Global Alarms</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Ícones Pequenos</source>
        <translation>Small Icons</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Um nível acima</source>
        <translation>Up One Level</translation>
    </message>
    <message>
        <source>Notas do Espectro</source>
        <translation>Spectrum Notes</translation>
    </message>
    <message>
        <source>Dir=</source>
        <translation>Dir=</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pico</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Nenhuma configuração encontrada para o sinal %1</source>
        <translation>No configuration found for the signal %1</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>Save the Changes?</translation>
    </message>
</context>
<context>
    <name>TFrmCadMaquina</name>
    <message>
        <source>Cadastro Máquina</source>
        <translation>Machine Register</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Adiciona Coluna</source>
        <translation>Add Column</translation>
    </message>
    <message>
        <source>Remove Coluna</source>
        <translation>Remove Column</translation>
    </message>
    <message>
        <source>Adiciona Linha</source>
        <translation>Add Row</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Limpa Tabela</source>
        <translation>Clear Table</translation>
    </message>
    <message>
        <source>Ajusta colunas automaticamente</source>
        <translation>Fit columns automatically</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Analista</source>
        <translation>Analyst</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Salva Diagnóstico</source>
        <translation>Save Diagnosis</translation>
    </message>
    <message>
        <source>Providencias</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Salva Providencias</source>
        <translation>Save Actions</translation>
    </message>
    <message>
        <source>Periodo das Coletas (Dias):</source>
        <translation>Collection Period (Days):</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Abre Foto</source>
        <translation>Open Photo</translation>
    </message>
    <message>
        <source>Associa Foto</source>
        <translation>Attach Photo</translation>
    </message>
    <message>
        <source>Arraste a Foto Aqui</source>
        <translation>Drag the Photo Here</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Remover Coluna</source>
        <translation>Remove Column</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Limpar o Cadastro de Equipamentos</source>
        <translation>Clear the Equipment Register</translation>
    </message>
    <message>
        <source>Arquivos de imagens</source>
        <translation>Image files</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Descritivo</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data inválida: esta linha não será gravada.</source>
        <translation>Invalid date: this row will not be saved.</translation>
    </message>
    <message>
        <source>Cadastro de Máquinas</source>
        <translation>Machine Register</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina não foi salvo.</source>
        <translation>The Machine Register was not saved.</translation>
    </message>
    <message>
        <source>Limpar o Histórico de Equipamentos</source>
        <translation>Clear the Equipment History</translation>
    </message>
    <message>
        <source>Arquivo Inválido</source>
        <translation>Invalid File</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>File exists. Replace?</translation>
    </message>
    <message>
        <source>Só um Arquivo por vez</source>
        <translation>Only one File at a time</translation>
    </message>
    <message>
        <source>Nenhum cadastro de máquina aberto.</source>
        <translation>No machine register is open.</translation>
    </message>
    <message>
        <source>Nenhuma pasta de máquina escolhida: o cadastro ainda não pode ser salvo.</source>
        <translation>No machine folder chosen: the register cannot be saved yet.</translation>
    </message>
    <message>
        <source>Escolha no Diretório Base a pasta da máquina (com uma configuração); os dados digitados serão mantidos.</source>
        <translation>Choose the machine&apos;s folder (with a configuration) in the Base Folder; the typed data will be kept.</translation>
    </message>
</context>
<context>
    <name>TFrmCamera</name>
    <message>
        <source>Câmera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Salvar Foto</source>
        <translation>Save Photo</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Opções de Vídeo</source>
        <translation>Video Options</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Resolução</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Auto Ajuste</source>
        <translation>Auto Fit</translation>
    </message>
    <message>
        <source>Expandir</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Opções de Imagem</source>
        <translation>Image Options</translation>
    </message>
</context>
<context>
    <name>TFrmCanal</name>
    <message>
        <source>Sinal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Ler esse Canal</source>
        <translation>Read this Channel</translation>
    </message>
    <message>
        <source>Nova Aba</source>
        <translation>New Tab</translation>
    </message>
    <message>
        <source>Habilita Sensor de Rotação e Fase</source>
        <translation>Enables the Speed and Phase Sensor</translation>
    </message>
    <message>
        <source>Análise</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Dois cliques para definir a Rotação real</source>
        <translation>Double click to set the actual speed</translation>
    </message>
    <message>
        <source>Acelerômetro</source>
        <translation>Accelerometer</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Proximidade</source>
        <translation>Proximity</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>mV/Unid.</source>
        <translation>mV/Unit</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>verificar cabo</source>
        <translation>check cable</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point Name</translation>
    </message>
    <message>
        <source>Nr. Canal = 1</source>
        <translation>Channel No. = 1</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Filtro Sugerido</source>
        <translation>Suggested Filter</translation>
    </message>
    <message>
        <source>Rol. Selecionado</source>
        <translation>Selected Bearing</translation>
    </message>
    <message>
        <source>Rolamentos</source>
        <translation>Bearings</translation>
    </message>
    <message>
        <source>Redutor</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Red.  Planetário</source>
        <translation>Planetary Gearbox</translation>
    </message>
    <message>
        <source>Freq. Falhas</source>
        <translation>Fault Freq.</translation>
    </message>
    <message>
        <source>Correias</source>
        <translation>Belts</translation>
    </message>
    <message>
        <source>Motor Gaiola</source>
        <translation>Squirrel-Cage Motor</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Colar em Todas Janelas</source>
        <translation>Paste in All Windows</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Set RPM</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>A tabela de dados está desatualizada, deseja atualizá-la agora?</source>
        <translation>The data table is out of date, do you want to update it now?</translation>
    </message>
    <message>
        <source>A tabela de tendência não foi salva: %1</source>
        <translation>The trend table was not saved: %1</translation>
    </message>
    <message>
        <source>Fechar Janela</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação do histórico</source>
        <translation>Wait for the history operation to end</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO is Acquiring</translation>
    </message>
    <message>
        <source>Nr. Canal = </source>
        <translation>Channel No. = </translation>
    </message>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Adjusting Gain Channel</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Define a Name for the Channel</translation>
    </message>
    <message>
        <source>Nome já existe</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Duas janelas com o mesmo nome gravariam na mesma pasta de dados.</source>
        <translation>Two windows with the same name would write into the same data folder.</translation>
    </message>
    <message>
        <source>Canal já existe</source>
        <translation>Channel already exists</translation>
    </message>
    <message>
        <source>K0</source>
        <translation>K0</translation>
    </message>
    <message>
        <source>Hz / CPM</source>
        <translation>Hz / CPM</translation>
    </message>
    <message>
        <source>Canal 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>ICP</source>
        <translation>ICP</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>OVER</translation>
    </message>
    <message>
        <source>Gaiola-FTF - </source>
        <translation>Cage-FTF - </translation>
    </message>
    <message>
        <source>Elemento-BSF - </source>
        <translation>Element-BSF - </translation>
    </message>
    <message>
        <source>Pista Ext.-BPFO - </source>
        <translation>Outer race-BPFO - </translation>
    </message>
    <message>
        <source>Pista Int.-BPFI - </source>
        <translation>Inner race-BPFI - </translation>
    </message>
    <message>
        <source>Defina a Rotação</source>
        <translation>Set the speed</translation>
    </message>
    <message>
        <source>Freq. (</source>
        <translation>Freq. (</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Gaiola-FTF</source>
        <translation>Cage-FTF</translation>
    </message>
    <message>
        <source>Elemento-BSF</source>
        <translation>Element-BSF</translation>
    </message>
    <message>
        <source>Pista Externa-BPFO</source>
        <translation>Outer race-BPFO</translation>
    </message>
    <message>
        <source>Pista Interna-BPFI</source>
        <translation>Inner race-BPFI</translation>
    </message>
    <message>
        <source>Rol.</source>
        <translation>Brg.</translation>
    </message>
    <message>
        <source>Marca / Modelo</source>
        <translation>Make / Model</translation>
    </message>
    <message>
        <source>Lista de Rolamentos</source>
        <translation>Bearing list</translation>
    </message>
    <message>
        <source>Freq.:</source>
        <translation>Freq.:</translation>
    </message>
    <message>
        <source>xRPM</source>
        <translation>xRPM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Rolamento</source>
        <translation>Bearing</translation>
    </message>
    <message>
        <source>já está cadastrado</source>
        <translation>is already listed</translation>
    </message>
    <message>
        <source>Substituir o rolamento</source>
        <translation>Replace the bearing</translation>
    </message>
    <message>
        <source>Remover rolamento</source>
        <translation>Remove bearing</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source> Estágio:</source>
        <translation> Stage:</translation>
    </message>
    <message>
        <source>Frequencias de engrenamento e rolamento do Redutor</source>
        <translation>Reducer gear-mesh and bearing frequencies</translation>
    </message>
    <message>
        <source>Entrada:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>RPM Principal</source>
        <translation>Main RPM</translation>
    </message>
    <message>
        <source>Saída Planetário</source>
        <translation>Planetary Output</translation>
    </message>
    <message>
        <source>Exporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Apaga</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Satelites:</source>
        <translation>Planets:</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Estacionária</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Entrada Rot.</source>
        <translation>Rot. Input</translation>
    </message>
    <message>
        <source>Saída Redutor</source>
        <translation>Reducer Output</translation>
    </message>
    <message>
        <source>Rolamentos no Redutor</source>
        <translation>Bearings in the Reducer</translation>
    </message>
    <message>
        <source>Diâmetro da polia 1 (mm)</source>
        <translation>Pulley 1 diameter (mm)</translation>
    </message>
    <message>
        <source>Diâmetro da polia 2 (mm)</source>
        <translation>Pulley 2 diameter (mm)</translation>
    </message>
    <message>
        <source>Distância entre centros (mm)</source>
        <translation>Centre distance (mm)</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Frequências</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Análise de Vibração</source>
        <translation>Vibration Analysis</translation>
    </message>
    <message>
        <source>Tensionamento</source>
        <translation>Tensioning</translation>
    </message>
    <message>
        <source>Massa (g/m)</source>
        <translation>Mass (g/m)</translation>
    </message>
    <message>
        <source>Tensão (N)</source>
        <translation>Tension (N)</translation>
    </message>
    <message>
        <source>Cálculo para definição de barras quebradas em motores de gaiola</source>
        <translation>Broken rotor bar check for squirrel-cage motors</translation>
    </message>
    <message>
        <source>Freq. elétrica:</source>
        <translation>Line freq.:</translation>
    </message>
    <message>
        <source>Nr. Polos: </source>
        <translation>No. Poles: </translation>
    </message>
    <message>
        <source>Nr. Ranhuras: </source>
        <translation>No. Slots: </translation>
    </message>
    <message>
        <source>Rotação Nominal</source>
        <translation>Nominal Speed</translation>
    </message>
    <message>
        <source>Freq. Ranhuras</source>
        <translation>Slot Freq.</translation>
    </message>
    <message>
        <source>Frequências de Ranhuras</source>
        <translation>Slot Frequencies</translation>
    </message>
    <message>
        <source>* É necessário um sensor de corrente AC.</source>
        <translation>* An AC current sensor is required.</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>kCPM</source>
        <translation>kCPM</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>ND.1</source>
        <translation>ND.1</translation>
    </message>
    <message>
        <source>ND.2</source>
        <translation>ND.2</translation>
    </message>
    <message>
        <source>Eixo</source>
        <translation>Shaft</translation>
    </message>
    <message>
        <source>Estágio</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Selecione um rolamento</source>
        <translation>Select a bearing</translation>
    </message>
    <message>
        <source>Arquivos de Redutores ZUNO (*.bdred)</source>
        <translation>ZUNO Reducer Files (*.bdred)</translation>
    </message>
    <message>
        <source>Nr.Dentes</source>
        <translation>No.Teeth</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Engr.</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Engrenamento</source>
        <translation>Gear Mesh</translation>
    </message>
    <message>
        <source>Estágio: </source>
        <translation>Stage: </translation>
    </message>
    <message>
        <source>Freq. Engrenamento</source>
        <translation>Mesh Freq.</translation>
    </message>
    <message>
        <source>Rot. da Gaiola</source>
        <translation>Carrier Speed</translation>
    </message>
    <message>
        <source>Freq. da Central</source>
        <translation>Sun Freq.</translation>
    </message>
    <message>
        <source>Freq. da Circular</source>
        <translation>Ring Freq.</translation>
    </message>
    <message>
        <source>Freq. da Satelite</source>
        <translation>Planet Freq.</translation>
    </message>
    <message>
        <source>Frequencia Natural da Correia</source>
        <translation>Belt Natural Frequency</translation>
    </message>
    <message>
        <source>Polia 1</source>
        <translation>Pulley 1</translation>
    </message>
    <message>
        <source>Polia 2</source>
        <translation>Pulley 2</translation>
    </message>
    <message>
        <source>Correia</source>
        <translation>Belt</translation>
    </message>
    <message>
        <source>Verifique dados do Motor ou Rotação</source>
        <translation>Check the Motor data or Speed</translation>
    </message>
    <message>
        <source>Ranhuras</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>Qual o valor da frequencia de rede elétrica</source>
        <translation>What is the line frequency</translation>
    </message>
    <message>
        <source>Qual o Número de Polos do Motor</source>
        <translation>What is the Motor&apos;s Number of Poles</translation>
    </message>
    <message>
        <source>Qual o valor da rotação real</source>
        <translation>What is the real speed</translation>
    </message>
    <message>
        <source>O Numero de polos do Motor não pode ser impar.</source>
        <translation>The Motor&apos;s number of poles cannot be odd.</translation>
    </message>
    <message>
        <source>A aba ativa não tem espectro para analisar.</source>
        <translation>The active tab has no spectrum to analyse.</translation>
    </message>
    <message>
        <source>Não foi possível localizar os picos da frequência de rede e da banda lateral.</source>
        <translation>The line frequency and side band peaks could not be located.</translation>
    </message>
</context>
<context>
    <name>TFrmCascata</name>
    <message>
        <source>Cascata</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>select view orientation (range is limited for simplicity)</source>
        <translation>select view orientation (range is limited for simplicity)</translation>
    </message>
    <message>
        <source>set zoom factor in %</source>
        <translation>set zoom factor in %</translation>
    </message>
    <message>
        <source>select view tilt (range is limited for simplicity)</source>
        <translation>select view tilt (range is limited for simplicity)</translation>
    </message>
    <message>
        <source>select frame style, range 0 - 4</source>
        <translation>select frame style, range 0 - 4</translation>
    </message>
    <message>
        <source>Diretório de Dados</source>
        <translation>Data folder</translation>
    </message>
</context>
<context>
    <name>TFrmImpExpRota</name>
    <message>
        <source>Importa / Exporta Rotas</source>
        <translation>Import / Export Routes</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Route files</translation>
    </message>
    <message>
        <source>Rota Coletor</source>
        <translation>Collector route</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Exportando</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>Pontos Válidos</source>
        <translation>Valid points</translation>
    </message>
    <message>
        <source>A rota não foi exportada por completo:</source>
        <translation>The route was not exported completely:</translation>
    </message>
    <message>
        <source>Importando</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Apagar os dados Anteriores dessa Rota no Coletor? Essa operação não pode ser desfeita.</source>
        <translation>Delete the previous data of this route in the collector? This cannot be undone.</translation>
    </message>
    <message>
        <source>Pastas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Estas pastas não foram limpas porque a exportação não foi completa:</source>
        <translation>These folders were not cleaned because the export was not complete:</translation>
    </message>
    <message>
        <source>Coletor</source>
        <translation>Collector</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Diretório do Coletor:</source>
        <translation>Collector folder:</translation>
    </message>
    <message>
        <source>Rota no PC:</source>
        <translation>Route on the PC:</translation>
    </message>
    <message>
        <source>Rota no Coletor:</source>
        <translation>Route in the collector:</translation>
    </message>
    <message>
        <source>Indique o diretório dos dados do coletor</source>
        <translation>Choose the folder of the collector&apos;s data</translation>
    </message>
    <message>
        <source>Selecione o arquivo de Rota no PC</source>
        <translation>Select the route file on the PC</translation>
    </message>
    <message>
        <source>Selecione o arquivo de Rota no Coletor</source>
        <translation>Select the route file in the collector</translation>
    </message>
    <message>
        <source>Exportar Estrutura</source>
        <translation>Export Structure</translation>
    </message>
    <message>
        <source>Exporta os arquivos de Rota para os Coletores Valdrena</source>
        <translation>Exports the route files to the Valdrena collectors</translation>
    </message>
    <message>
        <source>Importar Dados</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>Apaga Dados Apos Importar</source>
        <translation>Delete Data After Import</translation>
    </message>
    <message>
        <source>Limpa Pontos Lidos</source>
        <translation>Clear Read Points</translation>
    </message>
    <message>
        <source>Apaga todos os valores do coletor</source>
        <translation>Deletes every value in the collector</translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation>ATTENTION!</translation>
    </message>
    <message>
        <source>As configurações de leituras para o coletor devem</source>
        <translation>The reading configurations for the collector must</translation>
    </message>
    <message>
        <source>ser de 8k linhas e filtro conforme a Unidade:</source>
        <translation>have 8k lines and the filter of their unit:</translation>
    </message>
    <message>
        <source>- Velocidade: 2kHz</source>
        <translation>- Velocity: 2kHz</translation>
    </message>
    <message>
        <source>- Envelope:   1kHz</source>
        <translation>- Envelope:   1kHz</translation>
    </message>
    <message>
        <source>- Aceleração: 5kHz</source>
        <translation>- Acceleration: 5kHz</translation>
    </message>
    <message>
        <source>Configurações diferentes devem ser adquiridas pelo ZUNO</source>
        <translation>Other configurations must be acquired by ZUNO</translation>
    </message>
    <message>
        <source>Exporta Dados da Rota</source>
        <translation>Export Route Data</translation>
    </message>
    <message>
        <source>Exportar Dados</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Exporta os dados de Rota</source>
        <translation>Exports the route data</translation>
    </message>
    <message>
        <source>Limpar Dados após exportar</source>
        <translation>Clear data after export</translation>
    </message>
    <message>
        <source>Importa Estrutura da Rota</source>
        <translation>Import Route Structure</translation>
    </message>
    <message>
        <source>Importar Estrutura</source>
        <translation>Import Structure</translation>
    </message>
    <message>
        <source>Importa Dados da Rota</source>
        <translation>Import Route Data</translation>
    </message>
    <message>
        <source>Importa os dados de Rota</source>
        <translation>Imports the route data</translation>
    </message>
    <message>
        <source>Exporta Extrutura da Rota</source>
        <translation>Export Route Structure</translation>
    </message>
    <message>
        <source>Dir Base Remoto:</source>
        <translation>Remote Base Dir:</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Estes nomes têm caracteres que o coletor não aceita e aparecem nele com &quot;?&quot;:</source>
        <translation>These names have characters the collector does not accept and appear on it with &quot;?&quot;:</translation>
    </message>
    <message>
        <source>(e mais %1)</source>
        <translation>(and %1 more)</translation>
    </message>
    <message>
        <source>A importação não foi concluída por completo; os dados do coletor foram mantidos. Importe de novo quando o problema estiver resolvido.</source>
        <translation>The import was not completed; the collector&apos;s data were kept. Import again once the problem is solved.</translation>
    </message>
</context>
<context>
    <name>TFrmLogRota</name>
    <message>
        <source>Relatório de Rota</source>
        <translation>Route Report</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Arquivo de rota já está aberto</source>
        <translation>A route file is already open</translation>
    </message>
    <message>
        <source>Fechar Arquivo?</source>
        <translation>Close the file?</translation>
    </message>
    <message>
        <source>Abre Relatório de Rota</source>
        <translation>Open Route Report</translation>
    </message>
    <message>
        <source>Abre essa Rota</source>
        <translation>Open this Route</translation>
    </message>
    <message>
        <source>Expandir tudo</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Contrair tudo</source>
        <translation>Collapse all</translation>
    </message>
</context>
<context>
    <name>TFrmOrbita</name>
    <message>
        <source>Órbita</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>FMáx (Hz):</source>
        <translation>FMax (Hz):</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Banda do Filtro:</source>
        <translation>Filter band:</translation>
    </message>
    <message>
        <source>Passa Alta (Hz)</source>
        <translation>High pass (Hz)</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Rotação da Máquina</source>
        <translation>Machine speed</translation>
    </message>
    <message>
        <source>Canais</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Ganho Auto</source>
        <translation>Auto gain</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Sincroniza as leituras com o sensor óptico</source>
        <translation>Synchronise the readings with the optical sensor</translation>
    </message>
    <message>
        <source>Canal 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Canal 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Ler</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Leitura Contínua</source>
        <translation>Continuous reading</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir Órbita</source>
        <translation>Open orbit</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar Órbita</source>
        <translation>Save orbit</translation>
    </message>
    <message>
        <source>Mostra K0</source>
        <translation>Show K0</translation>
    </message>
    <message>
        <source>Escala Auto</source>
        <translation>Auto scale</translation>
    </message>
    <message>
        <source>Aumenta escala</source>
        <translation>Enlarge scale</translation>
    </message>
    <message>
        <source>Diminui a escala</source>
        <translation>Reduce scale</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Transf.</source>
        <translation>Transf.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copia a figura da órbita</source>
        <translation>Copy the orbit picture</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Copia &amp;Orbita</source>
        <translation>Copy &amp;orbit</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>&amp;Dados</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>Copia &amp;Espectro</source>
        <translation>Copy &amp;spectrum</translation>
    </message>
    <message>
        <source>Copia &amp;Tempo</source>
        <translation>Copy &amp;time</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Set RPM</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>O Sensor não é um acelerômetro</source>
        <translation>The sensor is not an accelerometer</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Fase Relativa</source>
        <translation>Relative phase</translation>
    </message>
    <message>
        <source>Amplitude Relativa</source>
        <translation>Relative amplitude</translation>
    </message>
    <message>
        <source>Fase= </source>
        <translation>Phase= </translation>
    </message>
    <message>
        <source>Arquivo de Órbita</source>
        <translation>Orbit file</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Move os cursores da órbita</source>
        <translation>Moves the orbit cursors</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom arrastando o mouse</source>
        <translation>Zoom by dragging the mouse</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Zoom por janela</source>
        <translation>Zoom window</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Desloca o gráfico da órbita</source>
        <translation>Pans the orbit chart</translation>
    </message>
    <message>
        <source>Realoca Notas</source>
        <translation>Relocate Notes</translation>
    </message>
    <message>
        <source>Traz as notas para dentro do gráfico</source>
        <translation>Brings the notes back inside the chart</translation>
    </message>
    <message>
        <source>Mover Notas</source>
        <translation>Move Notes</translation>
    </message>
    <message>
        <source>Arraste as notas com o mouse</source>
        <translation>Drag the notes with the mouse</translation>
    </message>
    <message>
        <source>Salvar Notas</source>
        <translation>Save Notes</translation>
    </message>
    <message>
        <source>Salva as notas no arquivo de órbita</source>
        <translation>Saves the notes in the orbit file</translation>
    </message>
    <message>
        <source>O coletor conectado não mede a frequência máxima %1. Escolha outra frequência.</source>
        <translation>The connected collector does not measure the maximum frequency %1. Choose another frequency.</translation>
    </message>
    <message>
        <source>1 e 2</source>
        <translation>1 and 2</translation>
    </message>
    <message>
        <source>3 e 4</source>
        <translation>3 and 4</translation>
    </message>
    <message>
        <source>5 e 6</source>
        <translation>5 and 6</translation>
    </message>
    <message>
        <source>7 e 8</source>
        <translation>7 and 8</translation>
    </message>
</context>
<context>
    <name>TFrmPreferencias</name>
    <message>
        <source>Preferências</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Diretórios</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Diretório de Dados</source>
        <translation>Data Folder</translation>
    </message>
    <message>
        <source>Diretório de Alarmes</source>
        <translation>Alarm Folder</translation>
    </message>
    <message>
        <source>Define onde o arquivo de valores será salvo</source>
        <translation>Sets where the values file is saved</translation>
    </message>
    <message>
        <source>Diretório de Backup</source>
        <translation>Backup Folder</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>*deixar em branco para usar a lixeira</source>
        <translation>*leave empty to use the trash</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Tendência</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Vert.</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>Horz.</source>
        <translation>Horz.</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Alinhar Novas Janelas</source>
        <translation>Arrange New Windows</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Cascata</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Espessura Split</source>
        <translation>Split Width</translation>
    </message>
    <message>
        <source>Espectros</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Log.</source>
        <translation>Log.</translation>
    </message>
    <message>
        <source>Frequência</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Inclinação do Texto</source>
        <translation>Text Angle</translation>
    </message>
    <message>
        <source>Filtro da Integral</source>
        <translation>Integral Filter</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Hanning</translation>
    </message>
    <message>
        <source>Passa Alta Preferencial</source>
        <translation>Preferred High Pass</translation>
    </message>
    <message>
        <source>Freq. Inicial de Velocidade</source>
        <translation>Initial Velocity Freq.</translation>
    </message>
    <message>
        <source>Linhas de Espectro</source>
        <translation>Spectrum Lines</translation>
    </message>
    <message>
        <source>Principais Frequências</source>
        <translation>Main Frequencies</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Cor Gráfico:</source>
        <translation>Chart Colour:</translation>
    </message>
    <message>
        <source>Cor Linha:</source>
        <translation>Line Colour:</translation>
    </message>
    <message>
        <source>Espessura Linha:</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>Fundo Texto:</source>
        <translation>Text Background:</translation>
    </message>
    <message>
        <source>Grade nos Gráficos</source>
        <translation>Grid on Charts</translation>
    </message>
    <message>
        <source>Fonte:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Cursores</source>
        <translation>Cursors</translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation>Main:</translation>
    </message>
    <message>
        <source>Relativo:</source>
        <translation>Relative:</translation>
    </message>
    <message>
        <source>Referência:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Mostra Figura</source>
        <translation>Show Picture</translation>
    </message>
    <message>
        <source>Canto Superior</source>
        <translation>Top Corner</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Tamanho da Figura</source>
        <translation>Picture Size</translation>
    </message>
    <message>
        <source>Pequena 32x32</source>
        <translation>Small 32x32</translation>
    </message>
    <message>
        <source>Média 64x64</source>
        <translation>Medium 64x64</translation>
    </message>
    <message>
        <source>Grande 128x128</source>
        <translation>Large 128x128</translation>
    </message>
    <message>
        <source>Inspeção Sensitiva</source>
        <translation>Sensory Inspection</translation>
    </message>
    <message>
        <source>Usuário / Admin.</source>
        <translation>User / Admin.</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Posicao do Menu</source>
        <translation>Menu Position</translation>
    </message>
    <message>
        <source>Acima</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Abaixo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Fonte da Tabela</source>
        <translation>Table Font</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Verificar atualizações ao iniciar</source>
        <translation>Check for updates at start</translation>
    </message>
    <message>
        <source>Menu Lateral dos Gráficos</source>
        <translation>Chart Side Menu</translation>
    </message>
    <message>
        <source>Alarme Padrão</source>
        <translation>Default Alarm</translation>
    </message>
    <message>
        <source>Rearme da Pilha</source>
        <translation>Stack Re-arm</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Dois Cliques para Editar</source>
        <translation>Double Click to Edit</translation>
    </message>
    <message>
        <source>Sensor Padrão</source>
        <translation>Default Sensor</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Manter Aba ao Adquirir</source>
        <translation>Keep Tab when Acquiring</translation>
    </message>
    <message>
        <source>Trazer Janela para Frente</source>
        <translation>Bring Window to Front</translation>
    </message>
    <message>
        <source>Casas Decimais</source>
        <translation>Decimal Places</translation>
    </message>
    <message>
        <source>A.B.A.</source>
        <translation>A.B.A.</translation>
    </message>
    <message>
        <source>Alarmes Bandas Automáticas</source>
        <translation>Automatic Band Alarms</translation>
    </message>
    <message>
        <source>Alarme (%)</source>
        <translation>Alarm (%)</translation>
    </message>
    <message>
        <source>Limite (%)</source>
        <translation>Limit (%)</translation>
    </message>
    <message>
        <source>Freq. Inicial (Hz)</source>
        <translation>Initial Freq. (Hz)</translation>
    </message>
    <message>
        <source>Comando Externo</source>
        <translation>External Command</translation>
    </message>
    <message>
        <source>Habilita Comando Externo</source>
        <translation>Enable External Command</translation>
    </message>
    <message>
        <source>Cria Arquivo de Comando Externo</source>
        <translation>Create External Command File</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Selecione a pasta</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>O ZUNO está ocupado; o diretório de dados não foi alterado.</source>
        <translation>ZUNO is busy; the data folder was not changed.</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Set a Data Folder</translation>
    </message>
    <message>
        <source>Os arquivos de alarme serão movidos de %1 para %2. Continuar?</source>
        <translation>The alarm files will be moved from %1 to %2. Continue?</translation>
    </message>
    <message>
        <source>Figuras</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Defina um Diretório de Alarmes</source>
        <translation>Set an Alarm Folder</translation>
    </message>
    <message>
        <source>Defina um Diretório de Backup</source>
        <translation>Set a Backup Folder</translation>
    </message>
    <message>
        <source>As preferências não foram gravadas: %1</source>
        <translation>The preferences were not saved: %1</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>As senhas não foram gravadas: %1</source>
        <translation>The passwords were not saved: %1</translation>
    </message>
</context>
<context>
    <name>TFrmRelatorioBal</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Modelos de Relatório</source>
        <translation>Report Templates</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Lista de Dados de Balanceamento</source>
        <translation>Balancing Data List</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Additional Data</translation>
    </message>
    <message>
        <source>Abrir dados adicionais</source>
        <translation>Open additional data</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar dados adicionais</source>
        <translation>Save additional data</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Gerar Relatório</source>
        <translation>Create Report</translation>
    </message>
    <message>
        <source>Remontar Relatório</source>
        <translation>Rebuild Report</translation>
    </message>
    <message>
        <source>Remontar</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Editar Relatório</source>
        <translation>Edit Report</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Toda página</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Arquivo de Relatório</source>
        <translation>Report File</translation>
    </message>
    <message>
        <source>Arquivo de Dados de Balanceamento</source>
        <translation>Balancing Data File</translation>
    </message>
    <message>
        <source>Estes campos não foram salvos, pois o nome não pode ser uma chave do arquivo:</source>
        <translation>These fields were not saved, as their name cannot be a key of the file:</translation>
    </message>
    <message>
        <source>Imagem da Peça</source>
        <translation>Part Picture</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não existe. Deseja criá-la?</source>
        <translation>The folder &quot;%1&quot; does not exist. Do you want to create it?</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o relatório. Ele foi gravado em:</source>
        <translation>No program opened the report. It was written to:</translation>
    </message>
</context>
<context>
    <name>TFrmSimula</name>
    <message>
        <source>Simulador</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>Sensor 1</source>
        <translation>Sensor 1</translation>
    </message>
    <message>
        <source>Sensor 2</source>
        <translation>Sensor 2</translation>
    </message>
    <message>
        <source>Martelo</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Rotação do motor</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>Desligar máquina</source>
        <translation>Switch the machine off</translation>
    </message>
    <message>
        <source>Transparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Fase:</source>
        <translation>Phase:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zera Todos</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar ZUNO?</source>
        <translation>Close ZUNO?</translation>
    </message>
    <message>
        <source>Arquivos simulador</source>
        <translation>Simulator files</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>8 Pás</source>
        <translation>8 Blades</translation>
    </message>
</context>
<context>
    <name>TFrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Posição física do sensor na máquina</source>
        <translation>Physical position of the sensor on the machine</translation>
    </message>
    <message>
        <source>Nome da Configuração</source>
        <translation>Configuration Name</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Max. Frequência</source>
        <translation>Max. Frequency</translation>
    </message>
    <message>
        <source>Linhas Espectro</source>
        <translation>Spectrum Lines</translation>
    </message>
    <message>
        <source>Nr. Médias</source>
        <translation>No. Averages</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>O arquivo não é um Wizard válido.</source>
        <translation>The file is not a valid Wizard.</translation>
    </message>
    <message>
        <source>Abre Wizard</source>
        <translation>Open Wizard</translation>
    </message>
    <message>
        <source>Salva Wizard</source>
        <translation>Save Wizard</translation>
    </message>
    <message>
        <source>Limpa Tabela</source>
        <translation>Clear Table</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Remove Row</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Arquivos de Wizard ZUNO</source>
        <translation>ZUNO Wizard files</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO is Acquiring</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Define a Data Folder</translation>
    </message>
    <message>
        <source>ou um Diretório Base</source>
        <translation>or a Base Folder</translation>
    </message>
    <message>
        <source>Não foi possível fechar as janelas de leitura.</source>
        <translation>The reading windows could not be closed.</translation>
    </message>
</context>
<context>
    <name>TFrmWord</name>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Abrir Modelo Word</source>
        <translation>Open Word Template</translation>
    </message>
    <message>
        <source>Arquivos Word</source>
        <translation>Word Files</translation>
    </message>
    <message>
        <source>_relatorio</source>
        <translation>_report</translation>
    </message>
    <message>
        <source>Salvar Relatório</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>O relatório não pode ser gravado sobre o modelo.</source>
        <translation>The report cannot be written over the template.</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Foto da Máquina</source>
        <translation>Machine Photo</translation>
    </message>
    <message>
        <source>fotos</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Sinal no Tempo</source>
        <translation>Time Signal</translation>
    </message>
    <message>
        <source>Curva de Tendência</source>
        <translation>Trend Curve</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Enviar dados</source>
        <translation>Send data</translation>
    </message>
    <message>
        <source>Finalizar Relatório</source>
        <translation>Finish Report</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Recomendações</source>
        <translation>Recommendations</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o relatório. Ele foi gravado em:</source>
        <translation>No program opened the report. It was written to:</translation>
    </message>
</context>
<context>
    <name>TISO1940</name>
    <message>
        <source>gramas</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Massa Sugerida</source>
        <translation>Suggested Mass</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>mili</source>
        <translation>milli</translation>
    </message>
    <message>
        <source>Peso aproximado do Rotor</source>
        <translation>Approximate weight of the rotor</translation>
    </message>
</context>
<context>
    <name>TVectormeter</name>
    <message>
        <source>Escala: </source>
        <translation>Scale: </translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>graus</source>
        <translation>degrees</translation>
    </message>
</context>
<context>
    <name>TabHistory</name>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O histórico %1 não pôde ser lido por inteiro.</source>
        <translation>The history %1 could not be read in full.</translation>
    </message>
    <message>
        <source>O arquivo será guardado como cópia numerada antes de qualquer gravação.</source>
        <translation>The file will be kept as a numbered copy before anything is written.</translation>
    </message>
    <message>
        <source>O histórico %1 estava danificado e foi guardado em %2.</source>
        <translation>The history %1 was damaged and was kept in %2.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Arquivo não existe. Remover a linha?</source>
        <translation>The file does not exist. Remove the row?</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para a pasta de backup %2. O arquivo e a linha foram mantidos.</source>
        <translation>Could not copy the file %1 to the backup folder %2. The file and the row were kept.</translation>
    </message>
    <message>
        <source>Não foi possível apagar o arquivo %1. A linha foi mantida.</source>
        <translation>Could not delete the file %1. The row was kept.</translation>
    </message>
    <message>
        <source>Não foi possível mover o arquivo %1 para a lixeira. O arquivo e a linha foram mantidos.</source>
        <translation>Could not move the file %1 to the trash. The file and the row were kept.</translation>
    </message>
    <message>
        <source>Não foi possivel fazer o Backup do histórico</source>
        <translation>Could not back up the history</translation>
    </message>
</context>
<context>
    <name>TabSettings</name>
    <message>
        <source>O histórico %1 não pôde ser lido e não foi atualizado.</source>
        <translation>The history %1 could not be read and was not updated.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
</context>
<context>
    <name>TabSetup</name>
    <message>
        <source>A configuração desta aba não é válida: escolha a frequência máxima e o número de linhas.</source>
        <translation>This tab&apos;s set-up is not valid: choose the maximum frequency and the number of lines.</translation>
    </message>
    <message>
        <source>O coletor conectado não mede a frequência máxima %1 desta aba (%2). Escolha outra frequência ou conecte um coletor que a meça.</source>
        <translation>The connected collector does not measure this tab&apos;s maximum frequency %1 (%2). Choose another frequency or connect a collector that measures it.</translation>
    </message>
    <message>
        <source>O coletor conectado não mede %1 linhas nesta aba (%2). Escolha outro número de linhas ou conecte um coletor que o meça.</source>
        <translation>The connected collector does not measure %1 lines on this tab (%2). Choose another number of lines or connect a collector that measures it.</translation>
    </message>
</context>
<context>
    <name>TabSignals</name>
    <message>
        <source>A sensibilidade do sensor deste canal é zero ou inválida: a leitura não pode ser convertida. Corrija a sensibilidade do canal.</source>
        <translation>The sensitivity of this channel&apos;s sensor is zero or invalid: the reading cannot be converted. Correct the channel&apos;s sensitivity.</translation>
    </message>
    <message>
        <source>O ganho deste canal não é válido: escolha um ganho da lista.</source>
        <translation>This channel&apos;s gain is not valid: choose a gain from the list.</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Averages</translation>
    </message>
</context>
<context>
    <name>TframeUDP</name>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Aplicar Mudanças</source>
        <translation>Apply Changes</translation>
    </message>
    <message>
        <source>Atualizar QD510</source>
        <translation>Update QD510</translation>
    </message>
    <message>
        <source>Padrão de Fábrica</source>
        <translation>Factory Default</translation>
    </message>
    <message>
        <source>Reset Remoto</source>
        <translation>Remote Reset</translation>
    </message>
    <message>
        <source>Endereço IP</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Máscara de Subrede</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS Primário</source>
        <translation>Primary DNS</translation>
    </message>
    <message>
        <source>DNS Secundário</source>
        <translation>Secondary DNS</translation>
    </message>
    <message>
        <source>Nome Netbios</source>
        <translation>NetBIOS Name</translation>
    </message>
    <message>
        <source>Endereço MAC</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Habilitar DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <source>Usar Esse</source>
        <translation>Use This One</translation>
    </message>
    <message>
        <source>Encontrado 1 monitor na rede</source>
        <translation>Found 1 monitor on the network</translation>
    </message>
    <message>
        <source>Encontrados %1 monitores na rede</source>
        <translation>Found %1 monitors on the network</translation>
    </message>
    <message>
        <source>Conectando com o Site</source>
        <translation>Connecting to the Site</translation>
    </message>
    <message>
        <source>Não foi possível baixar o firmware do QD510: %1</source>
        <translation>Could not download the QD510 firmware: %1</translation>
    </message>
    <message>
        <source>Abrindo Arquivo</source>
        <translation>Opening File</translation>
    </message>
    <message>
        <source>Erro ao descompactar arquivo</source>
        <translation>Error unpacking file</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um firmware válido do QD510</source>
        <translation>The file %1 is not a valid QD510 firmware</translation>
    </message>
    <message>
        <source>O monitor QD510 está atualizado</source>
        <translation>The QD510 monitor is up to date</translation>
    </message>
    <message>
        <source>Transferindo para o Monitor QD510</source>
        <translation>Transferring to the QD510 Monitor</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Falha ao transferir o firmware para o monitor QD510: %1</source>
        <translation>Could not transfer the firmware to the QD510 monitor: %1</translation>
    </message>
    <message>
        <source>Operação finalizada</source>
        <translation>Operation finished</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Configuração efetuada com sucesso</source>
        <translation>Configuration completed successfully</translation>
    </message>
    <message>
        <source>Nenhum monitor foi encontrado na rede</source>
        <translation>No monitor was found on the network</translation>
    </message>
    <message>
        <source>Verifique as Configurações de Rede</source>
        <translation>Check the Network Settings</translation>
    </message>
    <message>
        <source>Aplicar estas mudanças ao monitor QD510 com MAC %1?</source>
        <translation>Apply these changes to the QD510 monitor with MAC %1?</translation>
    </message>
    <message>
        <source>Resetar o monitor QD510 para o padrão de fábrica?</source>
        <translation>Reset the QD510 monitor to factory defaults?</translation>
    </message>
    <message>
        <source>Nenhum servidor de firmware do QD510 foi definido</source>
        <translation>No QD510 firmware server has been set</translation>
    </message>
    <message>
        <source>Limpando Arquivos Temporários</source>
        <translation>Cleaning Temporary Files</translation>
    </message>
    <message>
        <source>Erro ao descompactar arquivo: o arquivo passa de %1 MB ou de %2 itens ao ser aberto; nada foi enviado ao monitor.</source>
        <translation>Error unpacking the file: it expands past %1 MB or %2 entries; nothing was sent to the monitor.</translation>
    </message>
    <message>
        <source>Procurando coletores na rede…</source>
        <translation>Looking for collectors on the network…</translation>
    </message>
</context>
<context>
    <name>TfrmAgendador</name>
    <message>
        <source>Agenda de Medidas</source>
        <translation>Measurement Schedule</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ler Agora</source>
        <translation>Read Now</translation>
    </message>
    <message>
        <source>Tamanho dos caracteres</source>
        <translation>Character size</translation>
    </message>
    <message>
        <source>Ajuda </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Limpar histórico</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Inicia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Funções da Agenda</source>
        <translation>Schedule Functions</translation>
    </message>
    <message>
        <source>- Dois cliques para abrir Configuração</source>
        <translation>- Double click to open a Configuration</translation>
    </message>
    <message>
        <source>- Dois cliques na linha vazia para adicionar Configuração</source>
        <translation>- Double click on the empty row to add a Configuration</translation>
    </message>
    <message>
        <source>- Dois Cliques na coluna </source>
        <translation>- Double click on the column </translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source> para ler agora</source>
        <translation> to read now</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>SMTP Host</source>
        <translation>SMTP Host</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Destinatario(s)</source>
        <translation>Recipient(s)</translation>
    </message>
    <message>
        <source>Meu servidor requer autenticação</source>
        <translation>My server requires authentication</translation>
    </message>
    <message>
        <source>Salvar Senha</source>
        <translation>Save Password</translation>
    </message>
    <message>
        <source>Enviar email a cada notificação</source>
        <translation>Send an e-mail for each notice</translation>
    </message>
    <message>
        <source>Envia Email Teste</source>
        <translation>Send Test E-mail</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Verifique os valores na linha </source>
        <translation>Check the values in row </translation>
    </message>
    <message>
        <source>Arquivos Agendamento</source>
        <translation>Schedule Files</translation>
    </message>
    <message>
        <source>A Tabela do Agendador foi alterada</source>
        <translation>The Scheduler Table has changed</translation>
    </message>
    <message>
        <source>Salvar as Alterações</source>
        <translation>Save the Changes</translation>
    </message>
    <message>
        <source>Arquivos Configuração</source>
        <translation>Configuration Files</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Route Files</translation>
    </message>
    <message>
        <source>O Aquivo</source>
        <translation>The File</translation>
    </message>
    <message>
        <source>já se encontra na lista</source>
        <translation>is already in the list</translation>
    </message>
    <message>
        <source>O email</source>
        <translation>The e-mail</translation>
    </message>
    <message>
        <source>não é válido</source>
        <translation>is not valid</translation>
    </message>
    <message>
        <source>Defina o usuário de email</source>
        <translation>Set the e-mail user</translation>
    </message>
    <message>
        <source>Informe a Senha de email</source>
        <translation>Enter the e-mail Password</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Set a Communication Port</translation>
    </message>
    <message>
        <source>Informe o SMTP</source>
        <translation>Enter the SMTP</translation>
    </message>
    <message>
        <source>Informe o(s) destinatário(s)</source>
        <translation>Enter the recipient(s)</translation>
    </message>
    <message>
        <source>Faltam dados</source>
        <translation>Data missing</translation>
    </message>
    <message>
        <source>Enviado com sucesso</source>
        <translation>Sent successfully</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>SSL/TLS (porta 465)</source>
        <translation>SSL/TLS (port 465)</translation>
    </message>
    <message>
        <source>STARTTLS obrigatório</source>
        <translation>STARTTLS required</translation>
    </message>
    <message>
        <source>Nenhuma (a senha vai sem criptografia)</source>
        <translation>None (the password travels unencrypted)</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Agendador ativo não gravado</source>
        <translation>Scheduler running state not saved</translation>
    </message>
    <message>
        <source>Agendador parado não gravado</source>
        <translation>Scheduler stopped state not saved</translation>
    </message>
</context>
<context>
    <name>TfrmBalance</name>
    <message>
        <source>Calibração 2 Planos</source>
        <translation>2-Plane Calibration</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Valor final</source>
        <translation>Final value</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Iniciar Leitura</source>
        <translation>Start reading</translation>
    </message>
    <message>
        <source>Ler Vetores</source>
        <translation>Read vectors</translation>
    </message>
    <message>
        <source>Média:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcula Balanceamento</source>
        <translation>Calculate balancing</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir calibração</source>
        <translation>Open calibration</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salvar calibração</source>
        <translation>Save calibration</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Linkar os 2 planos</source>
        <translation>Link both planes</translation>
    </message>
    <message>
        <source>Digitar Valores</source>
        <translation>Type values</translation>
    </message>
    <message>
        <source>Mostrar valor anterior</source>
        <translation>Show previous value</translation>
    </message>
    <message>
        <source>Resultado em:</source>
        <translation>Result in:</translation>
    </message>
    <message>
        <source>Gramas</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>Clássico</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Gradiente</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Cor Final:</source>
        <translation>End colour:</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divider</translation>
    </message>
    <message>
        <source>Indicador de Qualidade</source>
        <translation>Quality indicator</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Abaixo:</source>
        <translation>Below:</translation>
    </message>
    <message>
        <source>Acima:</source>
        <translation>Above:</translation>
    </message>
    <message>
        <source>Vetor</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Círculos:</source>
        <translation>Circles:</translation>
    </message>
    <message>
        <source>Fundo:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Adquire</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Freq. Máx.:</source>
        <translation>Max. freq.:</translation>
    </message>
    <message>
        <source>Auto ajuste</source>
        <translation>Auto set-up</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Sensibilidade 1 (mV):</source>
        <translation>Sensitivity 1 (mV):</translation>
    </message>
    <message>
        <source>Sensibilidade 2 (mV):</source>
        <translation>Sensitivity 2 (mV):</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Ganho Auto</source>
        <translation>Auto gain</translation>
    </message>
    <message>
        <source>Plano 1:</source>
        <translation>Plane 1:</translation>
    </message>
    <message>
        <source>Plano 2:</source>
        <translation>Plane 2:</translation>
    </message>
    <message>
        <source>&amp;ISO 1940</source>
        <translation>&amp;ISO 1940</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Classe ISO G</source>
        <translation>ISO G class</translation>
    </message>
    <message>
        <source>Plano 1</source>
        <translation>Plane 1</translation>
    </message>
    <message>
        <source>Plano 2</source>
        <translation>Plane 2</translation>
    </message>
    <message>
        <source>mili gramas</source>
        <translation>milligrams</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Dois Planos</source>
        <translation>Two planes</translation>
    </message>
    <message>
        <source>Um Plano</source>
        <translation>One plane</translation>
    </message>
    <message>
        <source>Rotor:</source>
        <translation>Rotor:</translation>
    </message>
    <message>
        <source>Peso (Kg):</source>
        <translation>Mass (kg):</translation>
    </message>
    <message>
        <source>RPM de trabalho:</source>
        <translation>Service RPM:</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Peça</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Obs.:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>&amp;Sem Massa</source>
        <translation>&amp;Without mass</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Fase (º)</source>
        <translation>Phase (º)</translation>
    </message>
    <message>
        <source>Massa no Plano &amp;1</source>
        <translation>Mass in plane &amp;1</translation>
    </message>
    <message>
        <source>Massa de Prova</source>
        <translation>Trial mass</translation>
    </message>
    <message>
        <source>Massa (g)</source>
        <translation>Mass (g)</translation>
    </message>
    <message>
        <source>Angulo (º)</source>
        <translation>Angle (º)</translation>
    </message>
    <message>
        <source>Raio (mm)</source>
        <translation>Radius (mm)</translation>
    </message>
    <message>
        <source>Divisões</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Reação</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Massa no Plano &amp;2</source>
        <translation>Mass in plane &amp;2</translation>
    </message>
    <message>
        <source>Peça Simétrica</source>
        <translation>Symmetric part</translation>
    </message>
    <message>
        <source>Vectometros</source>
        <translation>Vector meters</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>New report</translation>
    </message>
    <message>
        <source>Novo Modelo</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>Dois Cliques para Calcular Novamente</source>
        <translation>Double-click to calculate again</translation>
    </message>
    <message>
        <source>Campo </source>
        <translation>Field </translation>
    </message>
    <message>
        <source>Dois cliques para mudar o nome do campo</source>
        <translation>Double-click to rename the field</translation>
    </message>
    <message>
        <source>Deixar vazio para não aparecer no relatório</source>
        <translation>Leave empty to keep it out of the report</translation>
    </message>
    <message>
        <source>Cor Inicial:</source>
        <translation>Start colour:</translation>
    </message>
    <message>
        <source>Dados para balanceamento</source>
        <translation>Balancing data</translation>
    </message>
    <message>
        <source>Medir sem massa de prova</source>
        <translation>Measure without trial mass</translation>
    </message>
    <message>
        <source>Colocar massa de prova no plano</source>
        <translation>Place the trial mass in plane</translation>
    </message>
    <message>
        <source>Media </source>
        <translation>Average </translation>
    </message>
    <message>
        <source>Peso da massa de teste</source>
        <translation>Trial mass weight</translation>
    </message>
    <message>
        <source>Ângulo da massa de teste</source>
        <translation>Trial mass angle</translation>
    </message>
    <message>
        <source>Divisões possiveis para correção</source>
        <translation>Possible divisions for the correction</translation>
    </message>
    <message>
        <source>Arco / Graus</source>
        <translation>Arc / degrees</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Divisão de Massa</source>
        <translation>Mass division</translation>
    </message>
    <message>
        <source>Não foi possível abrir a calibração.</source>
        <translation>The calibration could not be opened.</translation>
    </message>
    <message>
        <source>A calibração não foi salva.</source>
        <translation>The calibration was not saved.</translation>
    </message>
    <message>
        <source>Os dados de balanceamento não foram salvos.</source>
        <translation>The balancing data were not saved.</translation>
    </message>
    <message>
        <source>Arquivo de Calibração</source>
        <translation>Calibration file</translation>
    </message>
    <message>
        <source>Arquivo de Dados de Balanceamento</source>
        <translation>Balancing data file</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Definir este valor como inicial?</source>
        <translation>Set this value as the initial one?</translation>
    </message>
    <message>
        <source>Nome do Campo</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Arco=</source>
        <translation>Arc=</translation>
    </message>
    <message>
        <source>Ideal: </source>
        <translation>Ideal: </translation>
    </message>
    <message>
        <source>Atual: </source>
        <translation>Current: </translation>
    </message>
    <message>
        <source>Faltam dados</source>
        <translation>Data missing</translation>
    </message>
    <message>
        <source>Escala: </source>
        <translation>Scale: </translation>
    </message>
    <message>
        <source>mili </source>
        <translation>milli</translation>
    </message>
    <message>
        <source>gramas</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>mili g.mm</source>
        <translation>mg.mm</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Mass</translation>
    </message>
</context>
<context>
    <name>TfrmConfigUDP</name>
    <message>
        <source>Configuração QD510</source>
        <translation>QD510 Configuration</translation>
    </message>
</context>
<context>
    <name>TfrmEditorRotas</name>
    <message>
        <source>Editor de Rotas</source>
        <translation>Route Editor</translation>
    </message>
    <message>
        <source>Cria Nova Rota</source>
        <translation>Creates a new route</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editar Rota</source>
        <translation>Edit Route</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Salvar Rota (pode usar Leitor de barras)</source>
        <translation>Save Route (a bar-code reader may be used)</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Small icons</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Um nível acima</source>
        <translation>One level up</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Associar</source>
        <translation>Associate</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Arraste a Foto Aqui</source>
        <translation>Drag the photo here</translation>
    </message>
    <message>
        <source>Incluir Todo Diretório</source>
        <translation>Include Whole Folder</translation>
    </message>
    <message>
        <source>Subir máquina um nível</source>
        <translation>Move machine up one place</translation>
    </message>
    <message>
        <source>Descer máquina um nível</source>
        <translation>Move machine down one place</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Expandir todos</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Comprimir todos</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>Expandir Nó</source>
        <translation>Expand node</translation>
    </message>
    <message>
        <source>Comprimir Nó</source>
        <translation>Collapse node</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Excluir config</source>
        <translation>Delete config</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tem certeza de que deseja limpar o arquivo de rotas?</source>
        <translation>Are you sure you want to clear the route file?</translation>
    </message>
    <message>
        <source>Tem certeza de que deseja excluir este arquivo de config?</source>
        <translation>Are you sure you want to delete this config file?</translation>
    </message>
    <message>
        <source>Só configurações dentro do diretório base entram numa rota. Ficaram de fora:</source>
        <translation>Only configurations inside the base folder go into a route. Left out:</translation>
    </message>
    <message>
        <source>Só um Arquivo por vez</source>
        <translation>Only one file at a time</translation>
    </message>
    <message>
        <source>Arquivo Inválido</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <source>Arquivos de Rotas</source>
        <translation>Route Files</translation>
    </message>
    <message>
        <source>Salvar Rota</source>
        <translation>Save Route</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Route Files</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Arquivos de imagens</source>
        <translation>Picture files</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>The file exists. Replace it?</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este arquivo?</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <source>A rota foi alterada e não foi salva.</source>
        <translation>The route was changed and not saved.</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>Save the Changes?</translation>
    </message>
</context>
<context>
    <name>TfrmReport</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Exportar HTML</source>
        <translation>Export HTML</translation>
    </message>
    <message>
        <source>Exportar JPEG</source>
        <translation>Export JPEG</translation>
    </message>
    <message>
        <source>Exportar BMP</source>
        <translation>Export BMP</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>A página não pôde ser convertida em imagem.</source>
        <translation>The page could not be turned into an image.</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TfrmReportWizard</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&lt; &amp;Voltar</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Próximo &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Finalizar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bem vindo ao wizard de configuração</source>
        <translation>Welcome to the setup wizard</translation>
    </message>
    <message>
        <source>Este wizard te auxiliará na configuração de seu modelo de relatório</source>
        <translation>This wizard will help you set up your report template</translation>
    </message>
    <message>
        <source>Logotipo Empresa</source>
        <translation>Company Logo</translation>
    </message>
    <message>
        <source>Defina um logotipo para sua empresa</source>
        <translation>Choose a logo for your company</translation>
    </message>
    <message>
        <source>Desenho da Peça</source>
        <translation>Part Drawing</translation>
    </message>
    <message>
        <source>Defina o desenho da peça</source>
        <translation>Choose the part drawing</translation>
    </message>
    <message>
        <source>Campos adicionais</source>
        <translation>Additional fields</translation>
    </message>
    <message>
        <source>Defina os campos que deseja adicionar ao relatório</source>
        <translation>Choose the fields to add to the report</translation>
    </message>
    <message>
        <source>Dados Relatório</source>
        <translation>Report Data</translation>
    </message>
    <message>
        <source>Selecione os dados que deseja no relatório</source>
        <translation>Select the data you want in the report</translation>
    </message>
    <message>
        <source>Finalização</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>O Wizard terminou de configurar o seu modelo de relatório, agora você pode alterar o tamanho da fonte e as posições dos campos livremente</source>
        <translation>The wizard has finished setting up your report template; now you can change the font size and the positions of the fields freely</translation>
    </message>
    <message>
        <source>Numero de Campos</source>
        <translation>Number of Fields</translation>
    </message>
    <message>
        <source>Nome do Campo</source>
        <translation>Field Name</translation>
    </message>
    <message>
        <source> Mostrar g.mm</source>
        <translation> Show g.mm</translation>
    </message>
    <message>
        <source>Mostrar gramas</source>
        <translation>Show grams</translation>
    </message>
    <message>
        <source>Mostrar ISO G</source>
        <translation>Show ISO G</translation>
    </message>
    <message>
        <source>Mostrar Raio</source>
        <translation>Show Radius</translation>
    </message>
    <message>
        <source>Mostrar RPM de Trabalho</source>
        <translation>Show Working RPM</translation>
    </message>
    <message>
        <source>Mostrar RPM de Balanceamento</source>
        <translation>Show Balancing RPM</translation>
    </message>
    <message>
        <source>Mostrar Peso Rotor</source>
        <translation>Show Rotor Weight</translation>
    </message>
    <message>
        <source>Mostrar Residual Rotor Gmm Kg</source>
        <translation>Show Rotor Residual Gmm Kg</translation>
    </message>
    <message>
        <source>Residual por Plano Gmm</source>
        <translation>Residual per Plane Gmm</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>1 Plano</source>
        <translation>1 Plane</translation>
    </message>
    <message>
        <source>2 Planos</source>
        <translation>2 Planes</translation>
    </message>
    <message>
        <source>Mancal 1</source>
        <translation>Bearing 1</translation>
    </message>
    <message>
        <source>Mancal 2</source>
        <translation>Bearing 2</translation>
    </message>
    <message>
        <source>Ao finalizar, o editor de relatórios será aberto.
Nele você pode alterar as fontes, as cores e os tamanhos,
mudar as posições dos campos
e o número de páginas do relatório.</source>
        <translation>When you finish, the report editor opens.
There you can change fonts, colours and sizes,
move the fields
and set the number of pages of the report.</translation>
    </message>
    <message>
        <source>Abrir imagem</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.jpg *.jpeg *.png *.gif)</source>
        <translation>Pictures (*.bmp *.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>O arquivo não é uma imagem válida:
%1</source>
        <translation>The file is not a valid picture:
%1</translation>
    </message>
</context>
<context>
    <name>TfrmRotas</name>
    <message>
        <source>Rotas e Inspeção</source>
        <translation>Routes and Inspection</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Open Route</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Route Files</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Apagar registro dos pontos medidos?</source>
        <translation>Erase the record of the measured points?</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>The file exists. Replace it?</translation>
    </message>
    <message>
        <source>Rota Vibração</source>
        <translation>Vibration Route</translation>
    </message>
    <message>
        <source>Inspeção</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Máquina Anterior</source>
        <translation>Previous Machine</translation>
    </message>
    <message>
        <source>Próxima Máquina</source>
        <translation>Next Machine</translation>
    </message>
    <message>
        <source>Abrir Config Rota</source>
        <translation>Open Route Config</translation>
    </message>
    <message>
        <source>Mede</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto com RPM padrão</source>
        <translation>Measure, Save and Open Next Point with default RPM</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Export Inspection</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Não disponível Justificar:</source>
        <translation>Not available, justify:</translation>
    </message>
    <message>
        <source>Fechar Rota</source>
        <translation>Close Route</translation>
    </message>
    <message>
        <source>Zerar</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Inicia as leituras da Rota novamente</source>
        <translation>Start the route readings again</translation>
    </message>
    <message>
        <source>Edita Rota</source>
        <translation>Edit Route</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Modo Análise</source>
        <translation>Analysis Mode</translation>
    </message>
    <message>
        <source>RPM= </source>
        <translation>RPM= </translation>
    </message>
    <message>
        <source>Arquivos da Rota:</source>
        <translation>Route Files:</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source> Mover para cima</source>
        <translation> Move up</translation>
    </message>
    <message>
        <source>Mover para baixo</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto</source>
        <translation>Measure, Save and Open Next Point</translation>
    </message>
    <message>
        <source>Próxima Config.</source>
        <translation>Next Config.</translation>
    </message>
    <message>
        <source>Config. Anterior</source>
        <translation>Previous Config.</translation>
    </message>
    <message>
        <source>Expandir nós</source>
        <translation>Expand nodes</translation>
    </message>
    <message>
        <source>Contrair nós</source>
        <translation>Collapse nodes</translation>
    </message>
    <message>
        <source>Adic. Lista Relatório</source>
        <translation>Add to Report List</translation>
    </message>
    <message>
        <source>Remove Lista Relatório</source>
        <translation>Remove from Report List</translation>
    </message>
    <message>
        <source>LimparLista Relatório</source>
        <translation>Clear Report List</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Criando : </source>
        <translation>Creating : </translation>
    </message>
    <message>
        <source>Inicializando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Finalizando...</source>
        <translation>Finishing...</translation>
    </message>
</context>
<context>
    <name>TfrmWzdTeclas</name>
    <message>
        <source>Editor de Teclas</source>
        <translation>Key Editor</translation>
    </message>
    <message>
        <source>Função</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Abrir Configuração</source>
        <translation>Open Configuration</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Medir, salvar e abrir próximo ponto</source>
        <translation>Measure, save and open next point</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Open Route</translation>
    </message>
    <message>
        <source>Configuração Anterior</source>
        <translation>Previous Configuration</translation>
    </message>
    <message>
        <source>Próxima Configuração</source>
        <translation>Next Configuration</translation>
    </message>
    <message>
        <source>Abrir Config. Rota</source>
        <translation>Open Route Config.</translation>
    </message>
    <message>
        <source>Abrir Arquivos</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Abrir Próximo</source>
        <translation>Open Next</translation>
    </message>
    <message>
        <source>Abrir Anterior</source>
        <translation>Open Previous</translation>
    </message>
    <message>
        <source>Medir e salvar</source>
        <translation>Measure and save</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
</context>
<context>
    <name>TrendPanel</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Escala Automática</source>
        <translation>Automatic Scale</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Diminuir Escala</source>
        <translation>Decrease Scale</translation>
    </message>
    <message>
        <source>Aumentar Escala</source>
        <translation>Increase Scale</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>RPM  </source>
        <translation>RPM  </translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Mostrar / Esconder Alarmes</source>
        <translation>Show / Hide Alarms</translation>
    </message>
    <message>
        <source>Ajusta Tabela</source>
        <translation>Fit Table</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>Pontos do Histórico</source>
        <translation>History Points</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Arrastar Sinal</source>
        <translation>Drag Signal</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Escala Auto</source>
        <translation>Auto Scale</translation>
    </message>
    <message>
        <source>Copiar Dados</source>
        <translation>Copy Data</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copiar como Figura</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>Salvar como Figura</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>Marcações</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Definir</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Celcius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>O Sinal não foi salvo. Descartar?</source>
        <translation>The signal was not saved. Discard it?</translation>
    </message>
    <message>
        <source>Nenhum cadastro de máquina aberto: a marca não foi definida.</source>
        <translation>No machine register is open: the mark was not set.</translation>
    </message>
    <message>
        <source>Editar Marca</source>
        <translation>Edit Mark</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>O cadastro da máquina não foi salvo.</source>
        <translation>The machine register was not saved.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o gráfico.</source>
        <translation>The chart could not be printed.</translation>
    </message>
    <message>
        <source>Curva de Tendência</source>
        <translation>Trend Curve</translation>
    </message>
    <message>
        <source>Figura JPEG (*.jpg)</source>
        <translation>JPEG picture (*.jpg)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a figura em %1: %2</source>
        <translation>The picture could not be saved in %1: %2</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>O arquivo de senhas %1 não está no formato esperado.</source>
        <translation>The password file %1 is not in the expected format.</translation>
    </message>
    <message>
        <source>Nenhum usuário pode entrar enquanto ele estiver assim: restaure o arquivo ou remova-o para recomeçar a lista.</source>
        <translation>No user can log in while it stays like this: restore the file, or remove it to start the list again.</translation>
    </message>
</context>
<context>
    <name>VirtualMachine</name>
    <message>
        <source>Desbal. MLO</source>
        <translation>Unbal. NDE</translation>
    </message>
    <message>
        <source>Desbal. MLA</source>
        <translation>Unbal. DE</translation>
    </message>
    <message>
        <source>Folga</source>
        <translation>Looseness</translation>
    </message>
    <message>
        <source>Def. Elétrico</source>
        <translation>Electrical Fault</translation>
    </message>
    <message>
        <source>Pé Solto</source>
        <translation>Soft Foot</translation>
    </message>
    <message>
        <source>Alinhamento</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Rol. SKF(6205)</source>
        <translation>Brg. SKF(6205)</translation>
    </message>
    <message>
        <source>Red. 1º Est. (12:25)</source>
        <translation>Gearbox 1st St. (12:25)</translation>
    </message>
    <message>
        <source>Red. 2º Est. (16:34)</source>
        <translation>Gearbox 2nd St. (16:34)</translation>
    </message>
    <message>
        <source>Bomba</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Convertendo dados</source>
        <translation>Converting data</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
</context>
<context>
    <name>XlsxExtend</name>
    <message>
        <source>a folha de estilos não pode ser ampliada</source>
        <translation>the style sheet cannot be extended</translation>
    </message>
    <message>
        <source>a parte %1 tem XML inválido</source>
        <translation>the part %1 holds invalid XML</translation>
    </message>
    <message>
        <source>falta a parte %1</source>
        <translation>the part %1 is missing</translation>
    </message>
    <message>
        <source>a parte %1 não está em UTF-8</source>
        <translation>the part %1 is not in UTF-8</translation>
    </message>
    <message>
        <source>a planilha está no formato OOXML estrito</source>
        <translation>the workbook is in strict OOXML format</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>the package holds no workbook</translation>
    </message>
    <message>
        <source>a planilha é protegida por senha ou está no formato antigo (.xls)</source>
        <translation>the workbook is password protected or in the old format (.xls)</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
    <message>
        <source>a pasta de trabalho tem um número de folha grande demais</source>
        <translation>the workbook has a sheet number that is too large</translation>
    </message>
</context>
<context>
    <name>XlsxRead</name>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
    <message>
        <source>a planilha tem células demais</source>
        <translation>the sheet has too many cells</translation>
    </message>
    <message>
        <source>a planilha tem linhas demais</source>
        <translation>the sheet has too many rows</translation>
    </message>
    <message>
        <source>referência de célula inválida</source>
        <translation>invalid cell reference</translation>
    </message>
    <message>
        <source>a planilha tem colunas demais</source>
        <translation>the sheet has too many columns</translation>
    </message>
    <message>
        <source>XML inválido (%1)</source>
        <translation>invalid XML (%1)</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>the package holds no workbook</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não é uma planilha de valores</source>
        <translation>the sheet &quot;%1&quot; is not a worksheet of values</translation>
    </message>
    <message>
        <source>a pasta de trabalho não tem planilhas</source>
        <translation>the workbook has no sheets</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>Could not write the spreadsheet %1: %2</translation>
    </message>
    <message>
        <source>sem memória</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>pacote zip danificado</source>
        <translation>damaged zip package</translation>
    </message>
    <message>
        <source>não é um pacote zip</source>
        <translation>not a zip package</translation>
    </message>
    <message>
        <source>pacote zip em várias partes ou ZIP64</source>
        <translation>zip package in several parts or ZIP64</translation>
    </message>
    <message>
        <source>pacote zip cifrado</source>
        <translation>encrypted zip package</translation>
    </message>
    <message>
        <source>método de compressão desconhecido</source>
        <translation>unknown compression method</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>package too large</translation>
    </message>
</context>
<context>
    <name>ZunoStartup</name>
    <message>
        <source>Formulário Principal</source>
        <translation>Main Window</translation>
    </message>
    <message>
        <source>Editor de Rotas</source>
        <translation>Route Editor</translation>
    </message>
    <message>
        <source>Transferência de Rotas</source>
        <translation>Route Transfer</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Máquina Virtual</source>
        <translation>Virtual Machine</translation>
    </message>
    <message>
        <source>Formulário de Log</source>
        <translation>Log Window</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Editor de Relatórios</source>
        <translation>Report Editor</translation>
    </message>
    <message>
        <source>Wizard de Relatórios</source>
        <translation>Report Wizard</translation>
    </message>
    <message>
        <source>Orbita</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>Editor de Teclas</source>
        <translation>Key Editor</translation>
    </message>
    <message>
        <source>Comunicação de Rede</source>
        <translation>Network Communication</translation>
    </message>
    <message>
        <source>Agendador</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Cadasto Máquina</source>
        <translation>Machine Register</translation>
    </message>
    <message>
        <source>Gráfico Cascata</source>
        <translation>Cascade Chart</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: zuno [opções] [arquivo ...]

  arquivo     configuração (.CFG9), rota (.ROTA8) ou outro arquivo do ZUNO a abrir; com o
              programa já aberto, é aberto na cópia em execução
  --demo      abre a pasta de dados de demonstração com o simulador como conexão
  --manual    mostra onde está o manual do programa
  --help      mostra esta ajuda
  --version   mostra a versão do programa
</source>
        <translation>Usage: zuno [options] [file ...]

  file        configuration (.CFG9), route (.ROTA8) or other ZUNO file to open; when the
              program is already running, it opens in the running copy
  --demo      opens the demo data folder with the simulator as the link
  --manual    shows where the program&apos;s manual is
  --help      shows this help
  --version   shows the program&apos;s version
</translation>
    </message>
</context>
</TS>
