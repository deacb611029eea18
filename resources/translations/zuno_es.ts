<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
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
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Acerca de</translation>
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
        <source>Canal %1</source>
        <translation>Canal %1</translation>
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
        <source>%1: não foi possível abrir</source>
        <translation>%1: no se pudo abrir</translation>
    </message>
    <message>
        <source>Arquivos não abertos:</source>
        <translation>Archivos no abiertos:</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>A configuração não pôde ser salva.</source>
        <translation>No se pudo guardar la configuración.</translation>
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
        <source>Salvar as Alterações</source>
        <translation>Guardar los Cambios</translation>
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
</context>
<context>
    <name>TFrmArquivos</name>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
</context>
<context>
    <name>TFrmCadMaquina</name>
    <message>
        <source>Cadastro Máquina</source>
        <translation>Registro de Máquina</translation>
    </message>
</context>
<context>
    <name>TFrmCamera</name>
    <message>
        <source>Câmera</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>TFrmCascata</name>
    <message>
        <source>Cascata</source>
        <translation>Cascada</translation>
    </message>
</context>
<context>
    <name>TFrmImpExpRota</name>
    <message>
        <source>Importa / Exporta Rotas</source>
        <translation>Importar / Exportar Rutas</translation>
    </message>
</context>
<context>
    <name>TFrmLogRota</name>
    <message>
        <source>Relatório de Rota</source>
        <translation>Informe de Ruta</translation>
    </message>
</context>
<context>
    <name>TFrmOrbita</name>
    <message>
        <source>Órbita</source>
        <translation>Órbita</translation>
    </message>
</context>
<context>
    <name>TFrmPreferencias</name>
    <message>
        <source>Preferências</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>TFrmRelatorioBal</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>TFrmSimula</name>
    <message>
        <source>Simulador</source>
        <translation>Simulador</translation>
    </message>
</context>
<context>
    <name>TFrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
</context>
<context>
    <name>TFrmWord</name>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
</context>
<context>
    <name>TfrmAgendador</name>
    <message>
        <source>Agenda de Medidas</source>
        <translation>Agenda de Mediciones</translation>
    </message>
</context>
<context>
    <name>TfrmBalance</name>
    <message>
        <source>Calibração 2 Planos</source>
        <translation>Calibración 2 Planos</translation>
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
</context>
<context>
    <name>TfrmReport</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>TfrmReportWizard</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>TfrmRotas</name>
    <message>
        <source>Rotas e Inspeção</source>
        <translation>Rutas e Inspección</translation>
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
    <message>
        <source>Arquivos não abertos:</source>
        <translation>Archivos no abiertos:</translation>
    </message>
</context>
</TS>
