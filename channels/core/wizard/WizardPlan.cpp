/*
 * Applies the rules of the wizard table and turns its plan into JSON, a checked copy or a build
 * list, without touching a widget. The mode text in the first column governs a row: while it is
 * empty the row offers no choices, gets no defaults and ends the run of rows that count as used.
 * Edits change the caller's plan in place, while reading a file returns a new plan.
 */
#include "channels/core/wizard/WizardPlan.h"

#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"

namespace Wizard {

QStringList modeWords()
{
    return {Text::tr("Aceleração"), Text::tr("Velocidade"), Text::tr("Envelope")};
}

QStringList frequencyChoices(const QString &modeWord)
{
    if (modeWord.isEmpty())
        return {};
    QStringList all = TabSetup::frequencyItems().mid(0, 9);   // "50Hz" .. "20kHz"
    if (modeWord.startsWith(QLatin1Char('E')))
        all = all.mid(0, 5);                                    // envelope: up to "1kHz"
    return all;
}

QStringList lineChoices(const QString &modeWord)
{
    if (modeWord.isEmpty())
        return {};
    return TabSetup::lineItems();
}

// Only the first letter counts, so a translated mode word must still begin with A, V or E, or its
// row resolves to no mode.
std::optional<int> modeOf(const QString &modeWord)
{
    if (modeWord.isEmpty())
        return std::nullopt;
    switch (modeWord.at(0).toUpper().unicode()) {
    case 'A': return TabSetup::Acceleration;
    case 'V': return TabSetup::Velocity;
    case 'E': return TabSetup::Envelope;
    default: return std::nullopt;
    }
}

void completeRow(std::array<QString, 4> &row)
{
    if (row[ColMode].isEmpty())
        return;
    if (row[ColAverages].isEmpty())
        row[ColAverages] = QStringLiteral("3");
    if (row[ColFreq].isEmpty())
        row[ColFreq] = QStringLiteral("2kHz");
    if (row[ColLines].isEmpty())
        row[ColLines] = QStringLiteral("8k");
}

// Grid rows count from 1 while Val counts from 0: removing grid row 3 copies Val[3] into Val[2],
// and so on up to Val[9] into Val[8].
void removeRow(TSWizard &channel, int gridRow)
{
    channel.Val[Rows - 1] = {};
    if (gridRow < 1 || gridRow > Rows - 1)
        return;
    for (int t = gridRow; t < Rows; ++t)
        channel.Val[std::size_t(t - 1)] = channel.Val[std::size_t(t)];
    channel.Val[Rows - 1] = {};
}

int shownRows(const TSWizard &channel)
{
    int used = 0;
    // The bound is tested before the index, so a full table stops at 10; three leading rows with a
    // mode give 4 shown rows.
    while (used < Rows && !channel.Val[std::size_t(used)][ColMode].isEmpty())
        ++used;
    return std::min(used + 1, Rows);
}

void clear(Plan &plan)
{
    for (TSWizard &c : plan) {
        c.Nome.clear();
        c.Val = {};
    }
}

Json toJson(const Plan &plan)
{
    Json canais = Json::array();
    // Empty rows and unnamed channels are written too, so reading the result back replaces all
    // eight channels instead of merging with the plan in memory.
    for (const TSWizard &c : plan) {
        Json abas = Json::array();
        for (const auto &row : c.Val) {
            Json r = Json::array();
            for (const QString &t : row)
                r.push_back(JsonFile::fromQString(t));
            abas.push_back(r);
        }
        Json ch = Json::object();
        ch["Aba"] = abas;
        ch["Nome"] = JsonFile::fromQString(c.Nome.text());
        canais.push_back(ch);
    }
    Json doc = Json::object();
    doc["Canal"] = canais;
    return doc;
}

std::optional<Plan> apply(const QByteArray &bytes, const Plan &plan, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<Plan> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return fail(r.error.isEmpty() ? Text::tr("O arquivo não é um Wizard válido.") : r.error);
    const Json *canal = JsonFile::member(r.value, "Canal");
    if (!canal || !canal->is_array())
        return fail(Text::tr("O arquivo não é um Wizard válido."));
    Plan out = plan;
    std::size_t j = 0;
    for (const Json &ch : *canal) {
        if (j >= std::size_t(Channels))
            break;
        const Json *nome = ch.is_object() ? JsonFile::member(ch, "Nome") : nullptr;
        const Json *aba = ch.is_object() ? JsonFile::member(ch, "Aba") : nullptr;
        if (!nome || !nome->is_string() || !aba || !aba->is_array())
            return fail(Text::tr("O arquivo não é um Wizard válido."));
        out[j].Nome = JsonFile::toQString(*nome);
        // k runs across row boundaries and restarts for each channel: counted from 0, text 13
        // lands in row 3, column 1 (13 / 4 and 13 % 4). Past 40 texts it keeps counting, so
        // surplus entries are still checked for type but not stored.
        int k = 0;
        for (const Json &row : *aba) {
            if (!row.is_array())
                return fail(Text::tr("O arquivo não é um Wizard válido."));
            for (const Json &t : row) {
                if (!t.is_string())
                    return fail(Text::tr("O arquivo não é um Wizard válido."));
                if (k < Rows * Columns)
                    out[j].Val[std::size_t(k / Columns)][std::size_t(k % Columns)] = JsonFile::toQString(t);
                ++k;
            }
        }
        ++j;
    }
    return out;
}

std::vector<ChannelPlan> channelsToBuild(const Plan &plan)
{
    std::vector<ChannelPlan> out;
    for (int j = 0; j < Channels; ++j) {
        const TSWizard &c = plan[std::size_t(j)];
        if (c.Nome.isEmpty())
            continue;
        ChannelPlan p;
        // The number keeps the channel's position: with only channels 1 and 3 named, the list has
        // two entries, numbered 1 and 3.
        p.nrCanal = j + 1;
        p.nome = c.Nome.text();
        for (int k = 0; k < Rows && !c.Val[std::size_t(k)][ColMode].isEmpty(); ++k) {
            const auto &row = c.Val[std::size_t(k)];
            p.tabs.push_back({row[ColMode], row[ColFreq], row[ColLines], row[ColAverages]});
        }
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace Wizard
