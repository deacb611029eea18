#pragma once
// Every value of the per-user settings file, with its default. The settings store owned by the
// main window fills one instance at start-up and writes it back at exit; windows of every
// subsystem read and change their own values through SettingsStore.
//
// Colours are kept as the stored colour number (0x00BBGGRR, or a system colour such as
// kCorFaceBotao); folders keep the trailing "/" the program adds.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace SettingsDefaults {
inline constexpr quint32 kCorFaceBotao = 4278190095u;   // the system button-face colour
inline constexpr int kMaxRecentes = 10;
}

struct SettingsValues
{
    // [Idioma]
    bool idiomaEnglish = false;
    bool idiomaPortugues = true;
    bool idiomaEspanhol = false;

    // [Opções] main window and folders
    int top = 0;
    int left = 0;
    int height = 600;
    int width = 800;
    bool mainGeometryStored = false;   // the file held the main window's size (false at a first start)
    QString diretorioBase;          // with a trailing "/"
    // The stored base folder when it did not exist at start (the home folder is used meanwhile);
    // written back unchanged unless another base folder was chosen, so an unmounted drive does
    // not lose the user's setting.
    QString diretorioBaseAusente;
    QString diretorioBaseAlarmes;   // with a trailing "/" (empty when not set)
    QString figuraGrafico;          // background picture of the charts
    // written only
    int canais = 8;
    QString portSerial;             // device name of the serial port ("ttyUSB3"); stored as its number
    int versaoHardware = 0;

    // [Conexão]
    QString portaRemota = QStringLiteral("40");
    bool internet = false;
    bool intranet = false;
    QString url = QStringLiteral("localhost");
    QString nomeIP;
    // The collector firmware server (base address, http or https); empty: none is set. Read only.
    QString servidorFirmware;
    // The example server the internet address button presets; empty: none is set. Read only.
    QString servidorExemplo;
    QString ip;

    // [Preferências]
    bool atualizacoes = false;
    bool manterAba = false;
    bool janelaFrente = false;
    int freqVel = 0;

    // [Arquivos] recent configurations, newest first (at most kMaxRecentes)
    QStringList arquivosRecentes;

    // [Opções] charts and defaults
    int organizaNovaJanela = 3;
    int splitterEsquerdo = 50;
    int splitterDireito = 50;
    int splitterCentral = 50;
    bool splitterEsquerdoV = true;   // left split vertical
    bool splitterDireitoV = false;   // the central split's orientation is stored under this key
    bool splitterCentralV = true;    // the right split's orientation is stored under this key
    int espessSpliter = 10;
    bool grade = false;
    int espesLinha = 1;
    int espesCursor = 1;
    int fonteGrafSize = 1;
    quint32 corLinha = 0;
    quint32 cursor1 = 255;
    quint32 cursor2 = 16711680;
    quint32 cursor3 = 32768;
    quint32 fundoTexto = 12632256;
    quint32 fundoGrafico = SettingsDefaults::kCorFaceBotao;
    int inclinaTexto = 90;
    int tipoFiltroIntegral = 1;
    QString filtroIntegralPreferencial = QStringLiteral("5");
    int iconesLaterias = 0;
    bool freqHz = true;
    bool ampLin = true;
    int gridFontSizes = 10;
    QString gridFontMames = QStringLiteral("Arial");
    int rearme = 10;
    int porCentoAlarme = 60;
    int casasDecimais = 2;
    bool acelPadrao = true;
    bool icpPadrao = true;
    QString sensiPadrao = QStringLiteral("100");
    QString unidadePadrao = QStringLiteral("g");
    bool mostraFigura = true;
    bool figuraNoCanto = true;
    int linhaEspectro = 2;
    int freqPrincipal = 5;
    bool habilitaComandoExt = false;
    QString diretorioBackup;
    int relatorioPadrao = 0;
    std::optional<int> frmSimulaTop;    // unset: placed at the main window's bottom right
    std::optional<int> frmSimulaLeft;

    // [Inspecao]
    int inspecaoFonteSize = 10;
    int posicaoMenu = 2;

    // [Opções] route windows
    QString rotaImportaOrigem;
    QString importaDadosOrigem;
    QString dirBaseRemoto;
    int editorRotasTop = 0;
    int editorRotasLeft = 0;
    int editorRotasWidth = 800;
    int editorRotasHeight = 600;
    bool limpaAposExport = true;
    QString dirColetor;              // default: the home folder

    // [Word]
    QString dirIniFotos;             // default: the home folder
    QString dirIniDocs;              // default: the home folder

    // [WEBCAM]
    int cameraDevice = 0;
    int cameraResolucao = 0;
    bool cameraAutoSize = true;
    bool cameraStretch = true;
    QString cameraAjustes;   // the option dialogs' choices: "Key=value;Key=value"

    // [Agendador] ("Ativo" and "Arquivo" are written by the scheduler only)
    int agendadorFonteSize = 10;
    QString agendadorFonteName = QStringLiteral("Arial");
    bool agendadorAtivo = false;
    QString agendadorArquivo;

    // [Balanceamento]
    bool balAcel = true;
    bool balICP = true;
    QString balSensi1 = QStringLiteral("100");
    QString balSensi2 = QStringLiteral("100");
    QString balUnidade = QStringLiteral("g");
    quint32 balCorAbaixo = 255;
    quint32 balCorAcima = 65280;
    bool balGost = false;
    int balISO = 4;
    int balCirculos = 5;
    int balFontSize = 5;
    int balEspLinha = 2;
    quint32 balCorLinha = 8421504;
    quint32 balCorFundo = SettingsDefaults::kCorFaceBotao;
    quint32 balCorTarget = 255;
    int balEspessTarget = 2;
    int balResidualStyle = 0;
    int balResultadoStyle = 0;
    int balDivisorStyle = 0;
    quint32 balResidualCorInicial = 8421504;
    quint32 balResidualCorFinal = 8421504;
    quint32 balResultadoCorInicial = 8421504;
    quint32 balResultadoCorFinal = 8421504;
    quint32 balDivisorCorInicial = 8421504;
    quint32 balDivisorCorFinal = 8421504;
    bool balAlteracoes = false;
    int balHeight = 710;
    int balWidth = 1150;
    int balTop = 10;
    int balLeft = 10;
    QString balDirRel;               // default: the base data folder
    QString balDirDados;             // default: the base data folder

    bool operator==(const SettingsValues &) const = default;
};
