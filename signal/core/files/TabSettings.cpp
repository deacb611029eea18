/*
 * Converts a tab's settings to and from their JSON object and brings the header of the tab's
 * history file up to date. Writing turns levels into texts and stores lists as parallel arrays;
 * reading goes through small element readers that reject values of the wrong kind or range, so one
 * bad entry does not stop the rest. Automatic bands are normalized in both directions, and the
 * marks end with one empty element after a read. The history update reads the file, sets the
 * header keys and saves when the document has changed.
 */
#include "signal/core/files/TabSettings.h"

#include "platform/core/json/JsonFile.h"
#include "signal/core/bands/LevelText.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TabSettings {

namespace {

constexpr std::size_t kBands = std::size_t(BandCount);

Json text(const QString &s)
{
    return JsonFile::fromQString(s);
}

// Levels are stored as texts made by Bands::levelText and not as JSON numbers; elemNumber reads
// both forms back.
Json levelArray(const float *values, std::size_t n)
{
    Json a = Json::array();
    for (std::size_t i = 0; i < n; ++i)
        a.push_back(text(Bands::levelText(values[i])));
    return a;
}

template <typename T, std::size_t N>
Json plainArray(const std::array<T, N> &values)
{
    Json a = Json::array();
    for (const T &v : values)
        a.push_back(v);
    return a;
}

Json namesArray(const TAlarme &alarme)
{
    Json a = Json::array();
    for (const auto &n : alarme.Nome)
        a.push_back(text(n.text()));
    return a;
}

// Guarded element readers: a value of another kind gives nothing.
std::optional<int> elemInt(const Json &v)
{
    if (v.is_number_integer()) {
        // Unsigned values are compared in their own type: converted to int64 first, one above the
        // signed range could turn negative and pass the range test below.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= std::uint64_t(std::numeric_limits<int>::max()))
                return int(u);
            return std::nullopt;
        }
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return int(i);
        return std::nullopt;
    }
    double d = 0.0;
    if (v.is_number_float())
        d = v.get<double>();
    else if (v.is_string()) {
        const std::optional<double> p = NumberFormat::parse(QString::fromStdString(v.get_ref<const std::string &>()).trimmed());
        if (!p)
            return std::nullopt;
        d = *p;
    } else {
        return std::nullopt;
    }
    // The range is tested before the conversion because casting a NaN or an out-of-range double to
    // int is undefined in C++.
    if (!std::isfinite(d) || d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    // The fraction is cut towards zero: the text "12,7" gives 12 and -3.9 gives -3.
    return int(std::trunc(d));
}

// Numbers count as true when not zero. Texts, nulls and containers give nothing, so fillBands and
// setBool keep the value they had.
std::optional<bool> elemBool(const Json &v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() != 0.0;
    return std::nullopt;
}

std::optional<QString> elemText(const Json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get_ref<const std::string &>());
    return std::nullopt;
}

// A number stored as text: both separators; a text that is not a number reads as 0.
float elemNumber(const Json &v)
{
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? float(d) : 0.0f;
    }
    if (v.is_string()) {
        const std::optional<double> p = NumberFormat::parse(QString::fromStdString(v.get_ref<const std::string &>()).trimmed());
        if (p && std::isfinite(*p))
            return float(*p);
    }
    // Unlike the optional readers, this one has no "nothing" result: a null or unreadable level
    // becomes 0 and replaces the value the caller had.
    return 0.0f;
}

const Json *arrayMember(const Json &obj, std::string_view key)
{
    const Json *v = JsonFile::member(obj, key);
    return (v && v->is_array()) ? v : nullptr;
}

// Overwrites the entries that the array supplies in readable form. With 3 elements of which the
// second is unreadable, entries 0 and 2 change while entry 1 and those from 3 on keep their
// values; elements past kBands are ignored.
template <typename T, typename Read>
void fillBands(const Json &obj, std::string_view key, std::array<T, kBands> &out, Read read)
{
    const Json *a = arrayMember(obj, key);
    if (!a)
        return;
    const std::size_t n = std::min(a->size(), kBands);
    for (std::size_t i = 0; i < n; ++i) {
        if (auto v = read((*a)[i]))
            out[i] = *v;
    }
}

// Builds the automatic bands in a local set and moves it into place at the end, so values of the
// previous set do not mix with the new ones.
void applyCpb(const Json &cpb, AutoBands::Set &set)
{
    const Json *freq = arrayMember(cpb, "Freq");
    const Json *val = arrayMember(cpb, "Val");
    const Json *ala1 = arrayMember(cpb, "Ala1");
    const Json *ala2 = arrayMember(cpb, "Ala2");
    int n = JsonFile::integer(cpb, "NrBandas_CPB", 0);
    // A damaged count never sizes the arrays beyond what the file holds.
    const int held = std::min(freq ? int(freq->size()) - 1 : 0, val ? int(val->size()) : 0);
    // n bands need n + 1 entries in Freq and n in Val. With a stored count of 10, 4 frequencies
    // and 5 values, held is min(3, 5) = 3, so the result has 3 bands, 4 edges and 3 values. An
    // empty Freq makes held -1, which is raised to 0 to keep the clamp limits in order.
    n = std::clamp(n, 0, std::max(held, 0));

    AutoBands::Set s;
    s.count = n;
    s.ala.assign(n > 0 ? std::size_t(n) + 1 : 0, TAla_CPB{});
    s.val.assign(std::size_t(n), 0.0f);
    for (std::size_t i = 0; i < s.ala.size(); ++i) {
        if (freq && i < freq->size())
            s.ala[i].Freq = elemInt((*freq)[i]).value_or(0);
        if (ala1 && i < ala1->size())
            s.ala[i].Ala1 = elemNumber((*ala1)[i]);
        if (ala2 && i < ala2->size())
            s.ala[i].Ala2 = elemNumber((*ala2)[i]);
    }
    // No null or size test is needed for val here: n is above zero only when Val holds at least n
    // elements.
    for (std::size_t i = 0; i < s.val.size(); ++i)
        s.val[i] = elemNumber((*val)[i]);
    AutoBands::normalize(s);
    set = std::move(s);
}

// Replaces the list with the marks that have a comment. The source index addresses the three
// arrays together, so a skipped entry does not shift the others: comments "A", "", "B" with
// positions 10, 20, 30 give A at 10 and B at 30, then the empty element. A missing position or
// check reads as 0 or false.
void applyMarks(const Json &marcas, std::vector<TMarca> &out)
{
    out.clear();
    const Json *coment = arrayMember(marcas, "Coment");
    const Json *posicao = arrayMember(marcas, "Posicao");
    const Json *check = arrayMember(marcas, "Check");
    if (coment) {
        for (std::size_t i = 0; i < coment->size(); ++i) {
            const QString c = elemText((*coment)[i]).value_or(QString());
            if (c.isEmpty())
                continue;
            TMarca m;
            m.Coment = c;
            if (posicao && i < posicao->size())
                m.Position = elemInt((*posicao)[i]).value_or(0);
            if (check && i < check->size())
                m.Checked = elemBool((*check)[i]).value_or(false);
            out.push_back(m);
        }
    }
    // Added even when no mark was read, because Settings::marcas must end with an empty element.
    out.emplace_back();
}

QString tr(const char *s)
{
    return QCoreApplication::translate("TabSettings", s);
}

} // namespace

Json toJson(const Settings &s)
{
    Json o = Json::object();
    o["Norma"] = s.norma;
    o["Unidade"] = text(s.unidade);
    o["Filtro"] = text(s.filtro);
    o["FreqMax"] = s.freqMax;
    o["NroPontos"] = s.nroPontos;
    o["Medias"] = s.medias;
    o["Pilha"] = s.pilha;
    o["FazerPilha"] = s.fazerPilha;
    o["ApagaEspectro"] = s.apagaEspectro;
    o["EliminaEspectro"] = s.eliminaEspectro;
    o["ApagaEspectroMesDia"] = s.apagaEspectroMesDia;
    o["EliminaLinhas"] = s.eliminaLinhas;
    o["ApagaLinha"] = s.apagaLinha;
    o["ApagaLinhaMesDia"] = s.apagaLinhaMesDia;

    // Normalized on a copy, since the caller's settings are const, and before the count is
    // written, so that count and arrays come from the same repaired set.
    AutoBands::Set cpb = s.cpb;
    AutoBands::normalize(cpb);
    Json c = Json::object();
    c["NrBandas_CPB"] = cpb.count;
    Json freq = Json::array(), ala1 = Json::array(), ala2 = Json::array();
    for (const TAla_CPB &a : cpb.ala) {
        freq.push_back(a.Freq);
        ala1.push_back(text(Bands::levelText(a.Ala1)));
        ala2.push_back(text(Bands::levelText(a.Ala2)));
    }
    c["Freq"] = std::move(freq);
    c["Val"] = levelArray(cpb.val.data(), cpb.val.size());
    c["Ala1"] = std::move(ala1);
    c["Ala2"] = std::move(ala2);
    o["CPB"] = std::move(c);

    const TAlarme &a = s.alarme;
    Json b = Json::object();
    b["Nome"] = namesArray(a);
    b["Ativo"] = plainArray(a.Ativo);
    b["Rele"] = plainArray(a.Rele);
    b["FreqInf"] = plainArray(a.FreqInf);
    b["FreqSup"] = plainArray(a.FreqSup);
    b["Nivel1"] = levelArray(a.Nivel1.data(), kBands);
    b["Nivel2"] = levelArray(a.Nivel2.data(), kBands);
    b["ExclInf"] = plainArray(a.ExclInf);
    b["ExclSup"] = plainArray(a.ExclSup);
    b["ExclAtivo"] = plainArray(a.ExclAtivo);
    o["Bandas"] = std::move(b);

    Json m = Json::object();
    Json coment = Json::array(), posicao = Json::array(), check = Json::array();
    // The closing empty mark is written as well. applyMarks drops entries without a comment and
    // adds its own empty one, so repeated saving and loading does not make the list grow.
    for (const TMarca &mk : s.marcas) {
        coment.push_back(text(mk.Coment.text()));
        posicao.push_back(mk.Position);
        check.push_back(mk.Checked);
    }
    m["Coment"] = std::move(coment);
    m["Posicao"] = std::move(posicao);
    m["Check"] = std::move(check);
    o["Marcas"] = std::move(m);
    return o;
}

// Returns with nothing found and the settings untouched when obj is not an object. Otherwise
// scalars are set one by one, and the three groups follow with their own rules for being absent.
Found apply(const Json &obj, Settings &s)
{
    Found found;
    if (!obj.is_object())
        return found;
    const auto setInt = [&obj](std::string_view key, int &field) {
        if (const Json *v = JsonFile::member(obj, key))
            if (auto i = elemInt(*v))
                field = *i;
    };
    const auto setBool = [&obj](std::string_view key, bool &field) {
        if (const Json *v = JsonFile::member(obj, key))
            if (auto b = elemBool(*v))
                field = *b;
    };
    const auto setText = [&obj](std::string_view key, QString &field) {
        if (const Json *v = JsonFile::member(obj, key))
            if (auto t = elemText(*v))
                field = *t;
    };
    setInt("Norma", s.norma);
    setText("Unidade", s.unidade);
    setText("Filtro", s.filtro);
    setInt("FreqMax", s.freqMax);
    setInt("NroPontos", s.nroPontos);
    // A JSON number is rounded, not cut as elemInt would do: 3.6 gives 4. The clamp to one
    // thousand million either way keeps the rounded value inside int. Other kinds, such as a text,
    // go through setInt.
    if (const Json *v = JsonFile::member(obj, "Medias"); v && v->is_number())
        s.medias = int(std::lround(std::clamp(v->get<double>(), -1e9, 1e9)));
    else
        setInt("Medias", s.medias);
    setInt("Pilha", s.pilha);
    setBool("FazerPilha", s.fazerPilha);
    setInt("ApagaEspectro", s.apagaEspectro);
    setBool("EliminaEspectro", s.eliminaEspectro);
    setInt("ApagaEspectroMesDia", s.apagaEspectroMesDia);
    setBool("EliminaLinhas", s.eliminaLinhas);
    setInt("ApagaLinha", s.apagaLinha);
    setInt("ApagaLinhaMesDia", s.apagaLinhaMesDia);

    if (const Json *cpb = JsonFile::member(obj, "CPB"); cpb && cpb->is_object()) {
        applyCpb(*cpb, s.cpb);
        found.cpb = true;
    } else {
        // Without a CPB object the automatic bands are emptied, so those of a previously loaded
        // tab do not stay; found.cpb remains false to tell the caller.
        s.cpb = AutoBands::Set{};
    }

    // Without a Bandas object the alarm bands keep the caller's values, in contrast to CPB and
    // Marcas, which are reset.
    if (const Json *b = JsonFile::member(obj, "Bandas"); b && b->is_object()) {
        TAlarme &a = s.alarme;
        fillBands(*b, "Nome", a.Nome, [](const Json &v) -> std::optional<ShortText<25>> {
            if (auto t = elemText(v))
                return ShortText<25>(*t);
            return std::nullopt;
        });
        fillBands(*b, "Ativo", a.Ativo, elemBool);
        fillBands(*b, "Rele", a.Rele, elemBool);
        fillBands(*b, "FreqInf", a.FreqInf, elemInt);
        fillBands(*b, "FreqSup", a.FreqSup, elemInt);
        fillBands(*b, "Nivel1", a.Nivel1, [](const Json &v) { return std::optional<float>(elemNumber(v)); });
        fillBands(*b, "Nivel2", a.Nivel2, [](const Json &v) { return std::optional<float>(elemNumber(v)); });
        fillBands(*b, "ExclInf", a.ExclInf, elemInt);
        fillBands(*b, "ExclSup", a.ExclSup, elemInt);
        fillBands(*b, "ExclAtivo", a.ExclAtivo, elemBool);
        found.bandas = true;
    }

    if (const Json *m = JsonFile::member(obj, "Marcas"); m && m->is_object()) {
        applyMarks(*m, s.marcas);
        found.marcas = true;
    } else {
        s.marcas.assign(1, TMarca{});
    }
    return found;
}

// Changes the listed keys in place. Other keys of the document, and others inside "Bandas" such as
// "Rele", survive because the existing objects are reused; a missing "Bandas" is created by the
// lookup as null and then made an object.
void setHistoryHeader(Json &doc, const QString &nomeConfig, const TAlarme &alarme)
{
    if (!doc.is_object())
        doc = Json::object();
    doc["NomeConfig"] = text(nomeConfig);
    Json &b = doc["Bandas"];
    if (!b.is_object())
        b = Json::object();
    b["Nome"] = namesArray(alarme);
    b["Ativo"] = plainArray(alarme.Ativo);
    b["FreqInf"] = plainArray(alarme.FreqInf);
    b["FreqSup"] = plainArray(alarme.FreqSup);
    b["Nivel1"] = levelArray(alarme.Nivel1.data(), kBands);
    b["Nivel2"] = levelArray(alarme.Nivel2.data(), kBands);
}

// An existing file that cannot be read as a JSON object is reported as Damaged and returned before
// the save, so its rows are not replaced by a bare header. A missing file starts from an empty
// object.
HeaderResult updateHistoryHeader(const QString &historyPath, const QString &nomeConfig, const TAlarme &alarme)
{
    HeaderResult r;
    const QFileInfo info(historyPath);
    Json doc = Json::object();
    if (info.exists()) {
        JsonFile::ReadResult read = JsonFile::read(historyPath);
        if (!read.ok()) {
            r.status = HeaderStatus::Damaged;
            r.error = read.error.isEmpty()
                          ? tr("O histórico %1 não pôde ser lido e não foi atualizado.").arg(QDir::toNativeSeparators(historyPath))
                          : read.error;
            return r;
        }
        if (!read.value.is_object()) {
            r.status = HeaderStatus::Damaged;
            r.error = tr("O histórico %1 não pôde ser lido e não foi atualizado.").arg(QDir::toNativeSeparators(historyPath));
            return r;
        }
        doc = std::move(read.value);
        // The copy is compared after the header is set; when both are equal the save is skipped
        // and the file is not rewritten.
        const Json before = doc;
        setHistoryHeader(doc, nomeConfig, alarme);
        if (doc == before) {
            r.status = HeaderStatus::Unchanged;
            return r;
        }
    } else {
        setHistoryHeader(doc, nomeConfig, alarme);
        if (!QDir().mkpath(info.absolutePath())) {
            r.error = tr("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(info.absolutePath()));
            return r;
        }
    }
    // The status is still Failed from its initial value here, as it is when the folder cannot be
    // made, so these early returns need to set just the error.
    if (!JsonFile::save(historyPath, doc, &r.error))
        return r;
    r.status = HeaderStatus::Written;
    return r;
}

} // namespace TabSettings
