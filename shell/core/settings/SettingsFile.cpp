#include "shell/core/settings/SettingsFile.h"

#include "platform/core/ini/IniFile.h"
#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kIdioma = QStringLiteral("Idioma");
const QString kOpcoes = QStringLiteral("Opções");
const QString kConexao = QStringLiteral("Conexão");
const QString kPreferencias = QStringLiteral("Preferências");
const QString kArquivos = QStringLiteral("Arquivos");
const QString kInspecao = QStringLiteral("Inspecao");
const QString kWord = QStringLiteral("Word");
const QString kWebcam = QStringLiteral("WEBCAM");
const QString kAgendador = QStringLiteral("Agendador");
const QString kBalanceamento = QStringLiteral("Balanceamento");

const QString kTitulo = QStringLiteral("ZUNO 2017");

// Colours are stored as a 32-bit colour number; older files may hold the signed form of a
// system colour ("-16777201" for the button face), both read to the same value.
quint32 readColour(const IniFile &ini, const QString &section, const QString &key, quint32 def)
{
    if (!ini.hasKey(section, key))
        return def;
    bool ok = false;
    const qlonglong v = ini.value(section, key).trimmed().toLongLong(&ok);
    if (!ok || v < -2147483648LL || v > 4294967295LL)
        return def;
    return quint32(quint64(v) & 0xFFFFFFFFu);
}

void writeColour(IniFile &ini, const QString &section, const QString &key, quint32 value)
{
    ini.setValue(section, key, QString::number(value));
}

QString readText(const IniFile &ini, const QString &section, const QString &key, const QString &def)
{
    return ini.hasKey(section, key) ? ini.value(section, key) : def;
}

} // namespace

namespace SettingsFile {

QString defaultFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return withTrailingSlash(QDir(base).filePath(QStringLiteral("zuno")));
}

QString iniPath(const QString &folder)
{
    return withTrailingSlash(folder) + kTitulo + QStringLiteral(".ini");
}

QString senhaPath(const QString &folder)
{
    return withTrailingSlash(folder) + kTitulo + QStringLiteral(".WDPASS");
}

QString withTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

void read(const IniFile &ini, SettingsValues &v, const QString &homeFolder)
{
    const SettingsValues d;
    const QString home = withTrailingSlash(homeFolder);

    v.idiomaEnglish = ini.valueBool(kIdioma, QStringLiteral("English"), d.idiomaEnglish);
    v.idiomaPortugues = ini.valueBool(kIdioma, QStringLiteral("Portugues"), d.idiomaPortugues);
    v.idiomaEspanhol = ini.valueBool(kIdioma, QStringLiteral("Espanhol"), d.idiomaEspanhol);

    v.top = ini.valueInt(kOpcoes, QStringLiteral("Top"), d.top);
    v.left = ini.valueInt(kOpcoes, QStringLiteral("Left"), d.left);
    v.height = ini.valueInt(kOpcoes, QStringLiteral("Height"), d.height);
    v.width = ini.valueInt(kOpcoes, QStringLiteral("Width"), d.width);
    v.mainGeometryStored = ini.hasKey(kOpcoes, QStringLiteral("Width")) && ini.hasKey(kOpcoes, QStringLiteral("Height"));
    // A base folder that is missing or does not exist falls back to the home folder.
    const QString base = ini.value(kOpcoes, QStringLiteral("DiretorioBase")).trimmed();
    const bool baseExists = !base.isEmpty() && QFileInfo(base).isDir();
    v.diretorioBase = baseExists ? withTrailingSlash(base) : home;
    v.diretorioBaseAusente = baseExists ? QString() : base;
    v.diretorioBaseAlarmes = withTrailingSlash(ini.value(kOpcoes, QStringLiteral("DiretorioBaseAlarmes")).trimmed());
    v.figuraGrafico = ini.value(kOpcoes, QStringLiteral("FiguraGrafico"));

    v.portaRemota = readText(ini, kConexao, QStringLiteral("PortaRemota"), d.portaRemota);
    v.internet = ini.valueBool(kConexao, QStringLiteral("Internet"), d.internet);
    v.intranet = ini.valueBool(kConexao, QStringLiteral("Intranet"), d.intranet);
    v.url = readText(ini, kConexao, QStringLiteral("URL"), d.url);
    v.nomeIP = ini.value(kConexao, QStringLiteral("NomeIP"));
    v.ip = ini.value(kConexao, QStringLiteral("Ip"));
    v.servidorFirmware = ini.value(kConexao, QStringLiteral("ServidorFirmware")).trimmed();
    v.servidorExemplo = ini.value(kConexao, QStringLiteral("ServidorExemplo")).trimmed();

    v.atualizacoes = ini.valueBool(kPreferencias, QStringLiteral("Atualizações"), d.atualizacoes);
    v.manterAba = ini.valueBool(kPreferencias, QStringLiteral("Manter_Aba"), d.manterAba);
    v.janelaFrente = ini.valueBool(kPreferencias, QStringLiteral("Janela_Frente"), d.janelaFrente);
    v.freqVel = ini.valueInt(kPreferencias, QStringLiteral("Freq_Vel"), d.freqVel);

    v.arquivosRecentes.clear();
    for (int i = 0; i < SettingsDefaults::kMaxRecentes; ++i) {
        const QString entry = ini.value(kArquivos, QStringLiteral("Arqu%1").arg(i));
        if (!entry.isEmpty())
            v.arquivosRecentes.append(entry);
    }

    v.organizaNovaJanela = ini.valueInt(kOpcoes, QStringLiteral("OrganizaNovaJanela"), d.organizaNovaJanela);
    v.splitterEsquerdo = ini.valueInt(kOpcoes, QStringLiteral("SplitterEsquerdo"), d.splitterEsquerdo);
    v.splitterDireito = ini.valueInt(kOpcoes, QStringLiteral("SplitterDireito"), d.splitterDireito);
    v.splitterCentral = ini.valueInt(kOpcoes, QStringLiteral("SplitterCentral"), d.splitterCentral);
    v.splitterEsquerdoV = ini.valueBool(kOpcoes, QStringLiteral("SplitterEsquerdoV"), d.splitterEsquerdoV);
    v.splitterDireitoV = ini.valueBool(kOpcoes, QStringLiteral("SplitterDireitoV"), d.splitterDireitoV);
    v.splitterCentralV = ini.valueBool(kOpcoes, QStringLiteral("SplitterCentralV"), d.splitterCentralV);
    v.espessSpliter = ini.valueInt(kOpcoes, QStringLiteral("EspessSpliter"), d.espessSpliter);
    v.grade = ini.valueBool(kOpcoes, QStringLiteral("Grade"), d.grade);
    v.espesLinha = ini.valueInt(kOpcoes, QStringLiteral("EspesLinha"), d.espesLinha);
    v.espesCursor = ini.valueInt(kOpcoes, QStringLiteral("EspesCursor"), d.espesCursor);
    v.fonteGrafSize = ini.valueInt(kOpcoes, QStringLiteral("FonteGrafSize"), d.fonteGrafSize);
    v.corLinha = readColour(ini, kOpcoes, QStringLiteral("CorLinha"), d.corLinha);
    v.cursor1 = readColour(ini, kOpcoes, QStringLiteral("Cursor1"), d.cursor1);
    v.cursor2 = readColour(ini, kOpcoes, QStringLiteral("Cursor2"), d.cursor2);
    v.cursor3 = readColour(ini, kOpcoes, QStringLiteral("Cursor3"), d.cursor3);
    v.fundoTexto = readColour(ini, kOpcoes, QStringLiteral("FundoTexto"), d.fundoTexto);
    v.fundoGrafico = readColour(ini, kOpcoes, QStringLiteral("FundoGrafico"), d.fundoGrafico);
    v.inclinaTexto = ini.valueInt(kOpcoes, QStringLiteral("InclinaTexto"), d.inclinaTexto);
    v.tipoFiltroIntegral = ini.valueInt(kOpcoes, QStringLiteral("TipoFiltroIntegral"), d.tipoFiltroIntegral);
    v.filtroIntegralPreferencial = readText(ini, kOpcoes, QStringLiteral("FiltroIntegralPreferencial"), d.filtroIntegralPreferencial);
    v.iconesLaterias = ini.valueInt(kOpcoes, QStringLiteral("IconesLaterias"), d.iconesLaterias);
    v.freqHz = ini.valueBool(kOpcoes, QStringLiteral("FreqHz"), d.freqHz);
    v.ampLin = ini.valueBool(kOpcoes, QStringLiteral("AmpLin"), d.ampLin);
    v.gridFontSizes = ini.valueInt(kOpcoes, QStringLiteral("GridFontSizes"), d.gridFontSizes);
    v.gridFontMames = readText(ini, kOpcoes, QStringLiteral("GridFontMames"), d.gridFontMames);
    v.rearme = ini.valueInt(kOpcoes, QStringLiteral("Rearme"), d.rearme);
    v.porCentoAlarme = ini.valueInt(kOpcoes, QStringLiteral("PorCentoAlarme"), d.porCentoAlarme);
    v.casasDecimais = ini.valueInt(kOpcoes, QStringLiteral("CasasDecimais"), d.casasDecimais);
    v.acelPadrao = ini.valueBool(kOpcoes, QStringLiteral("AcelPadrao"), d.acelPadrao);
    v.icpPadrao = ini.valueBool(kOpcoes, QStringLiteral("ICPPadrao"), d.icpPadrao);
    v.sensiPadrao = readText(ini, kOpcoes, QStringLiteral("SensiPadrao"), d.sensiPadrao);
    v.unidadePadrao = readText(ini, kOpcoes, QStringLiteral("UnidadePadrao"), d.unidadePadrao);
    v.mostraFigura = ini.valueBool(kOpcoes, QStringLiteral("MostraFigura"), d.mostraFigura);
    v.figuraNoCanto = ini.valueBool(kOpcoes, QStringLiteral("FiguraNoCanto"), d.figuraNoCanto);
    v.linhaEspectro = ini.valueInt(kOpcoes, QStringLiteral("Linha_Espectro"), d.linhaEspectro);
    v.freqPrincipal = ini.valueInt(kOpcoes, QStringLiteral("Freq_Principal"), d.freqPrincipal);
    v.habilitaComandoExt = ini.valueBool(kOpcoes, QStringLiteral("HabilitaComandoExt"), d.habilitaComandoExt);
    v.diretorioBackup = ini.value(kOpcoes, QStringLiteral("DiretorioBackup"));
    v.relatorioPadrao = ini.valueInt(kOpcoes, QStringLiteral("RelatorioPadrao"), d.relatorioPadrao);
    v.frmSimulaTop.reset();
    v.frmSimulaLeft.reset();
    bool ok = false;
    int n = ini.value(kOpcoes, QStringLiteral("FrmSimulaTop")).trimmed().toInt(&ok);
    if (ok)
        v.frmSimulaTop = n;
    n = ini.value(kOpcoes, QStringLiteral("FrmSimulaLeft")).trimmed().toInt(&ok);
    if (ok)
        v.frmSimulaLeft = n;

    v.inspecaoFonteSize = ini.valueInt(kInspecao, QStringLiteral("FonteSize"), d.inspecaoFonteSize);
    v.posicaoMenu = ini.valueInt(kInspecao, QStringLiteral("PosicaoMenu"), d.posicaoMenu);

    v.rotaImportaOrigem = ini.value(kOpcoes, QStringLiteral("RotaImportaOrigem"));
    v.importaDadosOrigem = ini.value(kOpcoes, QStringLiteral("ImportaDadosOrigem"));
    v.dirBaseRemoto = ini.value(kOpcoes, QStringLiteral("DirBaseRemoto"));
    v.editorRotasTop = ini.valueInt(kOpcoes, QStringLiteral("EditorRotasTop"), d.editorRotasTop);
    v.editorRotasLeft = ini.valueInt(kOpcoes, QStringLiteral("EditorRotasLeft"), d.editorRotasLeft);
    v.editorRotasWidth = ini.valueInt(kOpcoes, QStringLiteral("EditorRotasWidth"), d.editorRotasWidth);
    v.editorRotasHeight = ini.valueInt(kOpcoes, QStringLiteral("EditorRotasHeight"), d.editorRotasHeight);
    v.limpaAposExport = ini.valueBool(kOpcoes, QStringLiteral("LimpaAposExport"), d.limpaAposExport);
    v.dirColetor = readText(ini, kOpcoes, QStringLiteral("DirColetor"), home);

    v.dirIniFotos = readText(ini, kWord, QStringLiteral("DirIniFotos"), home);
    v.dirIniDocs = readText(ini, kWord, QStringLiteral("DirIniDocs"), home);

    v.cameraDevice = ini.valueInt(kWebcam, QStringLiteral("Device"), d.cameraDevice);
    v.cameraResolucao = qMax(0, ini.valueInt(kWebcam, QStringLiteral("Resolucao"), d.cameraResolucao));
    v.cameraAutoSize = ini.valueBool(kWebcam, QStringLiteral("AutoSize"), d.cameraAutoSize);
    v.cameraStretch = ini.valueBool(kWebcam, QStringLiteral("Stretch"), d.cameraStretch);
    v.cameraAjustes = ini.value(kWebcam, QStringLiteral("Ajustes"));

    v.agendadorFonteSize = ini.valueInt(kAgendador, QStringLiteral("FonteSize"), d.agendadorFonteSize);
    v.agendadorFonteName = readText(ini, kAgendador, QStringLiteral("FonteName"), d.agendadorFonteName);
    v.agendadorAtivo = ini.valueBool(kAgendador, QStringLiteral("Ativo"), d.agendadorAtivo);
    v.agendadorArquivo = ini.value(kAgendador, QStringLiteral("Arquivo"));

    v.balAcel = ini.valueBool(kBalanceamento, QStringLiteral("Acel"), d.balAcel);
    v.balICP = ini.valueBool(kBalanceamento, QStringLiteral("ICP"), d.balICP);
    v.balSensi1 = readText(ini, kBalanceamento, QStringLiteral("Sensi1"), d.balSensi1);
    v.balSensi2 = readText(ini, kBalanceamento, QStringLiteral("Sensi2"), d.balSensi2);
    v.balUnidade = readText(ini, kBalanceamento, QStringLiteral("Unidade"), d.balUnidade);
    v.balCorAbaixo = readColour(ini, kBalanceamento, QStringLiteral("CorAbaixo"), d.balCorAbaixo);
    v.balCorAcima = readColour(ini, kBalanceamento, QStringLiteral("CorAcima"), d.balCorAcima);
    v.balGost = ini.valueBool(kBalanceamento, QStringLiteral("CheckBox Gost"), d.balGost);
    v.balISO = ini.valueInt(kBalanceamento, QStringLiteral("ISO"), d.balISO);
    v.balCirculos = ini.valueInt(kBalanceamento, QStringLiteral("Circulos"), d.balCirculos);
    v.balFontSize = ini.valueInt(kBalanceamento, QStringLiteral("FontSize"), d.balFontSize);
    v.balEspLinha = ini.valueInt(kBalanceamento, QStringLiteral("EspLinha"), d.balEspLinha);
    v.balCorLinha = readColour(ini, kBalanceamento, QStringLiteral("CorLinha"), d.balCorLinha);
    v.balCorFundo = readColour(ini, kBalanceamento, QStringLiteral("CorFundo"), d.balCorFundo);
    v.balCorTarget = readColour(ini, kBalanceamento, QStringLiteral("CorTarget"), d.balCorTarget);
    v.balEspessTarget = ini.valueInt(kBalanceamento, QStringLiteral("EspessTarget"), d.balEspessTarget);
    v.balResidualStyle = ini.valueInt(kBalanceamento, QStringLiteral("PanelResidual Style"), d.balResidualStyle);
    v.balResultadoStyle = ini.valueInt(kBalanceamento, QStringLiteral("PanelResultado Style"), d.balResultadoStyle);
    v.balDivisorStyle = ini.valueInt(kBalanceamento, QStringLiteral("PanelDivisor Style"), d.balDivisorStyle);
    v.balResidualCorInicial = readColour(ini, kBalanceamento, QStringLiteral("PanelResidual CorInicial"), d.balResidualCorInicial);
    v.balResidualCorFinal = readColour(ini, kBalanceamento, QStringLiteral("PanelResidual CorFinal"), d.balResidualCorFinal);
    v.balResultadoCorInicial = readColour(ini, kBalanceamento, QStringLiteral("PanelResultado CorInicial"), d.balResultadoCorInicial);
    v.balResultadoCorFinal = readColour(ini, kBalanceamento, QStringLiteral("PanelResultado CorFinal"), d.balResultadoCorFinal);
    v.balDivisorCorInicial = readColour(ini, kBalanceamento, QStringLiteral("PanelDivisor CorInicial"), d.balDivisorCorInicial);
    v.balDivisorCorFinal = readColour(ini, kBalanceamento, QStringLiteral("PanelDivisor CorFinal"), d.balDivisorCorFinal);
    v.balAlteracoes = ini.valueBool(kBalanceamento, QStringLiteral("CheckBox Alterações"), d.balAlteracoes);
    v.balHeight = ini.valueInt(kBalanceamento, QStringLiteral("Height"), d.balHeight);
    v.balWidth = ini.valueInt(kBalanceamento, QStringLiteral("Width"), d.balWidth);
    v.balTop = ini.valueInt(kBalanceamento, QStringLiteral("Top"), d.balTop);
    v.balLeft = ini.valueInt(kBalanceamento, QStringLiteral("Left"), d.balLeft);
    v.balDirRel = readText(ini, kBalanceamento, QStringLiteral("DirRel"), v.diretorioBase);
    v.balDirDados = readText(ini, kBalanceamento, QStringLiteral("DirDados"), v.diretorioBase);
}

void write(IniFile &ini, const SettingsValues &v)
{
    // language
    ini.setBool(kIdioma, QStringLiteral("English"), v.idiomaEnglish);
    ini.setBool(kIdioma, QStringLiteral("Portugues"), v.idiomaPortugues);
    ini.setBool(kIdioma, QStringLiteral("Espanhol"), v.idiomaEspanhol);

    // main window, charts and folders
    ini.setInt(kOpcoes, QStringLiteral("Top"), v.top);
    ini.setInt(kOpcoes, QStringLiteral("Left"), v.left);
    ini.setInt(kOpcoes, QStringLiteral("Height"), v.height);
    ini.setInt(kOpcoes, QStringLiteral("Width"), v.width);
    ini.setValue(kOpcoes, QStringLiteral("DiretorioBaseAlarmes"), v.diretorioBaseAlarmes);
    ini.setValue(kOpcoes, QStringLiteral("FiguraGrafico"), v.figuraGrafico);
    ini.setInt(kOpcoes, QStringLiteral("Canais"), v.canais);
    ini.setInt(kOpcoes, QStringLiteral("PortSerial"), portSerialNumber(v.portSerial));
    ini.setInt(kOpcoes, QStringLiteral("VersaoHardware"), v.versaoHardware);
    ini.setInt(kOpcoes, QStringLiteral("OrganizaNovaJanela"), v.organizaNovaJanela);
    ini.setBool(kOpcoes, QStringLiteral("SplitterEsquerdoV"), v.splitterEsquerdoV);
    ini.setBool(kOpcoes, QStringLiteral("SplitterDireitoV"), v.splitterDireitoV);
    ini.setBool(kOpcoes, QStringLiteral("SplitterCentralV"), v.splitterCentralV);
    ini.setInt(kOpcoes, QStringLiteral("EspessSpliter"), v.espessSpliter);
    ini.setBool(kOpcoes, QStringLiteral("Grade"), v.grade);
    ini.setInt(kOpcoes, QStringLiteral("EspesLinha"), v.espesLinha);
    ini.setInt(kOpcoes, QStringLiteral("EspesCursor"), v.espesCursor);
    ini.setInt(kOpcoes, QStringLiteral("FonteGrafSize"), v.fonteGrafSize);
    writeColour(ini, kOpcoes, QStringLiteral("CorLinha"), v.corLinha);
    writeColour(ini, kOpcoes, QStringLiteral("Cursor1"), v.cursor1);
    writeColour(ini, kOpcoes, QStringLiteral("Cursor2"), v.cursor2);
    writeColour(ini, kOpcoes, QStringLiteral("Cursor3"), v.cursor3);
    writeColour(ini, kOpcoes, QStringLiteral("FundoTexto"), v.fundoTexto);
    writeColour(ini, kOpcoes, QStringLiteral("FundoGrafico"), v.fundoGrafico);
    ini.setInt(kOpcoes, QStringLiteral("InclinaTexto"), v.inclinaTexto);
    ini.setInt(kOpcoes, QStringLiteral("TipoFiltroIntegral"), v.tipoFiltroIntegral);
    ini.setValue(kOpcoes, QStringLiteral("FiltroIntegralPreferencial"), v.filtroIntegralPreferencial);
    ini.setInt(kOpcoes, QStringLiteral("IconesLaterias"), v.iconesLaterias);
    ini.setBool(kOpcoes, QStringLiteral("FreqHz"), v.freqHz);
    ini.setBool(kOpcoes, QStringLiteral("AmpLin"), v.ampLin);
    ini.setInt(kOpcoes, QStringLiteral("GridFontSizes"), v.gridFontSizes);
    ini.setValue(kOpcoes, QStringLiteral("GridFontMames"), v.gridFontMames);
    ini.setInt(kOpcoes, QStringLiteral("Rearme"), v.rearme);
    ini.setInt(kOpcoes, QStringLiteral("PorCentoAlarme"), v.porCentoAlarme);
    ini.setInt(kOpcoes, QStringLiteral("CasasDecimais"), v.casasDecimais);
    ini.setBool(kOpcoes, QStringLiteral("AcelPadrao"), v.acelPadrao);
    ini.setBool(kOpcoes, QStringLiteral("ICPPadrao"), v.icpPadrao);
    ini.setValue(kOpcoes, QStringLiteral("SensiPadrao"), v.sensiPadrao);
    ini.setValue(kOpcoes, QStringLiteral("UnidadePadrao"), v.unidadePadrao);
    ini.setBool(kOpcoes, QStringLiteral("MostraFigura"), v.mostraFigura);
    ini.setBool(kOpcoes, QStringLiteral("FiguraNoCanto"), v.figuraNoCanto);
    ini.setInt(kOpcoes, QStringLiteral("Linha_Espectro"), v.linhaEspectro);
    ini.setInt(kOpcoes, QStringLiteral("Freq_Principal"), v.freqPrincipal);
    ini.setBool(kOpcoes, QStringLiteral("HabilitaComandoExt"), v.habilitaComandoExt);
    ini.setValue(kOpcoes, QStringLiteral("DiretorioBackup"), v.diretorioBackup);
    ini.setValue(kOpcoes, QStringLiteral("RotaImportaOrigem"), v.rotaImportaOrigem);
    ini.setValue(kOpcoes, QStringLiteral("ImportaDadosOrigem"), v.importaDadosOrigem);
    ini.setValue(kOpcoes, QStringLiteral("DirBaseRemoto"), v.dirBaseRemoto);
    ini.setInt(kOpcoes, QStringLiteral("EditorRotasTop"), v.editorRotasTop);
    ini.setInt(kOpcoes, QStringLiteral("EditorRotasLeft"), v.editorRotasLeft);
    ini.setInt(kOpcoes, QStringLiteral("EditorRotasWidth"), v.editorRotasWidth);
    ini.setInt(kOpcoes, QStringLiteral("EditorRotasHeight"), v.editorRotasHeight);
    ini.setBool(kOpcoes, QStringLiteral("LimpaAposExport"), v.limpaAposExport);
    ini.setValue(kOpcoes, QStringLiteral("DirColetor"), v.dirColetor);
    if (v.frmSimulaTop)
        ini.setInt(kOpcoes, QStringLiteral("FrmSimulaTop"), *v.frmSimulaTop);
    if (v.frmSimulaLeft)
        ini.setInt(kOpcoes, QStringLiteral("FrmSimulaLeft"), *v.frmSimulaLeft);
    ini.setInt(kInspecao, QStringLiteral("FonteSize"), v.inspecaoFonteSize);
    ini.setInt(kInspecao, QStringLiteral("PosicaoMenu"), v.posicaoMenu);

    // splitters and report choice
    ini.setInt(kOpcoes, QStringLiteral("SplitterEsquerdo"), v.splitterEsquerdo);
    ini.setInt(kOpcoes, QStringLiteral("SplitterDireito"), v.splitterDireito);
    ini.setInt(kOpcoes, QStringLiteral("SplitterCentral"), v.splitterCentral);
    ini.setInt(kOpcoes, QStringLiteral("RelatorioPadrao"), v.relatorioPadrao);

    // camera
    ini.setInt(kWebcam, QStringLiteral("Device"), v.cameraDevice);
    ini.setInt(kWebcam, QStringLiteral("Resolucao"), v.cameraResolucao);
    ini.setBool(kWebcam, QStringLiteral("AutoSize"), v.cameraAutoSize);
    ini.setBool(kWebcam, QStringLiteral("Stretch"), v.cameraStretch);
    if (!v.cameraAjustes.isEmpty() || ini.hasKey(kWebcam, QStringLiteral("Ajustes")))
        ini.setValue(kWebcam, QStringLiteral("Ajustes"), v.cameraAjustes);

    // word processor
    ini.setValue(kWord, QStringLiteral("DirIniFotos"), v.dirIniFotos);
    ini.setValue(kWord, QStringLiteral("DirIniDocs"), v.dirIniDocs);

    // recent files: keys beyond the list are emptied so a removed entry does not come back
    const int count = qMin(int(v.arquivosRecentes.size()), SettingsDefaults::kMaxRecentes);
    for (int i = 0; i < SettingsDefaults::kMaxRecentes; ++i) {
        const QString key = QStringLiteral("Arqu%1").arg(i);
        if (i < count)
            ini.setValue(kArquivos, key, v.arquivosRecentes.at(i));
        else if (ini.hasKey(kArquivos, key))
            ini.setValue(kArquivos, key, QString());
    }

    // connection and preferences
    ini.setValue(kConexao, QStringLiteral("PortaRemota"), v.portaRemota);
    ini.setBool(kConexao, QStringLiteral("Internet"), v.internet);
    ini.setBool(kConexao, QStringLiteral("Intranet"), v.intranet);
    ini.setValue(kConexao, QStringLiteral("URL"), v.url);
    ini.setValue(kConexao, QStringLiteral("NomeIP"), v.nomeIP);
    ini.setValue(kConexao, QStringLiteral("Ip"), v.ip);
    ini.setBool(kPreferencias, QStringLiteral("Atualizações"), v.atualizacoes);
    ini.setBool(kPreferencias, QStringLiteral("Manter_Aba"), v.manterAba);
    ini.setBool(kPreferencias, QStringLiteral("Janela_Frente"), v.janelaFrente);
    ini.setInt(kPreferencias, QStringLiteral("Freq_Vel"), v.freqVel);

    // scheduler font
    ini.setInt(kAgendador, QStringLiteral("FonteSize"), v.agendadorFonteSize);
    ini.setValue(kAgendador, QStringLiteral("FonteName"), v.agendadorFonteName);

    // balancing
    ini.setBool(kBalanceamento, QStringLiteral("Acel"), v.balAcel);
    ini.setBool(kBalanceamento, QStringLiteral("ICP"), v.balICP);
    ini.setValue(kBalanceamento, QStringLiteral("Sensi1"), v.balSensi1);
    ini.setValue(kBalanceamento, QStringLiteral("Sensi2"), v.balSensi2);
    ini.setValue(kBalanceamento, QStringLiteral("Unidade"), v.balUnidade);
    writeColour(ini, kBalanceamento, QStringLiteral("CorAbaixo"), v.balCorAbaixo);
    writeColour(ini, kBalanceamento, QStringLiteral("CorAcima"), v.balCorAcima);
    ini.setBool(kBalanceamento, QStringLiteral("CheckBox Gost"), v.balGost);
    ini.setInt(kBalanceamento, QStringLiteral("ISO"), v.balISO);
    ini.setInt(kBalanceamento, QStringLiteral("Circulos"), v.balCirculos);
    ini.setInt(kBalanceamento, QStringLiteral("FontSize"), v.balFontSize);
    ini.setInt(kBalanceamento, QStringLiteral("EspLinha"), v.balEspLinha);
    writeColour(ini, kBalanceamento, QStringLiteral("CorLinha"), v.balCorLinha);
    writeColour(ini, kBalanceamento, QStringLiteral("CorFundo"), v.balCorFundo);
    writeColour(ini, kBalanceamento, QStringLiteral("CorTarget"), v.balCorTarget);
    ini.setInt(kBalanceamento, QStringLiteral("EspessTarget"), v.balEspessTarget);
    ini.setInt(kBalanceamento, QStringLiteral("PanelResidual Style"), v.balResidualStyle);
    ini.setInt(kBalanceamento, QStringLiteral("PanelResultado Style"), v.balResultadoStyle);
    ini.setInt(kBalanceamento, QStringLiteral("PanelDivisor Style"), v.balDivisorStyle);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelResidual CorInicial"), v.balResidualCorInicial);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelResidual CorFinal"), v.balResidualCorFinal);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelResultado CorInicial"), v.balResultadoCorInicial);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelResultado CorFinal"), v.balResultadoCorFinal);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelDivisor CorInicial"), v.balDivisorCorInicial);
    writeColour(ini, kBalanceamento, QStringLiteral("PanelDivisor CorFinal"), v.balDivisorCorFinal);
    ini.setBool(kBalanceamento, QStringLiteral("CheckBox Alterações"), v.balAlteracoes);
    ini.setInt(kBalanceamento, QStringLiteral("Height"), v.balHeight);
    ini.setInt(kBalanceamento, QStringLiteral("Width"), v.balWidth);
    ini.setInt(kBalanceamento, QStringLiteral("Top"), v.balTop);
    ini.setInt(kBalanceamento, QStringLiteral("Left"), v.balLeft);
    ini.setValue(kBalanceamento, QStringLiteral("DirRel"), v.balDirRel);
    ini.setValue(kBalanceamento, QStringLiteral("DirDados"), v.balDirDados);

    // the base folder goes last
    const bool unchangedFallback = !v.diretorioBaseAusente.isEmpty()
                                   && v.diretorioBase == withTrailingSlash(QDir::homePath());
    ini.setValue(kOpcoes, QStringLiteral("DiretorioBase"),
                 unchangedFallback ? v.diretorioBaseAusente : v.diretorioBase);
}

bool load(const QString &path, SettingsValues &values, QString *error)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    QString why;
    const bool ok = ini.load(path, &why);
    if (!ok)
        ini.clear();
    read(ini, values, QDir::homePath());
    if (!ok && error)
        *error = why;
    return ok;
}

bool save(const QString &path, const SettingsValues &values, QString *error)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    QString why;
    if (!ini.load(path, &why)) {
        // Never replace a file we could not read: its other keys would be lost.
        if (error)
            *error = why;
        return false;
    }
    write(ini, values);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath());
        return false;
    }
    return ini.save(path, error);
}

int portSerialNumber(const QString &deviceName)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = digits.match(deviceName.trimmed());
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 0;
}

bool salvaDirResumo(const QString &diretorioBase, const QString &diretorioBaseAlarmes, QString *error)
{
    const QString path = withTrailingSlash(diretorioBase) + QLatin1String(kMarcadorResumo);
    QFile::Permissions normal = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, normal);
    if (!AtomicWrite::writeFile(path, diretorioBaseAlarmes.toUtf8() + "\r\n", error))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

QString leDirResumo(const QString &diretorioBase)
{
    QFile file(withTrailingSlash(diretorioBase) + QLatin1String(kMarcadorResumo));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray line = file.readLine().trimmed();
    QString text = QString::fromUtf8(line);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(line);
    return text;
}

} // namespace SettingsFile
