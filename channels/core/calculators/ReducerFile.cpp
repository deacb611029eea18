/*
 * Converts a reducer chain to and from INI text, and saves and loads it as a file. toIni first
 * proves that no two bearings would share a key and only then fills the file object, so a refused
 * chain produces no output. fromIni reads until a key is missing or a bearing has no Marca, then
 * restores the empty entries that close each list. Only teeth and bearings travel through the
 * file; speeds and FE have to be recomputed afterwards.
 */
#include "channels/core/calculators/ReducerFile.h"

#include "channels/core/channel/ChannelConfig.h"
#include "platform/core/ini/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace ReducerFile {

namespace {

const QString Redutor = QStringLiteral("Redutor");
const QString RolRedutor = QStringLiteral("RolRedutor");

QString stageKey(int i, const char *which)
{
    return QStringLiteral("Estagio") + QString::number(i) + QLatin1String(which);
}

// No separator stands between the two numbers: stage 1, bearing 2 gives "Marca12".
QString bearingKey(const char *word, int i, int j)
{
    return QLatin1String(word) + QString::number(i) + QString::number(j);
}

// Bearings count here but the speed does not, because a stage read from a file has no speed yet.
bool emptyStage(const Tredutor &t)
{
    if (t.ND1 != 0 || t.ND2 != 0)
        return false;
    for (const TRol &r : t.RolRed)
        if (!r.Marca.isEmpty())
            return false;
    return true;
}

} // namespace

std::optional<IniFile> toIni(const std::vector<Tredutor> &stages, QString *error)
{
    // The number pair alone decides whether two keys clash, whatever the word in front, so it is
    // checked with an empty word. A clash needs an index of two digits; smaller chains pass.
    QSet<QString> seen;
    for (int i = 0; i < int(stages.size()); ++i) {
        for (int j = 0; j < int(stages[std::size_t(i)].RolRed.size()); ++j) {
            const QString k = bearingKey("", i, j);
            if (seen.contains(k)) {
                // The message counts stages and bearings from 1, while the keys count from 0.
                if (error)
                    *error = QCoreApplication::translate(
                        "ReducerFile", "O redutor tem estágios ou rolamentos demais para o arquivo de redutor "
                                       "(estágio %1, rolamento %2).")
                                 .arg(i + 1)
                                 .arg(j + 1);
                return std::nullopt;
            }
            seen.insert(k);
        }
    }
    // Must be the encoding that load uses, or accented characters in bearing names would change on
    // the way back.
    IniFile ini(IniFile::Encoding::Windows1252);
    for (int i = 0; i < int(stages.size()); ++i) {
        const Tredutor &t = stages[std::size_t(i)];
        ini.setInt(Redutor, stageKey(i, "ND1"), t.ND1);
        ini.setInt(Redutor, stageKey(i, "ND2"), t.ND2);
    }
    for (int i = 0; i < int(stages.size()); ++i) {
        const Tredutor &t = stages[std::size_t(i)];
        for (int j = 0; j < int(t.RolRed.size()); ++j) {
            const TRol &r = t.RolRed[std::size_t(j)];
            ini.setValue(RolRedutor, bearingKey("Marca", i, j), r.Marca.text());
            ini.setValue(RolRedutor, bearingKey("Tipo", i, j), r.Tipo.text());
            ini.setInt(RolRedutor, bearingKey("QtEle", i, j), r.QtEle);
            ini.setInt(RolRedutor, bearingKey("FTF", i, j), r.FTF);
            ini.setInt(RolRedutor, bearingKey("BSF", i, j), r.BSF);
            ini.setInt(RolRedutor, bearingKey("BPFO", i, j), r.BPFO);
            ini.setInt(RolRedutor, bearingKey("BPFI", i, j), r.BPFI);
        }
    }
    return ini;
}

bool save(const QString &path, const std::vector<Tredutor> &stages, QString *error)
{
    const std::optional<IniFile> ini = toIni(stages, error);
    // When toIni refuses, the file is not touched and its message is already in *error.
    return ini && ini->save(path, error);
}

namespace {
// A stored text cut to the field's length loses the blanks the cut leaves at its end: the file
// never keeps blanks at the end of a value, so what is read is what an export reads back.
template <int N>
void shortValue(ShortText<N> &field, const QString &value)
{
    QString t = value.left(N);
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\t'))
        t.chop(1);
    field = t;
}
} // namespace

std::vector<Tredutor> fromIni(const IniFile &ini)
{
    std::vector<Tredutor> out;
    // The first missing index ends the list: with stages 0 and 2 in the file and no ND1 key for 1,
    // only stage 0 is read.
    for (int i = 0; ini.hasKey(Redutor, stageKey(i, "ND1")); ++i) {
        Tredutor t;
        t.ND1 = ini.valueInt(Redutor, stageKey(i, "ND1"), 0);
        t.ND2 = ini.valueInt(Redutor, stageKey(i, "ND2"), 0);
        for (int j = 0;; ++j) {
            TRol r;
            // Marca is read first because it decides whether the entry exists; the test uses the
            // text after shortening, so a value of blanks alone also ends the list.
            shortValue(r.Marca, ini.value(RolRedutor, bearingKey("Marca", i, j)));
            if (r.Marca.isEmpty())
                break;
            shortValue(r.Tipo, ini.value(RolRedutor, bearingKey("Tipo", i, j)));
            r.QtEle = ini.valueInt(RolRedutor, bearingKey("QtEle", i, j), 0);
            r.FTF = ini.valueInt(RolRedutor, bearingKey("FTF", i, j), 0);
            r.BSF = ini.valueInt(RolRedutor, bearingKey("BSF", i, j), 0);
            r.BPFO = ini.valueInt(RolRedutor, bearingKey("BPFO", i, j), 0);
            r.BPFI = ini.valueInt(RolRedutor, bearingKey("BPFI", i, j), 0);
            t.RolRed.push_back(r);
        }
        // This closing empty entry is written out by toIni too, but reading stops at it, so saving
        // and loading again does not make the list grow.
        t.RolRed.emplace_back();
        out.push_back(std::move(t));
    }
    // Removing every empty stage at the end before adding one leaves exactly one, however many the
    // file held. Empty stages between filled ones stay, which preserves the positions.
    while (!out.empty() && emptyStage(out.back()))
        out.pop_back();
    out.push_back(ChannelConfig::emptyStage());
    return out;
}

std::optional<std::vector<Tredutor>> load(const QString &path, QString *error)
{
    // Checked apart from the read so that a missing file gets its own message; later failures are
    // reported by the INI reader.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("ReducerFile", "Arquivo de redutor não encontrado: %1").arg(path);
        return std::nullopt;
    }
    IniFile ini(IniFile::Encoding::Windows1252);
    if (!ini.load(path, error))
        return std::nullopt;
    return fromIni(ini);
}

} // namespace ReducerFile
