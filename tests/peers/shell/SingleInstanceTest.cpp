// Two real copies of the program: a second start hands its paths to the running copy and
// ends; without paths it only brings the running copy to the front and ends.
#include "shell/core/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString zunoProgram()
{
    return QDir(QString::fromLocal8Bit(ZUNO_BIN_DIR)).filePath(QStringLiteral("zuno"));
}

class SingleInstanceProcesses : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> running;

    QString settingsFolder() const { return QDir(dir.filePath("cfg")).filePath("zuno") + "/"; }

    std::unique_ptr<QProcess> makeProcess(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("cfg"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir.path());
        p->setProgram(zunoProgram());
        p->setArguments(args);
        return p;
    }

    // Starts a copy and waits until it takes requests. Its settings name dir/base as the base folder.
    QProcess *startFirst()
    {
        QDir().mkpath(settingsFolder());
        QDir().mkpath(dir.filePath("base"));
        QFile ini(settingsFolder() + "ZUNO 2017.ini");
        if (!ini.exists() && ini.open(QIODevice::WriteOnly))
            ini.write("[Opções]\r\nDiretorioBase=" + dir.filePath("base").toUtf8() + "\r\n");
        ini.close();
        auto p = makeProcess({});
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        const QString name = SingleInstance::serverNameFor(settingsFolder());
        bool ready = false;
        for (int i = 0; i < 300 && !ready && p->state() == QProcess::Running; ++i) {
            QLocalSocket probe;
            probe.connectToServer(name);
            ready = probe.waitForConnected(100);
            if (!ready)
                QThread::msleep(50);
        }
        EXPECT_TRUE(ready) << "the first copy never listened";
        running.push_back(std::move(p));
        return running.back().get();
    }

    struct Result { int code; QString err; };
    Result runSecond(const QStringList &args)
    {
        auto p = makeProcess(args);
        p->start();
        EXPECT_TRUE(p->waitForFinished(30000)) << "the second copy did not end";
        return {p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1,
                QString::fromLocal8Bit(p->readAllStandardError())};
    }

    void TearDown() override
    {
        for (auto &p : running) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
};

} // namespace

TEST_F(SingleInstanceProcesses, SecondStartHandsPathsOverOrRaisesAndEnds)
{
    ASSERT_TRUE(QFile::exists(zunoProgram())) << "build the zuno program first";
    QProcess *first = startFirst();
    ASSERT_EQ(first->state(), QProcess::Running);

    QFile notes(dir.filePath("notas.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    // Paths: relative ones are made absolute by the second start; the running copy answers for
    // each path it could not open (no opener for this kind yet, or a missing file).
    const Result withPaths = runSecond({"notas.txt", "/nao/existe/Bomba.CFG9"});
    EXPECT_EQ(withPaths.code, 3) << withPaths.err.toStdString();
    EXPECT_TRUE(withPaths.err.contains(dir.filePath("notas.txt") + ": tipo de arquivo não suportado"))
        << withPaths.err.toStdString();
    EXPECT_TRUE(withPaths.err.contains("/nao/existe/Bomba.CFG9: arquivo não encontrado")) << withPaths.err.toStdString();

    // A configuration inside the running copy's base folder is opened there: nothing comes back.
    const QString base = dir.filePath("base");
    ASSERT_TRUE(QDir().mkpath(base + "/Motobomba 01"));
    const QString cfg = base + "/Motobomba 01/Mancais do motor.CFG9";
    ASSERT_TRUE(QFile::copy(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9", cfg));
    const Result opened = runSecond({cfg});
    EXPECT_EQ(opened.code, 0) << opened.err.toStdString();
    EXPECT_FALSE(opened.err.contains("zuno:")) << opened.err.toStdString();

    // A configuration outside the base folder: the running copy says why in its own message
    // box, which stays open here. The second start has had its answer before that box (it
    // used to wait for it and end with "não respondeu"), and the running copy still takes the
    // next start's paths.
    const QString outside = dir.filePath("Fora.CFG9");
    ASSERT_TRUE(QFile::copy(cfg, outside));
    const Result refusedLater = runSecond({outside});
    EXPECT_EQ(refusedLater.code, 0) << refusedLater.err.toStdString();
    EXPECT_EQ(runSecond({cfg}).code, 0);

    // No paths: the running copy comes to the front and the second start ends at once.
    const Result plain = runSecond({});
    EXPECT_EQ(plain.code, 0) << plain.err.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);

    // An unknown option is refused before anything else happens.
    EXPECT_EQ(runSecond({"--nada"}).code, 2);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleInstanceProcesses, LockLeftByACrashedCopyDoesNotBlockTheNextStart)
{
    ASSERT_TRUE(QFile::exists(zunoProgram())) << "build the zuno program first";
    QProcess *first = startFirst();
    first->kill();   // no clean-up: the lock file and the socket stay behind
    ASSERT_TRUE(first->waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(settingsFolder() + "zuno.lock"));

    QProcess *next = startFirst();
    EXPECT_EQ(next->state(), QProcess::Running);
    EXPECT_EQ(runSecond({}).code, 0);
    EXPECT_EQ(next->state(), QProcess::Running);
}
