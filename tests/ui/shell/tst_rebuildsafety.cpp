// "Refaz Histórico" inside the whole program never costs a history row: a write failing at any
// step, a real full file system and the program killed at random moments (a child process of
// this test, killed with SIGKILL) each leave every history either as it was or rebuilt whole,
// and every row of it is found in the history itself.
#include "ShellTestApp.h"

#include "channels/core/config/ConfigFile.h"
#include "files/core/browser/FileBrowserCore.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/TabSetup.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryOps.h"
#include "tests/support/PrivateHomeMain.h"
#include "tests/support/SmallDisk.h"
#include "shell/ui/MainSettings.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <set>

namespace {

ScriptedPrompter *g_prompter = nullptr;

const QString kMachine = QStringLiteral("Motobomba 01");

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString target = to + p.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(p, target);
    }
}

// The demo machine with one configuration; every tab folder holds two readings of the tab's
// set-up and a history of those readings plus `kept` rows whose signal files are gone (a
// backup moved them away), which the rebuild keeps when asked.
QStringList makeDataFolder(const QString &base, int kept)
{
    copyTree(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/") + kMachine, base + u'/' + kMachine);
    // One configuration of one channel with two tabs keeps each rebuild short.
    QFile::remove(base + u'/' + kMachine + QStringLiteral("/Rolamentos da bomba.CFG9"));
    const QString only = base + u'/' + kMachine + QStringLiteral("/Mancais do motor.CFG9");
    JsonFile::ReadResult cfgJson = JsonFile::read(only);
    if (!cfgJson.ok() || !cfgJson.value["Canais"].is_array())
        return {};
    cfgJson.value["Canais"].erase(1);
    if (!JsonFile::save(only, cfgJson.value))
        return {};
    const QStringList configs = FileBrowser::configurationsBelow(base + u'/' + kMachine);
    QStringList histories;
    for (const QString &cfg : configs) {
        const ConfigFile::Parsed p = ConfigFile::read(cfg);
        if (!p.doc)
            return {};
        const QStringList tabHistories = FileBrowser::historiesOf(cfg);
        int h = 0;
        for (const Json &c : p.doc->canais)
            for (const Json &a : c["Abas"]) {
                TabSetup s;
                s.modeIndex = a["Norma"].get<int>();
                s.indexFreq = a["FreqMax"].get<int>();
                s.indexPontos = a["NroPontos"].get<int>();
                const QString history = tabHistories.value(h++);
                const QString folder = QFileInfo(history).absolutePath() + u'/';
                QDir().mkpath(folder);
                for (int k = 0; k < 2; ++k) {
                    SignalFile::Reading r;
                    r.nomeConfig = ConfigFile::storedName(base + u'/', cfg);
                    r.dataHora = 46000 + 3 * h + k + 0.375;
                    r.norma = s.modeIndex;
                    r.np = s.indexPontos;
                    r.fq = s.indexFreq;
                    r.samples.resize(std::size_t(s.np()));
                    for (std::size_t i = 0; i < r.samples.size(); ++i)
                        r.samples[i] = float((1.0 + k) * std::sin(0.05 * double(i)));
                    r.pico = 1.0f + float(k);
                    r.rms = 0.7f * r.pico;
                    if (!SignalFile::write(folder + SignalFile::fileName(r.dataHora), r))
                        qFatal("fixture not written");
                }
                std::vector<History::Row> rows = History::scanSignalFolder(folder).rows;
                for (int i = 0; i < kept; ++i) {
                    History::Row row;
                    row.data = 40000 + i + 0.5;
                    row.ativo = true;
                    row.bandas[0] = QString::number(1 + i % 9);
                    rows.insert(rows.begin() + i, row);
                }
                History::writeNew(history, ConfigFile::storedName(base + u'/', cfg), History::Bands{}, rows);
                histories << history;
            }
    }
    return histories;
}

std::set<qint64> secondsOf(const QString &history)
{
    std::set<qint64> out;
    for (const History::Row &r : History::read(history).rows)
        out.insert(std::llround(r.data * 86400));
    return out;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every history reads whole and holds every row it held before: in the history itself, not
// only in one of its numbered backups (the rows without signal files are kept when asked, so a
// rebuilt history holds them too). Empty when all is well, else what is wrong.
QString lostRows(const QMap<QString, std::set<qint64>> &before)
{
    QStringList wrong;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const History::ReadResult r = History::read(it.key());
        if (r.status != JsonFile::Status::Ok || r.partial())
            wrong << QStringLiteral("%1 does not read whole").arg(it.key());
        const std::set<qint64> found = secondsOf(it.key());
        int missing = 0;
        for (qint64 s : it.value())
            missing += found.count(s) ? 0 : 1;
        if (missing)
            wrong << QStringLiteral("%1: %2 of %3 rows missing").arg(it.key()).arg(missing).arg(it.value().size());
    }
    return wrong.join(u'\n');
}

QMap<QString, std::set<qint64>> rowsOf(const QStringList &histories)
{
    QMap<QString, std::set<qint64>> out;
    for (const QString &h : histories)
        out.insert(h, secondsOf(h));
    return out;
}

QStringList leftovers(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = it.next(); f.endsWith(QLatin1String(".rebuild")) || f.endsWith(QLatin1String(".tmp")))
            out << f;
    return out;
}

QByteArray settingsFor(const QString &base)
{
    return QStringLiteral("[Op\u00e7\u00f5es]\r\nDiretorioBase=%1\r\nDiretorioBaseAlarmes=%1\r\n").arg(base).toUtf8();
}

// The child: the whole program on the data folder, rebuilding the machine's histories; the
// parent kills it at some moment after "rebuilding".
int rebuildChild(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    ScriptedPrompter prompter;   // unanswered questions take their default: the rows are kept
    Prompter::setInstance(&prompter);
    const QString base = QString::fromLocal8Bit(argv[2]);
    ShellTestApp shell(settingsFor(base));
    if (!shell.run() || !FrmArquivos)
        return 2;
    FrmArquivos->selectFolder(base + u'/' + kMachine);
    std::fputs("rebuilding\n", stdout);
    std::fflush(stdout);
    FrmArquivos->tlbtnRefazHist->click();
    std::fputs("done\n", stdout);
    std::fflush(stdout);
    Prompter::setInstance(nullptr);
    return 0;
}

} // namespace

class TestRebuildSafety : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShellTestApp> app;
    TFormMain *main = nullptr;

    void rebuild(const QString &base)
    {
        g_prompter->calls.clear();
        g_prompter->answers.clear();
        FrmArquivos->selectFolder(base + u'/' + kMachine);
        FrmArquivos->tlbtnRefazHist->click();
        QVERIFY(!FrmArquivos->tlbtnRefazHist->isChecked());
    }
    void useBase(const QString &base)
    {
        main->model()->DiretorioBase = base + u'/';
        main->mainSettings().DefDirBase();
    }

private slots:
    void initTestCase()
    {
        app = std::make_unique<ShellTestApp>();
        main = app->run();
        QVERIFY(main && FrmArquivos);
        FrmArquivos->resize(1000, 700);
        FrmArquivos->show();
    }
    void cleanupTestCase() { app.reset(); }

    // The n-th step of the writes into the first tab's folder (open, each write, sync, close,
    // rename, folder sync of the history, its numbered backup and the automatic-band history)
    // fails, for every n until a rebuild goes through: each history keeps its bytes or is
    // replaced by a whole one holding every row.
    void aWriteFailingAtAnyStep()
    {
        // On a memory file system where one can be mounted: the fsyncs of the walk then cost nothing.
        SmallDisk fast(app->dir.filePath(QStringLiteral("fast")), 65536);
        const QString base = fast.mounted() ? fast.path(QStringLiteral("steps")) : app->dir.filePath(QStringLiteral("steps"));
        const QStringList histories = makeDataFolder(base, 5);
        QVERIFY(!histories.isEmpty());
        useBase(base);
        const QMap<QString, std::set<qint64>> before = rowsOf(histories);
        int n = 0;
        for (;; ++n) {
            QMap<QString, QByteArray> bytes;
            for (const QString &h : histories)
                bytes.insert(h, bytesOf(h));
            std::atomic<int> calls{0}, hits{0};
            const QString tabFolder = QFileInfo(histories.first()).absolutePath();
            AtomicWrite::setFaultHook([&](AtomicWrite::Step, int, const QString &target) {
                if (!target.startsWith(tabFolder) || calls++ != n)
                    return 0;
                ++hits;
                return ENOSPC;
            });
            rebuild(base);
            AtomicWrite::setFaultHook({});
            const QString lost = lostRows(before);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("step call #%1\n").arg(n) + lost));
            for (const QString &h : histories)
                if (bytesOf(h) != bytes.value(h))
                    QCOMPARE(secondsOf(h), before.value(h));   // replaced: whole
            QVERIFY2(leftovers(base).isEmpty(), qPrintable(leftovers(base).join(u'\n')));
            if (hits == 0)
                break;
        }
        QVERIFY(n > 10);
        for (const QString &h : histories)
            QCOMPARE(secondsOf(h), before.value(h));
        useBase(app->dir.path());
    }

    // On a small file system, full and then nearly full: every history keeps its bytes or is
    // rebuilt whole, the user is told, and with room again the rebuild goes through.
    void aFullFileSystem()
    {
        SmallDisk disk(app->dir.filePath(QStringLiteral("disk")), 2048);
        if (!disk.mounted())
            QSKIP(disk.why().c_str());
        const QString base = disk.path(QStringLiteral("base"));
        const QStringList histories = makeDataFolder(base, 40);
        QVERIFY(!histories.isEmpty());
        useBase(base);
        const QMap<QString, std::set<qint64>> before = rowsOf(histories);
        for (const qint64 slack : {qint64(0), qint64(8192), qint64(32768)}) {
            QMap<QString, QByteArray> bytes;
            for (const QString &h : histories)
                bytes.insert(h, bytesOf(h));
            disk.fill(slack);
            rebuild(base);
            disk.freeAll();
            const QString lost = lostRows(before);
            QVERIFY2(lost.isEmpty(), qPrintable(lost));
            int kept = 0;
            for (const QString &h : histories) {
                if (bytesOf(h) == bytes.value(h))
                    ++kept;
                else
                    QCOMPARE(secondsOf(h), before.value(h));
            }
            if (slack == 0) {
                QCOMPARE(kept, int(histories.size()));
                QVERIFY(!g_prompter->texts(Prompter::Kind::Information).join(u'\n').isEmpty()
                        || !g_prompter->texts(Prompter::Kind::Warning).join(u'\n').isEmpty());
            }
            QVERIFY2(leftovers(base).isEmpty(), qPrintable(leftovers(base).join(u'\n')));
        }
        rebuild(base);
        for (const QString &h : histories)
            QCOMPARE(secondsOf(h), before.value(h));
        useBase(app->dir.path());
    }

    // The program killed (SIGKILL) at a random moment of the rebuild, 20 times over the same
    // folder: every row is found each time.
    void killedAtRandomMoments()
    {
        const QString base = app->dir.filePath(QStringLiteral("killed"));
        const QStringList histories = makeDataFolder(base, 60);
        QVERIFY(!histories.isEmpty());
        const QMap<QString, std::set<qint64>> before = rowsOf(histories);
        const auto start = [&](QProcess &child) {
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rebuild-child"), base});
            QElapsedTimer t;
            t.start();
            while (!child.canReadLine() && child.state() != QProcess::NotRunning && t.elapsed() < 60000)
                child.waitForReadyRead(100);
            return child.readLine().trimmed() == "rebuilding";
        };
        // One whole run tells how long a rebuild takes.
        qint64 whole = 0;
        {
            QProcess child;
            QVERIFY(start(child));
            QElapsedTimer t;
            t.start();
            QVERIFY(child.waitForFinished(120000));
            whole = t.elapsed();
            QCOMPARE(child.exitCode(), 0);
            const QString lost = lostRows(before);
            QVERIFY2(lost.isEmpty(), qPrintable(lost));
        }
        QRandomGenerator random(38);
        for (int run = 0; run < 20; ++run) {
            QProcess child;
            QVERIFY(start(child));
            QThread::msleep(random.bounded(quint32(whole + 1)));
            if (child.state() != QProcess::NotRunning)
                ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(20000));
            const QString lost = lostRows(before);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("run %1\n").arg(run) + lost));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--rebuild-child") == 0)
        return rebuildChild(argc, argv);
    return runInPrivateHome<TestRebuildSafety>(argc, argv, &g_prompter);
}

#include "tst_rebuildsafety.moc"
