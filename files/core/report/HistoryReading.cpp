/*
 * Turns the bytes of a history file into numbers, flags and short texts through a streaming JSON
 * parse, so no document tree is held in memory. readHistory empties the output, converts the bytes
 * when they are not valid UTF-8, and lets Scan write into that output while the parser calls it.
 * Scan knows its place only from its container stack, the last keys seen and a running item index,
 * so the order of updates in open, scalar and close matters. A parse that fails midway leaves
 * partial data, which readHistory clears before it returns false.
 */
#include "files/core/report/HistoryReading.h"

#include "platform/core/ini/Windows1252.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/text/PlainNumber.h"
#include "signal/core/history/HistoryFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace HistReport {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Plain number texts of the files ("1234,56", "-0.5", "45356.2916666667"), without building a
// QString; nullopt for anything else (the caller then tries the general reader).
std::optional<double> quickNumber(const std::string &s)
{
    return PlainNumber::read(QByteArrayView(s.data(), qsizetype(s.size())));
}

// Blank text and text that neither reader accepts both give NaN; a band value keeps it as "no
// value", a level turns it into 0.
double numberText(const std::string &s)
{
    if (const auto v = quickNumber(s))
        return *v;
    // Empty text never enters the loop, so it stays blank and gives NaN without a call to the
    // general reader.
    bool blank = true;
    for (char c : s)
        if (c != ' ' && c != '\t')
            blank = false;
    if (blank)
        return NaN;
    const auto v = History::numberOf(QString::fromUtf8(s.data(), qsizetype(s.size())));
    return v ? *v : NaN;
}

double dateText(const std::string &s)
{
    // A date stored as a plain number, such as 45356.5, is already days plus a fraction and needs
    // no date parsing.
    if (const auto v = quickNumber(s))
        return *v;
    return History::dateFromText(QString::fromUtf8(s.data(), qsizetype(s.size())));
}

bool falseText(const std::string &s)
{
    QString t = QString::fromUtf8(s.data(), qsizetype(s.size())).trimmed();
    return t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0;
}

bool trueText(const std::string &s)
{
    QString t = QString::fromUtf8(s.data(), qsizetype(s.size())).trimmed();
    return t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

bool validUtf8(const QByteArray &bytes)
{
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    // Stateless makes a sequence cut off at the end of the bytes an error instead of state kept
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only prepares the conversion; storing the result in a QString runs it. Without this
    // line hasError() would have nothing to report.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// The SAX handler. Depths: 1 the root object; 2 "Bandas" (object) or "Data" (array);
// 3 a band array or a row; deeper containers are ignored.
class Scan : public nlohmann::json_sax<nlohmann::json>
{
public:
    explicit Scan(HistoryData &out) : m_out(out) {}

    bool rootIsObject = false;

    bool null() override { return scalar(Item::Null, {}, 0); }
    bool boolean(bool v) override { return scalar(Item::Bool, {}, v ? 1 : 0); }
    bool number_integer(number_integer_t v) override { return scalar(Item::Number, {}, double(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Item::Number, {}, double(v)); }
    bool number_float(number_float_t v, const string_t &) override { return scalar(Item::Number, {}, v); }
    bool string(string_t &v) override { return scalar(Item::Text, v, 0); }
    bool binary(binary_t &) override { return scalar(Item::Null, {}, 0); }
    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool key(string_t &k) override
    {
        // The depth is the number of open containers, so a key of the root object arrives at depth
        // 1. A "Data" or "Bandas" further down is not taken for a section.
        const std::size_t depth = m_stack.size();
        if (depth == 1) {
            m_top = k == "Data" ? Top::Data : k == "Bandas" ? Top::Bandas : Top::Other;
        } else if (depth == 2 && m_top == Top::Bandas && m_inBandas) {
            m_bandKey = k == "Nome" ? BandKey::Nome : k == "Ativo" ? BandKey::Ativo
                      : k == "Nivel1" ? BandKey::Nivel1 : k == "Nivel2" ? BandKey::Nivel2 : BandKey::Other;
        }
        return true;
    }
    // Returning false makes sax_parse end with false, so malformed input shows in the result and
    // is not thrown.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    enum class Item { Null, Bool, Number, Text };
    enum class Top { Other, Data, Bandas };
    enum class BandKey { Other, Nome, Ativo, Nivel1, Nivel2 };

    bool scalar(Item kind, const std::string &text, double number)
    {
        const std::size_t depth = m_stack.size();
        if (depth == 3 && m_inRow)
            rowItem(kind, text, number);
        else if (depth == 3 && m_inBandArray)
            bandItem(kind, text, number);
        // The index also moves on for null and unused items; otherwise later values would land in
        // the wrong band.
        if (depth == 3)
            ++m_item;
        return true;
    }

    void rowItem(Item kind, const std::string &text, double number)
    {
        if (m_item == 0) {
            // 0 marks an unreadable date; close() then drops the row and counts it.
            double d = 0;
            if (kind == Item::Number)
                d = number;
            else if (kind == Item::Text)
                d = dateText(text);
            // A day beyond 9999-12-31 is no date a reading can have (and no whole day number).
            m_rowDate = (std::isfinite(d) && d > 0 && d < 2958466.0) ? d : 0;
        } else if (m_item == 1) {
            // Only a false boolean or the text FALSE unticks a row; a number or null leaves it
            // active. The band flag works the other way round: its text must read TRUE.
            if (kind == Item::Bool)
                m_rowActive = number != 0;
            else if (kind == Item::Text)
                m_rowActive = !falseText(text);
        } else if (m_item >= 4 && m_item < 4 + BandCount) {
            // Items 4 to 18 are bands 0 to 14, so item 6 goes to values[2]. Items 2 and 3 and
            // those past 18 are ignored.
            double v = NaN;
            if (kind == Item::Number)
                v = std::isfinite(number) ? number : NaN;
            else if (kind == Item::Text)
                v = numberText(text);
            m_row.values[std::size_t(m_item - 4)] = v;
        }
    }

    void bandItem(Item kind, const std::string &text, double number)
    {
        // Items past the fifteenth have no slot in the arrays.
        if (m_item >= BandCount)
            return;
        const std::size_t i = std::size_t(m_item);
        switch (m_bandKey) {
        case BandKey::Nome:
            m_out.nome[i] = kind == Item::Text ? QString::fromUtf8(text.data(), qsizetype(text.size())).left(25)
                          : QString();
            break;
        case BandKey::Ativo:
            m_out.ativo[i] = kind == Item::Bool || kind == Item::Number ? number != 0
                           : kind == Item::Text && trueText(text);
            break;
        case BandKey::Nivel1:
        case BandKey::Nivel2: {
            // A level that cannot be read becomes 0, which means not set, while its text is still
            // kept as typed.
            double v = 0;
            QString shown;
            if (kind == Item::Number) {
                v = std::isfinite(number) ? number : 0;
                shown = History::withDecimalSeparator(QString::number(v, 'g', 15));
            } else if (kind == Item::Text) {
                const double n = numberText(text);
                v = std::isnan(n) ? 0 : n;
                shown = History::withDecimalSeparator(QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed());
            }
            (m_bandKey == BandKey::Nivel1 ? m_out.nivel1 : m_out.nivel2)[i] = v;
            (m_bandKey == BandKey::Nivel1 ? m_out.nivel1Text : m_out.nivel2Text)[i] = shown;
            break;
        }
        case BandKey::Other:
            break;
        }
    }

    bool open(bool array)
    {
        const std::size_t depth = m_stack.size();
        if (depth == 0)
            rootIsObject = !array;
        if (depth == 1 && m_top == Top::Data && array)
            m_inData = true;
        if (depth == 1 && m_top == Top::Bandas && !array)
            m_inBandas = true;
        if (depth == 2 && m_inData && array) {
            // Defaults for a short row: the items it lacks leave NaN values, an active flag and a
            // date that counts as unreadable.
            m_inRow = true;
            m_rowDate = 0;
            m_rowActive = true;
            m_row.values.fill(NaN);
        }
        if (depth == 2 && m_inBandas && array)
            m_inBandArray = true;
        // A nested container takes up one position; its contents lie at depth 4 or more, where
        // scalar() ignores them.
        if (depth == 3)
            ++m_item;   // a container as an item
        if (depth == 2)
            m_item = 0;
        m_stack.push_back(array);
        return true;
    }

    bool close()
    {
        if (m_stack.empty())
            return false;
        m_stack.pop_back();
        const std::size_t depth = m_stack.size();
        if (depth == 2 && m_inRow) {
            m_inRow = false;
            // The date is tested first, so a row that is both undated and unticked counts only as
            // unreadable.
            if (m_rowDate <= 0) {
                ++m_out.unreadableRows;
            } else if (!m_rowActive) {
                ++m_out.inactiveRows;
            } else {
                m_row.date = m_rowDate;
                m_out.readings.push_back(m_row);
            }
        }
        if (depth == 2)
            m_inBandArray = false;
        // Back in the root object, the section is over. A repeated "Data" key would append its
        // rows to those already read.
        if (depth == 1) {
            m_inData = false;
            m_inBandas = false;
            m_top = Top::Other;
        }
        return true;
    }

    HistoryData &m_out;
    std::vector<bool> m_stack;
    Top m_top = Top::Other;
    BandKey m_bandKey = BandKey::Other;
    bool m_inData = false;
    bool m_inBandas = false;
    bool m_inRow = false;
    bool m_inBandArray = false;
    // Position in the current row or band array, set to 0 when a container opens at depth 2.
    int m_item = 0;
    double m_rowDate = 0;
    bool m_rowActive = true;
    Reading m_row;
};

} // namespace

void HistoryData::clear()
{
    parsed = false;
    for (int i = 0; i < BandCount; ++i) {
        const std::size_t k = std::size_t(i);
        nome[k].clear();
        ativo[k] = false;
        nivel1[k] = nivel2[k] = 0;
        nivel1Text[k].clear();
        nivel2Text[k].clear();
    }
    // The vector keeps its capacity, which saves allocations when one HistoryData serves many
    // files.
    readings.clear();
    unreadableRows = inactiveRows = 0;
}

bool readHistory(const QByteArray &input, HistoryData &out)
{
    out.clear();
    // Declared outside the branch because bytes may point to it until the parse has finished.
    QByteArray converted;
    const QByteArray *bytes = &input;
    if (!validUtf8(input)) {
        converted = Windows1252::decode(input).toUtf8();
        bytes = &converted;
    }
    Scan scan(out);
    bool ok = false;
    try {
        // The last two arguments reject content after the root value and allow comments in the
        // JSON.
        ok = nlohmann::json::sax_parse(bytes->constBegin(), bytes->constEnd(), &scan,
                                       nlohmann::json::input_format_t::json, true, true);
    } catch (const nlohmann::json::exception &) {
        ok = false;
    }
    // A root array or a bare value parses without error but is no history, so it fails like broken
    // input.
    if (!ok || !scan.rootIsObject) {
        out.clear();
        return false;
    }
    out.parsed = true;
    return true;
}

} // namespace HistReport
