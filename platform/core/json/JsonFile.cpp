/*
 * Converts between JSON bytes and a value tree, and takes typed members out of that tree with a
 * default for whatever does not fit. Input goes from read() to parse(), which settles the
 * encoding, then limits the nesting, and only then lets the parser build the tree. Output goes
 * through one recursive writer into a single string, which save() completes before it opens the
 * atomic writer. Each nesting level adds a stack frame there, which is why the depth limit on
 * input matters to output too. No state is kept between calls; failures come back as a status or
 * as translated text.
 */
#include "platform/core/json/JsonFile.h"

#include "platform/core/io/AtomicWrite.h"

#include "platform/core/ini/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kIndent = 2;
constexpr char kEol[] = "\r\n";

// The context "JsonFile" is part of the key in the translation catalogue: changing it here alone
// makes these messages fall back to their source text.
QString tr(const char *text) { return QCoreApplication::translate("JsonFile", text); }

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

// Starts a line indented for the given nesting level: level 3 gives CR LF and 6 spaces.
void newLine(std::string &out, int level)
{
    out += kEol;
    out.append(std::size_t(level * kIndent), ' ');
}

void appendHex4(std::string &out, unsigned v)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    out += digits[(v >> 12) & 0xF];
    out += digits[(v >> 8) & 0xF];
    out += digits[(v >> 4) & 0xF];
    out += digits[v & 0xF];
}

// Decodes one UTF-8 sequence at s[i]; invalid bytes give U+FFFD and advance by one.
char32_t nextCodePoint(const std::string &s, std::size_t &i)
{
    // For the bytes C3 A9 the lead byte gives len 2 and cp 3, and the second byte makes that (3 <<
    // 6) | 0x29 = 0xE9. The caller must pass i below s.size().
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
    else { ++i; return 0xFFFD; }
    // A sequence cut off by the end of the string must be caught before the loop below reads its
    // missing bytes.
    if (i + std::size_t(len) > s.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    // Overlong forms, lone surrogates and values above U+10FFFF are well formed bit patterns but
    // not valid UTF-8. Advancing by one byte, not len, lets decoding resume at the next byte.
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += std::size_t(len);
    return cp;
}

void appendString(std::string &out, const std::string &s)
{
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        // Runs of printable ASCII go out as they are.
        std::size_t run = i;
        while (run < s.size()) {
            const auto c = static_cast<unsigned char>(s[run]);
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\')
                break;
            ++run;
        }
        if (run > i) {
            out.append(s, i, run - i);
            i = run;
            continue;
        }
        const char32_t cp = nextCodePoint(s, i);
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 0x20 || (cp >= 0x7F && cp < 0x10000)) {
                appendHex4(out, unsigned(cp));
            } else if (cp >= 0x10000) {
                const char32_t v = cp - 0x10000;
                appendHex4(out, unsigned(0xD800 + (v >> 10)));
                appendHex4(out, unsigned(0xDC00 + (v & 0x3FF)));
            } else {
                out += char(cp);
            }
        }
    }
    out += '"';
}

void appendFloat(std::string &out, double v)
{
    if (!std::isfinite(v)) {   // JSON has no text for these
        out += "null";
        return;
    }
    char buf[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. 5.0 comes out as "5"
    // and gets ".0" below; 1e+20 already has an exponent and stays as it is.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);   // shortest text that reads back the same
    std::string text(buf, res.ptr);
    // A whole number keeps a fraction, so that it reads back as a float.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    out += text;
}

// Appends j without indenting its first line, since the caller has already placed the cursor;
// level is the depth at which j itself sits and where its closing bracket returns to. Members go
// one level deeper.
void appendValue(std::string &out, const Json &j, int level)
{
    switch (j.type()) {
    case Json::value_t::null: out += "null"; break;
    case Json::value_t::boolean: out += j.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: out += std::to_string(j.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: out += std::to_string(j.get<std::uint64_t>()); break;
    case Json::value_t::number_float: appendFloat(out, j.get<double>()); break;
    case Json::value_t::string: appendString(out, j.get_ref<const std::string &>()); break;
    case Json::value_t::array:
        if (j.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (i)
                out += ',';
            newLine(out, level + 1);
            appendValue(out, j[i], level + 1);
        }
        newLine(out, level);
        out += ']';
        break;
    case Json::value_t::object: {
        if (j.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            newLine(out, level + 1);
            appendString(out, it.key());
            out += ": ";
            appendValue(out, it.value(), level + 1);
        }
        newLine(out, level);
        out += '}';
        break;
    }
    // These two kinds have no JSON text; null keeps the document valid.
    case Json::value_t::binary:
    case Json::value_t::discarded: out += "null"; break;
    }
}

bool validUtf8(const QByteArray &bytes)
{
    // Our own files are plain ASCII: no decoding needed to know they are valid.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy object: the conversion to QString is what runs the decoder. Without
    // this variable hasError() would have nothing to report.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// Deepest nesting of arrays and objects outside strings. The writer recurses, so a
// document nested absurdly deep is refused when read instead of crashing when written.
constexpr int kMaxDepth = 1000;

// Counts brackets in one pass without recursion, so the check itself cannot exhaust the stack.
// "[[1],2]" gives 2, while "[" inside a string counts for nothing.
int nestingDepth(const QByteArray &bytes)
{
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Line and column (both from 1) of the byte at position pos (from 1) of text.
std::pair<int, int> lineAndColumn(const QByteArray &text, std::size_t pos)
{
    const qsizetype end = std::min<qsizetype>(text.size(), qsizetype(pos > 0 ? pos - 1 : 0));
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (text.at(i) == '\n') {
            ++line;
            column = 1;
        } else if ((uchar(text.at(i)) & 0xC0) != 0x80) {   // one column per character
            ++column;
        }
    }
    return {line, column};
}

// Reads a number written with a decimal comma or point; *out is set only on success. "1,5" gives
// 1.5, but "1.234,5" becomes "1.234.5" and is refused, so thousands separators are not accepted.
bool parseNumberText(QString text, double *out)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

} // namespace

namespace JsonFile {

ReadResult parse(const QByteArray &input)
{
    ReadResult result;
    // Files are ASCII with \u escapes; one edited by hand may hold Windows-1252 bytes.
    const QByteArray bytes = validUtf8(input) ? input : Windows1252::decode(input).toUtf8();
    if (nestingDepth(bytes) > kMaxDepth) {
        result.status = Status::Damaged;
        result.error = tr("Arquivo danificado (mais de %1 níveis de listas e objetos)").arg(kMaxDepth);
        return result;
    }
    try {
        result.value = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, true, true);
        result.status = Status::Ok;
    } catch (const Json::parse_error &e) {
        // The parser's own text quotes the bytes it read (binary garbage in a damaged file)
        // and is not translated: the user gets the place of the first problem instead.
        result.status = Status::Damaged;
        result.value = Json();
        const auto [line, column] = lineAndColumn(bytes, e.byte);
        result.error = bytes.trimmed().isEmpty()
                           ? tr("Arquivo danificado: o arquivo está vazio")
                           : tr("Arquivo danificado: conteúdo inválido na linha %1, coluna %2").arg(line).arg(column);
    } catch (const Json::exception &) {
        // Reached by errors that are not about syntax, such as a number too large for a double
        // (1e999). They carry no byte position, so no line is named. This handler must follow the
        // parse_error one, whose type derives from the same base.
        result.status = Status::Damaged;
        result.value = Json();
        result.error = tr("Arquivo danificado: conteúdo inválido");
    }
    return result;
}

ReadResult read(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = Status::Missing;
        result.error = tr("Arquivo não encontrado: %1").arg(nativePath(path));
        return result;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        // Both texts go into one arg() call, which substitutes them in a single pass: a "%2"
        // inside a file name is left alone.
        result.error = tr("Não foi possível ler o arquivo %1: %2")
                           .arg(nativePath(path), info.isDir() ? tr("é uma pasta") : file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error. Testing here keeps a half-read file from
    // being reported as damaged.
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.error = tr("Não foi possível ler o arquivo %1: %2").arg(nativePath(path), file.errorString());
        return result;
    }
    result = parse(bytes);
    if (!result.ok())
        result.error = tr("O arquivo %1 está danificado e não foi lido: %2").arg(nativePath(path), result.error);
    return result;
}

std::string dump(const Json &doc)
{
    std::string out;
    // Reserves 64 KiB up front to spare small documents the repeated regrowth.
    out.reserve(1 << 16);
    appendValue(out, doc, 0);
    return out;
}

// For splicing a value into text built elsewhere. With level 1, members are indented by 4 spaces
// and the closing bracket by 2.
void appendDump(std::string &out, const Json &value, int level)
{
    appendValue(out, value, level);
}

bool save(const QString &path, const Json &doc, QString *error, Access access)
{
    const std::string text = dump(doc);
    AtomicWrite::Writer w(path);
    w.setOwnerOnly(access == Access::OwnerOnly);
    if (w.open() && w.write(text.data(), qint64(text.size())) && w.commit())
        return true;
    if (error)
        *error = w.errorString();
    return false;
}

// Copies the raw bytes without parsing them, so damaged content is preserved exactly. Returns the
// name of the copy, or an empty text on failure; the source is only read.
QString copyAside(const QString &path, const QString &suffix, QString *error)
{
    QString target;
    if (!suffix.isEmpty()) {
        target = path + suffix;   // an older copy under this name is replaced once the new one is whole
    } else {
        // Without a suffix no existing copy is overwritten: the names tried are ".damaged",
        // ".damaged2", ".damaged3" and so on, until one is free.
        target = path + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = path + QStringLiteral(".damaged") + QString::number(n);
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = tr("Não foi possível copiar o arquivo %1 para %2: %3")
                         .arg(nativePath(path), nativePath(target), source.errorString());
        }
        return QString();
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (error) {
            *error = tr("Não foi possível copiar o arquivo %1 para %2: %3")
                         .arg(nativePath(path), nativePath(target), source.errorString());
        }
        return QString();
    }
    if (!AtomicWrite::writeFile(target, bytes, error))
        return QString();
    return target;
}

// The pointer refers into obj and is valid only while obj lives and is not changed. A member
// holding null gives a pointer to that null, not a null pointer; the typed readers below then
// return their default.
const Json *member(const Json &obj, std::string_view key)
{
    if (!obj.is_object())
        return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

QString str(const Json &obj, std::string_view key, const QString &def)
{
    const Json *v = member(obj, key);
    return (v && v->is_string()) ? QString::fromStdString(v->get_ref<const std::string &>()) : def;
}

// Also accepts a number stored as text, through parseNumberText().
double num(const Json &obj, std::string_view key, double def)
{
    const Json *v = member(obj, key);
    if (!v)
        return def;
    if (v->is_number()) {
        const double d = v->get<double>();
        return std::isfinite(d) ? d : def;
    }
    double d = 0.0;
    if (v->is_string() && parseNumberText(QString::fromStdString(v->get_ref<const std::string &>()), &d))
        return d;
    return def;
}

int integer(const Json &obj, std::string_view key, int def)
{
    const Json *v = member(obj, key);
    if (!v)
        return def;
    if (v->is_number_integer()) {
        // Unsigned values need their own test: 18446744073709551615 read as int64 would turn into
        // -1 and pass the range check below.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            return u <= std::uint64_t(std::numeric_limits<int>::max()) ? int(u) : def;
        }
        const auto i = v->get<std::int64_t>();
        return (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) ? int(i) : def;
    }
    double d = 0.0;
    if (v->is_number_float())
        d = v->get<double>();
    else if (!v->is_string() || !parseNumberText(QString::fromStdString(v->get_ref<const std::string &>()), &d))
        return def;
    // Truncates toward zero before the range test, so -3.7 gives -3 and 2147483647.9 still fits.
    // NaN would pass both comparisons, as they are false for it, and converting it to int is
    // undefined, hence isfinite().
    d = std::trunc(d);
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return def;
    return int(d);
}

// Numbers count as true unless zero; text such as "true" is not interpreted and gives def.
bool boolean(const Json &obj, std::string_view key, bool def)
{
    const Json *v = member(obj, key);
    if (!v)
        return def;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number())
        return v->get<double>() != 0.0;
    return def;
}

} // namespace JsonFile
