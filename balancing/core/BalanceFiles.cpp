/*
 * Converts three kinds of balancing record to and from INI files. The read and write functions
 * work on an IniFile in memory; the load and save functions add the path handling, the
 * Windows-1252 encoding and the error result. Loading assigns the caller's record after the file
 * has been read, so a failure leaves it as it was. Saving starts from the existing file's contents
 * and replaces keys in them. Each reader and writer pair must use the same sections, keys and
 * encodings, or saved data will not come back.
 */
#include "balancing/core/BalanceFiles.h"

#include "common/core/NumberFormat.h"

#include "common/core/Codecs.h"
#include "platform/core/ini/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace BalanceFiles {

namespace {

// These names are part of the file format: changing one makes existing files read as if the entry
// were absent. kCliente is a section of the .CalBal layout, while the .BalDados layout uses the
// same word as a key inside Dados.
const QString kQualidade = QStringLiteral("Qualidade");
const QString kBalanceamento = QStringLiteral("Balanceamento");
const QString kCliente = QStringLiteral("Cliente");
const QString kVetores = QStringLiteral("Vetores");
const QString kMassa = QStringLiteral("Massa");
const QString kDados = QStringLiteral("Dados");
const QString kDadosAdicionais = QStringLiteral("Dados Adicionais");
// A key, not a section; both record layouts use it. The escape keeps the character independent of
// the source file's encoding.
const QString kPeca = QStringLiteral("Pe\u00e7a");

// The position in this table is the index into CalBal::Vetores for reading and writing alike, so
// reordering it would move values to other fields. Raising VetorCampos without adding names would
// leave null pointers at the end.
const char *const kVetorKeys[VetorCampos] = {
    "Plano1SM Amp", "Plano1SM Fase", "Plano2SM Amp", "Plano2SM Fase",
    "Plano1M1 Amp", "Plano1M1 Fase", "Plano2M1 Amp", "Plano2M1 Fase",
    "Plano1M2 Amp", "Plano1M2 Fase", "Plano2M2 Amp", "Plano2M2 Fase",
};
// Indexes CalBal::Massa in the same way: entries 0 to 3 belong to P1, 4 to 7 to P2.
const char *const kMassaKeys[MassaCampos] = {"PesoP1", "AnguloP1", "RaioP1", "DivP1",
                                             "PesoP2", "AnguloP2", "RaioP2", "DivP2"};

// The index counts from 0, the section from 1: index 0 is Campo1 and index 4 is Campo5.
QString campoSection(int i) { return QStringLiteral("Campo") + QString::number(i + 1); }

// A number that does not fit a float (or is no number) reads as missing: it could not be
// written back as a number.
std::optional<float> finite(std::optional<double> v)
{
    return v ? NumberFormat::toSingle(*v) : std::nullopt;
}

// An absent key and a text that gives no usable float both return def, so the caller cannot tell
// them apart.
float number(const IniFile &ini, const QString &section, const QString &key, float def = 0.0f)
{
    if (!ini.hasKey(section, key))
        return def;
    const std::optional<float> v = finite(MyStrToFloat(ini.value(section, key)));
    return v ? *v : def;
}

void readCampos(const IniFile &ini, std::array<CampoCliente, 5> &campos)
{
    for (int i = 0; i < 5; ++i) {
        campos[std::size_t(i)].Texto = ini.value(campoSection(i), QStringLiteral("Texto"));
        campos[std::size_t(i)].Titulo = ini.value(campoSection(i), QStringLiteral("Titulo"));
        // Records whether the key exists, because the text alone does not distinguish an absent
        // title from one stored empty.
        campos[std::size_t(i)].hasTitulo = ini.hasKey(campoSection(i), QStringLiteral("Titulo"));
    }
}

void writeCampos(IniFile &ini, const std::array<CampoCliente, 5> &campos)
{
    for (int i = 0; i < 5; ++i) {
        ini.setValue(campoSection(i), QStringLiteral("Texto"), campos[std::size_t(i)].Texto);
        // Titulo is set even when hasTitulo is false, and hasTitulo itself is not stored.
        ini.setValue(campoSection(i), QStringLiteral("Titulo"), campos[std::size_t(i)].Titulo);
    }
}

// Loads a file that must exist (opening never creates or writes anything).
bool loadExisting(const QString &path, IniFile &ini, QString *error)
{
    // isFile also turns down a directory. error may be null, in which case just the result reports
    // the failure.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("BalanceFiles", "Arquivo não encontrado") + QStringLiteral(": ") + path;
        return false;
    }
    return ini.load(path, error);
}

// Saves over an existing file in place (keys this program does not write stay), or creates it.
template <typename Fn>
bool saveInPlace(const QString &path, QString *error, Fn write)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    // A path that does not exist skips the load and starts from an empty IniFile, which is how a
    // new file is created.
    if (QFileInfo::exists(path) && !ini.load(path, error))
        return false;   // never replace a file that could not be read with a partial one
    // write changes the copy in memory; nothing reaches the disk before save, whose result is
    // returned.
    write(ini);
    return ini.save(path, error);
}

} // namespace

// ---- .CalBal --------------------------------------------------------------------------------

CalBal readCalBal(const IniFile &ini)
{
    // Most entries stay as text, exactly as found, and are not checked here. The defaults decide
    // what a file lacking a key means: ISO criterion on, the gram, gmm and mg options off, one
    // average and Planos true. An empty file therefore still gives a complete record.
    CalBal v;
    v.Iso = ini.valueBool(kQualidade, QStringLiteral("Iso"), true);
    v.Gramas = ini.valueBool(kQualidade, QStringLiteral("Gramas"), false);
    v.Gmm = ini.valueBool(kQualidade, QStringLiteral("Gmm"), false);
    v.mg = ini.valueBool(kQualidade, QStringLiteral("mg"), false);
    v.PesoRotor = ini.value(kQualidade, QStringLiteral("PesoRotor"));
    v.RPMRotor = ini.value(kQualidade, QStringLiteral("RPMRotor"));
    // The default grade is written with a decimal comma, as text.
    v.IsoG = ini.value(kQualidade, QStringLiteral("IsoG"), QStringLiteral("6,3"));
    v.PesoGramaP1 = ini.value(kQualidade, QStringLiteral("PesoGramaP1"));
    v.PesoGramaP2 = ini.value(kQualidade, QStringLiteral("PesoGramaP2"));
    v.Medias = ini.valueInt(kBalanceamento, QStringLiteral("Medias"), 1);
    v.Planos = ini.valueBool(kBalanceamento, QStringLiteral("Planos"), true);
    // An absent key reads as 0, while text that is not a usable number leaves RPMRef without a
    // value.
    v.RPMRef = finite(MyStrToFloat(ini.value(kBalanceamento, QStringLiteral("RPMRef"), QStringLiteral("0"))));
    v.Nome = ini.value(kCliente, QStringLiteral("Nome"));
    v.Peca = ini.value(kCliente, kPeca);
    v.Operador = ini.value(kCliente, QStringLiteral("Operador"));
    // DecodificaQuebras must stay paired with CodificaQuebras in writeCalBal, otherwise the text
    // changes with each save and load.
    v.Obs = DecodificaQuebras(ini.value(kCliente, QStringLiteral("Obs")));
    v.Figura = ini.value(kCliente, QStringLiteral("Figura"));
    readCampos(ini, v.Campos);
    // The table's order links each key to its slot; writeCalBal runs through the same two tables.
    for (int i = 0; i < VetorCampos; ++i)
        v.Vetores[std::size_t(i)] = ini.value(kVetores, QLatin1String(kVetorKeys[i]));
    for (int i = 0; i < MassaCampos; ++i)
        v.Massa[std::size_t(i)] = ini.value(kMassa, QLatin1String(kMassaKeys[i]));
    return v;
}

void writeCalBal(IniFile &ini, const CalBal &v)
{
    // Sets each entry, including those equal to the reader's defaults, so a saved file does not
    // depend on what those defaults are.
    ini.setBool(kQualidade, QStringLiteral("Iso"), v.Iso);
    ini.setBool(kQualidade, QStringLiteral("Gramas"), v.Gramas);
    ini.setBool(kQualidade, QStringLiteral("Gmm"), v.Gmm);
    ini.setBool(kQualidade, QStringLiteral("mg"), v.mg);
    ini.setValue(kQualidade, QStringLiteral("PesoRotor"), v.PesoRotor);
    ini.setValue(kQualidade, QStringLiteral("RPMRotor"), v.RPMRotor);
    ini.setValue(kQualidade, QStringLiteral("IsoG"), v.IsoG);
    ini.setValue(kQualidade, QStringLiteral("PesoGramaP1"), v.PesoGramaP1);
    ini.setValue(kQualidade, QStringLiteral("PesoGramaP2"), v.PesoGramaP2);
    ini.setInt(kBalanceamento, QStringLiteral("Medias"), v.Medias);
    ini.setBool(kBalanceamento, QStringLiteral("Planos"), v.Planos);
    // A missing value is written as 0, so after saving and loading it comes back as 0, no longer
    // as missing.
    ini.setValue(kBalanceamento, QStringLiteral("RPMRef"), FormataValor(v.RPMRef.value_or(0.0f)));
    ini.setValue(kCliente, QStringLiteral("Nome"), v.Nome);
    ini.setValue(kCliente, kPeca, v.Peca);
    ini.setValue(kCliente, QStringLiteral("Operador"), v.Operador);
    ini.setValue(kCliente, QStringLiteral("Obs"), CodificaQuebras(v.Obs));
    ini.setValue(kCliente, QStringLiteral("Figura"), v.Figura);
    writeCampos(ini, v.Campos);
    for (int i = 0; i < VetorCampos; ++i)
        ini.setValue(kVetores, QLatin1String(kVetorKeys[i]), v.Vetores[std::size_t(i)]);
    for (int i = 0; i < MassaCampos; ++i)
        ini.setValue(kMassa, QLatin1String(kMassaKeys[i]), v.Massa[std::size_t(i)]);
}

// ---- .BalDados ------------------------------------------------------------------------------

static bool sameValues(const TValoresBalance &a, const TValoresBalance &b)
{
    // Exact float comparison without tolerance; a record holding a NaN is unequal even to itself.
    // Ideal counts for Fase as well, although the file layout has no such entry.
    return a.Inicial == b.Inicial && a.Final == b.Final && a.Ideal == b.Ideal;
}

bool BalDados::operator==(const BalDados &o) const
{
    // Compares the members one by one, so a field added to BalDados must be added here too, or a
    // change in it would go unnoticed. The plain numeric fields are compared exactly, like those
    // in sameValues.
    return Cliente == o.Cliente && Peca == o.Peca && Operador == o.Operador && Obs == o.Obs
        && ImagemPeca == o.ImagemPeca && PesoRotor == o.PesoRotor && ClasseISOG == o.ClasseISOG
        && RPMTrabalho == o.RPMTrabalho && RPMBalanceamento == o.RPMBalanceamento && Raio1 == o.Raio1
        && Raio2 == o.Raio2 && ResidualRotorKg == o.ResidualRotorKg && ResidualPlano == o.ResidualPlano
        && sameValues(Gramas, o.Gramas) && sameValues(gmm, o.gmm) && sameValues(ISOG, o.ISOG)
        && sameValues(Fase, o.Fase) && UmPlano == o.UmPlano && Miligramas == o.Miligramas
        && PlanoUsado == o.PlanoUsado && Campos == o.Campos;
}

BalDados readBalDados(const IniFile &ini)
{
    BalDados v;
    v.Cliente = ini.value(kDados, QStringLiteral("Cliente"));
    v.Peca = ini.value(kDados, kPeca);
    v.Operador = ini.value(kDados, QStringLiteral("Operador"));
    v.Obs = DecodificaQuebras(ini.value(kDados, QStringLiteral("Obs")));
    v.ImagemPeca = ini.value(kDados, QStringLiteral("ImagemPeca"));
    v.PesoRotor = ini.value(kDados, QStringLiteral("PesoRotor"));
    v.ClasseISOG = ini.value(kDados, QStringLiteral("ClasseISOG"));
    v.RPMTrabalho = ini.value(kDados, QStringLiteral("RPMTrabalho"));
    // Read through number, so a missing or unusable entry becomes 0, whereas the neighbouring
    // entries such as Raio1 remain text.
    v.RPMBalanceamento = number(ini, kDados, QStringLiteral("RPMBalanceamento"));
    v.Raio1 = ini.value(kDados, QStringLiteral("Raio1"));
    v.Raio2 = ini.value(kDados, QStringLiteral("Raio2"));
    v.ResidualRotorKg = number(ini, kDados, QStringLiteral("ResidualRotorKg"));
    v.ResidualPlano = number(ini, kDados, QStringLiteral("ResidualPlano"));
    // secs and recs run in parallel: section r fills record r. Reorder or extend them together,
    // and keep Fase last, because the r < 3 test below depends on it.
    const QString secs[4] = {QStringLiteral("Gramas"), QStringLiteral("gmm"), QStringLiteral("ISOG"), QStringLiteral("Fase")};
    TValoresBalance *recs[4] = {&v.Gramas, &v.gmm, &v.ISOG, &v.Fase};
    for (int r = 0; r < 4; ++r) {
        for (int p = 0; p < 2; ++p) {
            // Planes count from 0 in memory and from 1 in the file, so p = 1 reads Inicial2 and
            // Final2.
            const QString n = QString::number(p + 1);
            recs[r]->Inicial[std::size_t(p)] = number(ini, secs[r], QStringLiteral("Inicial") + n);
            recs[r]->Final[std::size_t(p)] = number(ini, secs[r], QStringLiteral("Final") + n);
            // Index 3 is Fase, which has no Ideal entry; its member keeps the value it had when v
            // was created.
            if (r < 3)
                recs[r]->Ideal[std::size_t(p)] = number(ini, secs[r], QStringLiteral("Ideal") + n);
        }
    }
    v.UmPlano = ini.valueBool(kDados, QStringLiteral("UmPlano"), false);
    v.Miligramas = ini.valueBool(kDados, QStringLiteral("Miligramas"), false);
    // The plane number is stored as a flag: true or absent means plane 1, false means plane 2.
    // writeBalDados does the reverse mapping.
    v.PlanoUsado = ini.valueBool(kDados, QStringLiteral("PlanoUsado"), true) ? 1 : 2;
    readCampos(ini, v.Campos);
    return v;
}

void writeBalDados(IniFile &ini, const BalDados &v)
{
    // Follows the entries of readBalDados one for one; a new field has to be added to both.
    ini.setValue(kDados, QStringLiteral("Cliente"), v.Cliente);
    ini.setValue(kDados, kPeca, v.Peca);
    ini.setValue(kDados, QStringLiteral("Operador"), v.Operador);
    ini.setValue(kDados, QStringLiteral("Obs"), CodificaQuebras(v.Obs));
    ini.setValue(kDados, QStringLiteral("ImagemPeca"), v.ImagemPeca);
    ini.setValue(kDados, QStringLiteral("PesoRotor"), v.PesoRotor);
    ini.setValue(kDados, QStringLiteral("ClasseISOG"), v.ClasseISOG);
    ini.setValue(kDados, QStringLiteral("RPMTrabalho"), v.RPMTrabalho);
    ini.setValue(kDados, QStringLiteral("RPMBalanceamento"), FormataValor(v.RPMBalanceamento));
    ini.setValue(kDados, QStringLiteral("Raio1"), v.Raio1);
    ini.setValue(kDados, QStringLiteral("Raio2"), v.Raio2);
    ini.setValue(kDados, QStringLiteral("ResidualRotorKg"), FormataValor(v.ResidualRotorKg));
    ini.setValue(kDados, QStringLiteral("ResidualPlano"), FormataValor(v.ResidualPlano));
    for (int p = 0; p < 2; ++p) {
        const QString n = QString::number(p + 1);
        const std::size_t i = std::size_t(p);
        // Completes the key with the plane number and formats the value: put("gmm", "Final", ...)
        // for p = 1 sets Final2 in section gmm.
        auto put = [&](const char *sec, const char *key, float value) {
            ini.setValue(QLatin1String(sec), QLatin1String(key) + n, FormataValor(value));
        };
        put("Gramas", "Inicial", v.Gramas.Inicial[i]);
        put("Fase", "Inicial", v.Fase.Inicial[i]);
        put("gmm", "Inicial", v.gmm.Inicial[i]);
        put("ISOG", "Inicial", v.ISOG.Inicial[i]);
        put("Gramas", "Final", v.Gramas.Final[i]);
        put("Fase", "Final", v.Fase.Final[i]);
        put("ISOG", "Final", v.ISOG.Final[i]);
        put("gmm", "Final", v.gmm.Final[i]);
        // Ideal is written for three records, leaving out Fase, which matches the reader's r < 3.
        put("Gramas", "Ideal", v.Gramas.Ideal[i]);
        put("gmm", "Ideal", v.gmm.Ideal[i]);
        put("ISOG", "Ideal", v.ISOG.Ideal[i]);
    }
    ini.setBool(kDados, QStringLiteral("UmPlano"), v.UmPlano);
    ini.setBool(kDados, QStringLiteral("Miligramas"), v.Miligramas);
    // Stores 0 for plane 2 and 1 for any other value, so an unexpected number is read back as
    // plane 1.
    ini.setInt(kDados, QStringLiteral("PlanoUsado"), v.PlanoUsado == 2 ? 0 : 1);
    writeCampos(ini, v.Campos);
}

// ---- additional data ----------------------------------------------------------------------

DadosAdicionais readDadosAdicionais(const IniFile &ini)
{
    DadosAdicionais out;
    // The key names are free: whatever the section holds becomes a pair, in the order keys()
    // returns them, with the value left as text.
    for (const QString &key : ini.keys(kDadosAdicionais))
        out.append({key, ini.value(kDadosAdicionais, key)});
    return out;
}

void writeDadosAdicionais(IniFile &ini, const DadosAdicionais &v)
{
    // Sets the given pairs and removes none. When saving over an existing file, a pair dropped
    // from v therefore stays in it.
    for (const auto &kv : v)
        ini.setValue(kDadosAdicionais, kv.first, kv.second);
}

// ---- files ----------------------------------------------------------------------------------

bool loadCalBal(const QString &path, CalBal &out, QString *error)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    // Failure means a missing or unreadable file. One that loads but lacks the expected sections
    // still succeeds and yields the reader's defaults.
    if (!loadExisting(path, ini, error))
        return false;
    out = readCalBal(ini);
    return true;
}

bool saveCalBal(const QString &path, const CalBal &v, QString *error)
{
    // The lambda may hold v by reference because saveInPlace calls it before returning.
    return saveInPlace(path, error, [&v](IniFile &ini) { writeCalBal(ini, v); });
}

bool loadBalDados(const QString &path, BalDados &out, QString *error)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    if (!loadExisting(path, ini, error))
        return false;
    // Reached after a successful load, so out is replaced as a whole and does not mix old and new
    // values.
    out = readBalDados(ini);
    return true;
}

bool saveBalDados(const QString &path, const BalDados &v, QString *error)
{
    return saveInPlace(path, error, [&v](IniFile &ini) { writeBalDados(ini, v); });
}

bool loadDados(const QString &path, DadosAdicionais &out, QString *error)
{
    // Must be the encoding saveInPlace uses, or accented keys and values would not survive a save
    // and load.
    IniFile ini(IniFile::Encoding::Windows1252);
    if (!loadExisting(path, ini, error))
        return false;
    out = readDadosAdicionais(ini);
    return true;
}

bool saveDados(const QString &path, const DadosAdicionais &v, QString *error)
{
    // The section written here is not used by the other two writers, so additional data can share
    // a file with either record: each save keeps what the other wrote.
    return saveInPlace(path, error, [&v](IniFile &ini) { writeDadosAdicionais(ini, v); });
}

} // namespace BalanceFiles
