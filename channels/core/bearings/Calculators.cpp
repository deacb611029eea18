/*
 * Holds the editing rules and display texts for a list of bearings and a list of user-defined
 * frequency factors. For bearings, add() decides what should happen to a chosen entry and changes
 * the list only when appending; replace() carries out an overwrite once the caller has it
 * confirmed. Bearing factors are integers in thousandths of an order, while user factors are typed
 * text that is parsed whenever a frequency is needed. Both are multiplied by a speed in RPM and
 * shown in Hz or kCPM.
 */
#include "channels/core/bearings/Calculators.h"

#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "signal/core/SpectralHelpers.h"

#include <QCoreApplication>
#include <span>

namespace BearingList {

QString rowText(const TRol &rol)
{
    return rol.Marca.text() + QLatin1Char(' ') + rol.Tipo.text();
}

// The defect factors are not compared: entries that differ only in those count as duplicates.
int duplicateOf(const std::vector<TRol> &list, const TRol &rol)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const TRol &e = list[i];
        if (e.Marca == rol.Marca && e.Tipo == rol.Tipo && e.QtEle == rol.QtEle)
            return int(i);
    }
    return -1;
}

Add add(std::vector<TRol> &list, int row, const TRol &rol, bool checkDuplicates)
{
    // The whole list is checked before the row is looked at, so a duplicate is refused even when
    // the target row is the one already holding it.
    if (checkDuplicates && duplicateOf(list, rol) >= 0)
        return Add::Duplicate;
    if (row < 0 || row >= int(list.size())) {
        list.push_back(rol);
        return Add::Appended;
    }
    // Nothing has been changed at this point; the caller must follow up with replace().
    return Add::AskReplace;
}

void replace(std::vector<TRol> &list, int row, const TRol &rol)
{
    if (row >= 0 && row < int(list.size()))
        list[std::size_t(row)] = rol;
}

bool remove(std::vector<TRol> &list, int row)
{
    if (row < 0 || row >= int(list.size()))
        return false;
    // The entry is emptied and the gap closed, as the stored tables are compacted.
    list[std::size_t(row)] = TRol{};
    CompactaLista(std::span<TRol>(list), int(list.size()) - 1);
    // Drops the last place, so it has to come after the gap has been closed.
    list.pop_back();
    return true;
}

Captions captions(const TRol &rol, float rot, float realRpm, bool cpm)
{
    Captions c;
    // The first division by 1000 undoes the scaling of the factors. A factor of 5125 at 1800 RPM
    // gives 5.125 x 30 = 153.75 Hz, or 9.225 kCPM.
    const double p = cpm ? double(rot) / 1000.0 / 1000.0 : double(rot) / 1000.0 / 60.0;
    const QString unit = cpm ? QStringLiteral(" kCPM") : QStringLiteral(" Hz");
    auto value = [&](std::int32_t f) { return FormataValor(float(double(f) * p)) + unit; };
    c.items = {QCoreApplication::translate("TFrmCanal", "Gaiola-FTF - ") + value(rol.FTF),
               QCoreApplication::translate("TFrmCanal", "Elemento-BSF - ") + value(rol.BSF),
               QCoreApplication::translate("TFrmCanal", "Pista Ext.-BPFO - ") + value(rol.BPFO),
               QCoreApplication::translate("TFrmCanal", "Pista Int.-BPFI - ") + value(rol.BPFI)};
    c.group = realRpm > 0 ? rowText(rol) : QCoreApplication::translate("TFrmCanal", "Defina a Rotação") + QLatin1Char('!');
    c.radio = QCoreApplication::translate("TFrmCanal", "Freq. (") + FormataValor(rot) + QStringLiteral(" RPM)");
    return c;
}

} // namespace BearingList

namespace UserFrequencies {

double factor(const UserFrequency &row)
{
    return NumberFormat::parse(row.xRPM).value_or(0.0);
}

QString header(bool cpm)
{
    return cpm ? QStringLiteral("kCPM") : QStringLiteral("Hz");
}

QStringList frequencies(const std::vector<UserFrequency> &rows, float realRpm, bool cpm)
{
    // One text is added per row, blank ones included, so the result lines up with rows by index.
    // At 1800 RPM a factor of 2 gives 60 Hz or 3.6 kCPM.
    QStringList out;
    const double divisor = cpm ? 1000.0 : 60.0;
    for (const UserFrequency &r : rows) {
        const std::optional<double> f =
            r.xRPM.trimmed().isEmpty() ? std::nullopt : NumberFormat::parse(r.xRPM);
        out << (f ? FormataValor(float(double(realRpm) * *f / divisor)) : QString());
    }
    return out;
}

bool afterEdit(std::vector<UserFrequency> &rows, QString *rpm)
{
    // Keeps a row free for input at the end; a last row with only a factor or only a description
    // still counts as free.
    if (rows.empty() || (!rows.back().xRPM.trimmed().isEmpty() && !rows.back().desc.trimmed().isEmpty()))
        rows.push_back({});
    const bool notes = rows.size() >= 3 && rows[0].desc.trimmed().compare(QLatin1String("DO"), Qt::CaseInsensitive) == 0
                       && rows[1].desc.trimmed().compare(QLatin1String("RE"), Qt::CaseInsensitive) == 0
                       && rows[2].desc.trimmed().compare(QLatin1String("MI"), Qt::CaseInsensitive) == 0;
    if (!notes)
        return false;
    static const char *const names[7] = {"DO", "RE", "MI", "FA", "SO", "LA", "SI"};
    static const char *const factors[7] = {"264", "297", "330", "352", "396", "440", "495"};
    // Rows after the seventh are discarded, including a blank one just added above. The factors
    // are rewritten on every call while the first three names stand.
    rows.resize(7);
    for (int i = 0; i < 7; ++i) {
        rows[std::size_t(i)].xRPM = QLatin1String(factors[i]);
        // The first three descriptions stay as the user typed them, since they matched in any
        // case.
        if (i >= 3)
            rows[std::size_t(i)].desc = QLatin1String(names[i]);
    }
    // At 60 RPM the division by 60 cancels out, so the row with factor 440 shows 440 Hz.
    if (rpm)
        *rpm = QStringLiteral("60");
    return true;
}

} // namespace UserFrequencies
