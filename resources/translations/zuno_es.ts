<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>AcquisitionControl</name>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Ajustando Ganancia Canal</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Não há nenhuma janela criada</source>
        <translation>No hay ninguna ventana creada</translation>
    </message>
    <message>
        <source>Defina os parametros de comunicação de Internet</source>
        <translation>Defina los parámetros de comunicación de Internet</translation>
    </message>
    <message>
        <source>Defina os parametros de comunicação de Intranet</source>
        <translation>Defina los parámetros de comunicación de Intranet</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Defina un Directorio de Datos</translation>
    </message>
    <message>
        <source>Parado</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Configuração Repetida!</source>
        <translation>¡Configuración Repetida!</translation>
    </message>
    <message>
        <source>para o canal</source>
        <translation>para el canal</translation>
    </message>
    <message>
        <source>Defina Sensibilidade</source>
        <translation>Defina Sensibilidad</translation>
    </message>
    <message>
        <source>Defina um Nome</source>
        <translation>Defina un Nombre</translation>
    </message>
    <message>
        <source>Defina uma Unidade</source>
        <translation>Defina una Unidad</translation>
    </message>
    <message>
        <source>O Sensor</source>
        <translation>El Sensor</translation>
    </message>
    <message>
        <source>não é um acelerômetro</source>
        <translation>no es un acelerómetro</translation>
    </message>
    <message>
        <source>O coletor não respondeu. A leitura foi interrompida.</source>
        <translation>El colector no respondió. La lectura fue interrumpida.</translation>
    </message>
    <message>
        <source>A leitura do canal %1 falhou %2 vezes e foi interrompida.</source>
        <translation>La lectura del canal %1 falló %2 veces y fue interrumpida.</translation>
    </message>
    <message>
        <source>O bloco de dados do canal %1 chegou incompleto ou danificado.</source>
        <translation>El bloque de datos del canal %1 llegó incompleto o dañado.</translation>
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
        <translation>Las pestañas %1 y %2 tienen el mismo modo, la misma frecuencia máxima y el mismo número de líneas: cambie uno de ellos en &quot;Config.&quot; de la pestaña %2.</translation>
    </message>
</context>
<context>
    <name>AlarmState</name>
    <message>
        <source>Nenhuma configuração aberta</source>
        <translation>Ninguna configuración abierta</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Caminho inválido para o arquivo de alarmes: %1</source>
        <translation>Ruta no válida para el archivo de alarmas: %1</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>disco cheio</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a pasta é somente leitura</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>erro de leitura ou escrita no disco</source>
        <translation>error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>nome longo demais</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>no es un archivo común</translation>
    </message>
    <message>
        <source>o disco não aceitou os dados</source>
        <translation>el disco no aceptó los datos</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a gravação na pasta %1: %2</source>
        <translation>No fue posible confirmar la grabación en la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>AutoBands</name>
    <message>
        <source>F.Inf. - F.Sup.</source>
        <translation>F.Inf. - F.Sup.</translation>
    </message>
    <message>
        <source>Val.</source>
        <translation>Val.</translation>
    </message>
    <message>
        <source>Ala 1</source>
        <translation>Ala 1</translation>
    </message>
    <message>
        <source>Ala 2</source>
        <translation>Ala 2</translation>
    </message>
</context>
<context>
    <name>BackupRunner</name>
    <message>
        <source>Backup da pasta de dados...</source>
        <translation>Copia de seguridad de la carpeta de datos...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Espere a que termine la operación en curso.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar o backup da sua pasta de dados?</source>
        <translation>¿Está seguro de que desea hacer la copia de seguridad de su carpeta de datos?</translation>
    </message>
    <message>
        <source>Tenha em mente que os arquivos de medição serão movidos e os arquivos de histórico serão copiados para a pasta de destino</source>
        <translation>Tenga en cuenta que los archivos de medición se moverán y los archivos de historial se copiarán a la carpeta de destino</translation>
    </message>
    <message>
        <source>Pasta de destino do backup</source>
        <translation>Carpeta de destino de la copia de seguridad</translation>
    </message>
</context>
<context>
    <name>BalanceCheck</name>
    <message>
        <source>Informe </source>
        <translation>Informe </translation>
    </message>
    <message>
        <source>Informe a Qualidade de</source>
        <translation>Informe la calidad de</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>balanceo</translation>
    </message>
    <message>
        <source>o Peso do Rotor</source>
        <translation>el peso del rotor</translation>
    </message>
    <message>
        <source>a Rotação de Trabalho do Rotor</source>
        <translation>la rotación de trabajo del rotor</translation>
    </message>
    <message>
        <source>a Qualidade de Balanceamento em Gramas</source>
        <translation>la calidad de balanceo en gramos</translation>
    </message>
    <message>
        <source>a Amplitude</source>
        <translation>la amplitud</translation>
    </message>
    <message>
        <source>a Fase</source>
        <translation>la fase</translation>
    </message>
    <message>
        <source>sem massa de prova</source>
        <translation>sin masa de prueba</translation>
    </message>
    <message>
        <source>com massa de prova</source>
        <translation>con masa de prueba</translation>
    </message>
    <message>
        <source>a massa de Prova</source>
        <translation>la masa de prueba</translation>
    </message>
    <message>
        <source>o ângulo da massa de Prova</source>
        <translation>el ángulo de la masa de prueba</translation>
    </message>
    <message>
        <source>quantas divisões tem o Plano</source>
        <translation>cuántas divisiones tiene el plano</translation>
    </message>
    <message>
        <source>o Raio da massa de Prova</source>
        <translation>el radio de la masa de prueba</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source> (-360º -&gt; 360º)</source>
        <translation> (-360º -&gt; 360º)</translation>
    </message>
    <message>
        <source>Pouca Reação da Máquina</source>
        <translation>Poca reacción de la máquina</translation>
    </message>
</context>
<context>
    <name>BalanceComputation</name>
    <message>
        <source>As massas de prova não tiveram efeitos independentes nos dois planos.
Repita a medição com as massas de prova.</source>
        <translation>Las masas de prueba no tuvieron efectos independientes en los dos planos.
Repita la medición con las masas de prueba.</translation>
    </message>
</context>
<context>
    <name>BalanceFiles</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>BalanceReading</name>
    <message>
        <source>Pontos insuficientes</source>
        <translation>Puntos insuficientes</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Pontos por ciclo</source>
        <translation>Puntos por ciclo</translation>
    </message>
    <message>
        <source>Defina Sensibilidade para o canal</source>
        <translation>Defina la sensibilidad del canal</translation>
    </message>
    <message>
        <source>Rotação</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Rotação abaixo da Referência</source>
        <translation>Rotación debajo de la referencia</translation>
    </message>
    <message>
        <source>Rotação acima da Referência</source>
        <translation>Rotación encima de la referencia</translation>
    </message>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Ajustando ganancia canal</translation>
    </message>
    <message>
        <source>O coletor não enviou o bloco de dados. Leitura interrompida.</source>
        <translation>El colector no envió el bloque de datos. Lectura interrumpida.</translation>
    </message>
    <message>
        <source>Media </source>
        <translation>Promedio </translation>
    </message>
    <message>
        <source>Faça primeiro a leitura sem massa de prova: ela define a rotação de referência.</source>
        <translation>Haga primero la lectura sin masa de prueba: ella define la rotación de referencia.</translation>
    </message>
    <message>
        <source>O coletor não respondeu. Leitura interrompida.</source>
        <translation>El colector no respondió. Lectura interrumpida.</translation>
    </message>
</context>
<context>
    <name>Bands</name>
    <message>
        <source>Ajuste os Níveis de Alarmes da Banda</source>
        <translation>Ajuste los Niveles de Alarma de la Banda</translation>
    </message>
    <message>
        <source>Ajuste as Freqüências da Banda</source>
        <translation>Ajuste las Frecuencias de la Banda</translation>
    </message>
    <message>
        <source>Defina um nome para esta Banda</source>
        <translation>Defina un nombre para esta Banda</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarma 2</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarma 1</translation>
    </message>
</context>
<context>
    <name>BearingSearchPanel</name>
    <message>
        <source>Escolha o Fabricante</source>
        <translation>Elija el fabricante</translation>
    </message>
    <message>
        <source>Digite Parte do nome do Rolamentos</source>
        <translation>Escriba parte del nombre del rodamiento</translation>
    </message>
    <message>
        <source>Frequencia da Gaiola</source>
        <translation>Frecuencia de la jaula</translation>
    </message>
    <message>
        <source>Frequencia dos Elementos</source>
        <translation>Frecuencia de los elementos</translation>
    </message>
    <message>
        <source>Frequencia da Pista Externa</source>
        <translation>Frecuencia de la pista externa</translation>
    </message>
    <message>
        <source>Frequencia da Pista Interna</source>
        <translation>Frecuencia de la pista interna</translation>
    </message>
    <message>
        <source>Busca por</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <source>Rol Encontrados</source>
        <translation>Rodamientos encontrados</translation>
    </message>
    <message>
        <source>Arquivo de Rolamentos não encontrado!</source>
        <translation>¡Archivo de rodamientos no encontrado!</translation>
    </message>
    <message>
        <source>Buscando</source>
        <translation>Buscando</translation>
    </message>
</context>
<context>
    <name>BeltDrive</name>
    <message>
        <source>Perímetro da Correia</source>
        <translation>Perímetro de la Correa</translation>
    </message>
    <message>
        <source>Correia</source>
        <translation>Correa</translation>
    </message>
    <message>
        <source>Tensão a </source>
        <translation>Tensión a </translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>Resolução</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Quadros por segundo</source>
        <translation>Cuadros por segundo</translation>
    </message>
    <message>
        <source>Exposição</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Tempo de exposição (s)</source>
        <translation>Tiempo de exposición (s)</translation>
    </message>
    <message>
        <source>Compensação de exposição</source>
        <translation>Compensación de exposición</translation>
    </message>
    <message>
        <source>Sensibilidade ISO</source>
        <translation>Sensibilidad ISO</translation>
    </message>
    <message>
        <source>Balanço de branco</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Temperatura de cor (K)</source>
        <translation>Temperatura de color (K)</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Noite</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Esportes</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Luz do sol</source>
        <translation>Luz solar</translation>
    </message>
    <message>
        <source>Nublado</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Sombra</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Tungstênio</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Pôr do sol</source>
        <translation>Puesta de sol</translation>
    </message>
    <message>
        <source>Automático (perto)</source>
        <translation>Automático (cerca)</translation>
    </message>
    <message>
        <source>Automático (longe)</source>
        <translation>Automático (lejos)</translation>
    </message>
    <message>
        <source>Hiperfocal</source>
        <translation>Hiperfocal</translation>
    </message>
    <message>
        <source>Infinito</source>
        <translation>Infinito</translation>
    </message>
</context>
<context>
    <name>CameraOptionsDialog</name>
    <message>
        <source>Opções de Vídeo</source>
        <translation>Opciones de Video</translation>
    </message>
    <message>
        <source>Opções de Imagem</source>
        <translation>Opciones de Imagen</translation>
    </message>
    <message>
        <source>Esta câmera não oferece este ajuste.</source>
        <translation>Esta cámara no ofrece este ajuste.</translation>
    </message>
</context>
<context>
    <name>CanalAudio</name>
    <message>
        <source>Gravações</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Gravador de Som</source>
        <translation>Grabadora de Sonido</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Defina un Directorio de Datos</translation>
    </message>
    <message>
        <source>Erro ao gravar audio</source>
        <translation>Error al grabar audio</translation>
    </message>
    <message>
        <source>Verifique o caminho do arquivo.</source>
        <translation>Verifique la ruta del archivo.</translation>
    </message>
    <message>
        <source>Nenhum microfone encontrado.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <source>O microfone &quot;%1&quot; não grava em 44,1 kHz, 16 bits, mono.</source>
        <translation>El micrófono &quot;%1&quot; no graba a 44,1 kHz, 16 bits, mono.</translation>
    </message>
    <message>
        <source>O microfone &quot;%1&quot; não pôde ser aberto.</source>
        <translation>No se pudo abrir el micrófono &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>CascadePaintBox</name>
    <message>
        <source>X-axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Z-axis</source>
        <translation>Eje Z</translation>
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
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>ponto sem pastas</source>
        <translation>punto sin carpetas</translation>
    </message>
    <message>
        <source>ponto com pastas incompletas</source>
        <translation>punto con carpetas incompletas</translation>
    </message>
    <message>
        <source>caminho inválido no ponto: &quot;%1&quot;</source>
        <translation>ruta no válida en el punto: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nome de canal inválido no ponto: &quot;%1&quot;</source>
        <translation>nombre de canal no válido en el punto: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>A rota do coletor não tem nome válido: %1</source>
        <translation>La ruta del colector no tiene un nombre válido: %1</translation>
    </message>
    <message>
        <source>histórico ilegível, leituras não importadas: %1</source>
        <translation>historial ilegible, lecturas no importadas: %1</translation>
    </message>
    <message>
        <source>%1: %2 leituras ilegíveis</source>
        <translation>%1: %2 lecturas ilegibles</translation>
    </message>
    <message>
        <source>o nome de canal &quot;%1&quot; do coletor corresponde a mais de um canal: %2</source>
        <translation>el nombre de canal &quot;%1&quot; del colector corresponde a más de un canal: %2</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; do coletor não corresponde a uma pasta da base</source>
        <translation>la carpeta &quot;%1&quot; del colector no corresponde a una carpeta de la base</translation>
    </message>
    <message>
        <source>o nome de canal &quot;%1&quot; não corresponde a nenhum canal da configuração</source>
        <translation>el nombre de canal &quot;%1&quot; no corresponde a ningún canal de la configuración</translation>
    </message>
    <message>
        <source>%1 de %2 leituras não foram gravadas por completo</source>
        <translation>%1 de %2 lecturas no se grabaron por completo</translation>
    </message>
    <message>
        <source>%1: a pasta &quot;%2&quot; não existe na base (renomeada, movida ou apagada?); %3 leitura(s) não importada(s)</source>
        <translation>%1: la carpeta &quot;%2&quot; no existe en la base (¿renombrada, movida o borrada?); %3 lectura(s) no importada(s)</translation>
    </message>
    <message>
        <source>o histórico %1 mudou durante a importação</source>
        <translation>el historial %1 cambió durante la importación</translation>
    </message>
</context>
<context>
    <name>ConfigController</name>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Verifique el directorio base en Preferencias</translation>
    </message>
    <message>
        <source>Os Arquivos de configurações devem estar localizados</source>
        <translation>Los archivos de configuración deben estar ubicados</translation>
    </message>
    <message>
        <source>na mesma pasta onde os sinais serão salvos</source>
        <translation>en la misma carpeta donde se guardarán las señales</translation>
    </message>
    <message>
        <source>Arquivos Configuração</source>
        <translation>Archivos de Configuración</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Directorio no encontrado.</translation>
    </message>
    <message>
        <source>Esse arquivo não está no Diretório Base</source>
        <translation>Ese archivo no está en el Directorio Base</translation>
    </message>
    <message>
        <source>Arquivo Corrompido</source>
        <translation>Archivo Dañado</translation>
    </message>
    <message>
        <source>Os dados dos canais %1 não puderam ser lidos; essas janelas voltaram ao padrão.</source>
        <translation>Los datos de los canales %1 no pudieron ser leídos; esas ventanas volvieron a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Abre Configuração</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>O histórico não indica a configuração: %1</source>
        <translation>El historial no indica la configuración: %1</translation>
    </message>
    <message>
        <source>Já existe uma configuração nesse diretório</source>
        <translation>Ya existe una configuración en ese directorio</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Defina un Nombre para el Canal</translation>
    </message>
    <message>
        <source>Nome já existe</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Duas janelas com o mesmo nome gravariam na mesma pasta de dados.</source>
        <translation>Dos ventanas con el mismo nombre grabarían en la misma carpeta de datos.</translation>
    </message>
    <message>
        <source>Nenhuma configuração aberta</source>
        <translation>Ninguna configuración abierta</translation>
    </message>
    <message>
        <source>Crie pelo menos uma janela de Leitura</source>
        <translation>Cree al menos una ventana de Lectura</translation>
    </message>
    <message>
        <source>O arquivo está protegido contra gravação: %1</source>
        <translation>El archivo está protegido contra escritura: %1</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Defina un Directorio de Datos</translation>
    </message>
    <message>
        <source>ou um Diretório Base</source>
        <translation>o un Directorio Base</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Defina un Puerto de Comunicación</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Guardar Configuración</translation>
    </message>
    <message>
        <source>A configuração não foi salva:</source>
        <translation>La configuración no fue guardada:</translation>
    </message>
    <message>
        <source>Configuração Salva</source>
        <translation>Configuración Guardada</translation>
    </message>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Nenhum arquivo de histórico (.HST9) na pasta do sinal</source>
        <translation>Ningún archivo de historial (.HST9) en la carpeta de la señal</translation>
    </message>
    <message>
        <source>Tipo de arquivo não suportado</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>Configuração não encontrada:</source>
        <translation>Configuración no encontrada:</translation>
    </message>
    <message>
        <source>Verifique se a pasta foi Apagada, Renomeada ou Movida.</source>
        <translation>Verifique si la carpeta fue borrada, renombrada o movida.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>O arquivo não contém uma configuração</source>
        <translation>El archivo no contiene una configuración</translation>
    </message>
    <message>
        <source>O arquivo não contém a lista de canais</source>
        <translation>El archivo no contiene la lista de canales</translation>
    </message>
</context>
<context>
    <name>ConfigTools</name>
    <message>
        <source>Configuração inválida: %1</source>
        <translation>Configuración inválida: %1</translation>
    </message>
    <message>
        <source>Já existe uma configuração com o nome %1.</source>
        <translation>Ya existe una configuración con el nombre %1.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Número de amostras ou frequência máxima não suportados</source>
        <translation>Número de muestras o frecuencia máxima no soportados</translation>
    </message>
    <message>
        <source>Diretório Base não encontrado</source>
        <translation>Directorio Base no encontrado</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Nome de ponto inválido</source>
        <translation>Nombre de punto inválido</translation>
    </message>
    <message>
        <source>A linha de histórico não foi gravada: %1</source>
        <translation>La línea de historial no fue grabada: %1</translation>
    </message>
    <message>
        <source>O arquivo está protegido contra gravação: %1</source>
        <translation>El archivo está protegido contra escritura: %1</translation>
    </message>
    <message>
        <source>Caminho com caracteres de controle</source>
        <translation>Ruta con caracteres de control</translation>
    </message>
    <message>
        <source>O caminho não começa com \Hierarquia\</source>
        <translation>La ruta no comienza con \Hierarquia\</translation>
    </message>
    <message>
        <source>Caminho com &quot;..&quot;</source>
        <translation>Ruta con &quot;..&quot;</translation>
    </message>
    <message>
        <source>Falta o nome do ponto</source>
        <translation>Falta el nombre del punto</translation>
    </message>
    <message>
        <source>O nome do ponto não termina com &quot;A&quot; ou &quot;E3&quot;</source>
        <translation>El nombre del punto no termina con &quot;A&quot; o &quot;E3&quot;</translation>
    </message>
    <message>
        <source>Nome de pasta inválido</source>
        <translation>Nombre de carpeta inválido</translation>
    </message>
    <message>
        <source>Faltam campos</source>
        <translation>Faltan campos</translation>
    </message>
    <message>
        <source>Data inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>Unidade desconhecida</source>
        <translation>Unidad desconocida</translation>
    </message>
    <message>
        <source>Número de amostras inválido</source>
        <translation>Número de muestras inválido</translation>
    </message>
    <message>
        <source>Duração inválida</source>
        <translation>Duración inválida</translation>
    </message>
    <message>
        <source>Rotação inválida</source>
        <translation>Rotación inválida</translation>
    </message>
    <message>
        <source>Faltam amostras</source>
        <translation>Faltan muestras</translation>
    </message>
    <message>
        <source>Amostra inválida</source>
        <translation>Muestra inválida</translation>
    </message>
    <message>
        <source>Valores calculados fora do intervalo</source>
        <translation>Valores calculados fuera de rango</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>a pasta %1 não pôde ser criada</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>a cópia lida de volta difere do original</source>
        <translation>la copia leída de nuevo difiere del original</translation>
    </message>
    <message>
        <source>copiado, mas o original não pôde ser apagado (%1)</source>
        <translation>copiado, pero no se pudo borrar el original (%1)</translation>
    </message>
    <message>
        <source>... e mais %1</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>A pasta de dados não existe: %1</source>
        <translation>La carpeta de datos no existe: %1</translation>
    </message>
    <message>
        <source>Escolha uma pasta de destino para o backup.</source>
        <translation>Elija una carpeta de destino para la copia de seguridad.</translation>
    </message>
    <message>
        <source>O destino do backup não é uma pasta: %1</source>
        <translation>El destino de la copia de seguridad no es una carpeta: %1</translation>
    </message>
    <message>
        <source>A pasta de destino do backup não pode ficar dentro da pasta de dados:
%1</source>
        <translation>La carpeta de destino de la copia de seguridad no puede estar dentro de la carpeta de datos:
%1</translation>
    </message>
    <message>
        <source>A pasta de dados não pode ficar dentro da pasta de destino do backup:
%1</source>
        <translation>La carpeta de datos no puede estar dentro de la carpeta de destino de la copia de seguridad:
%1</translation>
    </message>
    <message>
        <source>A pasta de destino do backup não pôde ser criada: %1</source>
        <translation>No se pudo crear la carpeta de destino de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backup interrompido: os arquivos ainda não transferidos ficaram na pasta de dados.</source>
        <translation>Copia de seguridad interrumpida: los archivos aún no transferidos quedaron en la carpeta de datos.</translation>
    </message>
    <message>
        <source>Backup concluído com falhas.</source>
        <translation>Copia de seguridad terminada con fallos.</translation>
    </message>
    <message>
        <source>Backup concluído; alguns arquivos não foram movidos.</source>
        <translation>Copia de seguridad terminada; algunos archivos no se movieron.</translation>
    </message>
    <message>
        <source>Transferência concluída</source>
        <translation>Transferencia concluida</translation>
    </message>
    <message>
        <source>Arquivos de medição movidos: %1</source>
        <translation>Archivos de medición movidos: %1</translation>
    </message>
    <message>
        <source>Já estavam no destino (idênticos; removidos da pasta de dados): %1</source>
        <translation>Ya estaban en el destino (idénticos; eliminados de la carpeta de datos): %1</translation>
    </message>
    <message>
        <source>Arquivos de histórico copiados: %1</source>
        <translation>Archivos de historial copiados: %1</translation>
    </message>
    <message>
        <source>Ignorados (no destino já existe um arquivo diferente com o mesmo nome; os dois foram mantidos): %1</source>
        <translation>Omitidos (en el destino ya existe un archivo diferente con el mismo nombre; se conservaron los dos): %1</translation>
    </message>
    <message>
        <source>Falhas: %1</source>
        <translation>Fallos: %1</translation>
    </message>
    <message>
        <source>Ignorados:</source>
        <translation>Omitidos:</translation>
    </message>
    <message>
        <source>Falhas:</source>
        <translation>Fallos:</translation>
    </message>
</context>
<context>
    <name>DataTreePanel</name>
    <message>
        <source>Nova Pasta</source>
        <translation>Nueva Carpeta</translation>
    </message>
    <message>
        <source>Apagar Pasta</source>
        <translation>Borrar Carpeta</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Copia Pasta e Config.</source>
        <translation>Copiar Carpeta y Config.</translation>
    </message>
    <message>
        <source>Renomeia Configuração</source>
        <translation>Renombrar Configuración</translation>
    </message>
    <message>
        <source>Copia Configuração</source>
        <translation>Copiar Configuración</translation>
    </message>
    <message>
        <source>Lista de Configurações</source>
        <translation>Lista de Configuraciones</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Exportar Inspección</translation>
    </message>
</context>
<context>
    <name>DocxPackage</name>
    <message>
        <source>O arquivo %1 não é um documento do processador de texto (.docx).</source>
        <translation>El archivo %1 no es un documento del procesador de textos (.docx).</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Falha ao montar o documento: %1</source>
        <translation>Error al montar el documento: %1</translation>
    </message>
</context>
<context>
    <name>ExternalCommand</name>
    <message>
        <source>Esse arquivo não está no Diretório Base</source>
        <translation>Ese archivo no está en el Directorio Base</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma pasta, não uma configuração</source>
        <translation>&quot;%1&quot; es una carpeta, no una configuración</translation>
    </message>
</context>
<context>
    <name>ExtrapolationPanel</name>
    <message>
        <source>Extrapolação  </source>
        <translation>Extrapolación  </translation>
    </message>
    <message>
        <source>Posição do cursor</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>Nivel:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Grau da curva:</source>
        <translation>Grado de la curva:</translation>
    </message>
    <message>
        <source>Extrapolar</source>
        <translation>Extrapolar</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Fim:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Alar. 1</source>
        <translation>Alar. 1</translation>
    </message>
    <message>
        <source>Alar. 2</source>
        <translation>Alar. 2</translation>
    </message>
    <message>
        <source>Defina um nível para extrapolação</source>
        <translation>Defina un nivel para la extrapolación</translation>
    </message>
    <message>
        <source>Pontos insuficientes para extrapolação</source>
        <translation>Puntos insuficientes para la extrapolación</translation>
    </message>
</context>
<context>
    <name>FastCopy</name>
    <message>
        <source>Origem e destino são o mesmo arquivo: %1</source>
        <translation>Origen y destino son el mismo archivo: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Erro de leitura em %1: %2</source>
        <translation>Error de lectura en %1: %2</translation>
    </message>
    <message>
        <source>Cópia cancelada.</source>
        <translation>Copia cancelada.</translation>
    </message>
</context>
<context>
    <name>FolderWalks</name>
    <message>
        <source>Não foi possível renomear %1</source>
        <translation>No se pudo renombrar %1</translation>
    </message>
    <message>
        <source>... e mais %1</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>%1 arquivo(s) ainda apontam para o nome antigo da pasta: não puderam ser gravados.</source>
        <translation>%1 archivo(s) aún apuntan al nombre anterior de la carpeta: no se pudieron grabar.</translation>
    </message>
    <message>
        <source>%1 arquivo(s) não puderam ser lidos e ficaram como estavam.</source>
        <translation>%1 archivo(s) no se pudieron leer y quedaron como estaban.</translation>
    </message>
</context>
<context>
    <name>Geral</name>
    <message>
        <source>não foi possível criar %1</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <source>não foi possível criar a pasta %1</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 é uma pasta</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Apagar definitivamente &quot;%1&quot;?</source>
        <translation>¿Borrar &quot;%1&quot; definitivamente?</translation>
    </message>
    <message>
        <source> Houve um erro na cópia das imagens: </source>
        <translation> Hubo un error al copiar las imágenes: </translation>
    </message>
    <message>
        <source>caminho vazio</source>
        <translation>ruta vacía</translation>
    </message>
    <message>
        <source>%1 não existe</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>a pasta de destino está dentro da origem</source>
        <translation>la carpeta de destino está dentro del origen</translation>
    </message>
    <message>
        <source>NÃO VERIFICADO</source>
        <translation>NO VERIFICADO</translation>
    </message>
    <message>
        <source>BOM</source>
        <translation>BUENO</translation>
    </message>
    <message>
        <source>ACEITAVEL</source>
        <translation>ACEPTABLE</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>RUIM</source>
        <translation>MALO</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>No se pudo grabar %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 não é uma imagem válida.</source>
        <translation>%1 no es una imagen válida.</translation>
    </message>
    <message>
        <source>Tamanho de imagem inválido: %1 x %2.</source>
        <translation>Tamaño de imagen inválido: %1 x %2.</translation>
    </message>
    <message>
        <source>Não há imagem para gravar.</source>
        <translation>No hay imagen para grabar.</translation>
    </message>
    <message>
        <source>Filtro sugerido: </source>
        <translation>Filtro sugerido: </translation>
    </message>
</context>
<context>
    <name>GlobalAlarmPanel</name>
    <message>
        <source>... e mais %1</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Acel.</translation>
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
        <translation>Alarma</translation>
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
        <translation>Activa</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarma 1</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarma 2</translation>
    </message>
    <message>
        <source>Ajustar Filtro</source>
        <translation>Ajustar Filtro</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Não Alterar Valores Anteriores</source>
        <translation>No Alterar Valores Anteriores</translation>
    </message>
    <message>
        <source>Todo Diretório</source>
        <translation>Todo el Directorio</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Arquivos Lidos</source>
        <translation>Archivos Leídos</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Selecione uma pasta na árvore.</source>
        <translation>Seleccione una carpeta en el árbol.</translation>
    </message>
    <message>
        <source>Definir esses alarmes para todos os arquivos da pasta </source>
        <translation>¿Definir estas alarmas para todos los archivos de la carpeta </translation>
    </message>
    <message>
        <source>Marque na lista os arquivos de configuração a alterar.</source>
        <translation>Marque en la lista los archivos de configuración que desea cambiar.</translation>
    </message>
    <message>
        <source>Definir esses alarmes para os arquivos marcados na lista (%1)?</source>
        <translation>¿Definir estas alarmas para los archivos marcados en la lista (%1)?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Espere a que termine la operación en curso.</translation>
    </message>
    <message>
        <source>Def. Alarmes Globais</source>
        <translation>Def. Alarmas Globales</translation>
    </message>
    <message>
        <source>A configuração aberta %1 tem alterações não salvas e não foi alterada. Salve-a e repita a operação para ela.</source>
        <translation>La configuración abierta %1 tiene cambios sin guardar y no se modificó. Guárdela y repita la operación para ella.</translation>
    </message>
    <message>
        <source>Configurações não alteradas:</source>
        <translation>Configuraciones no modificadas:</translation>
    </message>
    <message>
        <source>Históricos não atualizados:</source>
        <translation>Historiales no actualizados:</translation>
    </message>
</context>
<context>
    <name>GlobalAlarms</name>
    <message>
        <source>Ajuste os níveis de Alarme</source>
        <translation>Ajuste los niveles de Alarma</translation>
    </message>
    <message>
        <source>Ajuste a frequência do filtro (de 0,1 a 10000 Hz)</source>
        <translation>Ajuste la frecuencia del filtro (de 0,1 a 10000 Hz)</translation>
    </message>
    <message>
        <source>%1 não pôde ser lido</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>%1 não é um arquivo de configuração</source>
        <translation>%1 no es un archivo de configuración</translation>
    </message>
    <message>
        <source>O histórico %1 mudou enquanto era gravado e não foi alterado.</source>
        <translation>El historial %1 cambió mientras se grababa y no fue modificado.</translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>GridXlsx</name>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>No se pudo grabar el archivo %1</translation>
    </message>
</context>
<context>
    <name>HistReport</name>
    <message>
        <source>Alarme 1 = </source>
        <translation>Alarma 1 = </translation>
    </message>
    <message>
        <source>Alarme 2 = </source>
        <translation>Alarma 2 = </translation>
    </message>
    <message>
        <source>Relatório Padrão 1</source>
        <translation>Informe Estándar 1</translation>
    </message>
    <message>
        <source>Relatório Padrão 2</source>
        <translation>Informe Estándar 2</translation>
    </message>
    <message>
        <source>Relatório Padrão 3</source>
        <translation>Informe Estándar 3</translation>
    </message>
    <message>
        <source>Relatório de crescimento</source>
        <translation>Informe de crecimiento</translation>
    </message>
    <message>
        <source>Verificar Erros de Alarmes</source>
        <translation>Verificar Errores de Alarmas</translation>
    </message>
    <message>
        <source>Pontos Fora da Média</source>
        <translation>Puntos Fuera del Promedio</translation>
    </message>
    <message>
        <source>Arquivos de Áudio</source>
        <translation>Archivos de Audio</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Punto</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarma</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>O histórico não contém um objeto JSON.</source>
        <translation>El historial no contiene un objeto JSON.</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>O arquivo de destino já existe: %1</source>
        <translation>El archivo de destino ya existe: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o histórico %1.</source>
        <translation>No se pudo grabar el historial %1.</translation>
    </message>
    <message>
        <source>O histórico %1 está danificado.</source>
        <translation>El historial %1 está dañado.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia de segurança do histórico %1; ele não foi alterado.
%2</source>
        <translation>No se pudo hacer la copia de seguridad del historial %1; no fue modificado.
%2</translation>
    </message>
    <message>
        <source>Não foi possível ler o histórico %1.</source>
        <translation>No se pudo leer el historial %1.</translation>
    </message>
    <message>
        <source>O arquivo não foi alterado (cópia em %1).</source>
        <translation>El archivo no fue modificado (copia en %1).</translation>
    </message>
    <message>
        <source>Arquivo de Backup</source>
        <translation>Archivo de Respaldo</translation>
    </message>
</context>
<context>
    <name>InformationPanel</name>
    <message>
        <source>Mostrou que todo sinal periódico é uma soma de senoides cujas frequências são múltiplos inteiros da fundamental: as harmônicas. No espectro cada harmônica é uma raia.</source>
        <translation>Demostró que toda señal periódica es una suma de senoides cuyas frecuencias son múltiplos enteros de la fundamental: los armónicos. En el espectro cada armónico es una línea.</translation>
    </message>
    <message>
        <source>Segunda lei do movimento: a força é a massa vezes a aceleração (F = m·a). Por isso a aceleração medida num mancal revela as forças que agem nele.</source>
        <translation>Segunda ley del movimiento: la fuerza es la masa por la aceleración (F = m·a). Por eso la aceleración medida en un cojinete revela las fuerzas que actúan sobre él.</translation>
    </message>
    <message>
        <source>Criou o cálculo integral e o seu símbolo. Integrar a aceleração no tempo dá a velocidade; integrar a velocidade dá o deslocamento.</source>
        <translation>Creó el cálculo integral y su símbolo. Integrar la aceleración en el tiempo da la velocidad; integrar la velocidad da el desplazamiento.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>InspectionBook</name>
    <message>
        <source>O arquivo de inspeção %1 está danificado e não será sobrescrito.</source>
        <translation>El archivo de inspección %1 está dañado y no se sobrescribirá.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Obs.</translation>
    </message>
</context>
<context>
    <name>InspectionFile</name>
    <message>
        <source>O arquivo %1 não é um arquivo de inspeção</source>
        <translation>El archivo %1 no es un archivo de inspección</translation>
    </message>
</context>
<context>
    <name>InspectionPanel</name>
    <message>
        <source>Nova Aba</source>
        <translation>Nueva Pestaña</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Guardar Todos</translation>
    </message>
    <message>
        <source>Remover a tabela &quot;%1&quot;?</source>
        <translation>¿Eliminar la tabla &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>InspectionWorkbook</name>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Obs.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>A planilha %1 não pode receber uma nova folha sem risco e foi mantida como está (%2).
A inspeção foi exportada para %3.</source>
        <translation>El libro %1 no puede recibir una hoja nueva sin riesgo y se dejó como está (%2).
La inspección se exportó a %3.</translation>
    </message>
</context>
<context>
    <name>InstrumentLinkController</name>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Servidor Remoto</source>
        <translation>Servidor Remoto</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Não foi possível se conectar ao servidor.</source>
        <translation>No fue posible conectarse al servidor.</translation>
    </message>
    <message>
        <source>Verifique se o mesmo está ativo.</source>
        <translation>Verifique que esté activo.</translation>
    </message>
    <message>
        <source>Rede Intranet indisponível. Verifique sua rede interna</source>
        <translation>Red Intranet no disponible. Verifique su red interna</translation>
    </message>
    <message>
        <source>Sem Resposta!</source>
        <translation>¡Sin Respuesta!</translation>
    </message>
    <message>
        <source>Bloco incompleto</source>
        <translation>Bloque incompleto</translation>
    </message>
    <message>
        <source>Conexão com o coletor perdida</source>
        <translation>Conexión con el colector perdida</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Procurando ZUNO Porta</source>
        <translation>Buscando ZUNO Puerto</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Defina un Puerto de Comunicación</translation>
    </message>
    <message>
        <source>Defina um endereço de IP</source>
        <translation>Defina una dirección IP</translation>
    </message>
    <message>
        <source>Defina um endereço de URL</source>
        <translation>Defina una dirección URL</translation>
    </message>
    <message>
        <source>Reconectando ao socket no IP</source>
        <translation>Reconectando al socket en la IP</translation>
    </message>
    <message>
        <source>e na porta</source>
        <translation>y en el puerto</translation>
    </message>
    <message>
        <source>Internet não conectada</source>
        <translation>Internet no conectada</translation>
    </message>
    <message>
        <source>Simulador</source>
        <translation>Simulador</translation>
    </message>
    <message>
        <source>Teste de Relê</source>
        <translation>Prueba de Relé</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Eco diferente do comando</source>
        <translation>Eco distinto del comando</translation>
    </message>
</context>
<context>
    <name>JsonFile</name>
    <message>
        <source>Arquivo danificado (mais de %1 níveis de listas e objetos)</source>
        <translation>Archivo dañado (más de %1 niveles de listas y objetos)</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>O arquivo %1 está danificado e não foi lido: %2</source>
        <translation>El archivo %1 está dañado y no fue leído: %2</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para %2: %3</source>
        <translation>No se pudo copiar el archivo %1 a %2: %3</translation>
    </message>
    <message>
        <source>Arquivo danificado: o arquivo está vazio</source>
        <translation>Archivo dañado: el archivo está vacío</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido na linha %1, coluna %2</source>
        <translation>Archivo dañado: contenido no válido en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>Arquivo danificado: conteúdo inválido</source>
        <translation>Archivo dañado: contenido no válido</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Idioma desconhecido: %1</source>
        <translation>Idioma desconocido: %1</translation>
    </message>
    <message>
        <source>Catálogo de tradução não encontrado: zuno_%1</source>
        <translation>Catálogo de traducción no encontrado: zuno_%1</translation>
    </message>
</context>
<context>
    <name>MainCsvImport</name>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO está Adquiriendo</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Importar CSV Tempo</source>
        <translation>Importar CSV Tiempo</translation>
    </message>
    <message>
        <source>Arquivos csv</source>
        <translation>Archivos csv</translation>
    </message>
    <message>
        <source>Feche as janelas de leitura antes de importar.</source>
        <translation>Cierre las ventanas de lectura antes de importar.</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso.</source>
        <translation>Archivo importado con éxito.</translation>
    </message>
    <message>
        <source>Lista de arquivos com erros</source>
        <translation>Lista de archivos con errores</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>¿Guardar los Cambios?</translation>
    </message>
</context>
<context>
    <name>MainWizardHost</name>
    <message>
        <source>&amp;Wizard</source>
        <translation>&amp;Asistente</translation>
    </message>
</context>
<context>
    <name>MeasureSaveNext</name>
    <message>
        <source>Ocorreu um erro na leitura</source>
        <translation>Ocurrió un error en la lectura</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao avançar para o próximo ponto</source>
        <translation>Ocurrió un error al avanzar al próximo punto</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao abrir o próximo ponto</source>
        <translation>Ocurrió un error al abrir el próximo punto</translation>
    </message>
</context>
<context>
    <name>MotorCurrent</name>
    <message>
        <source>Condição Severa</source>
        <translation>Condición Severa</translation>
    </message>
    <message>
        <source>Desmontar ou substituir o rotor para inspeção</source>
        <translation>Desmontar o sustituir el rotor para inspección</translation>
    </message>
    <message>
        <source>Muitas barras trincadas ou quebradas</source>
        <translation>Muchas barras agrietadas o rotas</translation>
    </message>
    <message>
        <source>Várias trincas nos anéis de curto</source>
        <translation>Varias grietas en los anillos de cortocircuito</translation>
    </message>
    <message>
        <source>Falhas severas em toda gaiola</source>
        <translation>Fallas severas en toda la jaula</translation>
    </message>
    <message>
        <source>Provavelmente duas barras trincadas ou quebradas</source>
        <translation>Probablemente dos barras agrietadas o rotas</translation>
    </message>
    <message>
        <source>Juntas com alta resistência</source>
        <translation>Juntas con alta resistencia</translation>
    </message>
    <message>
        <source>Desenvolvendo trinca na barra do rotor</source>
        <translation>Grieta en desarrollo en la barra del rotor</translation>
    </message>
    <message>
        <source>Moderada</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Boa</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Excelente</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Freq. Escorreg.= </source>
        <translation>Frec. Desliz.= </translation>
    </message>
    <message>
        <source>Severidade</source>
        <translation>Severidad</translation>
    </message>
    <message>
        <source>Recomendações baseadas na</source>
        <translation>Recomendaciones basadas en la</translation>
    </message>
    <message>
        <source>tabela usual de severidade da banda lateral</source>
        <translation>tabla usual de severidad de la banda lateral</translation>
    </message>
    <message>
        <source>de escorregamento na corrente do motor.</source>
        <translation>de deslizamiento en la corriente del motor.</translation>
    </message>
</context>
<context>
    <name>MotorPanel</name>
    <message>
        <source>Fabricante</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Carcasa</translation>
    </message>
    <message>
        <source>Nr. de Polos</source>
        <translation>Nº de polos</translation>
    </message>
    <message>
        <source>Rolamento LA</source>
        <translation>Rodamiento LA</translation>
    </message>
    <message>
        <source>Rolamento LOA</source>
        <translation>Rodamiento LOA</translation>
    </message>
    <message>
        <source>Rol. LA Opcional</source>
        <translation>Rod. LA opcional</translation>
    </message>
    <message>
        <source>Rol. LOA Opcional</source>
        <translation>Rod. LOA opcional</translation>
    </message>
    <message>
        <source>Nr. Ranhuras Rotor</source>
        <translation>Nº ranuras del rotor</translation>
    </message>
</context>
<context>
    <name>Mp3Recorder</name>
    <message>
        <source>Falha do codificador MP3 (%1).</source>
        <translation>Fallo del codificador MP3 (%1).</translation>
    </message>
    <message>
        <source>Formato de áudio não suportado.</source>
        <translation>Formato de audio no compatible.</translation>
    </message>
</context>
<context>
    <name>OrbitFile</name>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo de órbita</source>
        <translation>El archivo no es un archivo de órbita</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
</context>
<context>
    <name>OrbitReading</name>
    <message>
        <source>Defina Sensibilidade para o canal</source>
        <translation>Defina la sensibilidad del canal</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Defina un nombre para el canal</translation>
    </message>
    <message>
        <source>O Sensor desse canal não é um acelerômetro</source>
        <translation>El sensor de este canal no es un acelerómetro</translation>
    </message>
    <message>
        <source>O coletor não enviou o bloco de dados. Leitura interrompida.</source>
        <translation>El colector no envió el bloque de datos. Lectura interrumpida.</translation>
    </message>
    <message>
        <source>O coletor não respondeu. Leitura interrompida.</source>
        <translation>El colector no respondió. Lectura interrumpida.</translation>
    </message>
</context>
<context>
    <name>PointName</name>
    <message>
        <source>O nome do ponto está vazio</source>
        <translation>El nombre del punto está vacío</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; não pode ser usado como pasta</source>
        <translation>El nombre del punto &quot;%1&quot; no puede usarse como carpeta</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; não pode conter &quot;/&quot;, &quot;\&quot; nem &quot;..&quot;</source>
        <translation>El nombre del punto &quot;%1&quot; no puede contener &quot;/&quot;, &quot;\&quot; ni &quot;..&quot;</translation>
    </message>
    <message>
        <source>O nome do ponto &quot;%1&quot; contém caracteres de controle</source>
        <translation>El nombre del punto &quot;%1&quot; contiene caracteres de control</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No fue posible crear la carpeta %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1</source>
        <translation>No fue posible copiar %1</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReducerFile</name>
    <message>
        <source>O redutor tem estágios ou rolamentos demais para o arquivo de redutor (estágio %1, rolamento %2).</source>
        <translation>El reductor tiene demasiadas etapas o rodamientos para el archivo de reductor (etapa %1, rodamiento %2).</translation>
    </message>
    <message>
        <source>Arquivo de redutor não encontrado: %1</source>
        <translation>Archivo de reductor no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>RemoteExchange</name>
    <message>
        <source>A pasta base ou a pasta base remota não existe.</source>
        <translation>La carpeta base o la carpeta base remota no existe.</translation>
    </message>
    <message>
        <source>A pasta base remota não pode ser a pasta base nem estar dentro dela (ou contê-la).</source>
        <translation>La carpeta base remota no puede ser la carpeta base ni estar dentro de ella (o contenerla).</translation>
    </message>
    <message>
        <source>Arquivo de rota não encontrado: %1</source>
        <translation>Archivo de ruta no encontrado: %1</translation>
    </message>
    <message>
        <source>O arquivo de rota deve estar dentro da pasta base: %1</source>
        <translation>El archivo de ruta debe estar dentro de la carpeta base: %1</translation>
    </message>
    <message>
        <source>A pasta de resumo remota passa de %1 arquivos ou %2 MB e não foi copiada: %3</source>
        <translation>La carpeta de resumen remota supera %1 archivos o %2 MB y no se copió: %3</translation>
    </message>
</context>
<context>
    <name>ReplyParser</name>
    <message>
        <source>Linha recebida longa demais: descartada</source>
        <translation>Línea recibida demasiado larga: descartada</translation>
    </message>
</context>
<context>
    <name>Report::BarCodeEditor</name>
    <message>
        <source>Código de barras: %1</source>
        <translation>Código de barras: %1</translation>
    </message>
    <message>
        <source>Mostrar o texto</source>
        <translation>Mostrar el texto</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>Report::CheckBoxEditor</name>
    <message>
        <source>Caixa de seleção: %1</source>
        <translation>Casilla de verificación: %1</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Marcada</translation>
    </message>
    <message>
        <source>Cruz</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>Report::DesignerOptionsDialog</name>
    <message>
        <source>Alinhar à grade</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
</context>
<context>
    <name>Report::DesignerSheets</name>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Contenido de la ayuda...</translation>
    </message>
    <message>
        <source>O manual não foi encontrado:
%1</source>
        <translation>No se encontró el manual:
%1</translation>
    </message>
</context>
<context>
    <name>Report::DesignerWidget</name>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Modelos de relatório (*.fr3)</source>
        <translation>Plantillas de informe (*.fr3)</translation>
    </message>
    <message>
        <source>Texto não encontrado.</source>
        <translation>Texto no encontrado.</translation>
    </message>
    <message>
        <source>Moldura completa</source>
        <translation>Marco completo</translation>
    </message>
    <message>
        <source>Sem moldura</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>Alinhar à esquerda</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Alinhar ao topo</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Salvar modelo</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>O modelo foi alterado. Deseja salvá-lo?</source>
        <translation>La plantilla fue modificada. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Nome do relatório</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Texto a procurar</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Reemplazar por</translation>
    </message>
    <message numerus="yes">
        <source>%n substituição(ões).</source>
        <translation>
            <numerusform>%n sustitución.</numerusform>
            <numerusform>%n sustituciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tamanho da fonte</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Alinhar texto à esquerda</source>
        <translation>Alinear texto a la izquierda</translation>
    </message>
    <message>
        <source>Centralizar texto</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Alinhar texto à direita</source>
        <translation>Alinear texto a la derecha</translation>
    </message>
    <message>
        <source>Justificar texto</source>
        <translation>Justificar texto</translation>
    </message>
    <message>
        <source>Texto no topo</source>
        <translation>Texto arriba</translation>
    </message>
    <message>
        <source>Texto no meio</source>
        <translation>Texto en el medio</translation>
    </message>
    <message>
        <source>Texto embaixo</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>Linha à esquerda</source>
        <translation>Línea izquierda</translation>
    </message>
    <message>
        <source>Linha em cima</source>
        <translation>Línea superior</translation>
    </message>
    <message>
        <source>Linha à direita</source>
        <translation>Línea derecha</translation>
    </message>
    <message>
        <source>Linha embaixo</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Grosor del marco</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Centralizar na horizontal</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Alinhar à direita</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Centralizar na vertical</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Alinhar embaixo</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Mesma largura</source>
        <translation>Mismo ancho</translation>
    </message>
    <message>
        <source>Mesma altura</source>
        <translation>Misma altura</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Linha horizontal</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Linha vertical</source>
        <translation>Línea vertical</translation>
    </message>
    <message>
        <source>Linha diagonal</source>
        <translation>Línea diagonal</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Texto rico</source>
        <translation>Texto enriquecido</translation>
    </message>
    <message>
        <source>Caixa de seleção</source>
        <translation>Casilla de verificación</translation>
    </message>
    <message>
        <source>Degradê</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Inspetor de Objetos</source>
        <translation>Inspector de objetos</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Árvore de Dados</source>
        <translation>Árbol de datos</translation>
    </message>
    <message>
        <source>Árvore do Relatório</source>
        <translation>Árbol del informe</translation>
    </message>
    <message>
        <source>Novo...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>Nova Página</source>
        <translation>Nueva página</translation>
    </message>
    <message>
        <source>Novo Diálogo</source>
        <translation>Nuevo diálogo</translation>
    </message>
    <message>
        <source>Abrir...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir Página</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Selecionar Tudo</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Agrupar</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Desagrupar</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Localizar Próximo</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Trazer para a Frente</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Enviar para Trás</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Datos...</translation>
    </message>
    <message>
        <source>Variáveis...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Paleta de Alinhamento</source>
        <translation>Paleta de alineación</translation>
    </message>
    <message>
        <source>Barras de Ferramentas</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Réguas</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Excluir Guias</source>
        <translation>Eliminar guías</translation>
    </message>
    <message>
        <source>Conteúdo da Ajuda...</source>
        <translation>Contenido de la ayuda...</translation>
    </message>
</context>
<context>
    <name>Report::GradientEditor</name>
    <message>
        <source>Degradê: %1</source>
        <translation>Degradado: %1</translation>
    </message>
    <message>
        <source>De cima para baixo</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Da esquerda para a direita</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cor inicial</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>Cor final</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>Report::MemoEditor</name>
    <message>
        <source>Texto: %1</source>
        <translation>Texto: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Quebra de linha automática</source>
        <translation>Ajuste de línea automático</translation>
    </message>
</context>
<context>
    <name>Report::PageSettingsDialog</name>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Margem esquerda</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Margem superior</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Margem direita</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Margem inferior</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Configurar Página...</source>
        <translation>Configurar página...</translation>
    </message>
</context>
<context>
    <name>Report::PictureEditor</name>
    <message>
        <source>Figura: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Carregar...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Esticar</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Manter proporção</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Carregar figura</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>A área de transferência não tem uma figura.</source>
        <translation>El portapapeles no contiene una imagen.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é uma figura que o programa leia.</source>
        <translation>El archivo %1 no es una imagen que el programa pueda leer.</translation>
    </message>
    <message>
        <source>(sem figura)</source>
        <translation>(sin imagen)</translation>
    </message>
</context>
<context>
    <name>Report::ReportDataDialog</name>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Variáveis que o relatório de balanceamento preenche; a escolhida vai para o texto selecionado.</source>
        <translation>Variables que rellena el informe de equilibrado; la elegida va al texto seleccionado.</translation>
    </message>
    <message>
        <source>Dados...</source>
        <translation>Datos...</translation>
    </message>
</context>
<context>
    <name>Report::ReportPageBar</name>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Report::RichTextEditor</name>
    <message>
        <source>Texto rico: %1</source>
        <translation>Texto enriquecido: %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
</context>
<context>
    <name>Report::ShapeEditor</name>
    <message>
        <source>Forma: %1</source>
        <translation>Forma: %1</translation>
    </message>
    <message>
        <source>Retângulo</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Retângulo arredondado</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triângulo</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Losango</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>Report::StylesDialog</name>
    <message>
        <source>Adicionar</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Aplicar à seleção</source>
        <translation>Aplicar a la selección</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Sem fundo</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Cor da fonte</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Moldura</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Espessura da moldura</source>
        <translation>Grosor del marco</translation>
    </message>
    <message>
        <source>Cor da moldura</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Estilo%1</source>
        <translation>Estilo%1</translation>
    </message>
    <message>
        <source>Nome do estilo</source>
        <translation>Nombre del estilo</translation>
    </message>
    <message>
        <source>O estilo %1 já existe.</source>
        <translation>El estilo %1 ya existe.</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Estilos...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Inferior</translation>
    </message>
</context>
<context>
    <name>Report::VariablePicker</name>
    <message>
        <source>Inserir variável</source>
        <translation>Insertar variable</translation>
    </message>
    <message>
        <source>Variáveis do relatório</source>
        <translation>Variables del informe</translation>
    </message>
</context>
<context>
    <name>Report::VariablesDialog</name>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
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
        <translation>Tipo de código de barras desconocido: %1</translation>
    </message>
    <message>
        <source>O código de barras não tem texto.</source>
        <translation>El código de barras no tiene texto.</translation>
    </message>
    <message>
        <source>Um EAN-13 tem 12 ou 13 algarismos.</source>
        <translation>Un EAN-13 tiene 12 o 13 dígitos.</translation>
    </message>
    <message>
        <source>O texto do código de barras é longo demais.</source>
        <translation>El texto del código de barras es demasiado largo.</translation>
    </message>
    <message>
        <source>Memória insuficiente para o código de barras.</source>
        <translation>Memoria insuficiente para el código de barras.</translation>
    </message>
    <message>
        <source>O texto &quot;%1&quot; não cabe em um código %2: %3</source>
        <translation>El texto &quot;%1&quot; no cabe en un código %2: %3</translation>
    </message>
    <message>
        <source>O relatório tem %1 códigos de barras; o limite é %2 por relatório.</source>
        <translation>El informe tiene %1 códigos de barras; el límite es %2 por informe.</translation>
    </message>
    <message>
        <source>Código de barras além do limite de %1 por relatório.</source>
        <translation>Código de barras más allá del límite de %1 por informe.</translation>
    </message>
</context>
<context>
    <name>ReportPane</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Incluir níveis de alarmes</source>
        <translation>Incluir niveles de alarma</translation>
    </message>
    <message>
        <source>Só Máquinas Alarmadas</source>
        <translation>Solo Máquinas en Alarma</translation>
    </message>
    <message>
        <source>Só parâmetros alarmados</source>
        <translation>Solo parámetros en alarma</translation>
    </message>
    <message>
        <source>Apenas última medida</source>
        <translation>Solo la última medición</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Usar Diretório</source>
        <translation>Usar Carpeta</translation>
    </message>
    <message>
        <source>Usar Lista Rota</source>
        <translation>Usar Lista de Ruta</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha Inicio</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha Fin</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Exportar para Calc</source>
        <translation>Exportar a Calc</translation>
    </message>
    <message>
        <source>Vizualizar Abaixo</source>
        <translation>Ver Abajo</translation>
    </message>
    <message>
        <source>Copia Seleção</source>
        <translation>Copiar Selección</translation>
    </message>
    <message>
        <source>Salvar para planilha</source>
        <translation>Guardar como planilla</translation>
    </message>
    <message>
        <source>Salvar para HTML</source>
        <translation>Guardar como HTML</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Paisagem</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Retrato</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Numero de Páginas</source>
        <translation>Número de Páginas</translation>
    </message>
    <message>
        <source>Borda</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Ajustar à página</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Criando Relatório</source>
        <translation>Creando Informe</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Limpado Relatório</source>
        <translation>Limpiando Informe</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>O arquivo %1 foi gravado mas não pôde ser aberto.</source>
        <translation>El archivo %1 fue grabado pero no se pudo abrir.</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Arquivos Lidos</source>
        <translation>Archivos Leídos</translation>
    </message>
    <message>
        <source>Arquivos com Erros</source>
        <translation>Archivos con Errores</translation>
    </message>
    <message>
        <source>Máquinas no Diretório</source>
        <translation>Máquinas en la Carpeta</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Máquinas OK</source>
        <translation>Máquinas OK</translation>
    </message>
    <message>
        <source>Sem Alarme Definido</source>
        <translation>Sin Alarma Definida</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>RELATÓRIO DE MEDIDAS DE VIBRAÇÕES</source>
        <translation>INFORME DE MEDICIONES DE VIBRACIONES</translation>
    </message>
    <message>
        <source> - ZUNO VALDRENA</source>
        <translation> - ZUNO VALDRENA</translation>
    </message>
    <message>
        <source>Não foi possível imprimir.</source>
        <translation>No se pudo imprimir.</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>¿Guardar los Cambios?</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>A propriedade &quot;%1&quot; não pode ser alterada neste objeto.</source>
        <translation>La propiedad &quot;%1&quot; no se puede cambiar en este objeto.</translation>
    </message>
    <message>
        <source>Valor inválido para &quot;%1&quot;: %2</source>
        <translation>Valor no válido para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O nome %1 já está em uso.</source>
        <translation>El nombre %1 ya está en uso.</translation>
    </message>
    <message>
        <source>Nome inválido: %1 (letras, algarismos e _, sem começar por algarismo)</source>
        <translation>Nombre no válido: %1 (letras, dígitos y _, sin empezar por un dígito)</translation>
    </message>
</context>
<context>
    <name>ReportRender</name>
    <message>
        <source>O relatório não tem páginas.</source>
        <translation>El informe no tiene páginas.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF %1.</source>
        <translation>No fue posible generar el PDF %1.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Modelo de relatório inválido (linha %1): %2</source>
        <translation>Plantilla de informe no válida (línea %1): %2</translation>
    </message>
    <message>
        <source>O arquivo não é um modelo de relatório.</source>
        <translation>El archivo no es una plantilla de informe.</translation>
    </message>
    <message>
        <source>Modelo de relatório com elementos aninhados demais.</source>
        <translation>Plantilla de informe con elementos anidados en exceso.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o modelo de relatório %1: %2</source>
        <translation>No fue posible abrir la plantilla de informe %1: %2</translation>
    </message>
    <message>
        <source>O modelo de relatório %1 é grande demais.</source>
        <translation>La plantilla de informe %1 es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>ReportWizard</name>
    <message>
        <source>O campo &quot;%1&quot; está repetido.</source>
        <translation>El campo &quot;%1&quot; está repetido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é um dado do balanceamento; escolha outro nome para o campo.</source>
        <translation>&quot;%1&quot; es un dato del balanceo; elija otro nombre para el campo.</translation>
    </message>
</context>
<context>
    <name>RouteEditor</name>
    <message>
        <source>A foto %1 não pôde ser movida para a lixeira: %2</source>
        <translation>La foto %1 no pudo moverse a la papelera: %2</translation>
    </message>
</context>
<context>
    <name>RouteFile</name>
    <message>
        <source>O arquivo %1 não é um arquivo de rota</source>
        <translation>El archivo %1 no es un archivo de ruta</translation>
    </message>
</context>
<context>
    <name>RouteLog</name>
    <message>
        <source>O relatório de rota %1 não está no formato deste programa; ele será guardado com outro nome antes de ser gravado.</source>
        <translation>El informe de ruta %1 no está en el formato de este programa; se guardará con otro nombre antes de grabarse.</translation>
    </message>
</context>
<context>
    <name>RouteRunner</name>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Directorio no encontrado.</translation>
    </message>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Verifique el directorio base en Preferencias</translation>
    </message>
    <message>
        <source>Os Arquivos de configurações devem estar localizados</source>
        <translation>Los archivos de configuración deben estar ubicados</translation>
    </message>
    <message>
        <source>na mesma pasta onde os sinais serão salvos</source>
        <translation>en la misma carpeta donde se guardarán las señales</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Esse Ponto já foi Lido</source>
        <translation>Este punto ya fue leído</translation>
    </message>
    <message>
        <source>Substituir a leitura Anterior</source>
        <translation>Sustituir la lectura anterior</translation>
    </message>
    <message>
        <source>O relatório de rota existente não estava no formato deste programa e foi guardado como %1</source>
        <translation>El informe de ruta existente no estaba en el formato de este programa y se guardó como %1</translation>
    </message>
</context>
<context>
    <name>SaveAll</name>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>para o canal</source>
        <translation>para el canal</translation>
    </message>
    <message>
        <source>Salve a Configuração antes de salvar o Sinal</source>
        <translation>Guarde la Configuración antes de guardar la Señal</translation>
    </message>
    <message>
        <source>Falta Medida Temperatura</source>
        <translation>Falta Medida de Temperatura</translation>
    </message>
    <message>
        <source>Configuração Repetida!</source>
        <translation>¡Configuración Repetida!</translation>
    </message>
    <message>
        <source>O arquivo de estado de alarme %1 não pôde ser gravado.</source>
        <translation>El archivo de estado de alarma %1 no pudo ser grabado.</translation>
    </message>
    <message>
        <source>Defina um Nome</source>
        <translation>Defina un Nombre</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>A linha de histórico não foi gravada: %1</source>
        <translation>La línea de historial no fue grabada: %1</translation>
    </message>
    <message>
        <source>A leitura não foi concluída e não foi salva.</source>
        <translation>La lectura no terminó y no fue guardada.</translation>
    </message>
    <message>
        <source>Não foi possível salvar tudo:</source>
        <translation>No se pudo guardar todo:</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Intervalo</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Todo Dia</source>
        <translation>Todos los Días</translation>
    </message>
    <message>
        <source>Toda Semana</source>
        <translation>Todas las Semanas</translation>
    </message>
    <message>
        <source>Todo Mês</source>
        <translation>Todos los Meses</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>dias e</source>
        <translation>días y</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>RPM Mín.</source>
        <translation>RPM Mín.</translation>
    </message>
    <message>
        <source>RPM Máx.</source>
        <translation>RPM Máx.</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Aplazar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Estimado</source>
        <translation>Estimado</translation>
    </message>
</context>
<context>
    <name>SchedulerRunner</name>
    <message>
        <source>Não Lido</source>
        <translation>No Leído</translation>
    </message>
    <message>
        <source>Falha no envio de email</source>
        <translation>Fallo en el envío de email</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando email...</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>SignalFile</name>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Arquivo já existe, leitura não salva: %1</source>
        <translation>El archivo ya existe, lectura no guardada: %1</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Arquivo já existe. Reescrever?</source>
        <translation>El archivo ya existe. ¿Sobrescribir?</translation>
    </message>
</context>
<context>
    <name>SmtpMail</name>
    <message>
        <source>Porta inválida: %1</source>
        <translation>Puerto inválido: %1</translation>
    </message>
    <message>
        <source>Servidor SMTP não informado</source>
        <translation>Servidor SMTP no informado</translation>
    </message>
    <message>
        <source>Nenhum destinatário</source>
        <translation>Ningún destinatario</translation>
    </message>
    <message>
        <source>Falha ao iniciar o envio de email</source>
        <translation>No se pudo iniciar el envío de email</translation>
    </message>
    <message>
        <source>O servidor não oferece STARTTLS; nada foi enviado. Escolha outra segurança (&quot;Nenhuma&quot; envia a senha sem criptografia).</source>
        <translation>El servidor no ofrece STARTTLS; no se envió nada. Elija otra seguridad (&quot;Ninguna&quot; envía la contraseña sin cifrar).</translation>
    </message>
</context>
<context>
    <name>StoredPath</name>
    <message>
        <source>Caminho com caracteres de controle recusado: %1</source>
        <translation>Ruta con caracteres de control rechazada: %1</translation>
    </message>
    <message>
        <source>Caminho fora da pasta base recusado: %1</source>
        <translation>Ruta fuera de la carpeta base rechazada: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>&amp;Canais</source>
        <translation>&amp;Canales</translation>
    </message>
    <message>
        <source>&amp;Conexão</source>
        <translation>&amp;Conexión</translation>
    </message>
    <message>
        <source>&amp;Funções</source>
        <translation>&amp;Funciones</translation>
    </message>
    <message>
        <source>&amp;Rota</source>
        <translation>&amp;Ruta</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Barra de Herramientas</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Guardar Todos</translation>
    </message>
    <message>
        <source>Abre Configuração</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Medir</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Adquire e Salva</source>
        <translation>Adquirir y Guardar</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Guardar Configuración</translation>
    </message>
    <message>
        <source>Nova Janela</source>
        <translation>Nueva Ventana</translation>
    </message>
    <message>
        <source>Janelas Hor.</source>
        <translation>Ventanas Hor.</translation>
    </message>
    <message>
        <source>Ajusta Janelas Horizontalmente</source>
        <translation>Ajustar Ventanas Horizontalmente</translation>
    </message>
    <message>
        <source>Janelas Ver.</source>
        <translation>Ventanas Ver.</translation>
    </message>
    <message>
        <source>Ajusta Janelas Verticalmente</source>
        <translation>Ajustar Ventanas Verticalmente</translation>
    </message>
    <message>
        <source>Cascata</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Minimizar Todas</source>
        <translation>Minimizar Todas</translation>
    </message>
    <message>
        <source>Fechar Todas</source>
        <translation>Cerrar Todas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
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
        <translation>Máquina &amp;Virtual</translation>
    </message>
    <message>
        <source>Agendador de medidas...</source>
        <translation>Programador de mediciones...</translation>
    </message>
    <message>
        <source>Editar Teclas de Atalho...</source>
        <translation>Editar Teclas de Acceso Rápido...</translation>
    </message>
    <message>
        <source>Importar CSV &amp;Espectro</source>
        <translation>Importar CSV &amp;Espectro</translation>
    </message>
    <message>
        <source>Importar CSV &amp;Tempo</source>
        <translation>Importar CSV &amp;Tiempo</translation>
    </message>
    <message>
        <source>&amp;Preferências</source>
        <translation>&amp;Preferencias</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Cadastro de Máquina e Histórico</source>
        <translation>Registro de Máquina e Historial</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balanceo</translation>
    </message>
    <message>
        <source>Órbita</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>Leitura de Órbita</source>
        <translation>Lectura de Órbita</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Relatório no Word</source>
        <translation>Informe en Word</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Fechar todas as janelas?</source>
        <translation>¿Cerrar todas las ventanas?</translation>
    </message>
    <message>
        <source>Cadastro de Máquinas</source>
        <translation>Registro de Máquinas</translation>
    </message>
    <message>
        <source>Arquivo de ajuda não encontrado: %1</source>
        <translation>Archivo de ayuda no encontrado: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações:</source>
        <translation>No se pudo leer la configuración:</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>%1: arquivo não encontrado</source>
        <translation>%1: archivo no encontrado</translation>
    </message>
    <message>
        <source>%1: tipo de arquivo não suportado</source>
        <translation>%1: tipo de archivo no soportado</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO está Adquiriendo</translation>
    </message>
    <message>
        <source>Fechar ZUNO?</source>
        <translation>¿Cerrar ZUNO?</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina foi alterado.</source>
        <translation>El Registro de la Máquina fue modificado.</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina não foi salvo.</source>
        <translation>El Registro de la Máquina no fue guardado.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações:</source>
        <translation>No se pudo escribir la configuración:</translation>
    </message>
    <message>
        <source>Arquivos de alarme não transferidos para %1:</source>
        <translation>Archivos de alarma no transferidos a %1:</translation>
    </message>
    <message>
        <source>Não há nenhuma janela criada</source>
        <translation>No hay ninguna ventana creada</translation>
    </message>
    <message>
        <source>Pasta de demonstração não encontrada: %1</source>
        <translation>Carpeta de demostración no encontrada: %1</translation>
    </message>
    <message>
        <source>A configuração de demonstração não pôde ser aberta: %1</source>
        <translation>La configuración de demostración no pudo ser abierta: %1</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto</source>
        <translation>Medir, Guardar y Abrir Siguiente Punto</translation>
    </message>
    <message>
        <source>não foi possível abrir</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <source>Configuração de demonstração não encontrada: %1</source>
        <translation>Configuración de demostración no encontrada: %1</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Abrir Ruta</translation>
    </message>
    <message>
        <source>Abrir Relatório de Rota</source>
        <translation>Abrir Informe de Ruta</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Archivos de Ruta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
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
        <translation>Rodamientos</translation>
    </message>
    <message>
        <source>Dados de Rolamentos</source>
        <translation>Datos de rodamientos</translation>
    </message>
    <message>
        <source>Dados de Motores</source>
        <translation>Datos de motores</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Diretório Base</source>
        <translation>Directorio Base</translation>
    </message>
    <message>
        <source>A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente.</source>
        <translation>La carpeta se está actualizando. Espere el fin de la actualización e intente de nuevo.</translation>
    </message>
    <message>
        <source>Cadastro salvo: %1</source>
        <translation>Registro guardado: %1</translation>
    </message>
    <message>
        <source>Nova Pasta</source>
        <translation>Nueva Carpeta</translation>
    </message>
    <message>
        <source>Diretório não encontrado.</source>
        <translation>Directorio no encontrado.</translation>
    </message>
    <message>
        <source>Verifique se a pasta foi Apagada, Renomeada ou Movida.</source>
        <translation>Verifique si la carpeta fue Borrada, Renombrada o Movida.</translation>
    </message>
    <message>
        <source>Verifique o diretório base em Preferências</source>
        <translation>Verifique el directorio base en Preferencias</translation>
    </message>
    <message>
        <source>Não pode Remover Diretorio Princial</source>
        <translation>No puede Eliminar el Directorio Principal</translation>
    </message>
    <message>
        <source>Apagar Pasta</source>
        <translation>Borrar Carpeta</translation>
    </message>
    <message>
        <source>A pasta não pôde ser movida para o diretório de backup:</source>
        <translation>La carpeta no pudo ser movida al directorio de respaldo:</translation>
    </message>
    <message>
        <source>Nada foi apagado.</source>
        <translation>Nada fue borrado.</translation>
    </message>
    <message>
        <source>A pasta não pôde ser enviada para a lixeira.</source>
        <translation>La carpeta no pudo ser enviada a la papelera.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No fue posible crear la carpeta %1</translation>
    </message>
    <message>
        <source>Renomeia Configuração</source>
        <translation>Renombrar Configuración</translation>
    </message>
    <message>
        <source>Novo Nome</source>
        <translation>Nuevo Nombre</translation>
    </message>
    <message>
        <source>Já existe uma configuração com o nome %1.</source>
        <translation>Ya existe una configuración con el nombre %1.</translation>
    </message>
    <message>
        <source>Novo Nome do Canal</source>
        <translation>Nuevo Nombre del Canal</translation>
    </message>
    <message>
        <source>A pasta destes canais não pôde ser renomeada; eles mantêm o nome:</source>
        <translation>La carpeta de estos canales no pudo ser renombrada; mantienen su nombre:</translation>
    </message>
    <message>
        <source>Copia Configuração</source>
        <translation>Copiar Configuración</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>El archivo existe. ¿Reemplazar?</translation>
    </message>
    <message>
        <source>Configuração copiada: %1</source>
        <translation>Configuración copiada: %1</translation>
    </message>
    <message>
        <source>A cópia não pode ter o nome da própria configuração.</source>
        <translation>La copia no puede tener el nombre de la propia configuración.</translation>
    </message>
    <message>
        <source>Nenhum canal mudou de nome: a cópia não foi gravada.</source>
        <translation>Ningún canal cambió de nombre: la copia no fue grabada.</translation>
    </message>
    <message>
        <source>Gráfico Cascata</source>
        <translation>Gráfico en cascada</translation>
    </message>
    <message>
        <source>Nenhuma câmera encontrada.</source>
        <translation>No se encontró ninguna cámara.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o manual: %1</source>
        <translation>Ningún programa abrió el manual: %1</translation>
    </message>
    <message>
        <source>Buscando</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Exportar Inspección</translation>
    </message>
    <message>
        <source>Planilhas</source>
        <translation>Planillas</translation>
    </message>
    <message>
        <source>Editar Rota</source>
        <translation>Editar Ruta</translation>
    </message>
    <message>
        <source>Editar Rotas</source>
        <translation>Editar Rutas</translation>
    </message>
    <message>
        <source>Config. Anterior</source>
        <translation>Config. Anterior</translation>
    </message>
    <message>
        <source>Configuração Anterior</source>
        <translation>Configuración Anterior</translation>
    </message>
    <message>
        <source>Próxima Config.</source>
        <translation>Próxima Config.</translation>
    </message>
    <message>
        <source>Próxima Configuração</source>
        <translation>Próxima Configuración</translation>
    </message>
    <message>
        <source>Abrir Config Rota</source>
        <translation>Abrir Config Ruta</translation>
    </message>
    <message>
        <source>Abre config rota</source>
        <translation>Abre config ruta</translation>
    </message>
    <message>
        <source>Próxima Máquina</source>
        <translation>Próxima Máquina</translation>
    </message>
    <message>
        <source>Máquina Anterior</source>
        <translation>Máquina Anterior</translation>
    </message>
    <message>
        <source>Medir, salvar e abrir próximo ponto</source>
        <translation>Medir, guardar y abrir próximo punto</translation>
    </message>
    <message>
        <source>Termometro</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <source>Exige uma medida de temperatura para salvar</source>
        <translation>Exige una medida de temperatura para guardar</translation>
    </message>
    <message>
        <source>A atualização das referências da pasta %1 não terminou.</source>
        <translation>La actualización de las referencias de la carpeta %1 no terminó.</translation>
    </message>
    <message>
        <source>Libere espaço no disco e escolha Sim para refazer a atualização agora.</source>
        <translation>Libere espacio en el disco y elija Sí para rehacer la actualización ahora.</translation>
    </message>
    <message>
        <source>Endereço de Internet</source>
        <translation>Dirección de Internet</translation>
    </message>
    <message>
        <source>Servidor Exemplo</source>
        <translation>Servidor de ejemplo</translation>
    </message>
    <message>
        <source>Usa o endereço do servidor de exemplo</source>
        <translation>Usa la dirección del servidor de ejemplo</translation>
    </message>
    <message>
        <source>Porta USB</source>
        <translation>Puerto USB</translation>
    </message>
    <message>
        <source>Número da Porta</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Fixa</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Leituras contínuas</source>
        <translation>Lecturas continuas</translation>
    </message>
    <message>
        <source>Nenhum servidor de exemplo foi definido nas configurações (chave &quot;%1&quot;).</source>
        <translation>No hay ningún servidor de ejemplo definido en la configuración (clave &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>¿Guardar los Cambios?</translation>
    </message>
    <message>
        <source>Os dados digitados no Cadastro da Máquina não têm pasta de máquina e não foram salvos.</source>
        <translation>Los datos escritos en el Registro de la Máquina no tienen carpeta de máquina y no fueron guardados.</translation>
    </message>
    <message>
        <source>Descartar os dados digitados?</source>
        <translation>¿Descartar los datos escritos?</translation>
    </message>
    <message>
        <source>Nenhum programa abriu a planilha. Ela foi gravada em:</source>
        <translation>Ningún programa abrió la planilla. Fue grabada en:</translation>
    </message>
    <message>
        <source>A exportação da inspeção anterior ainda está em andamento</source>
        <translation>La exportación de la inspección anterior todavía está en curso</translation>
    </message>
    <message>
        <source>Exportando inspeção</source>
        <translation>Exportando inspección</translation>
    </message>
</context>
<context>
    <name>TFormSobre</name>
    <message>
        <source>Entra na web</source>
        <translation>Ir al sitio web</translation>
    </message>
    <message>
        <source>Análise de vibrações, balanceamento e rotas de inspeção</source>
        <translation>Análisis de vibraciones, balanceo y rutas de inspección</translation>
    </message>
    <message>
        <source>Versão %1 (Qt %2)</source>
        <translation>Versión %1 (Qt %2)</translation>
    </message>
    <message>
        <source>Manual do programa</source>
        <translation>Manual del programa</translation>
    </message>
</context>
<context>
    <name>TFrameInspec</name>
    <message>
        <source> Título</source>
        <translation> Título</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Elimina Fila</translation>
    </message>
    <message>
        <source>Adiciona Linha</source>
        <translation>Agrega Fila</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copia Tabla</translation>
    </message>
    <message>
        <source>Cola Tabela (3 colunas máx.)</source>
        <translation>Pega Tabla (3 columnas máx.)</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Eliminar Fila</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Obs.</source>
        <translation>Obs.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>(linha ilegível)</source>
        <translation>(fila ilegible)</translation>
    </message>
</context>
<context>
    <name>TFrameSinal</name>
    <message>
        <source>Sinal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Harmônicas</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Intregral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Salvar este sinal</source>
        <translation>Guardar esta señal</translation>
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
        <translation>Configuración de la Adquisición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Frequência máxima de aquisição</source>
        <translation>Frecuencia máxima de adquisición</translation>
    </message>
    <message>
        <source>Numero de linhas de espectro</source>
        <translation>Número de líneas del espectro</translation>
    </message>
    <message>
        <source>Numero de Médias de Sinais</source>
        <translation>Número de Promedios de Señales</translation>
    </message>
    <message>
        <source>Frequência do filtro
Passa Alta para
Integração Digital</source>
        <translation>Frecuencia del filtro
Pasa Alto para
Integración Digital</translation>
    </message>
    <message>
        <source>Janela Ativada</source>
        <translation>Ventana Activada</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Escala Automática</source>
        <translation>Escala Automática</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Diminuir Escala</source>
        <translation>Reducir Escala</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Aumentar Escala</source>
        <translation>Aumentar Escala</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selec.</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>K0</source>
        <translation>K0</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>(shift)</source>
        <translation>(shift)</translation>
    </message>
    <message>
        <source>O Sensor desse canal não é um acelerômetro</source>
        <translation>El sensor de este canal no es un acelerómetro</translation>
    </message>
    <message>
        <source>O Sensor</source>
        <translation>El Sensor</translation>
    </message>
    <message>
        <source>não é um acelerômetro</source>
        <translation>no es un acelerómetro</translation>
    </message>
    <message>
        <source>Data Hora</source>
        <translation>Fecha Hora</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Relê</source>
        <translation>Relé</translation>
    </message>
    <message>
        <source>Define %Atual</source>
        <translation>Definir %Actual</translation>
    </message>
    <message>
        <source>Define %Média</source>
        <translation>Definir %Media</translation>
    </message>
    <message>
        <source>Visualizar Bandas no Gráfico</source>
        <translation>Ver Bandas en el Gráfico</translation>
    </message>
    <message>
        <source>Cursor de Bandas</source>
        <translation>Cursor de Bandas</translation>
    </message>
    <message>
        <source>Alarme 1</source>
        <translation>Alarma 1</translation>
    </message>
    <message>
        <source>Alarme 2</source>
        <translation>Alarma 2</translation>
    </message>
    <message>
        <source>Bandas Excluidas:</source>
        <translation>Bandas Excluidas:</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Exclui Bandas</source>
        <translation>Excluir Bandas</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Alarme Bandas Auto</source>
        <translation>Alarma Bandas Auto</translation>
    </message>
    <message>
        <source>Nível Alarme</source>
        <translation>Nivel Alarma</translation>
    </message>
    <message>
        <source>Banda Freq.</source>
        <translation>Banda Frec.</translation>
    </message>
    <message>
        <source>Banda Freq. Inicial</source>
        <translation>Banda Frec. Inicial</translation>
    </message>
    <message>
        <source>Alar. Mín.</source>
        <translation>Alar. Mín.</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Tabela </source>
        <translation>Tabla </translation>
    </message>
    <message>
        <source>Define </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source>Ajuste:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Salva Tendencia</source>
        <translation>Guardar Tendencia</translation>
    </message>
    <message>
        <source>Limpa Tabela de Histórico</source>
        <translation>Limpiar Tabla de Historial</translation>
    </message>
    <message>
        <source>Refaz Tabela a partir dos Arquivos</source>
        <translation>Rehacer Tabla a partir de los Archivos</translation>
    </message>
    <message>
        <source>Atualiza Tendencia</source>
        <translation>Actualizar Tendencia</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Quitar Línea</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pilha de</source>
        <translation>Pila de</translation>
    </message>
    <message>
        <source>Espectros</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <source>(Antes e depois do Alarme)</source>
        <translation>(Antes y después de la Alarma)</translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Apaga Espectros  anteriores à</source>
        <translation>Borrar Espectros anteriores a</translation>
    </message>
    <message>
        <source>Apaga linhas de Tendencia e Espectros  anteriores à</source>
        <translation>Borrar líneas de Tendencia y Espectros anteriores a</translation>
    </message>
    <message>
        <source>Ver na Pasta</source>
        <translation>Ver en la Carpeta</translation>
    </message>
    <message>
        <source>Definições para Histórico</source>
        <translation>Ajustes del Historial</translation>
    </message>
    <message>
        <source> Hz a</source>
        <translation> Hz a</translation>
    </message>
    <message>
        <source>Erro ao salvar arquivo</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Arrastar</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>&amp;Cursor</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Lo&amp;garítimica</source>
        <translation>Lo&amp;garítmica</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar como &amp;Figura</source>
        <translation>Copiar como &amp;Imagen</translation>
    </message>
    <message>
        <source>Amplitude e Abscissa</source>
        <translation>Amplitud y Abscisa</translation>
    </message>
    <message>
        <source>&amp;Amplitude</source>
        <translation>&amp;Amplitud</translation>
    </message>
    <message>
        <source>&amp;Nome da Janela</source>
        <translation>&amp;Nombre de la Ventana</translation>
    </message>
    <message>
        <source>Salvar como &amp;Figura</source>
        <translation>Guardar como &amp;Imagen</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source> Auto</source>
        <translation> Auto</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar como Figura</source>
        <translation>Copiar como Imagen</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Janela Desativada</source>
        <translation>Ventana Desactivada</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Freq. Max</source>
        <translation>Frec. Máx.</translation>
    </message>
    <message>
        <source>N. </source>
        <translation>N.º </translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Bandas</source>
        <translation>Bandas</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Freq. Inf</source>
        <translation>Frec. Inf</translation>
    </message>
    <message>
        <source>Freq. Sup</source>
        <translation>Frec. Sup</translation>
    </message>
    <message>
        <source>Visualizar Harmônicas</source>
        <translation>Ver Armónicas</translation>
    </message>
    <message>
        <source>Integra o Sinal</source>
        <translation>Integrar la Señal</translation>
    </message>
    <message>
        <source>Arquivo inexistente</source>
        <translation>Archivo inexistente</translation>
    </message>
    <message>
        <source>Coletado por</source>
        <translation>Colectado por</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação do histórico</source>
        <translation>Espere el fin de la operación del historial</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Sinal com Bandas Excluidas</source>
        <translation>Señal con Bandas Excluidas</translation>
    </message>
    <message>
        <source>Logarítimica</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o gráfico.</source>
        <translation>No se pudo imprimir el gráfico.</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Salvar como Figura</source>
        <translation>Guardar como Imagen</translation>
    </message>
    <message>
        <source>Figura JPEG (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a figura em %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <source>Tendencia (</source>
        <translation>Tendencia (</translation>
    </message>
    <message>
        <source>Manter Cursor na Janela</source>
        <translation>Mantener Cursor en la Ventana</translation>
    </message>
    <message>
        <source>Rel</source>
        <translation>Rel</translation>
    </message>
    <message>
        <source>Cursor Relativo</source>
        <translation>Cursor Relativo</translation>
    </message>
    <message>
        <source>Def RPM</source>
        <translation>Def RPM</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Definir Marca</source>
        <translation>Definir Marca</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Princ</source>
        <translation>Princ</translation>
    </message>
    <message>
        <source>Principais Frequências</source>
        <translation>Frecuencias Principales</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Medidor de Fase Relativa</source>
        <translation>Medidor de Fase Relativa</translation>
    </message>
    <message>
        <source>Cursor &amp;Relativo</source>
        <translation>Cursor &amp;Relativo</translation>
    </message>
    <message>
        <source>Micro Ajuste Harmônicas</source>
        <translation>Ajuste Fino de Armónicos</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Define RPM</translation>
    </message>
    <message>
        <source> Definir RPM pela Ordem</source>
        <translation> Definir RPM por el Orden</translation>
    </message>
    <message>
        <source>Número de Ordem</source>
        <translation>Número de Orden</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copia Tabla</translation>
    </message>
    <message>
        <source>Resultado em:</source>
        <translation>Resultado en:</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Não foi possível gravar a rotação em %1.</source>
        <translation>No fue posible grabar la rotación en %1.</translation>
    </message>
    <message>
        <source>&amp;Marcações</source>
        <translation>&amp;Marcas</translation>
    </message>
    <message>
        <source>Definir</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Realoca Notas</source>
        <translation>Reubica Notas</translation>
    </message>
    <message>
        <source>Mover Notas</source>
        <translation>Mover Notas</translation>
    </message>
    <message>
        <source>Salvar Notas</source>
        <translation>Guardar Notas</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Editar Marca</source>
        <translation>Editar Marca</translation>
    </message>
    <message>
        <source>O espectro já tem o número máximo de marcas.</source>
        <translation>El espectro ya tiene el número máximo de marcas.</translation>
    </message>
    <message>
        <source>Edita</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Gráfico Polar</source>
        <translation>Gráfico polar</translation>
    </message>
    <message>
        <source>Ajuste de Zero</source>
        <translation>Ajuste de cero</translation>
    </message>
    <message>
        <source>Move Cursores do Tempo</source>
        <translation>Mover los cursores de tiempo</translation>
    </message>
    <message>
        <source>Copiar Dados</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>TFrmArquivos</name>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação em andamento.</source>
        <translation>Espere a que termine la operación en curso.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>%1 linhas em %2 arquivos de histórico não têm mais o seu arquivo de sinal (movido por um backup?) e não voltariam ao refazer o histórico; o histórico anterior fica guardado como cópia numerada.</source>
        <translation>%1 filas en %2 archivos de histórico ya no tienen su archivo de señal (¿movido por una copia de seguridad?) y no volverían al rehacer el histórico; el histórico anterior queda guardado como copia numerada.</translation>
    </message>
    <message>
        <source>Sim: manter essas linhas nos históricos refeitos.</source>
        <translation>Sí: mantener esas filas en los históricos rehechos.</translation>
    </message>
    <message>
        <source>Não: refazer os históricos só com os arquivos de sinal presentes.</source>
        <translation>No: rehacer los históricos solo con los archivos de señal presentes.</translation>
    </message>
    <message>
        <source>Cancelar: não refazer nada.</source>
        <translation>Cancelar: no rehacer nada.</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Abas refeitas: %1; não refeitas: %2</source>
        <translation>Pestañas rehechas: %1; no rehechas: %2</translation>
    </message>
    <message>
        <source>(e mais %1)</source>
        <translation>(y %1 más)</translation>
    </message>
    <message>
        <source>Mensagens ao refazer os históricos:</source>
        <translation>Mensajes al rehacer los históricos:</translation>
    </message>
    <message>
        <source>Refaz Histórico</source>
        <translation>Rehacer Histórico</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Modo Análise</source>
        <translation>Modo Análisis</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Exportar Inspección</translation>
    </message>
    <message>
        <source>Def. Alarmes Globais</source>
        <translation>Def. Alarmas Globales</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Ícones Pequenos</source>
        <translation>Iconos Pequeños</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Um nível acima</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Notas do Espectro</source>
        <translation>Notas del Espectro</translation>
    </message>
    <message>
        <source>Dir=</source>
        <translation>Dir=</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pico</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Nenhuma configuração encontrada para o sinal %1</source>
        <translation>No se encontró ninguna configuración para la señal %1</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>¿Guardar los Cambios?</translation>
    </message>
</context>
<context>
    <name>TFrmCadMaquina</name>
    <message>
        <source>Cadastro Máquina</source>
        <translation>Registro de Máquina</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Adiciona Coluna</source>
        <translation>Agregar Columna</translation>
    </message>
    <message>
        <source>Remove Coluna</source>
        <translation>Eliminar Columna</translation>
    </message>
    <message>
        <source>Adiciona Linha</source>
        <translation>Agregar Fila</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Eliminar Fila</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Limpa Tabela</source>
        <translation>Limpiar Tabla</translation>
    </message>
    <message>
        <source>Ajusta colunas automaticamente</source>
        <translation>Ajustar columnas automáticamente</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Analista</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Salva Diagnóstico</source>
        <translation>Guardar Diagnóstico</translation>
    </message>
    <message>
        <source>Providencias</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Salva Providencias</source>
        <translation>Guardar Acciones</translation>
    </message>
    <message>
        <source>Periodo das Coletas (Dias):</source>
        <translation>Periodo de las Colectas (Días):</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Abre Foto</source>
        <translation>Abrir Foto</translation>
    </message>
    <message>
        <source>Associa Foto</source>
        <translation>Asociar Foto</translation>
    </message>
    <message>
        <source>Arraste a Foto Aqui</source>
        <translation>Arrastre la Foto Aquí</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Remover Coluna</source>
        <translation>Eliminar Columna</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Eliminar Fila</translation>
    </message>
    <message>
        <source>Limpar o Cadastro de Equipamentos</source>
        <translation>Limpiar el Registro de Equipos</translation>
    </message>
    <message>
        <source>Arquivos de imagens</source>
        <translation>Archivos de imágenes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Descritivo</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data inválida: esta linha não será gravada.</source>
        <translation>Fecha inválida: esta fila no será grabada.</translation>
    </message>
    <message>
        <source>Cadastro de Máquinas</source>
        <translation>Registro de Máquinas</translation>
    </message>
    <message>
        <source>O Cadastro da Máquina não foi salvo.</source>
        <translation>El Registro de la Máquina no fue guardado.</translation>
    </message>
    <message>
        <source>Limpar o Histórico de Equipamentos</source>
        <translation>Limpiar el Historial de Equipos</translation>
    </message>
    <message>
        <source>Arquivo Inválido</source>
        <translation>Archivo Inválido</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>El archivo existe. ¿Reemplazar?</translation>
    </message>
    <message>
        <source>Só um Arquivo por vez</source>
        <translation>Solo un Archivo a la vez</translation>
    </message>
    <message>
        <source>Nenhum cadastro de máquina aberto.</source>
        <translation>Ningún registro de máquina abierto.</translation>
    </message>
    <message>
        <source>Nenhuma pasta de máquina escolhida: o cadastro ainda não pode ser salvo.</source>
        <translation>Ninguna carpeta de máquina elegida: el registro aún no puede guardarse.</translation>
    </message>
    <message>
        <source>Escolha no Diretório Base a pasta da máquina (com uma configuração); os dados digitados serão mantidos.</source>
        <translation>Elija en el Directorio Base la carpeta de la máquina (con una configuración); los datos escritos se mantendrán.</translation>
    </message>
</context>
<context>
    <name>TFrmCamera</name>
    <message>
        <source>Câmera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Salvar Foto</source>
        <translation>Guardar Foto</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Opções de Vídeo</source>
        <translation>Opciones de Video</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Resolução</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Auto Ajuste</source>
        <translation>Autoajuste</translation>
    </message>
    <message>
        <source>Expandir</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Opções de Imagem</source>
        <translation>Opciones de Imagen</translation>
    </message>
</context>
<context>
    <name>TFrmCanal</name>
    <message>
        <source>Sinal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Ler esse Canal</source>
        <translation>Leer este Canal</translation>
    </message>
    <message>
        <source>Nova Aba</source>
        <translation>Nueva Pestaña</translation>
    </message>
    <message>
        <source>Habilita Sensor de Rotação e Fase</source>
        <translation>Habilita el Sensor de Rotación y Fase</translation>
    </message>
    <message>
        <source>Análise</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Dois cliques para definir a Rotação real</source>
        <translation>Doble clic para definir la rotación real</translation>
    </message>
    <message>
        <source>Acelerômetro</source>
        <translation>Acelerómetro</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Proximidade</source>
        <translation>Proximidad</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>mV/Unid.</source>
        <translation>mV/Unid.</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>verificar cabo</source>
        <translation>verificar cable</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del Punto</translation>
    </message>
    <message>
        <source>Nr. Canal = 1</source>
        <translation>Nro. Canal = 1</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Filtro Sugerido</source>
        <translation>Filtro Sugerido</translation>
    </message>
    <message>
        <source>Rol. Selecionado</source>
        <translation>Rod. Seleccionado</translation>
    </message>
    <message>
        <source>Rolamentos</source>
        <translation>Rodamientos</translation>
    </message>
    <message>
        <source>Redutor</source>
        <translation>Reductor</translation>
    </message>
    <message>
        <source>Red.  Planetário</source>
        <translation>Red.  Planetario</translation>
    </message>
    <message>
        <source>Freq. Falhas</source>
        <translation>Frec. Fallas</translation>
    </message>
    <message>
        <source>Correias</source>
        <translation>Correas</translation>
    </message>
    <message>
        <source>Motor Gaiola</source>
        <translation>Motor Jaula</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Colar em Todas Janelas</source>
        <translation>Pegar en Todas las Ventanas</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Define RPM</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>A tabela de dados está desatualizada, deseja atualizá-la agora?</source>
        <translation>La tabla de datos está desactualizada, ¿desea actualizarla ahora?</translation>
    </message>
    <message>
        <source>A tabela de tendência não foi salva: %1</source>
        <translation>La tabla de tendencia no fue guardada: %1</translation>
    </message>
    <message>
        <source>Fechar Janela</source>
        <translation>Cerrar Ventana</translation>
    </message>
    <message>
        <source>Aguarde o fim da operação do histórico</source>
        <translation>Espere el fin de la operación del historial</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO está Adquiriendo</translation>
    </message>
    <message>
        <source>Nr. Canal = </source>
        <translation>Nro. Canal = </translation>
    </message>
    <message>
        <source>Ajustando Ganho Canal</source>
        <translation>Ajustando Ganancia Canal</translation>
    </message>
    <message>
        <source>Defina um Nome para o Canal</source>
        <translation>Defina un Nombre para el Canal</translation>
    </message>
    <message>
        <source>Nome já existe</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Duas janelas com o mesmo nome gravariam na mesma pasta de dados.</source>
        <translation>Dos ventanas con el mismo nombre grabarían en la misma carpeta de datos.</translation>
    </message>
    <message>
        <source>Canal já existe</source>
        <translation>El canal ya existe</translation>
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
        <translation>Canal 1</translation>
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
        <translation>Jaula-FTF - </translation>
    </message>
    <message>
        <source>Elemento-BSF - </source>
        <translation>Elemento-BSF - </translation>
    </message>
    <message>
        <source>Pista Ext.-BPFO - </source>
        <translation>Pista ext.-BPFO - </translation>
    </message>
    <message>
        <source>Pista Int.-BPFI - </source>
        <translation>Pista int.-BPFI - </translation>
    </message>
    <message>
        <source>Defina a Rotação</source>
        <translation>Defina la rotación</translation>
    </message>
    <message>
        <source>Freq. (</source>
        <translation>Frec. (</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Gaiola-FTF</source>
        <translation>Jaula-FTF</translation>
    </message>
    <message>
        <source>Elemento-BSF</source>
        <translation>Elemento-BSF</translation>
    </message>
    <message>
        <source>Pista Externa-BPFO</source>
        <translation>Pista externa-BPFO</translation>
    </message>
    <message>
        <source>Pista Interna-BPFI</source>
        <translation>Pista interna-BPFI</translation>
    </message>
    <message>
        <source>Rol.</source>
        <translation>Rod.</translation>
    </message>
    <message>
        <source>Marca / Modelo</source>
        <translation>Marca / Modelo</translation>
    </message>
    <message>
        <source>Lista de Rolamentos</source>
        <translation>Lista de rodamientos</translation>
    </message>
    <message>
        <source>Freq.:</source>
        <translation>Frec.:</translation>
    </message>
    <message>
        <source>xRPM</source>
        <translation>xRPM</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Rolamento</source>
        <translation>Rodamiento</translation>
    </message>
    <message>
        <source>já está cadastrado</source>
        <translation>ya está registrado</translation>
    </message>
    <message>
        <source>Substituir o rolamento</source>
        <translation>Sustituir el rodamiento</translation>
    </message>
    <message>
        <source>Remover rolamento</source>
        <translation>Quitar rodamiento</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source> Estágio:</source>
        <translation> Etapa:</translation>
    </message>
    <message>
        <source>Frequencias de engrenamento e rolamento do Redutor</source>
        <translation>Frecuencias de engrane y rodamiento del Reductor</translation>
    </message>
    <message>
        <source>Entrada:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>RPM Principal</source>
        <translation>RPM Principal</translation>
    </message>
    <message>
        <source>Saída Planetário</source>
        <translation>Salida Planetario</translation>
    </message>
    <message>
        <source>Exporta</source>
        <translation>Exporta</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Apaga</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Satelites:</source>
        <translation>Satélites:</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Portasatélites</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Estacionária</source>
        <translation>Estacionaria</translation>
    </message>
    <message>
        <source>Entrada Rot.</source>
        <translation>Entrada Rot.</translation>
    </message>
    <message>
        <source>Saída Redutor</source>
        <translation>Salida Reductor</translation>
    </message>
    <message>
        <source>Rolamentos no Redutor</source>
        <translation>Rodamientos en el Reductor</translation>
    </message>
    <message>
        <source>Diâmetro da polia 1 (mm)</source>
        <translation>Diámetro de la polea 1 (mm)</translation>
    </message>
    <message>
        <source>Diâmetro da polia 2 (mm)</source>
        <translation>Diámetro de la polea 2 (mm)</translation>
    </message>
    <message>
        <source>Distância entre centros (mm)</source>
        <translation>Distancia entre centros (mm)</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Frequências</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Análise de Vibração</source>
        <translation>Análisis de Vibración</translation>
    </message>
    <message>
        <source>Tensionamento</source>
        <translation>Tensado</translation>
    </message>
    <message>
        <source>Massa (g/m)</source>
        <translation>Masa (g/m)</translation>
    </message>
    <message>
        <source>Tensão (N)</source>
        <translation>Tensión (N)</translation>
    </message>
    <message>
        <source>Cálculo para definição de barras quebradas em motores de gaiola</source>
        <translation>Cálculo para definir barras rotas en motores de jaula</translation>
    </message>
    <message>
        <source>Freq. elétrica:</source>
        <translation>Frec. eléctrica:</translation>
    </message>
    <message>
        <source>Nr. Polos: </source>
        <translation>Nro. Polos: </translation>
    </message>
    <message>
        <source>Nr. Ranhuras: </source>
        <translation>Nro. Ranuras: </translation>
    </message>
    <message>
        <source>Rotação Nominal</source>
        <translation>Rotación Nominal</translation>
    </message>
    <message>
        <source>Freq. Ranhuras</source>
        <translation>Frec. Ranuras</translation>
    </message>
    <message>
        <source>Frequências de Ranhuras</source>
        <translation>Frecuencias de Ranuras</translation>
    </message>
    <message>
        <source>* É necessário um sensor de corrente AC.</source>
        <translation>* Se necesita un sensor de corriente AC.</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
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
        <translation>Eje</translation>
    </message>
    <message>
        <source>Estágio</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Selecione um rolamento</source>
        <translation>Seleccione un rodamiento</translation>
    </message>
    <message>
        <source>Arquivos de Redutores ZUNO (*.bdred)</source>
        <translation>Archivos de Reductores ZUNO (*.bdred)</translation>
    </message>
    <message>
        <source>Nr.Dentes</source>
        <translation>Nro.Dientes</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Engr.</source>
        <translation>Engr.</translation>
    </message>
    <message>
        <source>Engrenamento</source>
        <translation>Engrane</translation>
    </message>
    <message>
        <source>Estágio: </source>
        <translation>Etapa: </translation>
    </message>
    <message>
        <source>Freq. Engrenamento</source>
        <translation>Frec. Engrane</translation>
    </message>
    <message>
        <source>Rot. da Gaiola</source>
        <translation>Rot. del Portasatélites</translation>
    </message>
    <message>
        <source>Freq. da Central</source>
        <translation>Frec. del Solar</translation>
    </message>
    <message>
        <source>Freq. da Circular</source>
        <translation>Frec. de la Corona</translation>
    </message>
    <message>
        <source>Freq. da Satelite</source>
        <translation>Frec. del Satélite</translation>
    </message>
    <message>
        <source>Frequencia Natural da Correia</source>
        <translation>Frecuencia Natural de la Correa</translation>
    </message>
    <message>
        <source>Polia 1</source>
        <translation>Polea 1</translation>
    </message>
    <message>
        <source>Polia 2</source>
        <translation>Polea 2</translation>
    </message>
    <message>
        <source>Correia</source>
        <translation>Correa</translation>
    </message>
    <message>
        <source>Verifique dados do Motor ou Rotação</source>
        <translation>Verifique datos del Motor o Rotación</translation>
    </message>
    <message>
        <source>Ranhuras</source>
        <translation>Ranuras</translation>
    </message>
    <message>
        <source>Qual o valor da frequencia de rede elétrica</source>
        <translation>Cuál es el valor de la frecuencia de red eléctrica</translation>
    </message>
    <message>
        <source>Qual o Número de Polos do Motor</source>
        <translation>Cuál es el Número de Polos del Motor</translation>
    </message>
    <message>
        <source>Qual o valor da rotação real</source>
        <translation>Cuál es el valor de la rotación real</translation>
    </message>
    <message>
        <source>O Numero de polos do Motor não pode ser impar.</source>
        <translation>El Número de polos del Motor no puede ser impar.</translation>
    </message>
    <message>
        <source>A aba ativa não tem espectro para analisar.</source>
        <translation>La pestaña activa no tiene espectro para analizar.</translation>
    </message>
    <message>
        <source>Não foi possível localizar os picos da frequência de rede e da banda lateral.</source>
        <translation>No fue posible localizar los picos de la frecuencia de red y de la banda lateral.</translation>
    </message>
</context>
<context>
    <name>TFrmCascata</name>
    <message>
        <source>Cascata</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>select view orientation (range is limited for simplicity)</source>
        <translation>seleccione la orientación de la vista (rango limitado por simplicidad)</translation>
    </message>
    <message>
        <source>set zoom factor in %</source>
        <translation>defina el factor de zoom en %</translation>
    </message>
    <message>
        <source>select view tilt (range is limited for simplicity)</source>
        <translation>seleccione la inclinación de la vista (rango limitado por simplicidad)</translation>
    </message>
    <message>
        <source>select frame style, range 0 - 4</source>
        <translation>seleccione el estilo del marco, rango 0 - 4</translation>
    </message>
    <message>
        <source>Diretório de Dados</source>
        <translation>Directorio de datos</translation>
    </message>
</context>
<context>
    <name>TFrmImpExpRota</name>
    <message>
        <source>Importa / Exporta Rotas</source>
        <translation>Importar / Exportar Rutas</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Archivos de ruta</translation>
    </message>
    <message>
        <source>Rota Coletor</source>
        <translation>Ruta del colector</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Exportando</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Pontos Válidos</source>
        <translation>Puntos válidos</translation>
    </message>
    <message>
        <source>A rota não foi exportada por completo:</source>
        <translation>La ruta no se exportó por completo:</translation>
    </message>
    <message>
        <source>Importando</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Apagar os dados Anteriores dessa Rota no Coletor? Essa operação não pode ser desfeita.</source>
        <translation>¿Borrar los datos anteriores de esta ruta en el colector? Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Pastas</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Estas pastas não foram limpas porque a exportação não foi completa:</source>
        <translation>Estas carpetas no se limpiaron porque la exportación no fue completa:</translation>
    </message>
    <message>
        <source>Coletor</source>
        <translation>Colector</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Diretório do Coletor:</source>
        <translation>Carpeta del colector:</translation>
    </message>
    <message>
        <source>Rota no PC:</source>
        <translation>Ruta en el PC:</translation>
    </message>
    <message>
        <source>Rota no Coletor:</source>
        <translation>Ruta en el colector:</translation>
    </message>
    <message>
        <source>Indique o diretório dos dados do coletor</source>
        <translation>Indique la carpeta de los datos del colector</translation>
    </message>
    <message>
        <source>Selecione o arquivo de Rota no PC</source>
        <translation>Seleccione el archivo de ruta en el PC</translation>
    </message>
    <message>
        <source>Selecione o arquivo de Rota no Coletor</source>
        <translation>Seleccione el archivo de ruta en el colector</translation>
    </message>
    <message>
        <source>Exportar Estrutura</source>
        <translation>Exportar Estructura</translation>
    </message>
    <message>
        <source>Exporta os arquivos de Rota para os Coletores Valdrena</source>
        <translation>Exporta los archivos de ruta a los colectores Valdrena</translation>
    </message>
    <message>
        <source>Importar Dados</source>
        <translation>Importar Datos</translation>
    </message>
    <message>
        <source>Apaga Dados Apos Importar</source>
        <translation>Borrar Datos Tras Importar</translation>
    </message>
    <message>
        <source>Limpa Pontos Lidos</source>
        <translation>Limpiar Puntos Leídos</translation>
    </message>
    <message>
        <source>Apaga todos os valores do coletor</source>
        <translation>Borra todos los valores del colector</translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation>¡ATENCIÓN!</translation>
    </message>
    <message>
        <source>As configurações de leituras para o coletor devem</source>
        <translation>Las configuraciones de lectura para el colector deben</translation>
    </message>
    <message>
        <source>ser de 8k linhas e filtro conforme a Unidade:</source>
        <translation>ser de 8k líneas y filtro según la unidad:</translation>
    </message>
    <message>
        <source>- Velocidade: 2kHz</source>
        <translation>- Velocidad: 2kHz</translation>
    </message>
    <message>
        <source>- Envelope:   1kHz</source>
        <translation>- Envolvente: 1kHz</translation>
    </message>
    <message>
        <source>- Aceleração: 5kHz</source>
        <translation>- Aceleración: 5kHz</translation>
    </message>
    <message>
        <source>Configurações diferentes devem ser adquiridas pelo ZUNO</source>
        <translation>Las demás configuraciones deben adquirirse con ZUNO</translation>
    </message>
    <message>
        <source>Exporta Dados da Rota</source>
        <translation>Exporta Datos de la Ruta</translation>
    </message>
    <message>
        <source>Exportar Dados</source>
        <translation>Exportar Datos</translation>
    </message>
    <message>
        <source>Exporta os dados de Rota</source>
        <translation>Exporta los datos de la ruta</translation>
    </message>
    <message>
        <source>Limpar Dados após exportar</source>
        <translation>Limpiar datos tras exportar</translation>
    </message>
    <message>
        <source>Importa Estrutura da Rota</source>
        <translation>Importa Estructura de la Ruta</translation>
    </message>
    <message>
        <source>Importar Estrutura</source>
        <translation>Importar Estructura</translation>
    </message>
    <message>
        <source>Importa Dados da Rota</source>
        <translation>Importa Datos de la Ruta</translation>
    </message>
    <message>
        <source>Importa os dados de Rota</source>
        <translation>Importa los datos de la ruta</translation>
    </message>
    <message>
        <source>Exporta Extrutura da Rota</source>
        <translation>Exporta Estructura de la Ruta</translation>
    </message>
    <message>
        <source>Dir Base Remoto:</source>
        <translation>Dir. Base Remoto:</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Estes nomes têm caracteres que o coletor não aceita e aparecem nele com &quot;?&quot;:</source>
        <translation>Estos nombres tienen caracteres que el colector no acepta y aparecen en él con &quot;?&quot;:</translation>
    </message>
    <message>
        <source>(e mais %1)</source>
        <translation>(y %1 más)</translation>
    </message>
    <message>
        <source>A importação não foi concluída por completo; os dados do coletor foram mantidos. Importe de novo quando o problema estiver resolvido.</source>
        <translation>La importación no se completó; se mantuvieron los datos del colector. Importe de nuevo cuando el problema esté resuelto.</translation>
    </message>
</context>
<context>
    <name>TFrmLogRota</name>
    <message>
        <source>Relatório de Rota</source>
        <translation>Informe de Ruta</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Arquivo de rota já está aberto</source>
        <translation>El archivo de ruta ya está abierto</translation>
    </message>
    <message>
        <source>Fechar Arquivo?</source>
        <translation>¿Cerrar el archivo?</translation>
    </message>
    <message>
        <source>Abre Relatório de Rota</source>
        <translation>Abre Informe de Ruta</translation>
    </message>
    <message>
        <source>Abre essa Rota</source>
        <translation>Abre esta Ruta</translation>
    </message>
    <message>
        <source>Expandir tudo</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Contrair tudo</source>
        <translation>Contraer todo</translation>
    </message>
</context>
<context>
    <name>TFrmOrbita</name>
    <message>
        <source>Órbita</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>FMáx (Hz):</source>
        <translation>FMáx (Hz):</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Líneas:</translation>
    </message>
    <message>
        <source>Banda do Filtro:</source>
        <translation>Banda del filtro:</translation>
    </message>
    <message>
        <source>Passa Alta (Hz)</source>
        <translation>Pasa alta (Hz)</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Rotação da Máquina</source>
        <translation>Rotación de la máquina</translation>
    </message>
    <message>
        <source>Canais</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Acel.</translation>
    </message>
    <message>
        <source>Ganho Auto</source>
        <translation>Ganancia auto</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Sincroniza as leituras com o sensor óptico</source>
        <translation>Sincroniza las lecturas con el sensor óptico</translation>
    </message>
    <message>
        <source>Canal 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Canal 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Ler</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Leitura Contínua</source>
        <translation>Lectura continua</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir Órbita</source>
        <translation>Abrir órbita</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvar Órbita</source>
        <translation>Guardar órbita</translation>
    </message>
    <message>
        <source>Mostra K0</source>
        <translation>Muestra K0</translation>
    </message>
    <message>
        <source>Escala Auto</source>
        <translation>Escala auto</translation>
    </message>
    <message>
        <source>Aumenta escala</source>
        <translation>Aumenta escala</translation>
    </message>
    <message>
        <source>Diminui a escala</source>
        <translation>Disminuye la escala</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Transf.</source>
        <translation>Transf.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copia a figura da órbita</source>
        <translation>Copia la figura de la órbita</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Copia &amp;Orbita</source>
        <translation>Copia &amp;órbita</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>&amp;Figura</translation>
    </message>
    <message>
        <source>&amp;Dados</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>Copia &amp;Espectro</source>
        <translation>Copia &amp;espectro</translation>
    </message>
    <message>
        <source>Copia &amp;Tempo</source>
        <translation>Copia &amp;tiempo</translation>
    </message>
    <message>
        <source>Define RPM</source>
        <translation>Define RPM</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>O Sensor não é um acelerômetro</source>
        <translation>El sensor no es un acelerómetro</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Fase Relativa</source>
        <translation>Fase relativa</translation>
    </message>
    <message>
        <source>Amplitude Relativa</source>
        <translation>Amplitud relativa</translation>
    </message>
    <message>
        <source>Fase= </source>
        <translation>Fase= </translation>
    </message>
    <message>
        <source>Arquivo de Órbita</source>
        <translation>Archivo de órbita</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Move os cursores da órbita</source>
        <translation>Mueve los cursores de la órbita</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom arrastando o mouse</source>
        <translation>Zoom arrastrando el ratón</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Zoom por janela</source>
        <translation>Zoom por ventana</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Desloca o gráfico da órbita</source>
        <translation>Desplaza el gráfico de la órbita</translation>
    </message>
    <message>
        <source>Realoca Notas</source>
        <translation>Reubicar Notas</translation>
    </message>
    <message>
        <source>Traz as notas para dentro do gráfico</source>
        <translation>Trae las notas de vuelta al gráfico</translation>
    </message>
    <message>
        <source>Mover Notas</source>
        <translation>Mover Notas</translation>
    </message>
    <message>
        <source>Arraste as notas com o mouse</source>
        <translation>Arrastre las notas con el ratón</translation>
    </message>
    <message>
        <source>Salvar Notas</source>
        <translation>Guardar Notas</translation>
    </message>
    <message>
        <source>Salva as notas no arquivo de órbita</source>
        <translation>Guarda las notas en el archivo de órbita</translation>
    </message>
    <message>
        <source>O coletor conectado não mede a frequência máxima %1. Escolha outra frequência.</source>
        <translation>El colector conectado no mide la frecuencia máxima %1. Elija otra frecuencia.</translation>
    </message>
    <message>
        <source>1 e 2</source>
        <translation>1 y 2</translation>
    </message>
    <message>
        <source>3 e 4</source>
        <translation>3 y 4</translation>
    </message>
    <message>
        <source>5 e 6</source>
        <translation>5 y 6</translation>
    </message>
    <message>
        <source>7 e 8</source>
        <translation>7 y 8</translation>
    </message>
</context>
<context>
    <name>TFrmPreferencias</name>
    <message>
        <source>Preferências</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Diretórios</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Diretório de Dados</source>
        <translation>Directorio de Datos</translation>
    </message>
    <message>
        <source>Diretório de Alarmes</source>
        <translation>Directorio de Alarmas</translation>
    </message>
    <message>
        <source>Define onde o arquivo de valores será salvo</source>
        <translation>Define dónde se guardará el archivo de valores</translation>
    </message>
    <message>
        <source>Diretório de Backup</source>
        <translation>Directorio de Respaldo</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>*deixar em branco para usar a lixeira</source>
        <translation>*dejar en blanco para usar la papelera</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Tendência</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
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
        <translation>Centro</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Alinhar Novas Janelas</source>
        <translation>Alinear Nuevas Ventanas</translation>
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
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Espessura Split</source>
        <translation>Espesor Split</translation>
    </message>
    <message>
        <source>Espectros</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Log.</source>
        <translation>Log.</translation>
    </message>
    <message>
        <source>Frequência</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Inclinação do Texto</source>
        <translation>Inclinación del Texto</translation>
    </message>
    <message>
        <source>Filtro da Integral</source>
        <translation>Filtro de la Integral</translation>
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
        <translation>Pasa Alta Preferencial</translation>
    </message>
    <message>
        <source>Freq. Inicial de Velocidade</source>
        <translation>Frec. Inicial de Velocidad</translation>
    </message>
    <message>
        <source>Linhas de Espectro</source>
        <translation>Líneas de Espectro</translation>
    </message>
    <message>
        <source>Principais Frequências</source>
        <translation>Frecuencias Principales</translation>
    </message>
    <message>
        <source>Gráficos</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Cor Gráfico:</source>
        <translation>Color Gráfico:</translation>
    </message>
    <message>
        <source>Cor Linha:</source>
        <translation>Color Línea:</translation>
    </message>
    <message>
        <source>Espessura Linha:</source>
        <translation>Espesor Línea:</translation>
    </message>
    <message>
        <source>Fundo Texto:</source>
        <translation>Fondo Texto:</translation>
    </message>
    <message>
        <source>Grade nos Gráficos</source>
        <translation>Rejilla en los Gráficos</translation>
    </message>
    <message>
        <source>Fonte:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Cursores</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Relativo:</source>
        <translation>Relativo:</translation>
    </message>
    <message>
        <source>Referência:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Espesor:</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Mostra Figura</source>
        <translation>Mostrar Figura</translation>
    </message>
    <message>
        <source>Canto Superior</source>
        <translation>Esquina Superior</translation>
    </message>
    <message>
        <source>Fundo</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Tamanho da Figura</source>
        <translation>Tamaño de la Figura</translation>
    </message>
    <message>
        <source>Pequena 32x32</source>
        <translation>Pequeña 32x32</translation>
    </message>
    <message>
        <source>Média 64x64</source>
        <translation>Mediana 64x64</translation>
    </message>
    <message>
        <source>Grande 128x128</source>
        <translation>Grande 128x128</translation>
    </message>
    <message>
        <source>Inspeção Sensitiva</source>
        <translation>Inspección Sensitiva</translation>
    </message>
    <message>
        <source>Usuário / Admin.</source>
        <translation>Usuario / Admin.</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Posicao do Menu</source>
        <translation>Posición del Menú</translation>
    </message>
    <message>
        <source>Acima</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Abaixo</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Fonte da Tabela</source>
        <translation>Fuente de la Tabla</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Verificar atualizações ao iniciar</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Menu Lateral dos Gráficos</source>
        <translation>Menú Lateral de los Gráficos</translation>
    </message>
    <message>
        <source>Alarme Padrão</source>
        <translation>Alarma Estándar</translation>
    </message>
    <message>
        <source>Rearme da Pilha</source>
        <translation>Rearme de la Pila</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Dois Cliques para Editar</source>
        <translation>Doble Clic para Editar</translation>
    </message>
    <message>
        <source>Sensor Padrão</source>
        <translation>Sensor Estándar</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Acel.</translation>
    </message>
    <message>
        <source>Manter Aba ao Adquirir</source>
        <translation>Mantener Pestaña al Adquirir</translation>
    </message>
    <message>
        <source>Trazer Janela para Frente</source>
        <translation>Traer Ventana al Frente</translation>
    </message>
    <message>
        <source>Casas Decimais</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>A.B.A.</source>
        <translation>A.B.A.</translation>
    </message>
    <message>
        <source>Alarmes Bandas Automáticas</source>
        <translation>Alarmas de Bandas Automáticas</translation>
    </message>
    <message>
        <source>Alarme (%)</source>
        <translation>Alarma (%)</translation>
    </message>
    <message>
        <source>Limite (%)</source>
        <translation>Límite (%)</translation>
    </message>
    <message>
        <source>Freq. Inicial (Hz)</source>
        <translation>Frec. Inicial (Hz)</translation>
    </message>
    <message>
        <source>Comando Externo</source>
        <translation>Comando Externo</translation>
    </message>
    <message>
        <source>Habilita Comando Externo</source>
        <translation>Habilitar Comando Externo</translation>
    </message>
    <message>
        <source>Cria Arquivo de Comando Externo</source>
        <translation>Crear Archivo de Comando Externo</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Selecione a pasta</source>
        <translation>Seleccione la carpeta</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>O ZUNO está ocupado; o diretório de dados não foi alterado.</source>
        <translation>ZUNO está ocupado; el directorio de datos no se cambió.</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Defina un Directorio de Datos</translation>
    </message>
    <message>
        <source>Os arquivos de alarme serão movidos de %1 para %2. Continuar?</source>
        <translation>Los archivos de alarma se moverán de %1 a %2. ¿Continuar?</translation>
    </message>
    <message>
        <source>Figuras</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Defina um Diretório de Alarmes</source>
        <translation>Defina un Directorio de Alarmas</translation>
    </message>
    <message>
        <source>Defina um Diretório de Backup</source>
        <translation>Defina un Directorio de Respaldo</translation>
    </message>
    <message>
        <source>As preferências não foram gravadas: %1</source>
        <translation>Las preferencias no se guardaron: %1</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Remover Linha</source>
        <translation>Eliminar Fila</translation>
    </message>
    <message>
        <source>As senhas não foram gravadas: %1</source>
        <translation>Las contraseñas no se guardaron: %1</translation>
    </message>
</context>
<context>
    <name>TFrmRelatorioBal</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Modelos de Relatório</source>
        <translation>Plantillas de Informe</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Lista de Dados de Balanceamento</source>
        <translation>Lista de Datos de Balanceo</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Datos Adicionales</translation>
    </message>
    <message>
        <source>Abrir dados adicionais</source>
        <translation>Abrir datos adicionales</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Salvar dados adicionais</source>
        <translation>Guardar datos adicionales</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Gerar Relatório</source>
        <translation>Generar Informe</translation>
    </message>
    <message>
        <source>Remontar Relatório</source>
        <translation>Rehacer Informe</translation>
    </message>
    <message>
        <source>Remontar</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Editar Relatório</source>
        <translation>Editar Informe</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Toda página</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Arquivo de Relatório</source>
        <translation>Archivo de Informe</translation>
    </message>
    <message>
        <source>Arquivo de Dados de Balanceamento</source>
        <translation>Archivo de Datos de Balanceo</translation>
    </message>
    <message>
        <source>Estes campos não foram salvos, pois o nome não pode ser uma chave do arquivo:</source>
        <translation>Estos campos no se guardaron, pues su nombre no puede ser una clave del archivo:</translation>
    </message>
    <message>
        <source>Imagem da Peça</source>
        <translation>Imagen de la Pieza</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é uma pasta.</source>
        <translation>&quot;%1&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>A pasta &quot;%1&quot; não existe. Deseja criá-la?</source>
        <translation>La carpeta &quot;%1&quot; no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o relatório. Ele foi gravado em:</source>
        <translation>Ningún programa abrió el informe. Fue grabado en:</translation>
    </message>
</context>
<context>
    <name>TFrmSimula</name>
    <message>
        <source>Simulador</source>
        <translation>Simulador</translation>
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
        <translation>Martillo</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Rotação do motor</source>
        <translation>Rotación del motor</translation>
    </message>
    <message>
        <source>Desligar máquina</source>
        <translation>Apagar máquina</translation>
    </message>
    <message>
        <source>Transparente</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Fase:</source>
        <translation>Fase:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Zera Todos</source>
        <translation>Todos a Cero</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fechar ZUNO?</source>
        <translation>¿Cerrar ZUNO?</translation>
    </message>
    <message>
        <source>Arquivos simulador</source>
        <translation>Archivos del simulador</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No se pudo grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>8 Pás</source>
        <translation>8 Álabes</translation>
    </message>
</context>
<context>
    <name>TFrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Posição física do sensor na máquina</source>
        <translation>Posición física del sensor en la máquina</translation>
    </message>
    <message>
        <source>Nome da Configuração</source>
        <translation>Nombre de la Configuración</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Max. Frequência</source>
        <translation>Máx. Frecuencia</translation>
    </message>
    <message>
        <source>Linhas Espectro</source>
        <translation>Líneas Espectro</translation>
    </message>
    <message>
        <source>Nr. Médias</source>
        <translation>Nº Promedios</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>O arquivo não é um Wizard válido.</source>
        <translation>El archivo no es un Asistente válido.</translation>
    </message>
    <message>
        <source>Abre Wizard</source>
        <translation>Abrir Asistente</translation>
    </message>
    <message>
        <source>Salva Wizard</source>
        <translation>Guardar Asistente</translation>
    </message>
    <message>
        <source>Limpa Tabela</source>
        <translation>Limpiar Tabla</translation>
    </message>
    <message>
        <source>Remove Linha</source>
        <translation>Eliminar Línea</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Arquivos de Wizard ZUNO</source>
        <translation>Archivos de Asistente ZUNO</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>O ZUNO está Adquirindo</source>
        <translation>ZUNO está Adquiriendo</translation>
    </message>
    <message>
        <source>Defina um Diretório de Dados</source>
        <translation>Defina un Directorio de Datos</translation>
    </message>
    <message>
        <source>ou um Diretório Base</source>
        <translation>o un Directorio Base</translation>
    </message>
    <message>
        <source>Não foi possível fechar as janelas de leitura.</source>
        <translation>No se pudieron cerrar las ventanas de lectura.</translation>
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
        <translation>Abrir Plantilla Word</translation>
    </message>
    <message>
        <source>Arquivos Word</source>
        <translation>Archivos Word</translation>
    </message>
    <message>
        <source>_relatorio</source>
        <translation>_informe</translation>
    </message>
    <message>
        <source>Salvar Relatório</source>
        <translation>Guardar Informe</translation>
    </message>
    <message>
        <source>O relatório não pode ser gravado sobre o modelo.</source>
        <translation>El informe no puede grabarse sobre la plantilla.</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Foto da Máquina</source>
        <translation>Foto de la Máquina</translation>
    </message>
    <message>
        <source>fotos</source>
        <translation>fotos</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Aceleração</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Sinal no Tempo</source>
        <translation>Señal en el Tiempo</translation>
    </message>
    <message>
        <source>Curva de Tendência</source>
        <translation>Curva de Tendencia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Enviar dados</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <source>Finalizar Relatório</source>
        <translation>Finalizar Informe</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Recomendações</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Espectro</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o relatório. Ele foi gravado em:</source>
        <translation>Ningún programa abrió el informe. Fue grabado en:</translation>
    </message>
</context>
<context>
    <name>TISO1940</name>
    <message>
        <source>gramas</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Massa Sugerida</source>
        <translation>Masa Sugerida</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>mili</source>
        <translation>mili</translation>
    </message>
    <message>
        <source>Peso aproximado do Rotor</source>
        <translation>Peso aproximado del rotor</translation>
    </message>
</context>
<context>
    <name>TVectormeter</name>
    <message>
        <source>Escala: </source>
        <translation>Escala: </translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>graus</source>
        <translation>grados</translation>
    </message>
</context>
<context>
    <name>TabHistory</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O histórico %1 não pôde ser lido por inteiro.</source>
        <translation>El historial %1 no pudo ser leído por completo.</translation>
    </message>
    <message>
        <source>O arquivo será guardado como cópia numerada antes de qualquer gravação.</source>
        <translation>El archivo será guardado como copia numerada antes de cualquier grabación.</translation>
    </message>
    <message>
        <source>O histórico %1 estava danificado e foi guardado em %2.</source>
        <translation>El historial %1 estaba dañado y fue guardado en %2.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Arquivo não existe. Remover a linha?</source>
        <translation>El archivo no existe. ¿Quitar la línea?</translation>
    </message>
    <message>
        <source>Não foi possível copiar o arquivo %1 para a pasta de backup %2. O arquivo e a linha foram mantidos.</source>
        <translation>No se pudo copiar el archivo %1 a la carpeta de respaldo %2. El archivo y la línea fueron mantenidos.</translation>
    </message>
    <message>
        <source>Não foi possível apagar o arquivo %1. A linha foi mantida.</source>
        <translation>No se pudo borrar el archivo %1. La línea fue mantenida.</translation>
    </message>
    <message>
        <source>Não foi possível mover o arquivo %1 para a lixeira. O arquivo e a linha foram mantidos.</source>
        <translation>No se pudo mover el archivo %1 a la papelera. El archivo y la línea fueron mantenidos.</translation>
    </message>
    <message>
        <source>Não foi possivel fazer o Backup do histórico</source>
        <translation>No se pudo hacer el respaldo del historial</translation>
    </message>
</context>
<context>
    <name>TabSettings</name>
    <message>
        <source>O histórico %1 não pôde ser lido e não foi atualizado.</source>
        <translation>El historial %1 no pudo ser leído y no fue actualizado.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>TabSetup</name>
    <message>
        <source>A configuração desta aba não é válida: escolha a frequência máxima e o número de linhas.</source>
        <translation>La configuración de esta pestaña no es válida: elija la frecuencia máxima y el número de líneas.</translation>
    </message>
    <message>
        <source>O coletor conectado não mede a frequência máxima %1 desta aba (%2). Escolha outra frequência ou conecte um coletor que a meça.</source>
        <translation>El colector conectado no mide la frecuencia máxima %1 de esta pestaña (%2). Elija otra frecuencia o conecte un colector que la mida.</translation>
    </message>
    <message>
        <source>O coletor conectado não mede %1 linhas nesta aba (%2). Escolha outro número de linhas ou conecte um coletor que o meça.</source>
        <translation>El colector conectado no mide %1 líneas en esta pestaña (%2). Elija otro número de líneas o conecte un colector que lo mida.</translation>
    </message>
</context>
<context>
    <name>TabSignals</name>
    <message>
        <source>A sensibilidade do sensor deste canal é zero ou inválida: a leitura não pode ser convertida. Corrija a sensibilidade do canal.</source>
        <translation>La sensibilidad del sensor de este canal es cero o inválida: la lectura no puede ser convertida. Corrija la sensibilidad del canal.</translation>
    </message>
    <message>
        <source>O ganho deste canal não é válido: escolha um ganho da lista.</source>
        <translation>La ganancia de este canal no es válida: elija una ganancia de la lista.</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Promedios</translation>
    </message>
</context>
<context>
    <name>TframeUDP</name>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Aplicar Mudanças</source>
        <translation>Aplicar Cambios</translation>
    </message>
    <message>
        <source>Atualizar QD510</source>
        <translation>Actualizar QD510</translation>
    </message>
    <message>
        <source>Padrão de Fábrica</source>
        <translation>Valores de Fábrica</translation>
    </message>
    <message>
        <source>Reset Remoto</source>
        <translation>Reinicio Remoto</translation>
    </message>
    <message>
        <source>Endereço IP</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Máscara de Subrede</source>
        <translation>Máscara de Subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>DNS Primário</source>
        <translation>DNS Primario</translation>
    </message>
    <message>
        <source>DNS Secundário</source>
        <translation>DNS Secundario</translation>
    </message>
    <message>
        <source>Nome Netbios</source>
        <translation>Nombre NetBIOS</translation>
    </message>
    <message>
        <source>Endereço MAC</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Habilitar DHCP</source>
        <translation>Habilitar DHCP</translation>
    </message>
    <message>
        <source>Usar Esse</source>
        <translation>Usar Este</translation>
    </message>
    <message>
        <source>Encontrado 1 monitor na rede</source>
        <translation>Encontrado 1 monitor en la red</translation>
    </message>
    <message>
        <source>Encontrados %1 monitores na rede</source>
        <translation>Encontrados %1 monitores en la red</translation>
    </message>
    <message>
        <source>Conectando com o Site</source>
        <translation>Conectando con el Sitio</translation>
    </message>
    <message>
        <source>Não foi possível baixar o firmware do QD510: %1</source>
        <translation>No fue posible descargar el firmware del QD510: %1</translation>
    </message>
    <message>
        <source>Abrindo Arquivo</source>
        <translation>Abriendo Archivo</translation>
    </message>
    <message>
        <source>Erro ao descompactar arquivo</source>
        <translation>Error al descomprimir el archivo</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um firmware válido do QD510</source>
        <translation>El archivo %1 no es un firmware válido del QD510</translation>
    </message>
    <message>
        <source>O monitor QD510 está atualizado</source>
        <translation>El monitor QD510 está actualizado</translation>
    </message>
    <message>
        <source>Transferindo para o Monitor QD510</source>
        <translation>Transfiriendo al Monitor QD510</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Falha ao transferir o firmware para o monitor QD510: %1</source>
        <translation>Falló la transferencia del firmware al monitor QD510: %1</translation>
    </message>
    <message>
        <source>Operação finalizada</source>
        <translation>Operación finalizada</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Configuração efetuada com sucesso</source>
        <translation>Configuración realizada con éxito</translation>
    </message>
    <message>
        <source>Nenhum monitor foi encontrado na rede</source>
        <translation>No se encontró ningún monitor en la red</translation>
    </message>
    <message>
        <source>Verifique as Configurações de Rede</source>
        <translation>Verifique la Configuración de Red</translation>
    </message>
    <message>
        <source>Aplicar estas mudanças ao monitor QD510 com MAC %1?</source>
        <translation>¿Aplicar estos cambios al monitor QD510 con MAC %1?</translation>
    </message>
    <message>
        <source>Resetar o monitor QD510 para o padrão de fábrica?</source>
        <translation>¿Restablecer el monitor QD510 a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Nenhum servidor de firmware do QD510 foi definido</source>
        <translation>No se ha definido ningún servidor de firmware del QD510</translation>
    </message>
    <message>
        <source>Limpando Arquivos Temporários</source>
        <translation>Limpiando Archivos Temporales</translation>
    </message>
    <message>
        <source>Erro ao descompactar arquivo: o arquivo passa de %1 MB ou de %2 itens ao ser aberto; nada foi enviado ao monitor.</source>
        <translation>Error al descomprimir el archivo: supera %1 MB o %2 elementos al abrirlo; no se envió nada al monitor.</translation>
    </message>
    <message>
        <source>Procurando coletores na rede…</source>
        <translation>Buscando colectores en la red…</translation>
    </message>
</context>
<context>
    <name>TfrmAgendador</name>
    <message>
        <source>Agenda de Medidas</source>
        <translation>Agenda de Mediciones</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ler Agora</source>
        <translation>Leer Ahora</translation>
    </message>
    <message>
        <source>Tamanho dos caracteres</source>
        <translation>Tamaño de los caracteres</translation>
    </message>
    <message>
        <source>Ajuda </source>
        <translation>Ayuda </translation>
    </message>
    <message>
        <source>Limpar histórico</source>
        <translation>Limpiar historial</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Inicia</source>
        <translation>Inicia</translation>
    </message>
    <message>
        <source>Funções da Agenda</source>
        <translation>Funciones de la Agenda</translation>
    </message>
    <message>
        <source>- Dois cliques para abrir Configuração</source>
        <translation>- Doble clic para abrir Configuración</translation>
    </message>
    <message>
        <source>- Dois cliques na linha vazia para adicionar Configuração</source>
        <translation>- Doble clic en la línea vacía para agregar Configuración</translation>
    </message>
    <message>
        <source>- Dois Cliques na coluna </source>
        <translation>- Doble clic en la columna </translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source> para ler agora</source>
        <translation> para leer ahora</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>SMTP Host</source>
        <translation>Host SMTP</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Destinatario(s)</source>
        <translation>Destinatario(s)</translation>
    </message>
    <message>
        <source>Meu servidor requer autenticação</source>
        <translation>Mi servidor requiere autenticación</translation>
    </message>
    <message>
        <source>Salvar Senha</source>
        <translation>Guardar Contraseña</translation>
    </message>
    <message>
        <source>Enviar email a cada notificação</source>
        <translation>Enviar email en cada notificación</translation>
    </message>
    <message>
        <source>Envia Email Teste</source>
        <translation>Enviar Email de Prueba</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Verifique os valores na linha </source>
        <translation>Verifique los valores en la línea </translation>
    </message>
    <message>
        <source>Arquivos Agendamento</source>
        <translation>Archivos de Agendamiento</translation>
    </message>
    <message>
        <source>A Tabela do Agendador foi alterada</source>
        <translation>La Tabla del Agendador fue modificada</translation>
    </message>
    <message>
        <source>Salvar as Alterações</source>
        <translation>Guardar los Cambios</translation>
    </message>
    <message>
        <source>Arquivos Configuração</source>
        <translation>Archivos de Configuración</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Archivos de Ruta</translation>
    </message>
    <message>
        <source>O Aquivo</source>
        <translation>El Archivo</translation>
    </message>
    <message>
        <source>já se encontra na lista</source>
        <translation>ya se encuentra en la lista</translation>
    </message>
    <message>
        <source>O email</source>
        <translation>El email</translation>
    </message>
    <message>
        <source>não é válido</source>
        <translation>no es válido</translation>
    </message>
    <message>
        <source>Defina o usuário de email</source>
        <translation>Defina el usuario de email</translation>
    </message>
    <message>
        <source>Informe a Senha de email</source>
        <translation>Informe la Contraseña de email</translation>
    </message>
    <message>
        <source>Defina uma Porta de Comunicação</source>
        <translation>Defina un Puerto de Comunicación</translation>
    </message>
    <message>
        <source>Informe o SMTP</source>
        <translation>Informe el SMTP</translation>
    </message>
    <message>
        <source>Informe o(s) destinatário(s)</source>
        <translation>Informe el(los) destinatario(s)</translation>
    </message>
    <message>
        <source>Faltam dados</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>Enviado com sucesso</source>
        <translation>Enviado con éxito</translation>
    </message>
    <message>
        <source>Falha no envio</source>
        <translation>Fallo en el envío</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>SSL/TLS (porta 465)</source>
        <translation>SSL/TLS (puerto 465)</translation>
    </message>
    <message>
        <source>STARTTLS obrigatório</source>
        <translation>STARTTLS obligatorio</translation>
    </message>
    <message>
        <source>Nenhuma (a senha vai sem criptografia)</source>
        <translation>Ninguna (la contraseña viaja sin cifrar)</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Agendador ativo não gravado</source>
        <translation>Estado activo del programador no grabado</translation>
    </message>
    <message>
        <source>Agendador parado não gravado</source>
        <translation>Estado detenido del programador no grabado</translation>
    </message>
</context>
<context>
    <name>TfrmBalance</name>
    <message>
        <source>Calibração 2 Planos</source>
        <translation>Calibración 2 Planos</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Iniciar Leitura</source>
        <translation>Iniciar lectura</translation>
    </message>
    <message>
        <source>Ler Vetores</source>
        <translation>Leer vectores</translation>
    </message>
    <message>
        <source>Média:</source>
        <translation>Promedio:</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcula Balanceamento</source>
        <translation>Calcula balanceo</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir calibração</source>
        <translation>Abrir calibración</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salvar calibração</source>
        <translation>Guardar calibración</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Linkar os 2 planos</source>
        <translation>Vincular los 2 planos</translation>
    </message>
    <message>
        <source>Digitar Valores</source>
        <translation>Digitar valores</translation>
    </message>
    <message>
        <source>Mostrar valor anterior</source>
        <translation>Mostrar valor anterior</translation>
    </message>
    <message>
        <source>Resultado em:</source>
        <translation>Resultado en:</translation>
    </message>
    <message>
        <source>Gramas</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Residual</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>Clássico</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Gradiente</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Cor Final:</source>
        <translation>Color final:</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Indicador de Qualidade</source>
        <translation>Indicador de calidad</translation>
    </message>
    <message>
        <source>Espessura:</source>
        <translation>Espesor:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Abaixo:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Acima:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Vetor</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Círculos:</source>
        <translation>Círculos:</translation>
    </message>
    <message>
        <source>Fundo:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Adquire</source>
        <translation>Adquiere</translation>
    </message>
    <message>
        <source>Linhas:</source>
        <translation>Líneas:</translation>
    </message>
    <message>
        <source>Freq. Máx.:</source>
        <translation>Frec. máx.:</translation>
    </message>
    <message>
        <source>Auto ajuste</source>
        <translation>Auto ajuste</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Acel.</source>
        <translation>Acel.</translation>
    </message>
    <message>
        <source>Sensibilidade 1 (mV):</source>
        <translation>Sensibilidad 1 (mV):</translation>
    </message>
    <message>
        <source>Sensibilidade 2 (mV):</source>
        <translation>Sensibilidad 2 (mV):</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Ganho Auto</source>
        <translation>Ganancia auto</translation>
    </message>
    <message>
        <source>Plano 1:</source>
        <translation>Plano 1:</translation>
    </message>
    <message>
        <source>Plano 2:</source>
        <translation>Plano 2:</translation>
    </message>
    <message>
        <source>&amp;ISO 1940</source>
        <translation>&amp;ISO 1940</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Classe ISO G</source>
        <translation>Clase ISO G</translation>
    </message>
    <message>
        <source>Plano 1</source>
        <translation>Plano 1</translation>
    </message>
    <message>
        <source>Plano 2</source>
        <translation>Plano 2</translation>
    </message>
    <message>
        <source>mili gramas</source>
        <translation>miligramos</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Dois Planos</source>
        <translation>Dos planos</translation>
    </message>
    <message>
        <source>Um Plano</source>
        <translation>Un plano</translation>
    </message>
    <message>
        <source>Rotor:</source>
        <translation>Rotor:</translation>
    </message>
    <message>
        <source>Peso (Kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>RPM de trabalho:</source>
        <translation>RPM de trabajo:</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Peça</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Obs.:</source>
        <translation>Obs.:</translation>
    </message>
    <message>
        <source>&amp;Sem Massa</source>
        <translation>&amp;Sin masa</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Fase (º)</source>
        <translation>Fase (º)</translation>
    </message>
    <message>
        <source>Massa no Plano &amp;1</source>
        <translation>Masa en el plano &amp;1</translation>
    </message>
    <message>
        <source>Massa de Prova</source>
        <translation>Masa de prueba</translation>
    </message>
    <message>
        <source>Massa (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Angulo (º)</source>
        <translation>Ángulo (º)</translation>
    </message>
    <message>
        <source>Raio (mm)</source>
        <translation>Radio (mm)</translation>
    </message>
    <message>
        <source>Divisões</source>
        <translation>Divisiones</translation>
    </message>
    <message>
        <source>Reação</source>
        <translation>Reacción</translation>
    </message>
    <message>
        <source>Massa no Plano &amp;2</source>
        <translation>Masa en el plano &amp;2</translation>
    </message>
    <message>
        <source>Peça Simétrica</source>
        <translation>Pieza simétrica</translation>
    </message>
    <message>
        <source>Vectometros</source>
        <translation>Vectómetros</translation>
    </message>
    <message>
        <source>Novo Relatório</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>Novo Modelo</source>
        <translation>Nuevo modelo</translation>
    </message>
    <message>
        <source>Dois Cliques para Calcular Novamente</source>
        <translation>Doble clic para calcular de nuevo</translation>
    </message>
    <message>
        <source>Campo </source>
        <translation>Campo </translation>
    </message>
    <message>
        <source>Dois cliques para mudar o nome do campo</source>
        <translation>Doble clic para cambiar el nombre del campo</translation>
    </message>
    <message>
        <source>Deixar vazio para não aparecer no relatório</source>
        <translation>Dejar vacío para que no aparezca en el informe</translation>
    </message>
    <message>
        <source>Cor Inicial:</source>
        <translation>Color inicial:</translation>
    </message>
    <message>
        <source>Dados para balanceamento</source>
        <translation>Datos para balanceo</translation>
    </message>
    <message>
        <source>Medir sem massa de prova</source>
        <translation>Medir sin masa de prueba</translation>
    </message>
    <message>
        <source>Colocar massa de prova no plano</source>
        <translation>Colocar masa de prueba en el plano</translation>
    </message>
    <message>
        <source>Media </source>
        <translation>Promedio </translation>
    </message>
    <message>
        <source>Peso da massa de teste</source>
        <translation>Peso de la masa de prueba</translation>
    </message>
    <message>
        <source>Ângulo da massa de teste</source>
        <translation>Ángulo de la masa de prueba</translation>
    </message>
    <message>
        <source>Divisões possiveis para correção</source>
        <translation>Divisiones posibles para la corrección</translation>
    </message>
    <message>
        <source>Arco / Graus</source>
        <translation>Arco / grados</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Divisão de Massa</source>
        <translation>División de masa</translation>
    </message>
    <message>
        <source>Não foi possível abrir a calibração.</source>
        <translation>No fue posible abrir la calibración.</translation>
    </message>
    <message>
        <source>A calibração não foi salva.</source>
        <translation>La calibración no fue guardada.</translation>
    </message>
    <message>
        <source>Os dados de balanceamento não foram salvos.</source>
        <translation>Los datos de balanceo no fueron guardados.</translation>
    </message>
    <message>
        <source>Arquivo de Calibração</source>
        <translation>Archivo de calibración</translation>
    </message>
    <message>
        <source>Arquivo de Dados de Balanceamento</source>
        <translation>Archivo de datos de balanceo</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Definir este valor como inicial?</source>
        <translation>¿Definir este valor como inicial?</translation>
    </message>
    <message>
        <source>Nome do Campo</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Arco=</source>
        <translation>Arco=</translation>
    </message>
    <message>
        <source>Ideal: </source>
        <translation>Ideal: </translation>
    </message>
    <message>
        <source>Atual: </source>
        <translation>Actual: </translation>
    </message>
    <message>
        <source>Faltam dados</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>Escala: </source>
        <translation>Escala: </translation>
    </message>
    <message>
        <source>mili </source>
        <translation>mili </translation>
    </message>
    <message>
        <source>gramas</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>mili g.mm</source>
        <translation>mili g.mm</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>TfrmConfigUDP</name>
    <message>
        <source>Configuração QD510</source>
        <translation>Configuración QD510</translation>
    </message>
</context>
<context>
    <name>TfrmEditorRotas</name>
    <message>
        <source>Editor de Rotas</source>
        <translation>Editor de Rutas</translation>
    </message>
    <message>
        <source>Cria Nova Rota</source>
        <translation>Crea una nueva ruta</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Editar Rota</source>
        <translation>Editar Ruta</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Salvar Rota (pode usar Leitor de barras)</source>
        <translation>Guardar Ruta (puede usar lector de códigos de barras)</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Um nível acima</source>
        <translation>Un nivel arriba</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Associar</source>
        <translation>Asociar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Arraste a Foto Aqui</source>
        <translation>Arrastre la foto aquí</translation>
    </message>
    <message>
        <source>Incluir Todo Diretório</source>
        <translation>Incluir Toda la Carpeta</translation>
    </message>
    <message>
        <source>Subir máquina um nível</source>
        <translation>Subir máquina un nivel</translation>
    </message>
    <message>
        <source>Descer máquina um nível</source>
        <translation>Bajar máquina un nivel</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Expandir todos</source>
        <translation>Expandir todos</translation>
    </message>
    <message>
        <source>Comprimir todos</source>
        <translation>Contraer todos</translation>
    </message>
    <message>
        <source>Expandir Nó</source>
        <translation>Expandir nodo</translation>
    </message>
    <message>
        <source>Comprimir Nó</source>
        <translation>Contraer nodo</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Excluir config</source>
        <translation>Eliminar config</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tem certeza de que deseja limpar o arquivo de rotas?</source>
        <translation>¿Está seguro de que desea limpiar el archivo de rutas?</translation>
    </message>
    <message>
        <source>Tem certeza de que deseja excluir este arquivo de config?</source>
        <translation>¿Está seguro de que desea eliminar este archivo de config?</translation>
    </message>
    <message>
        <source>Só configurações dentro do diretório base entram numa rota. Ficaram de fora:</source>
        <translation>Solo las configuraciones dentro de la carpeta base entran en una ruta. Quedaron fuera:</translation>
    </message>
    <message>
        <source>Só um Arquivo por vez</source>
        <translation>Solo un archivo a la vez</translation>
    </message>
    <message>
        <source>Arquivo Inválido</source>
        <translation>Archivo inválido</translation>
    </message>
    <message>
        <source>Arquivos de Rotas</source>
        <translation>Archivos de Rutas</translation>
    </message>
    <message>
        <source>Salvar Rota</source>
        <translation>Guardar Ruta</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Archivos de Ruta</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Arquivos de imagens</source>
        <translation>Archivos de imágenes</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>¿El archivo existe. Sustituirlo?</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este arquivo?</source>
        <translation>¿Está seguro de que desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>A rota foi alterada e não foi salva.</source>
        <translation>La ruta fue modificada y no se guardó.</translation>
    </message>
    <message>
        <source>Salvar as Alterações?</source>
        <translation>¿Guardar los Cambios?</translation>
    </message>
</context>
<context>
    <name>TfrmReport</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Diseñador</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Exportar HTML</source>
        <translation>Exportar HTML</translation>
    </message>
    <message>
        <source>Exportar JPEG</source>
        <translation>Exportar JPEG</translation>
    </message>
    <message>
        <source>Exportar BMP</source>
        <translation>Exportar BMP</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A página não pôde ser convertida em imagem.</source>
        <translation>No se pudo convertir la página en imagen.</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>TfrmReportWizard</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&lt; &amp;Voltar</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Próximo &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Finalizar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bem vindo ao wizard de configuração</source>
        <translation>Bienvenido al asistente de configuración</translation>
    </message>
    <message>
        <source>Este wizard te auxiliará na configuração de seu modelo de relatório</source>
        <translation>Este asistente le ayudará a configurar su plantilla de informe</translation>
    </message>
    <message>
        <source>Logotipo Empresa</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>Defina um logotipo para sua empresa</source>
        <translation>Elija un logotipo para su empresa</translation>
    </message>
    <message>
        <source>Desenho da Peça</source>
        <translation>Dibujo de la pieza</translation>
    </message>
    <message>
        <source>Defina o desenho da peça</source>
        <translation>Elija el dibujo de la pieza</translation>
    </message>
    <message>
        <source>Campos adicionais</source>
        <translation>Campos adicionales</translation>
    </message>
    <message>
        <source>Defina os campos que deseja adicionar ao relatório</source>
        <translation>Elija los campos que desea agregar al informe</translation>
    </message>
    <message>
        <source>Dados Relatório</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <source>Selecione os dados que deseja no relatório</source>
        <translation>Seleccione los datos que desea en el informe</translation>
    </message>
    <message>
        <source>Finalização</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>O Wizard terminou de configurar o seu modelo de relatório, agora você pode alterar o tamanho da fonte e as posições dos campos livremente</source>
        <translation>El asistente terminó de configurar su plantilla de informe; ahora puede cambiar libremente el tamaño de la fuente y las posiciones de los campos</translation>
    </message>
    <message>
        <source>Numero de Campos</source>
        <translation>Número de campos</translation>
    </message>
    <message>
        <source>Nome do Campo</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source> Mostrar g.mm</source>
        <translation> Mostrar g.mm</translation>
    </message>
    <message>
        <source>Mostrar gramas</source>
        <translation>Mostrar gramos</translation>
    </message>
    <message>
        <source>Mostrar ISO G</source>
        <translation>Mostrar ISO G</translation>
    </message>
    <message>
        <source>Mostrar Raio</source>
        <translation>Mostrar radio</translation>
    </message>
    <message>
        <source>Mostrar RPM de Trabalho</source>
        <translation>Mostrar RPM de trabajo</translation>
    </message>
    <message>
        <source>Mostrar RPM de Balanceamento</source>
        <translation>Mostrar RPM de balanceo</translation>
    </message>
    <message>
        <source>Mostrar Peso Rotor</source>
        <translation>Mostrar peso del rotor</translation>
    </message>
    <message>
        <source>Mostrar Residual Rotor Gmm Kg</source>
        <translation>Mostrar residual del rotor Gmm Kg</translation>
    </message>
    <message>
        <source>Residual por Plano Gmm</source>
        <translation>Residual por plano Gmm</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balanceo</translation>
    </message>
    <message>
        <source>1 Plano</source>
        <translation>1 plano</translation>
    </message>
    <message>
        <source>2 Planos</source>
        <translation>2 planos</translation>
    </message>
    <message>
        <source>Mancal 1</source>
        <translation>Cojinete 1</translation>
    </message>
    <message>
        <source>Mancal 2</source>
        <translation>Cojinete 2</translation>
    </message>
    <message>
        <source>Ao finalizar, o editor de relatórios será aberto.
Nele você pode alterar as fontes, as cores e os tamanhos,
mudar as posições dos campos
e o número de páginas do relatório.</source>
        <translation>Al finalizar, se abrirá el editor de informes.
En él puede cambiar las fuentes, los colores y los tamaños,
mover los campos
y el número de páginas del informe.</translation>
    </message>
    <message>
        <source>Abrir imagem</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.jpg *.jpeg *.png *.gif)</source>
        <translation>Imágenes (*.bmp *.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>O arquivo não é uma imagem válida:
%1</source>
        <translation>El archivo no es una imagen válida:
%1</translation>
    </message>
</context>
<context>
    <name>TfrmRotas</name>
    <message>
        <source>Rotas e Inspeção</source>
        <translation>Rutas e Inspección</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Abrir Ruta</translation>
    </message>
    <message>
        <source>Arquivos de Rota</source>
        <translation>Archivos de Ruta</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Apagar registro dos pontos medidos?</source>
        <translation>¿Borrar el registro de los puntos medidos?</translation>
    </message>
    <message>
        <source>Arquivo existe. substituir?</source>
        <translation>¿El archivo existe. Sustituirlo?</translation>
    </message>
    <message>
        <source>Rota Vibração</source>
        <translation>Ruta de Vibración</translation>
    </message>
    <message>
        <source>Inspeção</source>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Máquina Anterior</source>
        <translation>Máquina Anterior</translation>
    </message>
    <message>
        <source>Próxima Máquina</source>
        <translation>Próxima Máquina</translation>
    </message>
    <message>
        <source>Abrir Config Rota</source>
        <translation>Abrir Config Ruta</translation>
    </message>
    <message>
        <source>Mede</source>
        <translation>Mide</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Guardar Todos</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto com RPM padrão</source>
        <translation>Mide, Guarda y Abre el Próximo Punto con RPM estándar</translation>
    </message>
    <message>
        <source>Exporta Inspeção</source>
        <translation>Exporta Inspección</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Não disponível Justificar:</source>
        <translation>No disponible, justificar:</translation>
    </message>
    <message>
        <source>Fechar Rota</source>
        <translation>Cerrar Ruta</translation>
    </message>
    <message>
        <source>Zerar</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Inicia as leituras da Rota novamente</source>
        <translation>Inicia las lecturas de la ruta nuevamente</translation>
    </message>
    <message>
        <source>Edita Rota</source>
        <translation>Edita Ruta</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Modo Análise</source>
        <translation>Modo Análisis</translation>
    </message>
    <message>
        <source>RPM= </source>
        <translation>RPM= </translation>
    </message>
    <message>
        <source>Arquivos da Rota:</source>
        <translation>Archivos de la Ruta:</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source> Mover para cima</source>
        <translation> Mover hacia arriba</translation>
    </message>
    <message>
        <source>Mover para baixo</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Mede, Salva e Abre Próximo Ponto</source>
        <translation>Mide, Guarda y Abre el Próximo Punto</translation>
    </message>
    <message>
        <source>Próxima Config.</source>
        <translation>Próxima Config.</translation>
    </message>
    <message>
        <source>Config. Anterior</source>
        <translation>Config. Anterior</translation>
    </message>
    <message>
        <source>Expandir nós</source>
        <translation>Expandir nodos</translation>
    </message>
    <message>
        <source>Contrair nós</source>
        <translation>Contraer nodos</translation>
    </message>
    <message>
        <source>Adic. Lista Relatório</source>
        <translation>Agregar a Lista de Informe</translation>
    </message>
    <message>
        <source>Remove Lista Relatório</source>
        <translation>Quitar de Lista de Informe</translation>
    </message>
    <message>
        <source>LimparLista Relatório</source>
        <translation>Limpiar Lista de Informe</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Criando : </source>
        <translation>Creando : </translation>
    </message>
    <message>
        <source>Inicializando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Finalizando...</source>
        <translation>Finalizando...</translation>
    </message>
</context>
<context>
    <name>TfrmWzdTeclas</name>
    <message>
        <source>Editor de Teclas</source>
        <translation>Editor de Teclas</translation>
    </message>
    <message>
        <source>Função</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Salvar Todos</source>
        <translation>Guardar Todos</translation>
    </message>
    <message>
        <source>Abrir Configuração</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>Aquisição</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Medir, salvar e abrir próximo ponto</source>
        <translation>Medir, guardar y abrir próximo punto</translation>
    </message>
    <message>
        <source>Salva Configuração</source>
        <translation>Guardar Configuración</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Abrir Rota</source>
        <translation>Abrir Ruta</translation>
    </message>
    <message>
        <source>Configuração Anterior</source>
        <translation>Configuración Anterior</translation>
    </message>
    <message>
        <source>Próxima Configuração</source>
        <translation>Próxima Configuración</translation>
    </message>
    <message>
        <source>Abrir Config. Rota</source>
        <translation>Abrir Config. Ruta</translation>
    </message>
    <message>
        <source>Abrir Arquivos</source>
        <translation>Abrir Archivos</translation>
    </message>
    <message>
        <source>Abrir Próximo</source>
        <translation>Abrir Próximo</translation>
    </message>
    <message>
        <source>Abrir Anterior</source>
        <translation>Abrir Anterior</translation>
    </message>
    <message>
        <source>Medir e salvar</source>
        <translation>Medir y guardar</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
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
        <translation>Escala Automática</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Diminuir Escala</source>
        <translation>Disminuir Escala</translation>
    </message>
    <message>
        <source>Aumentar Escala</source>
        <translation>Aumentar Escala</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>RPM  </source>
        <translation>RPM  </translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Alarmes</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Mostrar / Esconder Alarmes</source>
        <translation>Mostrar / Ocultar Alarmas</translation>
    </message>
    <message>
        <source>Ajusta Tabela</source>
        <translation>Ajustar Tabla</translation>
    </message>
    <message>
        <source>Copia Tabela</source>
        <translation>Copiar Tabla</translation>
    </message>
    <message>
        <source>Pontos do Histórico</source>
        <translation>Puntos del Historial</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Arrastar Sinal</source>
        <translation>Arrastrar Señal</translation>
    </message>
    <message>
        <source>Janela</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Escala Auto</source>
        <translation>Escala Auto</translation>
    </message>
    <message>
        <source>Copiar Dados</source>
        <translation>Copiar Datos</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copiar como Figura</source>
        <translation>Copiar como Figura</translation>
    </message>
    <message>
        <source>Salvar como Figura</source>
        <translation>Guardar como Figura</translation>
    </message>
    <message>
        <source>Marcações</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Definir</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Celcius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>O Sinal não foi salvo. Descartar?</source>
        <translation>La señal no fue guardada. ¿Descartar?</translation>
    </message>
    <message>
        <source>Nenhum cadastro de máquina aberto: a marca não foi definida.</source>
        <translation>Ningún registro de máquina abierto: la marca no fue definida.</translation>
    </message>
    <message>
        <source>Editar Marca</source>
        <translation>Editar Marca</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>O cadastro da máquina não foi salvo.</source>
        <translation>El registro de la máquina no fue guardado.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o gráfico.</source>
        <translation>No fue posible imprimir el gráfico.</translation>
    </message>
    <message>
        <source>Curva de Tendência</source>
        <translation>Curva de Tendencia</translation>
    </message>
    <message>
        <source>Figura JPEG (*.jpg)</source>
        <translation>Figura JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a figura em %1: %2</source>
        <translation>No fue posible guardar la figura en %1: %2</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>O arquivo de senhas %1 não está no formato esperado.</source>
        <translation>El archivo de contraseñas %1 no está en el formato esperado.</translation>
    </message>
    <message>
        <source>Nenhum usuário pode entrar enquanto ele estiver assim: restaure o arquivo ou remova-o para recomeçar a lista.</source>
        <translation>Ningún usuario puede entrar mientras siga así: restaure el archivo o elimínelo para empezar la lista de nuevo.</translation>
    </message>
</context>
<context>
    <name>VirtualMachine</name>
    <message>
        <source>Desbal. MLO</source>
        <translation>Desbal. LOA</translation>
    </message>
    <message>
        <source>Desbal. MLA</source>
        <translation>Desbal. LA</translation>
    </message>
    <message>
        <source>Folga</source>
        <translation>Holgura</translation>
    </message>
    <message>
        <source>Def. Elétrico</source>
        <translation>Def. Eléctrico</translation>
    </message>
    <message>
        <source>Pé Solto</source>
        <translation>Pata Suelta</translation>
    </message>
    <message>
        <source>Alinhamento</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Rol. SKF(6205)</source>
        <translation>Rod. SKF(6205)</translation>
    </message>
    <message>
        <source>Red. 1º Est. (12:25)</source>
        <translation>Red. 1ª Etapa (12:25)</translation>
    </message>
    <message>
        <source>Red. 2º Est. (16:34)</source>
        <translation>Red. 2ª Etapa (16:34)</translation>
    </message>
    <message>
        <source>Bomba</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Convertendo dados</source>
        <translation>Convirtiendo datos</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>XlsxExtend</name>
    <message>
        <source>a folha de estilos não pode ser ampliada</source>
        <translation>la hoja de estilos no se puede ampliar</translation>
    </message>
    <message>
        <source>a parte %1 tem XML inválido</source>
        <translation>la parte %1 tiene XML no válido</translation>
    </message>
    <message>
        <source>falta a parte %1</source>
        <translation>falta la parte %1</translation>
    </message>
    <message>
        <source>a parte %1 não está em UTF-8</source>
        <translation>la parte %1 no está en UTF-8</translation>
    </message>
    <message>
        <source>a planilha está no formato OOXML estrito</source>
        <translation>el libro está en formato OOXML estricto</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>el paquete no contiene un libro</translation>
    </message>
    <message>
        <source>a planilha é protegida por senha ou está no formato antigo (.xls)</source>
        <translation>el libro está protegido con contraseña o en el formato antiguo (.xls)</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
    <message>
        <source>a pasta de trabalho tem um número de folha grande demais</source>
        <translation>el libro tiene un número de hoja demasiado grande</translation>
    </message>
</context>
<context>
    <name>XlsxRead</name>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
    <message>
        <source>a planilha tem células demais</source>
        <translation>la hoja tiene demasiadas celdas</translation>
    </message>
    <message>
        <source>a planilha tem linhas demais</source>
        <translation>la hoja tiene demasiadas filas</translation>
    </message>
    <message>
        <source>referência de célula inválida</source>
        <translation>referencia de celda inválida</translation>
    </message>
    <message>
        <source>a planilha tem colunas demais</source>
        <translation>la hoja tiene demasiadas columnas</translation>
    </message>
    <message>
        <source>XML inválido (%1)</source>
        <translation>XML inválido (%1)</translation>
    </message>
    <message>
        <source>o pacote não tem pasta de trabalho</source>
        <translation>el paquete no tiene libro de trabajo</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não é uma planilha de valores</source>
        <translation>la hoja &quot;%1&quot; no es una planilla de valores</translation>
    </message>
    <message>
        <source>a pasta de trabalho não tem planilhas</source>
        <translation>el libro de trabajo no tiene hojas</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>No se pudo grabar la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>sem memória</source>
        <translation>sin memoria</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>pacote zip danificado</source>
        <translation>paquete zip dañado</translation>
    </message>
    <message>
        <source>não é um pacote zip</source>
        <translation>no es un paquete zip</translation>
    </message>
    <message>
        <source>pacote zip em várias partes ou ZIP64</source>
        <translation>paquete zip en varias partes o ZIP64</translation>
    </message>
    <message>
        <source>pacote zip cifrado</source>
        <translation>paquete zip cifrado</translation>
    </message>
    <message>
        <source>método de compressão desconhecido</source>
        <translation>método de compresión desconocido</translation>
    </message>
    <message>
        <source>pacote grande demais</source>
        <translation>paquete demasiado grande</translation>
    </message>
</context>
<context>
    <name>ZunoStartup</name>
    <message>
        <source>Formulário Principal</source>
        <translation>Ventana Principal</translation>
    </message>
    <message>
        <source>Editor de Rotas</source>
        <translation>Editor de Rutas</translation>
    </message>
    <message>
        <source>Transferência de Rotas</source>
        <translation>Transferencia de Rutas</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Rotas</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Máquina Virtual</source>
        <translation>Máquina Virtual</translation>
    </message>
    <message>
        <source>Formulário de Log</source>
        <translation>Ventana de Registro</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Editor de Relatórios</source>
        <translation>Editor de Informes</translation>
    </message>
    <message>
        <source>Wizard de Relatórios</source>
        <translation>Asistente de Informes</translation>
    </message>
    <message>
        <source>Orbita</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>Balanceamento</source>
        <translation>Balanceo</translation>
    </message>
    <message>
        <source>Editor de Teclas</source>
        <translation>Editor de Teclas</translation>
    </message>
    <message>
        <source>Comunicação de Rede</source>
        <translation>Comunicación de Red</translation>
    </message>
    <message>
        <source>Agendador</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Cadasto Máquina</source>
        <translation>Registro de Máquina</translation>
    </message>
    <message>
        <source>Gráfico Cascata</source>
        <translation>Gráfico Cascada</translation>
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
        <translation>Uso: zuno [opciones] [archivo ...]

  archivo     configuración (.CFG9), ruta (.ROTA8) u otro archivo de ZUNO a abrir; con el
              programa ya abierto, se abre en la copia en ejecución
  --demo      abre la carpeta de datos de demostración con el simulador como conexión
  --manual    muestra dónde está el manual del programa
  --help      muestra esta ayuda
  --version   muestra la versión del programa
</translation>
    </message>
</context>
</TS>
