/*
 * Reads history files into rows and bands, turns rows and bands back into JSON, and makes the
 * names and copies that go with a history. Numbers and dates may be stored as JSON numbers or as
 * texts with either decimal separator, so reading passes through shared converters that fall back
 * to 0 or an empty text. A table read tries the layout scanner first and then the JSON reader;
 * when that finds damage, the leading intact rows are salvaged from the raw bytes. Alarm levels
 * are worked out from the same bands and cell texts.
 */
#include "signal/core/history/HistoryFile.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/FastCopy.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/text/PlainNumber.h"
#include "signal/core/bands/LevelText.h"
#include "signal/core/history/HistoryLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace History {

static QString tr(const char *text)
{
    return QCoreApplication::translate("History", text);
}

namespace {

const char *const BandKeys[] = {"Nome", "Ativo", "Rele", "FreqInf", "FreqSup", "Nivel1", "Nivel2"};

bool finite(double v) { return std::isfinite(v); }

// Fractions are rounded to the nearest integer, so 2.6 gives 3, and kinds with no numeric meaning
// give 0. A float or text beyond the int range, such as 3e9, is held at the limit before lround,
// whose result would otherwise not fit.
int intItem(const Json &item)
{
    if (item.is_number_integer() || item.is_number_unsigned()) {
        const auto v = item.get<long long>();
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int(v);
    }
    double v = 0;
    if (item.is_number_float())
        v = item.get<double>();
    else if (item.is_string())
        v = cellNumber(JsonFile::toQString(item));
    if (!finite(v))
        return 0;
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return int(std::lround(v));
}

// A text is true when it spells TRUE in upper or lower case, with blanks around it allowed; the
// text "1" is false, while the number 1 is true.
bool boolItem(const Json &item)
{
    if (item.is_boolean())
        return item.get<bool>();
    if (item.is_string())
        return JsonFile::toQString(item).trimmed().toUpper() == QLatin1String("TRUE");
    if (item.is_number())
        return item.get<double>() != 0;
    return false;
}

} // namespace

namespace {

// Fast exact path for the plain number texts of the files ("1234,56", "-0.5", "45356.29");
// anything else goes to NumberFormat::parse.
std::optional<double> quickNumber(const QString &text)
{
    return PlainNumber::read(text);
}

} // namespace

// Nothing is returned for blank text, for text that is not a number and for a parsed infinity or
// NaN, which lets callers tell "no number" from a real 0.
std::optional<double> numberOf(const QString &text)
{
    if (auto v = quickNumber(text))
        return v;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const auto v = NumberFormat::parse(t);
    if (!v || !finite(*v))
        return std::nullopt;
    return v;
}

// Merges "no number" with 0. alarmLevel relies on this: an empty cell becomes 0 and raises no
// alarm.
double cellNumber(const QString &text)
{
    return numberOf(text).value_or(0.0);
}

// Text that does not read as a number is returned unchanged, so a comma or point in ordinary words
// is not altered.
QString withDecimalSeparator(const QString &text)
{
    if (!numberOf(text))
        return text;
    QString out = text.trimmed();
    const QChar sep = NumberFormat::decimalSeparator();
    for (QChar &c : out)
        if (c == u'.' || c == u',')
            c = sep;
    return out;
}

int alarmLevel(const Bands &bands, int band, double value)
{
    if (band < 0 || band >= BandCount || !bands.ativo[band])
        return 0;
    const double n1 = bands.nivel1[band];
    const double n2 = bands.nivel2[band];
    if (n1 == 0 || n2 == 0 || value == 0 || !finite(value))
        return 0;
    if (value > n2)
        return 2;
    if (value > n1)
        return 1;
    return 0;
}

int alarmLevel(const Bands &bands, int band, const QString &cellText)
{
    return alarmLevel(bands, band, cellNumber(cellText));
}

// Tries the formats in order and returns the first match, or 0 when none fits. The built-in slash
// formats put the day first, so "03/04/2024" is 3 April unless the locale's own format, which is
// tried first in its group, reads it otherwise. Runs of blanks are reduced to one beforehand
// because the formats expect single spaces.
double parseDateTimeText(const QString &text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return 0;
    const QLocale loc;
    QStringList fourDigit = {
        QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("d/M/yyyy H:mm:ss"),
        QStringLiteral("dd/MM/yyyy HH:mm"),    QStringLiteral("d/M/yyyy H:mm"),
        QStringLiteral("dd/MM/yyyy"),          QStringLiteral("d/M/yyyy"),
        QStringLiteral("dd.MM.yyyy HH:mm:ss"), QStringLiteral("dd-MM-yyyy HH:mm:ss"),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
        QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd"),
    };
    QStringList twoDigit = {
        QStringLiteral("dd/MM/yy HH:mm:ss"), QStringLiteral("d/M/yy H:mm:ss"),
        QStringLiteral("dd/MM/yy HH:mm"),    QStringLiteral("dd/MM/yy"),
    };
    // The locale's own short format (which may use a two-digit year).
    const QString locFmt = loc.dateFormat(QLocale::ShortFormat) + u' ' + QStringLiteral("HH:mm:ss");
    // The locale's format goes into the group that matches its year width, so that a two-digit one
    // gets the century correction below.
    if (locFmt.contains(QLatin1String("yyyy")))
        fourDigit.prepend(locFmt);
    else
        twoDigit.prepend(locFmt);

    for (const QString &fmt : fourDigit) {
        const QDateTime dt = QDateTime::fromString(t, fmt);
        if (dt.isValid())
            return DayTime::fromDateTime(dt);
    }
    // In this group "05/03/24" is read as 1924 and moved to 2024, while a year 99 stays 1999, as
    // it is not below 1950.
    for (const QString &fmt : twoDigit) {
        QDateTime dt = QDateTime::fromString(t, fmt);
        if (dt.isValid()) {
            // A two-digit year is read by Qt as 19yy; readings of this system are from 2000 on.
            if (dt.date().year() < 1950)
                dt = dt.addYears(100);
            return DayTime::fromDateTime(dt);
        }
    }
    return 0;
}

// Numbers are tried before date formats, so "45356,29" is taken directly as the date-time value.
// Text that parses to a number that is not finite gives 0 and is not tried as a date.
double dateFromText(const QString &text)
{
    if (const auto v = quickNumber(text))
        return finite(*v) ? *v : 0;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (const auto v = NumberFormat::parse(t)) {
        if (!finite(*v))
            return 0;
        return *v;
    }
    return parseDateTimeText(t);
}

double dateFromItem(const Json &item)
{
    if (item.is_number()) {
        const double v = item.get<double>();
        return finite(v) ? v : 0;
    }
    if (item.is_string())
        return dateFromText(JsonFile::toQString(item));
    return 0;
}

// A value that is not finite is written as 0, which the readers treat as no date. The separator
// follows the user's setting, and dateFromText accepts both forms.
QString dateToText(double dayTime)
{
    if (!finite(dayTime))
        dayTime = 0;
    QString s = DayTime::toText(dayTime);
    const QChar sep = NumberFormat::decimalSeparator();
    for (QChar &c : s)
        if (c == u'.' || c == u',')
            c = sep;
    return s;
}

// Returns an empty text for 0, for a value that is not finite and for one that gives no valid
// date, so a row without a date does not show a false one.
QString displayDate(double dayTime)
{
    if (dayTime == 0 || !finite(dayTime))
        return {};
    const QDateTime dt = DayTime::toDateTime(dayTime);
    if (!dt.isValid())
        return {};
    const QLocale loc;
    return loc.toString(dt.date(), QLocale::ShortFormat) + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

QString itemText(const Json &item)
{
    if (item.is_string())
        return JsonFile::toQString(item);
    if (item.is_boolean())
        return item.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (item.is_number_integer())
        return QString::number(item.get<long long>());
    if (item.is_number_unsigned())
        return QString::number(item.get<unsigned long long>());
    // Fifteen significant digits keep binary rounding noise out of the text: 0.1 comes out as
    // "0.1". QString::number writes a point whatever the locale, and numberOf reads that back.
    if (item.is_number_float())
        return QString::number(item.get<double>(), 'g', 15);
    // Nulls and containers become an empty text, so a band stored as null by rowToJson returns as
    // an empty cell.
    return {};
}

// The order of the items is the file format, and rowFromJson reads them by position. Bands from
// firstNullBand on are written as null: with 3, bands 0 to 2 keep their texts and the rest are
// null. A value of BandCount or more writes them all as texts.
Json rowToJson(const Row &row, int firstNullBand)
{
    Json a = Json::array();
    a.push_back(JsonFile::fromQString(dateToText(row.data)));
    a.push_back(row.ativo);
    a.push_back(JsonFile::fromQString(row.rpm));
    a.push_back(JsonFile::fromQString(row.temperatura));
    for (int i = 0; i < BandCount; ++i)
        a.push_back(i >= firstNullBand ? Json(nullptr) : JsonFile::fromQString(row.bandas[std::size_t(i)]));
    return a;
}

// Short rows are accepted: items that are not there give 0, false or an empty text. Just a value
// that is not an array gives no row.
std::optional<Row> rowFromJson(const Json &item)
{
    if (!item.is_array())
        return std::nullopt;
    Row r;
    const std::size_t n = item.size();
    r.data = n > 0 ? dateFromItem(item[0]) : 0;
    // Going through itemText lets a JSON true and the text "TRUE" be read alike.
    r.ativo = n > 1 ? itemText(item[1]).trimmed().toUpper() == QLatin1String("TRUE") : false;
    r.rpm = n > 2 ? itemText(item[2]) : QString();
    r.temperatura = n > 3 ? itemText(item[3]) : QString();
    for (int i = 0; i < BandCount; ++i) {
        const std::size_t k = std::size_t(FirstBandItem + i);
        r.bandas[i] = n > k ? itemText(item[k]) : QString();
    }
    return r;
}

// Takes the part of the alarm set-up that a history keeps; the exclusion ranges are not carried
// over.
Bands bandsFrom(const TAlarme &a)
{
    Bands b;
    for (int i = 0; i < BandCount; ++i) {
        const std::size_t k = std::size_t(i);
        b.nome[k] = a.Nome[k].text();
        b.ativo[k] = a.Ativo[k];
        b.rele[k] = a.Rele[k];
        b.freqInf[k] = a.FreqInf[k];
        b.freqSup[k] = a.FreqSup[k];
        b.nivel1[k] = a.Nivel1[k];
        b.nivel2[k] = a.Nivel2[k];
    }
    return b;
}

Json bandsToJson(const Bands &b)
{
    Json o = Json::object();
    Json nome = Json::array(), ativo = Json::array(), rele = Json::array(), inf = Json::array(),
         sup = Json::array(), n1 = Json::array(), n2 = Json::array();
    for (int i = 0; i < BandCount; ++i) {
        nome.push_back(JsonFile::fromQString(b.nome[i].left(25)));
        ativo.push_back(b.ativo[i]);
        rele.push_back(b.rele[i]);
        inf.push_back(b.freqInf[i]);
        sup.push_back(b.freqSup[i]);
        // Levels keep every digit they need: a level written as "0,00" would read back unset.
        n1.push_back(JsonFile::fromQString(::Bands::levelText(float(b.nivel1[i]))));
        n2.push_back(JsonFile::fromQString(::Bands::levelText(float(b.nivel2[i]))));
    }
    o["Nome"] = std::move(nome);
    o["Ativo"] = std::move(ativo);
    o["Rele"] = std::move(rele);
    o["FreqInf"] = std::move(inf);
    o["FreqSup"] = std::move(sup);
    o["Nivel1"] = std::move(n1);
    o["Nivel2"] = std::move(n2);
    return o;
}

// Starts from default bands and fills in what is present, so a missing or wrongly typed key leaves
// its defaults. Arrays longer than BandCount are cut, and shorter ones fill the first bands.
Bands bandsFromJson(const Json &bandas)
{
    Bands b;
    if (!bandas.is_object())
        return b;
    auto each = [&](const char *key, auto &&fn) {
        const Json *arr = JsonFile::member(bandas, key);
        if (!arr || !arr->is_array())
            return;
        const std::size_t n = std::min<std::size_t>(arr->size(), BandCount);
        for (std::size_t i = 0; i < n; ++i)
            fn(int(i), (*arr)[i]);
    };
    each("Nome", [&](int i, const Json &v) { b.nome[i] = itemText(v).left(25); });
    each("Ativo", [&](int i, const Json &v) { b.ativo[i] = boolItem(v); });
    each("Rele", [&](int i, const Json &v) { b.rele[i] = boolItem(v); });
    each("FreqInf", [&](int i, const Json &v) { b.freqInf[i] = intItem(v); });
    each("FreqSup", [&](int i, const Json &v) { b.freqSup[i] = intItem(v); });
    each("Nivel1", [&](int i, const Json &v) { b.nivel1[i] = v.is_number() ? v.get<double>() : cellNumber(itemText(v)); });
    each("Nivel2", [&](int i, const Json &v) { b.nivel2[i] = v.is_number() ? v.get<double>() : cellNumber(itemText(v)); });
    // A level that is not finite is set to 0, meaning unset, so it cannot take part in the
    // comparisons of alarmLevel.
    for (int i = 0; i < BandCount; ++i) {
        if (!finite(b.nivel1[i]))
            b.nivel1[i] = 0;
        if (!finite(b.nivel2[i]))
            b.nivel2[i] = 0;
    }
    return b;
}

// Replaces the keys of BandKeys one at a time instead of the whole "Bandas" object, so other keys
// stored inside it are kept.
void writeBands(Json &doc, const Bands &bands)
{
    if (!doc.is_object())
        doc = Json::object();
    Json &target = doc["Bandas"];
    if (!target.is_object())
        target = Json::object();
    Json fresh = bandsToJson(bands);
    for (const char *key : BandKeys)
        target[key] = std::move(fresh[key]);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// End (one past) of the JSON string starting at the quote at i; -1 when it is cut.
qsizetype stringEnd(const QByteArray &b, qsizetype i)
{
    for (++i; i < b.size(); ++i) {
        // The byte after a backslash is jumped over, so an escaped quote does not end the string
        // and an escaped backslash does not hide the real closing quote.
        if (b[i] == '\\')
            ++i;
        else if (b[i] == '"')
            return i + 1;
    }
    return -1;
}

} // namespace

// Recovers what it can from text the JSON parser refused: the configuration name and the rows up
// to the first one that is cut or malformed. It works on raw bytes and returns empty fields when
// the keys are not found. A file ending in [["a",true],["b",tr gives the first row and drops the
// second.
Salvaged salvage(const QByteArray &b)
{
    Salvaged out;
    const qsizetype n = b.size();
    auto skipBlanks = [&](qsizetype i) {
        while (i < n && isBlank(b[i]))
            ++i;
        return i;
    };
    // The value after a top-level key: position of its first character, or -1.
    auto valueOf = [&](const QByteArray &key) -> qsizetype {
        qsizetype from = 0;
        for (;;) {
            const qsizetype k = b.indexOf(key, from);
            if (k < 0)
                return -1;
            qsizetype i = skipBlanks(k + key.size());
            // The key must be followed by a colon; the same quoted text used as a value is passed
            // over and the search goes on one byte later.
            if (i < n && b[i] == ':')
                return skipBlanks(i + 1);
            from = k + 1;
        }
    };

    if (const qsizetype v = valueOf("\"NomeConfig\""); v >= 0 && v < n && b[v] == '"') {
        const qsizetype e = stringEnd(b, v);
        if (e > 0) {
            // Parsing is asked not to throw: a bad slice gives a discarded value, which is_string
            // rejects. Letting the parser decode the slice also resolves its escapes.
            const Json s = Json::parse(b.constBegin() + v, b.constBegin() + e, nullptr, false);
            if (s.is_string())
                out.nomeConfig = JsonFile::toQString(s);
        }
    }

    qsizetype i = valueOf("\"Data\"");
    if (i < 0 || i >= n || b[i] != '[')
        return out;
    ++i;
    for (;;) {
        while (i < n && (isBlank(b[i]) || b[i] == ','))
            ++i;
        if (i >= n || b[i] != '[')
            break;
        // One row: a flat array of texts, numbers, booleans and nulls.
        const qsizetype start = i;
        bool complete = false;
        for (++i; i < n; ++i) {
            const char c = b[i];
            if (c == '"') {
                const qsizetype e = stringEnd(b, i);
                if (e < 0)
                    break;
                // Stops on the closing quote because the loop then adds one. Jumping over whole
                // strings keeps a bracket inside a text from ending the row.
                i = e - 1;
            } else if (c == '[' || c == '{') {
                break;   // nested: not a row of this file
            } else if (c == ']') {
                complete = true;
                ++i;
                break;
            }
        }
        // The search ends at the first bad row and does not look for a later start, since past
        // that point a bracket can no longer be trusted to open a row.
        if (!complete)
            break;
        Json row = Json::parse(b.constBegin() + start, b.constBegin() + i, nullptr, false);
        if (row.is_discarded() || !row.is_array())
            break;
        out.rows.push_back(std::move(row));
    }
    return out;
}

namespace {

// Salvaged rows are returned together with the Damaged status, so a caller must check the status
// before treating them as the full history. In that case doc and bands keep their defaults. The
// bytes may be null when there is nothing to salvage from.
ReadResult fromDocument(JsonFile::ReadResult &&r, const QByteArray *bytes)
{
    ReadResult out;
    out.status = r.status;
    out.error = r.error;
    if (r.status == JsonFile::Status::Damaged && bytes) {
        Salvaged s = salvage(*bytes);
        out.nomeConfig = s.nomeConfig;
        for (const Json &item : s.rows)
            if (auto row = rowFromJson(item))
                out.rows.push_back(std::move(*row));
    }
    if (!r.ok())
        return out;
    if (!r.value.is_object()) {
        out.status = JsonFile::Status::Damaged;
        out.error = tr("O histórico não contém um objeto JSON.");
        return out;
    }
    out.doc = std::move(r.value);
    out.nomeConfig = JsonFile::str(out.doc, "NomeConfig");
    if (const Json *b = JsonFile::member(out.doc, "Bandas"); b && b->is_object())
        out.bands = bandsFromJson(*b);
    if (const Json *data = JsonFile::member(out.doc, "Data")) {
        if (!data->is_array()) {
            // A null "Data" counts as having no rows; another kind that is not an array is
            // flagged, so that it can be told from an empty history.
            out.dataDamaged = !data->is_null();
        } else {
            out.rows.reserve(data->size());
            for (const Json &item : *data) {
                if (auto row = rowFromJson(item))
                    out.rows.push_back(std::move(*row));
                else
                    ++out.skippedRows;
            }
        }
    }
    return out;
}

} // namespace

ReadResult read(const QString &path)
{
    JsonFile::ReadResult r = JsonFile::read(path);
    if (r.status != JsonFile::Status::Damaged)
        return fromDocument(std::move(r), nullptr);
    // The bytes are loaded again just for a damaged file, as the JSON result does not bring them
    // along. If the file cannot be opened now, the empty array salvages nothing and the status
    // stays Damaged.
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return fromDocument(std::move(r), &bytes);
}

// Reads through the layout scanner when it recognizes the bytes and otherwise through read. When
// known is given it is cleared first, so after a fallback it does not describe an earlier file.
ReadResult readTable(const QString &path, Layout::Known *known)
{
    if (known)
        known->clear();
    // Taken before the file is opened and compared again after reading; a single stamp taken
    // afterwards could match bytes that were read before a change.
    const std::optional<Layout::FileStamp> before = known ? Layout::stampOf(path) : std::nullopt;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError)
            if (const auto layout = Layout::scan(bytes)) {
                // Kept only when the file did not change while it was read.
                if (known && before && before->size == bytes.size() && Layout::stampOf(path) == before
                    && !layout->elements.empty()) {
                    known->path = path;
                    known->stamp = *before;
                    known->rows = Layout::rows(bytes, *layout);
                }
                return Layout::read(bytes, *layout);
            }
    }
    return read(path);
}

ReadResult parse(const QByteArray &bytes)
{
    return fromDocument(JsonFile::parse(bytes), &bytes);
}

QString historyPath(const QString &dataFolder, const QString &tabName)
{
    return QDir(dataFolder).filePath(tabName + QStringLiteral(".HST9"));
}

// completeBaseName drops just the last extension, so "Motor 1.2.HST9" gives "Motor 1.2.HSTABA" and
// a point in the tab name is kept.
QString abaHistoryPath(const QString &historyPath)
{
    const QFileInfo fi(historyPath);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".HSTABA"));
}

QString signalFileName(double dayTime)
{
    if (dayTime <= 0 || !finite(dayTime))
        return {};
    const QString stem = DataParaNome(dayTime);
    if (stem.isEmpty())
        return {};
    return stem + QStringLiteral(".ZUNO8");
}

// An empty result means the date gives no file name. The exact path is tried first, and
// StoredPath::findExisting is asked when it does not exist.
QString signalFilePath(const QString &dataFolder, double dayTime)
{
    const QString name = signalFileName(dayTime);
    if (name.isEmpty())
        return {};
    const QString path = QDir(dataFolder).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    return StoredPath::findExisting(path);
}

// Picks the lowest free number: with BK1 and BK3 present the result is BK2. Names are compared in
// lower case, and folders and hidden entries count as taken, since they would also block the copy.
// It creates no file itself.
QString numberedBackupPath(const QString &historyPath)
{
    const QFileInfo fi(historyPath);
    const QDir dir = fi.dir();
    QSet<QString> taken;
    for (const QString &e : dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        taken.insert(e.toLower());
    const QString stem = fi.completeBaseName();
    for (int n = 1;; ++n) {
        const QString name = stem + QStringLiteral(".BK") + QString::number(n) + QStringLiteral("_HST9");
        if (!taken.contains(name.toLower()))
            return dir.filePath(name);
    }
}

bool copyFileChecked(const QString &source, const QString &target, QString *error)
{
    QFile src(source);
    if (!src.exists()) {
        if (error)
            *error = tr("Arquivo não encontrado: %1").arg(source);
        return false;
    }
    // Tested here because the copy below runs in Overwrite mode and would not be expected to
    // refuse an existing target.
    if (QFileInfo::exists(target)) {
        if (error)
            *error = tr("O arquivo de destino já existe: %1").arg(target);
        return false;
    }
    const FastCopy::Result r = FastCopy::copy(source, target, FastCopy::Mode::Overwrite, {}, error);
    // An empty source counts as success, so an empty history can be backed up too.
    return r == FastCopy::Result::Copied || r == FastCopy::Result::EmptySource;
}

// Returns the path of the new backup, or an empty text when the copy failed, with the reason in
// error if the caller passed one.
QString makeNumberedBackup(const QString &historyPath, QString *error)
{
    const QString target = numberedBackupPath(historyPath);
    QString why;
    if (!copyFileChecked(historyPath, target, &why)) {
        if (error)
            *error = why;
        return {};
    }
    return target;
}

// Builds the path and nothing else; the BKP folder is not created here. The moment goes in front
// of the history's own name, which keeps its extension.
QString datedBackupPath(const QString &dataFolder, const QString &historyPath, const QDateTime &moment)
{
    return QDir(dataFolder).filePath(QStringLiteral("BKP/") + DataParaNome(DayTime::fromDateTime(moment)) + u' '
                                     + QFileInfo(historyPath).fileName());
}

} // namespace History
