/*
 * Turns the newest readings of one configuration into its alarm-state document and saves it. The
 * render function walks channels, tabs and rows, appending text through Writer as it goes, while
 * states travel back up as results, so that a level's state can be written after the list it sums
 * up. A row is judged completely before its first character is written, because appended text is
 * not taken back. Both build and write start from the rendered text, so the JSON value and the
 * file cannot drift apart. The path helpers derive the file's place and the folder name it
 * reports.
 */
#include "files/core/alarmstate/AlarmStateFile.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/iface/InstrumentLink.h"
#include "platform/core/io/AtomicWrite.h"
#include "signal/core/history/TrendTableModel.h"

#include <array>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace AlarmState {

namespace {

// Indexed by the State codes, in rising severity. The std::max calls that combine states depend on
// that order as much as the lookups do.
constexpr const char *kWords[] = {"Sem Alarme Definido", "Satisfat\u00f3rio", "ATEN\u00c7\u00c3O",
                                  "Inaceit\u00e1vel"};

// For error messages only; keys and state words must not pass through here, since other programs
// match them literally.
QString tr(const char *text) { return QCoreApplication::translate("AlarmState", text); }

// Folder path with "/" separators, cleaned, without a trailing separator (except the root).
QString cleanFolder(const QString &path)
{
    QString p = path;
    // Done before cleanPath, which outside Windows treats a backslash as an ordinary character and
    // would leave such a path uncleaned.
    p.replace(u'\\', u'/');
    return QDir::cleanPath(p);
}

// Value of a band cell: empty is 0 (the table leaves zero values blank); nullopt when the
// cell holds text that is not a number.
std::optional<double> cellValue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return History::numberOf(text);
}

bool validDate(double data)
{
    // The finite test comes first so that NaN and infinity never reach split; 0 is refused here
    // whatever split would make of it.
    if (!std::isfinite(data) || data == 0)
        return false;
    QDate d;
    QTime t;
    return DayTime::split(data, &d, &t);
}

// Writes the document text directly, in exactly the form JsonFile writes any document
// (two-space indentation, CRLF, ": " after keys, every character outside ASCII as \uXXXX,
// floats in their shortest form), without building a JSON tree first: a configuration of
// eight channels with six tabs holds thousands of band objects.
class Writer
{
public:
    // Keeps a reference, so the string must outlive the Writer.
    explicit Writer(std::string &out) : m_out(out) {}

    void beginObject() { begin('{'); }
    void endObject() { end('}'); }
    void beginArray() { begin('['); }
    void endArray() { end(']'); }

    // Key of the next member (UTF-8).
    void key(std::string_view k)
    {
        // The separator and indentation belong to the key. The value must follow at once, without
        // element(), or a comma would land between key and value.
        item();
        // Plain ASCII keys skip the QString conversion; a key such as "Nome_da_Configuração" needs
        // escapes and takes the slower way through text().
        if (std::all_of(k.begin(), k.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; })) {
            m_out += '"';
            m_out += k;
            m_out += '"';
        } else {
            text(QString::fromUtf8(k.data(), qsizetype(k.size())));
        }
        m_out += ": ";
    }
    // Opens an array or object as a value of the current array.
    void element() { item(); }

    void text(const QString &s)
    {
        static const char digits[] = "0123456789abcdef";
        m_out += '"';
        const QChar *p = s.constData();
        const QChar *const e = p + s.size();
        while (p < e) {
            // Runs of printable ASCII are copied in one go.
            const QChar *run = p;
            while (run < e && run->unicode() >= 0x20 && run->unicode() < 0x7F && run->unicode() != u'"'
                   && run->unicode() != u'\\')
                ++run;
            if (run > p) {
                const std::size_t at = m_out.size();
                m_out.resize(at + std::size_t(run - p));
                for (char *d = m_out.data() + at; p < run; ++p)
                    *d++ = char(p->unicode());
                continue;
            }
            const char16_t c = p->unicode();
            ++p;
            switch (c) {
            case u'"': m_out += "\\\""; break;
            case u'\\': m_out += "\\\\"; break;
            case u'\b': m_out += "\\b"; break;
            case u'\f': m_out += "\\f"; break;
            case u'\n': m_out += "\\n"; break;
            case u'\r': m_out += "\\r"; break;
            case u'\t': m_out += "\\t"; break;
            default:
                m_out += "\\u";
                m_out += digits[(c >> 12) & 0xF];
                m_out += digits[(c >> 8) & 0xF];
                m_out += digits[(c >> 4) & 0xF];
                m_out += digits[c & 0xF];
            }
        }
        m_out += '"';
    }
    void text(const char *utf8) { text(QString::fromUtf8(utf8)); }
    // The state word of a state, converted once.
    void stateText(int state)
    {
        // Built on the first call and shared by later ones, as state words recur in every band,
        // date, measurement and channel.
        static const std::array<QString, 4> words = {QString::fromUtf8(kWords[0]), QString::fromUtf8(kWords[1]),
                                                     QString::fromUtf8(kWords[2]), QString::fromUtf8(kWords[3])};
        text(state >= 0 && state < 4 ? words[std::size_t(state)] : QString::fromUtf8(stateWord(state)));
    }

    // No separator or indentation is added: a scalar is expected right after key().
    void integer(long long v) { m_out += std::to_string(v); }

    void number(double v)
    {
        char buf[64];
        // Gives the shortest text that reads back as the same double. The caller must pass a
        // finite number, as "inf" or "nan" is not JSON; validDate ensures this for the dates.
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        const std::string_view t(buf, std::size_t(res.ptr - buf));
        m_out += t;
        // Keeps a whole number a float for readers: 45000 becomes 45000.0, while 45000.5 and 1e+30
        // stay as they are.
        if (t.find_first_of(".e") == std::string_view::npos)
            m_out += ".0";
    }

private:
    void newLine()
    {
        m_out += "\r\n";
        m_out.append(std::size_t(m_level) * 2, ' ');
    }
    void item()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        newLine();
    }
    void begin(char c)
    {
        m_out += c;
        // Saves the parent's comma state, so that after the nested value closes the parent still
        // knows it has a member.
        m_stack.push_back(m_first);
        m_first = true;
        ++m_level;
    }
    void end(char c)
    {
        --m_level;
        // An empty container closes on the same line, as [] or {}.
        if (!m_first)
            newLine();
        m_out += c;
        m_first = m_stack.back();
        m_stack.pop_back();
    }

    // m_level counts open containers for the indentation; m_first tells whether the innermost one
    // is still empty; m_stack holds that flag for the containers around it.
    std::string &m_out;
    int m_level = 0;
    bool m_first = true;
    std::vector<bool> m_stack;
};

// One band of a row, ready to be written.
struct BandOut
{
    int band = 0;
    double value = 0;
    double n1 = 0;
    double n2 = 0;
    int state = NoAlarmDefined;
};

// The bands of one row; false when the row cannot be reported.
bool gatherRow(const History::Row &row, const History::Bands &bands, std::vector<BandOut> &out, int *dateState)
{
    // The list is reused between rows. After a false return it may be partly filled and *dateState
    // is untouched, so neither may be used.
    out.clear();
    if (!validDate(row.data))
        return false;
    int state = NoAlarmDefined;
    for (int b = 0; b < History::BandCount; ++b) {
        const auto k = std::size_t(b);
        const bool active = bands.ativo[k];
        // Bands 0 and 1 are reported even when inactive; the others only when active. Skipping
        // happens before the cell is read, so bad text in an inactive band 5 does not reject the
        // row.
        if (b >= 2 && !active)
            continue;
        const auto value = cellValue(row.bandas[k]);
        if (!value)
            return false;
        BandOut o;
        o.band = b;
        o.value = *value;
        // An inactive band shows levels of 0, whatever is stored for it.
        o.n1 = active ? bands.nivel1[k] : 0.0;
        o.n2 = active ? bands.nivel2[k] : 0.0;
        o.state = summaryBandState(active, o.value, o.n1, o.n2);
        state = std::max(state, o.state);
        out.push_back(o);
    }
    *dateState = state;
    return true;
}

void writeDate(Writer &w, const History::Row &row, const History::Bands &bands, const std::vector<BandOut> &list,
               int dateState)
{
    w.element();
    w.beginObject();
    w.key(Key::Data);
    w.number(row.data);
    w.key(Key::DataS);
    w.text(History::displayDate(row.data));
    w.key(Key::Bandas);
    w.beginArray();
    // Levels and values go out as strings formatted by FormataValor; the state was settled earlier
    // from the unformatted numbers.
    for (const BandOut &o : list) {
        w.element();
        w.beginObject();
        w.key(Key::Alarme1);
        w.text(FormataValor(float(o.n1)));
        w.key(Key::Alarme2);
        w.text(FormataValor(float(o.n2)));
        w.key(Key::NomeDaBanda);
        w.text(bands.nome[std::size_t(o.band)]);
        w.key(Key::Valor);
        w.text(FormataValor(float(o.value)));
        w.key(Key::Estado);
        w.stateText(o.state);
        w.endObject();
    }
    w.endArray();
    w.key(Key::EstadoDaData);
    w.stateText(dateState);
    w.endObject();
}

int writeMeasurement(Writer &w, const TabInput &tab, std::vector<BandOut> &scratch)
{
    w.element();
    w.beginObject();
    w.key(Key::NormaDaMedida);
    w.text(tab.norma);
    w.key(Key::Data);
    w.beginArray();
    int state = NoAlarmDefined;
    bool any = false;
    // The limit applies before rows are rejected: with six rows and the first unreportable, rows 1
    // to 3 are written and row 4 is not fetched as a replacement.
    const std::size_t n = std::min<std::size_t>(tab.newestRows.size(), MaxDates);
    for (std::size_t k = 0; k < n; ++k) {
        int dateState = NoAlarmDefined;
        if (!gatherRow(tab.newestRows[k], tab.bands, scratch, &dateState))
            continue;
        // The measurement is judged by its newest reported reading only: an older reading in
        // alarm does not keep the point in alarm once a newer one is within its levels.
        if (!any)
            state = dateState;
        any = true;
        writeDate(w, tab.newestRows[k], tab.bands, scratch, dateState);
    }
    w.endArray();
    w.key(Key::EstadoDaMedida);
    w.stateText(state);
    w.endObject();
    return state;
}

int writeChannel(Writer &w, const ChannelInput &ch, int versaoHardware, std::vector<BandOut> &scratch)
{
    w.element();
    w.beginObject();
    w.key(Key::NumeroDoCanal);
    w.integer(ch.nrCanal);
    w.key(Key::NomeDoCanal);
    w.text(ch.nomeCanal);
    if (versaoHardware >= FirstCableHardware) {
        // Stays in place when the cable check is off, so the key is present for all hardware from
        // FirstCableHardware on. A short circuit wins if both flags are set.
        const char *cabo = CaboOk;
        if (ch.cableCheck) {
            if (ch.cableShort)
                cabo = CaboEmCurto;
            else if (ch.cableOpen)
                cabo = CaboEmAberto;
        }
        w.key(Key::CaboDoSensor);
        w.text(cabo);
    }
    w.key(Key::Medidas);
    w.beginArray();
    int state = NoAlarmDefined;
    for (const TabInput &tab : ch.tabs) {
        if (tab.sinalLido)
            state = std::max(state, writeMeasurement(w, tab, scratch));
    }
    w.endArray();
    w.key(Key::EstadoDoCanal);
    w.stateText(state);
    w.endObject();
    return state;
}

} // namespace

const char *stateWord(int state)
{
    // For example, -2 gives the first word and 9 the last.
    return kWords[std::clamp(state, 0, 3)];
}

int stateOf(const QString &word)
{
    // The match is exact, including case and accents.
    for (int i = 0; i < 4; ++i) {
        if (word == QString::fromUtf8(kWords[i]))
            return i;
    }
    return -1;
}

int summaryBandState(bool active, double value, double nivel1, double nivel2)
{
    if (!active)
        return NoAlarmDefined;
    // Example: a level kept as the float 0.1 widens to about 0.1000000015, so a double value of
    // 0.1 would fall below it; as floats the two are equal and the level is reached.
    const float n1 = float(nivel1);
    const float n2 = float(nivel2);
    const float v = float(value);
    // Level 2 must be tested first. With levels 4 and 7, a value of 7 gives Unacceptable, 4 gives
    // Attention and 3.9 Satisfactory; in the other order 7 would stop at Attention.
    if (v >= n2)
        return Unacceptable;
    if (v >= n1)
        return Attention;
    return Satisfactory;
}

QString monitorName(LinkKind link, const QString &collectorName)
{
    switch (link) {
    case LinkKind::Intranet:
    case LinkKind::Internet:
        return collectorName;
    case LinkKind::Virtual:
        return QStringLiteral("M\u00e1quina Virtual");
    default:
        return QString();
    }
}

QString relativeBelow(const QString &folder, const QString &path)
{
    if (folder.trimmed().isEmpty() || path.trimmed().isEmpty())
        return QString();
    const QString f = cleanFolder(folder);
    const QString p = cleanFolder(path);
    // The closing separator keeps "C:/Data2/a.cfg" from counting as below "C:/Data". A root such
    // as "C:/" already ends with one.
    const QString prefix = f.endsWith(u'/') ? f : f + u'/';
    if (p.size() <= prefix.size() || !p.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    // The rest keeps the letter case of path, not of folder.
    return p.mid(prefix.size());
}

QString configurationName(const QString &diretorioBase, const QString &nomeConfig)
{
    const QString rel = relativeBelow(diretorioBase, nomeConfig);
    if (rel.isEmpty())
        return QString();
    const qsizetype slash = rel.lastIndexOf(u'/');
    // "Plant/Pump 1/a.cfg" gives "Plant\Pump 1". A file directly in the base folder gives an empty
    // name, the same result as one outside it.
    QString folder = slash < 0 ? QString() : rel.left(slash);
    folder.replace(u'/', u'\\');
    return folder;
}

QString alarmFilePath(const QString &summaryFolder, const QString &diretorioBase, const QString &nomeConfig)
{
    if (summaryFolder.trimmed().isEmpty())
        return QString();
    const QString rel = relativeBelow(diretorioBase, nomeConfig);
    if (rel.isEmpty())
        return QString();
    const qsizetype slash = rel.lastIndexOf(u'/');
    const QString name = slash < 0 ? rel : rel.mid(slash + 1);
    // Looks in the file name alone, so "v1.2/pump" keeps its folder intact. Only the last
    // extension goes: "a.b.cfg" becomes "a.b.json". A name whose only dot comes first, such as
    // ".cfg", is kept whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = rel.left(rel.size() - name.size()) + (dot > 0 ? name.left(dot) : name);
    return cleanFolder(summaryFolder) + u'/' + stem + QStringLiteral(".json");
}

std::vector<History::Row> newestRows(const TrendTableModel &model, int max)
{
    std::vector<History::Row> rows;
    const int n = std::min(model.rowCount(), max);
    // A negative max makes n negative; without the clamp the conversion to size_t would ask for an
    // enormous reservation.
    rows.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        rows.push_back(model.row(i));
    return rows;
}

std::string render(const Input &input)
{
    // Room for the whole text at once: a band object takes about 300 characters.
    std::size_t bandObjects = 0;
    for (const ChannelInput &ch : input.channels) {
        for (const TabInput &tab : ch.tabs) {
            if (!tab.sinalLido)
                continue;
            // Follows gatherRow's choice: two fixed bands plus the active ones from index 2.
            const auto active = std::size_t(std::count(tab.bands.ativo.begin() + 2, tab.bands.ativo.end(), true));
            bandObjects += std::min<std::size_t>(tab.newestRows.size(), MaxDates) * (2 + active);
        }
    }
    std::string out;
    // Only an estimate; a wrong one costs memory or a reallocation, not correctness. Eight
    // channels of six tabs, with four rows of 15 active bands, make 2880 objects and reserve
    // 869120 bytes.
    out.reserve(1024 + input.channels.size() * 512 + bandObjects * 300);

    Writer w(out);
    w.beginObject();
    w.key(Key::NomeDoMonitor);
    w.text(input.monitorName);
    w.key(Key::NomeDaConfiguracao);
    w.text(input.configurationName);
    w.key(Key::Canais);
    w.beginArray();
    int state = NoAlarmDefined;
    std::vector<BandOut> scratch;
    scratch.reserve(History::BandCount);
    for (const ChannelInput &ch : input.channels)
        state = std::max(state, writeChannel(w, ch, input.versaoHardware, scratch));
    w.endArray();
    w.key(Key::EstadoDaConfiguracao);
    w.stateText(state);
    w.endObject();
    return out;
}

Json build(const Input &input)
{
    const std::string text = render(input);
    // fromRawData does not copy, so text must stay alive until parse has returned. A failed parse
    // yields a null Json.
    JsonFile::ReadResult r = JsonFile::parse(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    return r.ok() ? std::move(r.value) : Json();
}

bool write(const QString &path, const Input &input, QString *error)
{
    // alarmFilePath returns an empty path when there is no place for the file, and its result can
    // be passed straight in.
    if (path.isEmpty()) {
        if (error)
            *error = tr("Nenhuma configuração aberta");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const std::string text = render(input);
    return AtomicWrite::writeFile(path, text.data(), qint64(text.size()), error);
}

bool isAlarmStateDocument(const Json &doc)
{
    // Tests only that the two keys are present, not their types; a reader must still check that
    // "Canais" is an array.
    return doc.is_object() && doc.contains(Key::NomeDoMonitor) && doc.contains(Key::Canais);
}

} // namespace AlarmState
