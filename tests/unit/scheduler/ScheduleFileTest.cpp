/*
 * These tests cover the parts of the scheduler that need no running clock: the schedule file, the
 * table model that edits its rows, the time estimates and the notice texts. File tests go through
 * a temporary folder or through JSON text parsed in place, and often write the document back to
 * show that nothing changes on the way. The model test is one long sequence in which later
 * expectations depend on the edits before them. The estimate test builds its own folder tree,
 * because routes refer to configurations by path.
 */
#include "FakeSchedulerClock.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/scheduler/ScheduleEstimate.h"
#include "routes/core/scheduler/ScheduleTable.h"
#include "routes/core/scheduler/SchedulerNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file, so assert that it was
// written or loaded before comparing contents.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone: the
// calling test goes on. Missing parent folders are created first.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ZUNO_FIXTURES must expand to a string literal, because it is joined to the rest of the path at
// compile time.
const QString kFixture = QStringLiteral(ZUNO_FIXTURES "/zunosch/agenda.zunosch");

} // namespace

TEST(ScheduleFile, HandMadeFileReadAndRewrittenByteForByte)
{
    ScheduleDocument doc;
    QString error;
    ASSERT_TRUE(ScheduleFile::load(kFixture, &doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.email.destino, QString::fromUtf8("manutenção@planta.local; chefe@planta.local"));
    // The accent and the escaped quote check both UTF-8 decoding and JSON unescaping; the byte
    // comparison below then checks the way back.
    EXPECT_EQ(doc.email.senha, QString::fromUtf8("páss\"w0rd"));
    EXPECT_TRUE(doc.email.enviar);
    EXPECT_EQ(doc.fonteSize, 12);
    // An ASSERT, since the lines below index up to row 3 and must not run on a shorter list.
    ASSERT_EQ(doc.rows.size(), 4u);
    EXPECT_FALSE(doc.rows[1].ativo);
    EXPECT_EQ(doc.rows[0].arquivo, QString::fromUtf8("Usina\\Bomba Água\\Motor.CFG9"));
    EXPECT_EQ(doc.rows[2].data, QString::fromUtf8("Terça"));
    EXPECT_EQ(doc.rows[3].periodo, QString::fromUtf8("Todo Mês"));

    QTemporaryDir dir;
    const QString out = dir.filePath("copia.zunosch");
    ASSERT_TRUE(ScheduleFile::save(out, doc, &error)) << error.toStdString();
    // Comparing bytes rather than parsed values means that key order, indentation and line ends
    // must survive a load and save too.
    EXPECT_EQ(readAll(out), readAll(kFixture));
    // The password is in the file: only its owner may read it.
    const QFile::Permissions p = QFileInfo(out).permissions();
    EXPECT_TRUE(p.testFlag(QFile::ReadOwner) && p.testFlag(QFile::WriteOwner));
    EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST(ScheduleFile, PasswordOnlyWhenStored)
{
    ScheduleDocument doc;
    doc.email.senha = "segredo";
    doc.email.salvaSenha = false;
    doc.rows.resize(1);
    QTemporaryDir dir;
    const QString out = dir.filePath("a.zunosch");
    ASSERT_TRUE(ScheduleFile::save(out, doc, nullptr));
    // The search covers the whole file, so the password must not turn up under another key either.
    EXPECT_FALSE(readAll(out).contains("segredo"));
    EXPECT_TRUE(QFileInfo(out).permissions() & QFile::ReadOther);   // nothing secret: usual permissions
    // A file whose "SalvaSenha" is false gives no password even when one is written in it.
    const Json j = Json::parse(R"({"Email": {"SalvaSenha": false, "Senha": "x"}})");
    EXPECT_TRUE(ScheduleFile::fromJson(j).email.senha.isEmpty());
}

TEST(ScheduleFile, DamagedKeysAreSkippedAndOtherLanguagesAccepted)
{
    // The columns are parallel arrays, damaged in different ways: "Nome" has two entries for three
    // rows, one of them a number, and "Hora" is no array at all. One bad value must not cost the
    // row or its neighbours.
    const Json j = Json::parse(R"({
        "Email": {"Usuario": 5, "Enviar": "sim", "Autentica": false},
        "Fonte": {"Name": "Mono", "Size": "grande"},
        "Config": {"Ativo": [true, 0, 1], "Nome": ["a.CFG9", 7], "Periodo": ["Every Day", "Every Week", "Todos los Meses"],
                   "Data": ["", "Tuesday", "9"], "Hora": "08:00:00"}})");
    const ScheduleDocument doc = ScheduleFile::fromJson(j);
    EXPECT_TRUE(doc.email.usuario.isEmpty());
    // The text "sim" is not taken as true, although the numbers 0 and 1 are accepted in "Ativo"
    // below.
    EXPECT_FALSE(doc.email.enviar);
    EXPECT_FALSE(doc.email.autentica);
    EXPECT_EQ(doc.fonteName, "Mono");
    // An unreadable size leaves 10, while the font name beside it is still taken.
    EXPECT_EQ(doc.fonteSize, 10);
    ASSERT_EQ(doc.rows.size(), 3u);
    EXPECT_EQ((std::vector<bool>{doc.rows[0].ativo, doc.rows[1].ativo, doc.rows[2].ativo}),
              (std::vector<bool>{true, false, true}));
    EXPECT_EQ(doc.rows[1].arquivo, "");
    EXPECT_EQ(doc.rows[0].periodo, "Todo Dia");
    EXPECT_EQ(doc.rows[1].periodo, "Toda Semana");
    EXPECT_EQ(doc.rows[1].data, QString::fromUtf8("Terça"));
    EXPECT_EQ(doc.rows[2].periodo, QString::fromUtf8("Todo Mês"));
    EXPECT_EQ(doc.rows[0].hora, "");   // not an array: the column stays empty
}

// The mail's connection security: a file of an earlier version (no "Seguranca") means STARTTLS
// required, or TLS from the start on port 465 as those files were always sent; a word nobody
// knows falls back to STARTTLS required, never to none. The key is written only when the file had
// it or the choice is not what its absence means, so older files are rewritten unchanged.
TEST(ScheduleFile, MailSecurityChoiceAndOlderFiles)
{
    using S = SmtpMail::Security;
    // The field written tells whether "Seguranca" must be present after the document is turned
    // back into JSON.
    struct Case { const char *email; S security; bool written; };
    const Case cases[] = {
        {R"({"Porta": "587"})", S::StartTlsRequired, false},
        {R"({"Porta": "465"})", S::ImplicitTls, false},
        {R"({})", S::StartTlsRequired, false},
        {R"({"Porta": "25", "Seguranca": "Nenhuma"})", S::None, true},
        {R"({"Porta": "465", "Seguranca": "STARTTLS"})", S::StartTlsRequired, true},
        {R"({"Porta": "587", "Seguranca": "SSL/TLS"})", S::ImplicitTls, true},
        {R"({"Porta": "25", "Seguranca": "plain"})", S::StartTlsRequired, true},
        {R"({"Porta": "25", "Seguranca": 0})", S::StartTlsRequired, true},
    };
    for (const Case &c : cases) {
        // The case text is a complete JSON object, spliced in as the value of "Email".
        const ScheduleDocument doc = ScheduleFile::fromJson(Json::parse(std::string(R"({"Email": )") + c.email + "}"));
        EXPECT_EQ(doc.email.seguranca, c.security) << c.email;
        const Json back = ScheduleFile::toJson(doc);
        EXPECT_EQ(back["Email"].contains("Seguranca"), c.written) << c.email;
        // The second reading shows that leaving the key out loses nothing: port 465 without it
        // still comes back as ImplicitTls, whereas STARTTLS on 465 needs the key to survive.
        EXPECT_EQ(ScheduleFile::fromJson(back).email.seguranca, c.security) << c.email;
    }
    // chosen in the window: written, and read back the same
    ScheduleDocument doc;
    doc.email.porta = "587";
    doc.email.seguranca = S::None;
    const Json j = ScheduleFile::toJson(doc);
    EXPECT_EQ(j["Email"]["Seguranca"], "Nenhuma");
    EXPECT_EQ(ScheduleFile::fromJson(j).email.seguranca, S::None);
}

TEST(ScheduleFile, DamagedFileIsReportedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ruim.zunosch");
    writeFile(path, "{\"Email\": {");
    ScheduleDocument doc;
    // A marker value: a load that fails must leave the caller's document as it was, not half
    // filled.
    doc.fonteName = "Antes";
    QString error;
    EXPECT_FALSE(ScheduleFile::load(path, &doc, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.fonteName, "Antes");
    EXPECT_EQ(readAll(path), "{\"Email\": {");
    // A missing file fails in the same way as a damaged one, through the return value.
    EXPECT_FALSE(ScheduleFile::load(dir.filePath("nada.zunosch"), &doc, &error));
}

TEST(ScheduleFile, SaveCheckOfSpeedLimits)
{
    struct Case { const char *min, *max; bool ok; };
    const Case cases[] = {
        {"3000", "1000", false}, {"1000", "1000", false}, {"1000", "0", true}, {"0", "1000", true},
        {"", "", true}, {"x", "5", true}, {"1000", "3000", true},
    };
    for (const Case &c : cases) {
        // The limits go into the second row, so the expected 1 is that row's index and not just a
        // flag; -1 means that no row is invalid. Equal limits such as 1000/1000 are refused
        // because the window excludes both ends and no speed could pass. A limit that is 0, empty
        // or not a number counts as absent, so 1000/0 is fine.
        std::vector<ScheduleRow> rows(2);
        rows[1].rpmMin = c.min;
        rows[1].rpmMax = c.max;
        EXPECT_EQ(ScheduleFile::invalidSpeedRow(rows), c.ok ? -1 : 1) << c.min << "/" << c.max;
    }
}

TEST(ScheduleModel, EditsAndRows)
{
    ScheduleModel m;
    // A new model already holds one row and counts as saved; the first accepted edit clears that
    // state.
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_TRUE(m.salvou());
    m.setData(m.index(0, ScheduleModel::ColHora), "00:10:00", Qt::EditRole);
    EXPECT_EQ(m.rows()[0].restante, "00:10:00");   // an interval's countdown restarts
    EXPECT_FALSE(m.salvou());
    EXPECT_FALSE(m.setData(m.index(0, ScheduleModel::ColHora), "10 min", Qt::EditRole));
    EXPECT_FALSE(m.setData(m.index(0, ScheduleModel::ColRpmMin), "-5", Qt::EditRole));
    EXPECT_FALSE(m.setData(m.index(0, ScheduleModel::ColData), "3", Qt::EditRole));   // no day for an interval

    // Changing the period also replaces the day, since the old one has no meaning under the new
    // period: a weekly row starts at "Segunda", a monthly one at "1".
    ASSERT_TRUE(m.setData(m.index(0, ScheduleModel::ColPeriodo), "Toda Semana", Qt::EditRole));
    EXPECT_EQ(m.rows()[0].data, "Segunda");
    ASSERT_TRUE(m.setData(m.index(0, ScheduleModel::ColPeriodo), QString::fromUtf8("Todo Mês"), Qt::EditRole));
    EXPECT_EQ(m.rows()[0].data, "1");
    // The editor refuses day 31, although nextTarget() can work with it when it is given one.
    EXPECT_FALSE(m.setData(m.index(0, ScheduleModel::ColData), "31", Qt::EditRole));
    ASSERT_TRUE(m.setData(m.index(0, ScheduleModel::ColPeriodo), "Todo Dia", Qt::EditRole));
    // The interval's 00:10:00 is a duration and does not survive as a time of day.
    EXPECT_EQ(m.rows()[0].hora, "00:00:00");

    ASSERT_TRUE(m.setRowFile(0, "a.CFG9", "00:00:10"));
    EXPECT_EQ(m.addRow(), 1);
    EXPECT_EQ(m.rows()[1].adiar, "00:05:00");
    // Names are compared without regard to case, so "A.cfg9" is the "a.CFG9" of row 0.
    EXPECT_FALSE(m.setRowFile(1, "A.cfg9", "x"));   // already in the list
    ASSERT_TRUE(m.setRowFile(1, "b.CFG9", "00:00:20"));
    m.addRow();
    m.setRowFile(2, "c.CFG9", "00:00:30");
    // Removing the middle row must move each estimate along with its file: the 30 seconds of
    // c.CFG9 go from index 2 to index 1.
    m.removeRow(1);
    EXPECT_EQ(m.rows()[0].estimado, "00:00:10");
    EXPECT_EQ(m.rows()[1].estimado, "00:00:30");
    m.removeRow(0);
    // The first removal brings c.CFG9 to index 0; this one meets the last row, which is cleared
    // instead of removed.
    m.removeRow(0);
    ASSERT_EQ(m.rowCount(), 1);   // the last row is only emptied
    EXPECT_TRUE(m.rows()[0].arquivo.isEmpty());
    EXPECT_TRUE(m.rows()[0].estimado.isEmpty());
}

TEST(ScheduleEstimate, ConfigurationsAndRoutes)
{
    QTemporaryDir base;
    // Two channels: 4096 samples x 0.4 ms x 3 averages = 4915.2 ms; 1024 x 8 ms x 1 = 8192 ms;
    // 2048 x 0.08 ms x 5 = 819.2 ms; a tab without its keys adds nothing.
    const QByteArray cfg = R"({"Versao": 9, "Canais": [
        {"Nome": "A", "Abas": [{"FreqMax": 4, "NroPontos": 2, "Medias": 3}, {"FreqMax": 0, "NroPontos": 0, "Medias": 1}]},
        {"Nome": "B", "Abas": [{"FreqMax": 6, "NroPontos": 1, "Medias": 5}, {"Nome": "vazia"}]}]})";
    writeFile(base.filePath("Usina/M1/Dois.CFG9"), cfg);
    // 3000 ms for the configuration, 4000 ms for each of the two channels, then the tabs in whole
    // milliseconds: 24926 ms in total. The text form drops the remainder and shows 24 seconds, not
    // 25.
    const qint64 one = 3000 + 2 * 4000 + 4915 + 8192 + 819;
    // Stored paths use backslashes and are resolved below the base folder, whatever separator the
    // disk uses.
    EXPECT_EQ(ScheduleEstimate::estimateFile(base.path() + "/", "Usina\\M1\\Dois.CFG9"), one);
    EXPECT_EQ(ScheduleEstimate::estimateText(base.path() + "/", "Usina\\M1\\Dois.CFG9"), "00:00:24");
    // With no usable channel list, just the fixed 3000 ms remain.
    EXPECT_EQ(ScheduleEstimate::EstimaTempoConfig(Json::parse(R"({"Canais": 3})")), 3000);

    // Route points carry no extension. The missing point adds nothing, and the one in lower case
    // must still find the same file, which gives twice the single estimate.
    writeFile(base.filePath("Usina/Ronda.ROTA8"),
              R"([{"Arquivo": "Usina\\M1\\Dois"}, {"Arquivo": "Usina\\M9\\Falta"}, {"Arquivo": "usina\\m1\\dois"}])");
    EXPECT_EQ(ScheduleEstimate::estimateFile(base.path() + "/", "Usina\\Ronda.ROTA8"), 2 * one);
    EXPECT_EQ(ScheduleEstimate::estimateFile(base.path() + "/", "Usina\\Nada.CFG9"), 0);
}

TEST(SchedulerNotice, SpeedWindow)
{
    // Both ends are excluded: with 1000 to 1800, a speed of 1000 or 1800 fails and 1500 passes. A
    // single limit leaves the other side open, and without limits no measurement is needed and the
    // window passes.
    struct Case { const char *min, *max; double speed; bool needs, passes; };
    const Case cases[] = {
        {"0", "0", 0, false, true},       {"", "x", 500, false, true},
        {"1000", "1800", 1000, true, false}, {"1000", "1800", 1800, true, false}, {"1000", "1800", 1500, true, true},
        {"1000", "0", 1200, true, true},  {"1000", "0", 900, true, false},
        {"0", "1800", 100, true, true},   {"0", "1800", 1900, true, false},
    };
    for (const Case &c : cases) {
        const auto w = SchedulerNotice::speedWindow(c.min, c.max);
        EXPECT_EQ(w.needsSpeed(), c.needs) << c.min << "/" << c.max;
        EXPECT_EQ(w.passes(c.speed), c.passes) << c.min << "/" << c.max << " at " << c.speed;
    }
}

TEST(SchedulerNotice, Texts)
{
    using SchedulerNotice::Language;
    // The order is fixed: channel, band, measured value, the two alarm levels, then the alarm's
    // name. The name comes last here but stands before the band in the message.
    const QStringList texts{"Motor LA", "RMS", "7,20", "4,50", "7,10", "Alarme 2"};
    EXPECT_EQ(SchedulerNotice::alarmText(Language::Portuguese, "11/03/2026 10:00:00", "U\\M.CFG9", texts),
              QString::fromUtf8("Em 11/03/2026 10:00:00 o monitor U\\M.CFG9, canal Motor LA detectou Alarme 2 na banda "
                                "RMS.\r\nMedido = 7,20\r\n(Ala1 = 4,50)\r\n(Ala2 = 7,10)"));
    // The language changes the sentence around the texts, not the texts themselves, so "Alarme 2"
    // and the decimal commas stay as given.
    EXPECT_EQ(SchedulerNotice::alarmText(Language::English, "T", "H", texts),
              "In T the monitor H, channel Motor LA detected Alarme 2 in RMS band.\r\nValue = 7,20\r\n"
              "(Ala1 = 4,50)\r\n(Ala2 = 7,10)");
    EXPECT_EQ(SchedulerNotice::alarmText(Language::Spanish, "T", "H", texts),
              "En T monitor H, canal Motor LA detecta Alarme 2 en banda RMS.\r\nMedido = 7,20\r\n"
              "(Ala1 = 4,50)\r\n(Ala2 = 7,10)");
    EXPECT_EQ(SchedulerNotice::unreadText("T", "H"), QString::fromUtf8("T H Não Lido"));
}
