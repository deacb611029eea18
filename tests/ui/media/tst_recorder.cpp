/*
 * Checks the audio recorder's refusals and its list of recordings without a microphone. Each
 * CanalAudio gets the window, the record button and three callbacks that supply the configuration
 * name, the target folder and the input device, so a test sets up a situation by what these
 * return. Results are read from the button's checked state, the prompter's texts, the files on
 * disk and the widgets found by name in the window.
 */
#include "channels/ui/audio/CanalAudio.h"
#include "platform/core/prompt/Prompter.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TstRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Prompter::setInstance(&prompter);
        // Texts are compared as whole lists, so messages of an earlier test must be gone.
        prompter.calls.clear();
        window = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(window.get());
        record = new QToolButton(window.get());
        record->setObjectName(QStringLiteral("BtnSoundRedord"));
        layout->addWidget(record);
    }
    void cleanup()
    {
        // This deletes the record button too, so record is valid only between init and cleanup.
        window.reset();
        Prompter::setInstance(nullptr);
    }

    void withoutConfigurationAsksForADataFolder()
    {
        new CanalAudio(window.get(), record, {[] { return QString(); }, [&] { return tmp.path(); }, {}});
        record->click();
        // A refused recording must leave the button released, or it would look as if recording
        // were running.
        QVERIFY(!record->isChecked());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{QStringLiteral("Defina um Diretório de Dados")});
        QVERIFY(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
    }

    void withoutInputDeviceNothingIsWritten()
    {
        const QString folder = tmp.filePath(QStringLiteral("Ponto A"));
        // A default QAudioDevice is null, which stands for a computer without a microphone.
        new CanalAudio(window.get(), record,
                       {[] { return QStringLiteral("/dados/maquina.CFG9"); }, [&] { return folder; }, [] { return QAudioDevice(); }});
        record->click();
        QVERIFY(!record->isChecked());
        QCOMPARE(prompter.texts(Prompter::Kind::Error),
                 QStringList{QStringLiteral("Erro ao gravar audio\nNenhum microfone encontrado.")});
        // Creating the folder is allowed; a file left in it is not.
        QVERIFY(!QDir(folder).exists() || QDir(folder).entryList(QDir::Files).isEmpty());
        // The window is never shown, so isVisibleTo is used: it tells whether the widget would
        // appear if the window did.
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("AudioLevel"))->isVisibleTo(window.get()));
    }

    void listShowsRecordingsAndAVanishedFileIsReported()
    {
        const QString folder = tmp.filePath(QStringLiteral("Ponto B"));
        QDir().mkpath(folder);
        // The files are empty, as the list goes by name: 240305_140709 reads as 5 March 2024,
        // 14:07:09. The upper-case extension counts as well, while leiame.mp3 has no such date and
        // is left out, which gives two rows.
        for (const char *name : {"240305_140709.MP3", "240306_080000.mp3", "leiame.mp3"}) {
            QFile f(QDir(folder).filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto *audio = new CanalAudio(window.get(), record, {[] { return QStringLiteral("x.CFG9"); }, [&] { return folder; }, {}});
        audio->rebuildList();
        auto *grid = window->findChild<QTableWidget *>(QStringLiteral("GridAudio"));
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(0, 0)->data(Qt::UserRole).toString(), QDir(folder).filePath(QStringLiteral("240305_140709.MP3")));
        QCOMPARE(grid->item(0, 0)->text(), QLocale().toString(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QLocale::ShortFormat));
        QVERIFY(window->findChild<QToolButton *>(QStringLiteral("BtnAudio"))->isVisibleTo(window.get()));

        // The file is deleted without rebuilding the list, so row 0 still carries its path when it
        // is played.
        QFile::remove(QDir(folder).filePath(QStringLiteral("240305_140709.MP3")));
        audio->playRow(0);
        const QStringList errors = prompter.texts(Prompter::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].startsWith(QStringLiteral("Verifique o caminho do arquivo. ")));
        QVERIFY(errors[0].endsWith(QStringLiteral("240305_140709.MP3 !")));

        // Nothing left: the list button goes.
        QFile::remove(QDir(folder).filePath(QStringLiteral("240306_080000.mp3")));
        audio->rebuildList();
        QVERIFY(!window->findChild<QToolButton *>(QStringLiteral("BtnAudio"))->isVisibleTo(window.get()));
    }

private:
    ScriptedPrompter prompter;
    // Shared by the tests of this class, so those that name a folder use their own subfolder; the
    // first test's check ignores folders.
    QTemporaryDir tmp;
    std::unique_ptr<QWidget> window;
    QToolButton *record = nullptr;
};

QTEST_MAIN(TstRecorder)
#include "tst_recorder.moc"
