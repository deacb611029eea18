/*
 * Stores a channel's configuration as JSON, reads it back, and checks the point names that
 * channels carry. toJson writes plain values, sections and parallel arrays, in which one index
 * means one row; apply reads the same keys onto an existing configuration. Reading is tolerant: a
 * missing or unusable value leaves a default or the current setting, depending on the section. The
 * helpers at the top carry that tolerance, so the two main functions hold little checking of their
 * own. The name functions share no state with the rest.
 */
#include "channels/core/channel/ChannelConfig.h"

#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

using JsonFile::fromQString;

// The point-name checks are the only texts here; lupdate files them under their namespace.
QString tr(const char *text) { return QCoreApplication::translate("PointName", text); }

// A member of the wrong type is treated like a missing one. Callers may pass the null on to intAt
// and strAt, which read it as an array without elements.
const Json *arrayMember(const Json &obj, std::string_view key)
{
    const Json *m = JsonFile::member(obj, key);
    return m && m->is_array() ? m : nullptr;
}

const Json *objectMember(const Json &obj, std::string_view key)
{
    const Json *m = JsonFile::member(obj, key);
    return m && m->is_object() ? m : nullptr;
}

// Element i of an array read as an integer (numbers and number texts), def otherwise.
int intAt(const Json *arr, std::size_t i, int def = 0)
{
    if (!arr || i >= arr->size())
        return def;
    // JsonFile::integer looks values up by key, so the element is wrapped in an object to get the
    // same conversion as named members.
    Json wrap = Json::object();
    wrap["v"] = (*arr)[i];
    return JsonFile::integer(wrap, "v", def);
}

// A text value; numbers (as older files may hold them) give their shortest text.
std::optional<QString> textOf(const Json &v)
{
    if (v.is_string())
        return JsonFile::toQString(v);
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return std::nullopt;
}

// An element that is neither text nor number gives an empty text rather than an error, so the rows
// after it keep their index.
QString strAt(const Json *arr, std::size_t i)
{
    if (!arr || i >= arr->size())
        return {};
    const Json &v = (*arr)[i];
    if (v.is_string())
        return JsonFile::toQString(v);
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

template <typename F>
Json arrayOf(std::size_t n, F f)
{
    Json a = Json::array();
    for (std::size_t i = 0; i < n; ++i)
        a.push_back(f(i));
    return a;
}

// The field changes only when the key is present and holds a text or a number; otherwise its
// earlier value stands.
void readText(const Json &obj, std::string_view key, QString &field)
{
    if (const Json *m = JsonFile::member(obj, key))
        if (const std::optional<QString> t = textOf(*m))
            field = *t;
}

void readInt(const Json &obj, std::string_view key, int &field)
{
    // A stored null counts as missing. For other unusable values the current content is handed
    // over as the default.
    if (const Json *m = JsonFile::member(obj, key); m && !m->is_null())
        field = JsonFile::integer(obj, key, field);
}

// Only booleans and numbers are accepted; a text such as "true" leaves the field as it was.
void readBool(const Json &obj, std::string_view key, bool &field)
{
    if (const Json *m = JsonFile::member(obj, key); m && (m->is_boolean() || m->is_number()))
        field = JsonFile::boolean(obj, key, field);
}

} // namespace

namespace ChannelConfigIO {

// Writes one array per property instead of one object per bearing, all of the same length. Entries
// without a Marca are left out, and a negative limit means no limit.
Json bearingTable(const std::vector<TRol> &bearings, int limit)
{
    // Pointers into the caller's list avoid copying the bearings; they are used only until this
    // function returns.
    std::vector<const TRol *> kept;
    for (const TRol &r : bearings) {
        // The limit counts the entries kept, not those visited, so empty ones in between do not
        // use it up.
        if (limit >= 0 && int(kept.size()) >= limit)
            break;
        if (!r.Marca.isEmpty())
            kept.push_back(&r);
    }
    Json t = Json::object();
    t["Marca"] = arrayOf(kept.size(), [&](std::size_t i) { return fromQString(kept[i]->Marca); });
    t["Tipo"] = arrayOf(kept.size(), [&](std::size_t i) { return fromQString(kept[i]->Tipo); });
    t["QtEle"] = arrayOf(kept.size(), [&](std::size_t i) { return Json(kept[i]->QtEle); });
    t["FTF"] = arrayOf(kept.size(), [&](std::size_t i) { return Json(kept[i]->FTF); });
    t["BSF"] = arrayOf(kept.size(), [&](std::size_t i) { return Json(kept[i]->BSF); });
    t["BPFO"] = arrayOf(kept.size(), [&](std::size_t i) { return Json(kept[i]->BPFO); });
    t["BPFI"] = arrayOf(kept.size(), [&](std::size_t i) { return Json(kept[i]->BPFI); });
    return t;
}

// Marca sets the number of rows. A shorter or missing array among the others gives 0 or an empty
// text for its rows, so a partial table can still be read.
std::vector<TRol> readBearingTable(const Json &obj, int limit)
{
    std::vector<TRol> out;
    if (!obj.is_object())
        return out;
    const Json *marca = arrayMember(obj, "Marca");
    if (!marca)
        return out;
    const Json *tipo = arrayMember(obj, "Tipo");
    const Json *qt = arrayMember(obj, "QtEle");
    const Json *ftf = arrayMember(obj, "FTF");
    const Json *bsf = arrayMember(obj, "BSF");
    const Json *bpfo = arrayMember(obj, "BPFO");
    const Json *bpfi = arrayMember(obj, "BPFI");
    for (std::size_t i = 0; i < marca->size(); ++i) {
        if (limit >= 0 && int(out.size()) >= limit)
            break;
        // Marca ["A", "", "B"] with QtEle [8, 9, 10] gives A with 8 and B with 10; the 9 goes with
        // the skipped row.
        const QString m = strAt(marca, i);
        if (m.isEmpty())
            continue;   // the arrays stay aligned: every array is read at the same index
        TRol r;
        r.Marca = m;
        r.Tipo = strAt(tipo, i);
        r.QtEle = intAt(qt, i);
        r.FTF = intAt(ftf, i);
        r.BSF = intAt(bsf, i);
        r.BPFO = intAt(bpfo, i);
        r.BPFI = intAt(bpfi, i);
        out.push_back(r);
    }
    return out;
}

// Only the mode, the maximum frequency and the number of points are taken from the tab; the other
// TabSetup fields keep their defaults.
QString historyFileName(const TabSettings::Settings &tab)
{
    TabSetup s;
    s.modeIndex = tab.norma;
    s.indexFreq = tab.freqMax;
    s.indexPontos = tab.nroPontos;
    return s.historyFile(QString());
}

// The key names are a contract with apply: renaming one here alone would make stored files lose
// that value without any message.
Json toJson(const ChannelConfig &c)
{
    Json o = Json::object();
    o["Nr_Canal"] = c.nrCanal;
    o["Nome"] = fromQString(c.nome);
    o["RPM"] = fromQString(c.rpm);
    o["Acel"] = c.acel;
    o["Amp"] = c.amp;
    o["um"] = c.um;
    o["outro"] = c.outro;
    o["ICP"] = c.icp;
    o["K0"] = c.k0;
    o["Sensi"] = fromQString(c.sensi);
    o["Unidade"] = fromQString(c.unidade);
    o["GanhoAuto"] = c.ganhoAuto;
    o["VerificaCabo"] = c.verificaCabo;
    o["Top"] = c.top;
    o["Left"] = c.left;
    o["Height"] = c.height;
    o["Width"] = c.width;

    Json belt = Json::object();
    belt["Diametro_P1"] = fromQString(c.correiaDiametroP1);
    belt["Diametro_P2"] = fromQString(c.correiaDiametroP2);
    belt["Distancia"] = fromQString(c.correiaDistancia);
    belt["Entrada"] = c.correiaEntrada;
    belt["Massa"] = fromQString(c.correiaMassa);
    belt["Tensao"] = fromQString(c.correiaTensao);
    o["Correia"] = std::move(belt);

    Json motor = Json::object();
    motor["Nr_Polos"] = fromQString(c.nrPolos);
    motor["Nr_Barras"] = fromQString(c.nrBarras);
    motor["Freq_Rede"] = fromQString(c.freqRede);
    o["Corrente"] = std::move(motor);

    // Only rows that hold something: the grid's trailing empty row is not stored.
    std::vector<const UserFrequency *> rows;
    for (const UserFrequency &f : c.fsinc)
        if (!f.xRPM.trimmed().isEmpty() || !f.desc.trimmed().isEmpty())
            rows.push_back(&f);
    Json fs = Json::object();
    fs["xRPM"] = arrayOf(rows.size(), [&](std::size_t i) { return fromQString(rows[i]->xRPM); });
    fs["Desc"] = arrayOf(rows.size(), [&](std::size_t i) { return fromQString(rows[i]->desc); });
    o["FSinc"] = std::move(fs);

    o["Abas"] = arrayOf(c.abas.size(), [&](std::size_t i) { return TabSettings::toJson(c.abas[i]); });
    // Written for every tab; nothing reads it back.
    o["Historico"] = arrayOf(c.abas.size(), [&](std::size_t i) { return fromQString(historyFileName(c.abas[i])); });

    o["Rolamento"] = bearingTable(c.rolamento);

    // Teeth and bearings are stored, RPM and FE are not, since they follow from the input speed.
    // The empty stage at the end is written too; apply drops it and adds a fresh one.
    Json red = Json::object();
    red["EntradaRPM"] = c.redutorEntradaRPM;
    red["ND1"] = arrayOf(c.redutor.size(), [&](std::size_t i) { return Json(c.redutor[i].ND1); });
    red["ND2"] = arrayOf(c.redutor.size(), [&](std::size_t i) { return Json(c.redutor[i].ND2); });
    // A stage without bearings still gets a table with empty arrays, so Rol keeps the same indexes
    // as ND1 and ND2.
    red["Rol"] = arrayOf(c.redutor.size(), [&](std::size_t i) { return bearingTable(c.redutor[i].RolRed); });
    o["Redutor"] = std::move(red);

    const auto &pl = c.planetario;
    const std::size_t n = pl.size();
    Json p = Json::object();
    p["EntradaRPM"] = c.planetarioEntradaRPM;
    p["Estacionario"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].estacionario); });
    p["Entrada"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].entrada); });
    p["ND_Central"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].ndCentral); });
    p["ND_Satelites"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].ndSatelites); });
    p["Nr_Satelites"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].nrSatelites); });
    p["ND_Circular"] = arrayOf(n, [&](std::size_t i) { return Json(pl[i].ndCircular); });
    // The position in this list is the index into rol, and apply repeats the same order. Changing
    // only one of the two would give the bearings to the wrong member.
    static const char *const members[4] = {"Rol_Central", "Rol_Satelite", "Rol_Gaiola", "Rol_Circular"};
    for (int m = 0; m < 4; ++m)
        p[members[m]] = arrayOf(n, [&](std::size_t i) {
            return bearingTable(pl[i].rol[std::size_t(m)], PlanetaryStage::MaxBearings);
        });
    o["Planetario"] = std::move(p);
    return o;
}

// False means that obj is no object, and c is then untouched. Otherwise the result is true even if
// single values could not be used. The content is laid over what c already holds, so a caller that
// wants only the stored data has to pass a fresh configuration.
bool apply(const Json &obj, ChannelConfig &c)
{
    if (!obj.is_object())
        return false;

    // These single values keep their current content when the key is missing.
    readInt(obj, "Nr_Canal", c.nrCanal);
    readText(obj, "Nome", c.nome);
    readText(obj, "RPM", c.rpm);
    readText(obj, "Sensi", c.sensi);
    readText(obj, "Unidade", c.unidade);
    readBool(obj, "Acel", c.acel);
    readBool(obj, "Amp", c.amp);
    readBool(obj, "um", c.um);
    readBool(obj, "outro", c.outro);
    readBool(obj, "ICP", c.icp);
    readBool(obj, "GanhoAuto", c.ganhoAuto);
    readBool(obj, "VerificaCabo", c.verificaCabo);
    // A missing key leaves the state as it is; a number counts as unreadable here, unlike in
    // readBool.
    if (const Json *k0 = JsonFile::member(obj, "K0"))
        c.k0 = k0->is_boolean() ? k0->get<bool>() : false;   // an unreadable value puts the button up
    readInt(obj, "Top", c.top);
    readInt(obj, "Left", c.left);
    readInt(obj, "Height", c.height);
    readInt(obj, "Width", c.width);

    // Belt: diameters and distance start from "0"; mass and tension stay as they were when
    // an older file lacks them.
    c.correiaDiametroP1 = c.correiaDiametroP2 = c.correiaDistancia = QStringLiteral("0");
    // Entrada is not reset either, so without this section the belt input stays as it was.
    if (const Json *belt = objectMember(obj, "Correia")) {
        readText(*belt, "Diametro_P1", c.correiaDiametroP1);
        readText(*belt, "Diametro_P2", c.correiaDiametroP2);
        readText(*belt, "Distancia", c.correiaDistancia);
        readBool(*belt, "Entrada", c.correiaEntrada);
        readText(*belt, "Massa", c.correiaMassa);
        readText(*belt, "Tensao", c.correiaTensao);
    }

    // Reset even when the section is missing, so motor data from an earlier configuration cannot
    // remain.
    c.nrPolos = c.nrBarras = c.freqRede = QStringLiteral("0");
    if (const Json *motor = objectMember(obj, "Corrente")) {
        readText(*motor, "Nr_Polos", c.nrPolos);
        readText(*motor, "Nr_Barras", c.nrBarras);
        readText(*motor, "Freq_Rede", c.freqRede);
    }

    c.fsinc.clear();
    if (const Json *fs = objectMember(obj, "FSinc")) {
        const Json *x = arrayMember(*fs, "xRPM");
        const Json *d = arrayMember(*fs, "Desc");
        // The longer array sets the count and the missing half is filled with an empty text: three
        // xRPM values and two Desc texts give three rows, the last without a description.
        const std::size_t n = std::max(x ? x->size() : 0, d ? d->size() : 0);
        for (std::size_t i = 0; i < n; ++i) {
            UserFrequency f{strAt(x, i), strAt(d, i)};
            // The same test as in toJson, so blank rows from a file are dropped as well.
            if (!f.xRPM.trimmed().isEmpty() || !f.desc.trimmed().isEmpty())
                c.fsinc.push_back(f);
        }
    }

    // Bearings: the table starts empty and takes every entry with a maker.
    c.rolamento.clear();
    if (const Json *rol = objectMember(obj, "Rolamento"))
        c.rolamento = readBearingTable(*rol);

    // Reducer: pairs by index; a pair of two zeros without bearings is no stage.
    if (const Json *red = objectMember(obj, "Redutor")) {
        // Taken as stored, even if the planetary input also names the other gearbox;
        // Gearbox::recomputeAll resolves that conflict before it computes.
        readInt(*red, "EntradaRPM", c.redutorEntradaRPM);
        const Json *nd1 = arrayMember(*red, "ND1");
        const Json *nd2 = arrayMember(*red, "ND2");
        const Json *rols = arrayMember(*red, "Rol");
        // If none of the three arrays is present the current chain is kept. One of them, even
        // empty, is enough to replace it.
        if (nd1 || nd2 || rols) {
            std::vector<Tredutor> stages;
            // Only the teeth arrays set the number of stages; Rol entries beyond both of them are
            // not read.
            const std::size_t n = std::max({nd1 ? nd1->size() : 0, nd2 ? nd2->size() : 0});
            for (std::size_t i = 0; i < n; ++i) {
                Tredutor t;
                t.ND1 = intAt(nd1, i);
                t.ND2 = intAt(nd2, i);
                if (rols && i < rols->size())
                    t.RolRed = readBearingTable((*rols)[i]);
                // Skipping closes gaps: ND1 [20, 0, 15] with ND2 [60, 0, 45] gives two stages,
                // 20/60 and 15/45. A stage that has bearings but no teeth is kept.
                if (t.ND1 == 0 && t.ND2 == 0 && t.RolRed.empty())
                    continue;
                // Each stage holds at least one bearing entry, the same rule that
                // Gearbox::recomputeReducer keeps.
                if (t.RolRed.empty())
                    t.RolRed.resize(1);
                stages.push_back(std::move(t));
            }
            // Closes the chain with an empty stage, which also gives the last filled stage a
            // successor to carry its output speed.
            stages.push_back(ChannelConfig::emptyStage());
            c.redutor = std::move(stages);
        }
    }
    // Reached with an empty list when c came in without stages and the section brought none.
    if (c.redutor.empty())
        c.redutor.push_back(ChannelConfig::emptyStage());

    if (const Json *pl = objectMember(obj, "Planetario")) {
        readInt(*pl, "EntradaRPM", c.planetarioEntradaRPM);
        // Pairs each key with the member it fills, so one loop serves the six arrays; a new
        // integer field needs a line here and one in toJson.
        struct Field { const char *key; int PlanetaryStage::*field; };
        static const Field fields[] = {
            {"Estacionario", &PlanetaryStage::estacionario}, {"Entrada", &PlanetaryStage::entrada},
            {"ND_Central", &PlanetaryStage::ndCentral},     {"ND_Satelites", &PlanetaryStage::ndSatelites},
            {"Nr_Satelites", &PlanetaryStage::nrSatelites}, {"ND_Circular", &PlanetaryStage::ndCircular},
        };
        for (const Field &f : fields) {
            if (const Json *a = arrayMember(*pl, f.key)) {
                // The number of stages is fixed: surplus elements are ignored, and a short array
                // leaves the later stages alone. An unusable element keeps the current value,
                // passed as the default.
                for (std::size_t i = 0; i < a->size() && i < c.planetario.size(); ++i)
                    c.planetario[i].*f.field = intAt(a, i, c.planetario[i].*f.field);
            }
        }
        static const char *const members[4] = {"Rol_Central", "Rol_Satelite", "Rol_Gaiola", "Rol_Circular"};
        for (int m = 0; m < 4; ++m) {
            if (const Json *a = arrayMember(*pl, members[m])) {
                // The stored table replaces the old one completely; an element that is no object
                // therefore empties it.
                for (std::size_t i = 0; i < a->size() && i < c.planetario.size(); ++i)
                    c.planetario[i].rol[std::size_t(m)] = readBearingTable((*a)[i], PlanetaryStage::MaxBearings);
            }
        }
    }

    // Tabs: one per stored object (at least one remains); each object is applied onto the
    // tab at its position, a new tab starting from the defaults.
    if (const Json *abas = arrayMember(obj, "Abas")) {
        // An empty array still leaves one tab. The resize drops tabs beyond the stored number and
        // keeps the settings of those that remain, on which the stored values are then laid.
        const std::size_t n = std::max<std::size_t>(abas->size(), 1);
        c.abas.resize(n);
        // An element that is no object is passed over, but its tab still exists, so the tabs after
        // it keep their positions.
        for (std::size_t i = 0; i < abas->size(); ++i)
            if ((*abas)[i].is_object())
                TabSettings::apply((*abas)[i], c.abas[i]);
    }
    return true;
}

} // namespace ChannelConfigIO

namespace PointName {

bool isRefusedKey(QChar c)
{
    static const QString refused = QStringLiteral("\"./:<>?[]\\`{}|\u00B4");
    return refused.contains(c);
}

// Gives the text of the first rule the name breaks, or nothing when it passes. It refuses less
// than isRefusedKey: a colon or a single dot inside the name is accepted here.
std::optional<QString> problem(const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return tr("O nome do ponto está vazio");
    // Compared after trimming, so blanks around the dots do not hide them.
    if (t == QLatin1String(".") || t == QLatin1String(".."))
        return tr("O nome do ponto \"%1\" não pode ser usado como pasta").arg(name);
    // Two dots in a row are refused anywhere: "A..B" fails while "A.B" passes.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return tr("O nome do ponto \"%1\" não pode conter \"/\", \"\\\" nem \"..\"").arg(name);
    // Looks at the untrimmed name, so a tab at either end is found although trimming would have
    // removed it.
    for (QChar ch : name)
        if (ch.unicode() < 0x20)
            return tr("O nome do ponto \"%1\" contém caracteres de controle").arg(name);
    return std::nullopt;
}

// Removes refused and control characters instead of rejecting the text: "Bomba/1" becomes
// "Bomba1", and "A.B" becomes "AB". The result may be empty, so it still needs the check in
// problem.
QString filtered(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (!isRefusedKey(ch) && ch.unicode() >= 0x20)
            out += ch;
    return out;
}

// Names are compared without outer blanks and without regard to case. Each repeated name is listed
// once, spelled as at its second occurrence: "P1", "p1 ", "P1" gives just "p1".
QStringList duplicates(const QStringList &names)
{
    QStringList out;
    QSet<QString> seen, reported;
    for (const QString &n : names) {
        const QString key = n.trimmed().toCaseFolded();
        // Empty names are not duplicates of each other; problem reports them on their own.
        if (key.isEmpty())
            continue;
        if (seen.contains(key)) {
            if (!reported.contains(key)) {
                reported.insert(key);
                out << n.trimmed();
            }
        } else {
            seen.insert(key);
        }
    }
    return out;
}

} // namespace PointName
