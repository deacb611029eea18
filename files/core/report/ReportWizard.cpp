/*
 * Turns the answers of a report wizard into a report template and keeps them in an INI section
 * between uses. load and save wrap read and write with the file access, and read and write must
 * agree on key names and limits. usedFields picks the filled-in field names, which checkFields
 * tests for clashes and createFields adds as variables. createFields then adds the balancing
 * variables chosen by the flags and places the pictures. newBalancingTemplate feeds it a fixed set
 * of answers.
 */
#include "files/core/report/ReportWizard.h"

#include "common/core/ReportVariables.h"
#include "platform/core/ini/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace ReportWizard {

namespace {

// The text is a blank between single quotes, not an empty string; createFields passes it with each
// variable it adds.
const QString kBlank = QStringLiteral("' '");

QString fieldKey(int n) { return QStringLiteral("Campo%1").arg(n); }

// An empty path, a folder, a missing file and one that cannot be opened all give an empty array,
// which createFields takes as no picture.
QByteArray readPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

Answers read(const IniFile &ini)
{
    Answers out;
    const QString &s = kSection;
    out.logo = ini.value(s, QStringLiteral("Logotipo"));
    out.drawing = ini.value(s, QStringLiteral("Desenho"));
    // A missing count means kMaxFields, and a stored 0 becomes 1. Keys count from 1 and the list
    // from 0, so Campo1 lands in fields[0]; the indexing relies on a default Answers having a slot
    // for each n.
    out.fieldCount = std::clamp(ini.valueInt(s, QStringLiteral("NumeroCampos"), kMaxFields), 1, kMaxFields);
    for (int n = 1; n <= out.fieldCount; ++n)
        out.fields[n - 1] = ini.value(s, fieldKey(n));
    out.raio = ini.valueBool(s, QStringLiteral("MostrarRaio"), false);
    out.rpmTrabalho = ini.valueBool(s, QStringLiteral("MostrarRPMTrabalho"), false);
    out.rpmBalanceamento = ini.valueBool(s, QStringLiteral("MostrarRPMBalanceamento"), false);
    out.gmm = ini.valueBool(s, QStringLiteral("MostrarGMM"), false);
    out.gramas = ini.valueBool(s, QStringLiteral("MostrarGramas"), false);
    out.isog = ini.valueBool(s, QStringLiteral("MostrarISOG"), false);
    out.pesoRotor = ini.valueBool(s, QStringLiteral("PesoRotor"), false);
    // Unlike the other flags, this one defaults to true, so a file without the key means two
    // planes.
    out.doisPlanos = ini.valueBool(s, QStringLiteral("DoisPlanos"), true);
    out.residualRotor = ini.valueBool(s, QStringLiteral("Residual Rotor"), false);
    out.residualPlano = ini.valueBool(s, QStringLiteral("ResidualporPlano"), false);
    // Anything other than 2 is read as 1, and write applies the same rule, so the number can serve
    // directly as a name suffix.
    out.qualMancal = ini.valueInt(s, QStringLiteral("QualMancal"), 1) == 2 ? 2 : 1;
    return out;
}

void write(IniFile &ini, const Answers &a)
{
    const QString &s = kSection;
    ini.setValue(s, QStringLiteral("Logotipo"), a.logo);
    ini.setValue(s, QStringLiteral("Desenho"), a.drawing);
    const int count = std::clamp(a.fieldCount, 1, kMaxFields);
    ini.setInt(s, QStringLiteral("NumeroCampos"), count);
    // Keys above count are not touched: going from 6 fields to 4 leaves Campo5 and Campo6 as they
    // were, and read passes over them because it stops at the stored count.
    for (int n = 1; n <= count; ++n)
        ini.setValue(s, fieldKey(n), a.fields.value(n - 1));
    ini.setBool(s, QStringLiteral("MostrarRaio"), a.raio);
    ini.setBool(s, QStringLiteral("MostrarRPMTrabalho"), a.rpmTrabalho);
    ini.setBool(s, QStringLiteral("MostrarRPMBalanceamento"), a.rpmBalanceamento);
    ini.setBool(s, QStringLiteral("MostrarGMM"), a.gmm);
    ini.setBool(s, QStringLiteral("MostrarGramas"), a.gramas);
    ini.setBool(s, QStringLiteral("MostrarISOG"), a.isog);
    ini.setBool(s, QStringLiteral("PesoRotor"), a.pesoRotor);
    ini.setBool(s, QStringLiteral("DoisPlanos"), a.doisPlanos);
    ini.setBool(s, QStringLiteral("Residual Rotor"), a.residualRotor);
    ini.setBool(s, QStringLiteral("ResidualporPlano"), a.residualPlano);
    ini.setInt(s, QStringLiteral("QualMancal"), a.qualMancal == 2 ? 2 : 1);
}

// The answers are reset before the file is opened, so after a failure out holds the defaults and
// not what the caller had in it.
bool load(const QString &path, Answers &out, QString *error)
{
    out = Answers();
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    if (!ini.load(path, error))
        return false;
    out = read(ini);
    return true;
}

// The existing file is loaded first so that the answers are laid over its other contents. If that
// fails, nothing is written.
bool save(const QString &path, const Answers &a, QString *error)
{
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    if (!ini.load(path, error))
        return false;
    write(ini, a);
    return ini.save(path, error);
}

// Trimming serves the blank test alone; names are returned as typed and in field order.
QStringList usedFields(const Answers &a)
{
    QStringList out;
    const int count = std::clamp(a.fieldCount, 1, kMaxFields);
    for (int n = 0; n < count; ++n)
        if (!a.fields.value(n).trimmed().isEmpty())
            out << a.fields.value(n);
    return out;
}

// Returns the message for the first clash, or an empty string when there is none. Comparison
// ignores case, so "Obs" followed by "OBS" is reported at the second. createFields does not run
// this check, so it belongs before that call.
QString checkFields(const Answers &a)
{
    QStringList seen;
    for (const QString &name : usedFields(a)) {
        for (const QString &other : seen)
            if (other.compare(name, Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate("ReportWizard", "O campo \"%1\" está repetido.").arg(name);
        for (const QString &reserved : ReportVariables::balanceamento())
            if (reserved.compare(name, Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate("ReportWizard",
                                                   "\"%1\" é um dado do balanceamento; escolha outro nome para o campo.")
                    .arg(name);
        seen << name;
    }
    return QString();
}

Report::Template createFields(const Answers &a)
{
    using Report::Template;
    Template t;
    t.addDataPage(t.uniqueName(QStringLiteral("Data")));
    Report::Page &page = t.addPage(t.uniqueName(QStringLiteral("Page")));

    const QString extra = ReportVariables::kCategoryDadosAdicionais;
    t.addCategory(extra);
    for (const QString &name : usedFields(a))
        t.addVariable(extra, name, kBlank);

    const QString bal = ReportVariables::kCategoryBalanceamento;
    t.addCategory(bal);
    // Two planes give both suffixes; a single plane uses the number of the chosen bearing, so its
    // variables may end in 2 with none ending in 1.
    const QStringList suffixes = a.doisPlanos ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                              : QStringList{QString::number(a.qualMancal == 2 ? 2 : 1)};
    auto add = [&](const QString &name) { t.addVariable(bal, name, kBlank); };
    // The prefixes end in a space, so "Raio " and "2" make "Raio 2". The suffix loop is the outer
    // one, which puts all the names of plane 1 before those of plane 2: with gmm and two planes,
    // three names ending in 1 and then three ending in 2.
    auto perPlane = [&](const QStringList &prefixes) {
        for (const QString &sfx : suffixes)
            for (const QString &p : prefixes)
                add(p + sfx);
    };
    if (a.pesoRotor)
        add(QStringLiteral("Peso Rotor"));
    if (a.raio)
        perPlane({QStringLiteral("Raio ")});
    if (a.residualRotor)
        add(QStringLiteral("Residual Rotor Kg"));
    if (a.residualPlano)
        add(QStringLiteral("Residual por Plano"));
    if (a.gramas)
        perPlane({QStringLiteral("Ângulo Inicial "), QStringLiteral("Ângulo Final "), QStringLiteral("Peso Inicial "),
                  QStringLiteral("Peso Final "), QStringLiteral("Ideal Gramas "), QStringLiteral("Atual Gramas ")});
    if (a.gmm)
        perPlane({QStringLiteral("gmm Inicial "), QStringLiteral("Ideal gmm "), QStringLiteral("Atual gmm ")});
    if (a.isog)
        perPlane({QStringLiteral("ISOG Inicial "), QStringLiteral("Ideal ISOG "), QStringLiteral("Atual ISOG ")});
    if (a.rpmTrabalho)
        add(QStringLiteral("RPM Trabalho"));
    if (a.rpmBalanceamento)
        add(QStringLiteral("RPM Balanceamento"));

    // A picture that cannot be read is left out and the template is still made.
    const QByteArray logo = readPicture(a.logo);
    if (!logo.isEmpty())
        t.addPicture(page, QStringLiteral("Logotipo"), logo, 10, 250);
    const QByteArray drawing = readPicture(a.drawing);
    if (!drawing.isEmpty())
        t.addPicture(page, QStringLiteral("Desenho"), drawing, 10, 350);
    return t;
}

Report::Template newBalancingTemplate()
{
    Answers a;
    a.fieldCount = 4;
    // The four empty strings lie beyond fieldCount, so usedFields does not reach them.
    a.fields = {QStringLiteral("Cliente"), QStringLiteral("Pe\u00e7a"), QStringLiteral("OS"), QStringLiteral("Obs"),
                QString(), QString(), QString(), QString()};
    // With two planes these flags give 29 balancing variables: 1 for the rotor weight, 2 for raio,
    // 12 for gramas, 6 each for gmm and ISOG, and 2 for the speeds.
    a.raio = a.rpmTrabalho = a.rpmBalanceamento = a.gmm = a.gramas = a.isog = a.pesoRotor = true;
    a.doisPlanos = true;
    a.residualRotor = a.residualPlano = false;
    return createFields(a);
}

} // namespace ReportWizard
