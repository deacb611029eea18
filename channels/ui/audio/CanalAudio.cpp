/*
 * Records the microphone to a file, and lists and plays the recordings. Pressing the record button
 * picks the device, opens the file and then the audio source; after that readAudio hands arriving
 * samples to m_recorder and keeps the returned level, which a timer copies to the bar. Stopping
 * and a failed start share one clean-up path that drops the source, finishes the file and rebuilds
 * the list. s_running names the instance that is recording, so a start in one window can end a
 * recording in another. Playback goes from a clicked row through playRow to the player.
 */
#include "CanalAudio.h"

#include "platform/ui/window/TrText.h"
#include "platform/core/prompt/Prompter.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QUrl>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Set once a start has fully succeeded, and cleared by the same instance when it stops or is
// destroyed, so it does not dangle after a window closes.
CanalAudio *s_running = nullptr;   // the program's one recording
}

CanalAudio::CanalAudio(QWidget *window, QToolButton *record, Context context)
    : QObject(window), m_window(window), BtnSoundRedord(record), m_ctx(std::move(context))
{
    BtnSoundRedord->setCheckable(true);
    AudioLevel = new QProgressBar(window);
    AudioLevel->setObjectName(QStringLiteral("AudioLevel"));
    AudioLevel->setRange(0, 100);
    AudioLevel->setTextVisible(false);
    AudioLevel->setMaximumWidth(120);
    AudioLevel->hide();
    TimerVuAudio = new QTimer(this);
    TimerVuAudio->setObjectName(QStringLiteral("TimerVuAudio"));
    TimerVuAudio->setInterval(300);
    TimerAudio = new QTimer(this);
    TimerAudio->setObjectName(QStringLiteral("TimerAudio"));
    TimerAudio->setInterval(1000);
    BtnAudio = new QToolButton(window);
    BtnAudio->setObjectName(QStringLiteral("BtnAudio"));
    BtnAudio->setCheckable(true);
    BtnAudio->setText(TrText::remember(BtnAudio, "CanalAudio", QT_TRANSLATE_NOOP("CanalAudio", "Gravações")));
    BtnAudio->hide();

    PanelListaAudio = new QWidget(window, Qt::Tool);
    PanelListaAudio->setObjectName(QStringLiteral("PanelListaAudio"));
    PanelListaAudio->setWindowTitle(
        TrText::remember(PanelListaAudio, "CanalAudio", QT_TRANSLATE_NOOP("CanalAudio", "Gravações")));
    GridAudio = new QTableWidget(1, 1, PanelListaAudio);
    GridAudio->setObjectName(QStringLiteral("GridAudio"));
    GridAudio->horizontalHeader()->hide();
    GridAudio->verticalHeader()->hide();
    GridAudio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAudio->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The player is made on first use: making one starts the media back end, which on a first
    // start scans its plug-ins for seconds, and every channel window would pay for it at start-up.
    auto *buttons = new QHBoxLayout;
    auto addButton = [&](const char *name, const QString &text, auto slot) {
        auto *b = new QToolButton(PanelListaAudio);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        // player() is called at click time, not here, so building the buttons does not create the
        // player.
        connect(b, &QToolButton::clicked, this, [this, slot] { (player()->*slot)(); });
        buttons->addWidget(b);
    };
    addButton("MPlayerPlay", QStringLiteral("▶"), &QMediaPlayer::play);
    addButton("MPlayerPause", QStringLiteral("❚❚"), &QMediaPlayer::pause);
    addButton("MPlayerStop", QStringLiteral("■"), &QMediaPlayer::stop);
    auto *panelLayout = new QVBoxLayout(PanelListaAudio);
    panelLayout->addWidget(GridAudio);
    panelLayout->addLayout(buttons);

    // The level bar and the list button sit next to the record button.
    if (QWidget *bar = BtnSoundRedord->parentWidget(); bar && bar->layout()) {
        bar->layout()->addWidget(AudioLevel);
        bar->layout()->addWidget(BtnAudio);
    }

    connect(BtnSoundRedord, &QToolButton::toggled, this, &CanalAudio::BtnSoundRedordClick);
    connect(TimerVuAudio, &QTimer::timeout, this, [this] { AudioLevel->setValue(m_level); });
    connect(BtnAudio, &QToolButton::toggled, this, [this](bool on) {
        PanelListaAudio->setVisible(on);
        // Dropping the source ends playback and lets go of the file; the test on MPlayer keeps
        // closing the list from creating a player.
        if (!on && MPlayer) MPlayer->setSource({});
    });
    connect(GridAudio, &QTableWidget::cellClicked, this, [this](int row, int) { playRow(row); });
}

// Closes a running recording without the usual button, list and message work, since the widgets
// may be going away with the window.
CanalAudio::~CanalAudio()
{
    if (recording()) {
        if (m_source) m_source->stop();
        m_recorder.finish();
    }
    if (s_running == this) s_running = nullptr;
}

bool CanalAudio::recording() const { return m_recorder.isRecording(); }

// Starts on true, stops on false. A successful start returns early; a failed one falls through to
// the stop code, so both leave the button up, the timers off and the source gone.
void CanalAudio::BtnSoundRedordClick(bool down)
{
    auto up = [this] {
        // toggled is connected to this method, so without the blocker raising the button would
        // call it again.
        const QSignalBlocker block(BtnSoundRedord);
        BtnSoundRedord->setChecked(false);
    };
    const QString config = m_ctx.nomeConfig ? m_ctx.nomeConfig() : QString();
    // Tested for a start alone: a stop must go through even when the configuration has been
    // closed.
    if (down && config.isEmpty()) {
        up();
        Prompter::instance().warning(QCoreApplication::translate("CanalAudio", "Gravador de Som"),
                                     QCoreApplication::translate("CanalAudio", "Defina um Diretório de Dados"));
        return;
    }
    AudioLevel->setVisible(down);
    if (down) {
        if (s_running && s_running != this) s_running->stopRecording();
        const QAudioDevice device = m_ctx.inputDevice ? m_ctx.inputDevice() : QMediaDevices::defaultAudioInput();
        // readAudio casts the raw bytes to int16_t, so this sample format and that cast must
        // change together.
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        bool ok = false;
        if (device.isNull())
            m_startError = QCoreApplication::translate("CanalAudio", "Nenhum microfone encontrado.");
        else if (!device.isFormatSupported(format))
            m_startError = QCoreApplication::translate("CanalAudio", "O microfone \"%1\" não grava em 44,1 kHz, 16 bits, mono.")
                               .arg(device.description());
        else {
            const QString folder = m_ctx.folder ? m_ctx.folder() : QString();
            m_file = QDir(folder).filePath(Recording::fileNameFor(QDateTime::currentDateTime()));
            // The file is opened before the microphone, so the recorder is ready when the first
            // readyRead comes.
            ok = m_recorder.start(m_file);
            if (!ok)
                m_startError = QDir::toNativeSeparators(m_file) + QLatin1String(": ") + m_recorder.error();
            if (ok) {
                m_source = std::make_unique<QAudioSource>(device, format);
                // The returned device belongs to m_source, so m_input must be cleared whenever the
                // source is dropped.
                m_input = m_source->start();
                ok = m_input != nullptr && m_source->error() == QAudio::NoError;
                if (ok) connect(m_input, &QIODevice::readyRead, this, &CanalAudio::readAudio);
                else {
                    m_startError = QCoreApplication::translate("CanalAudio", "O microfone \"%1\" não pôde ser aberto.")
                                       .arg(device.description());
                    // Finishing first closes the file so it can be removed, and makes the shared
                    // code below skip its own finish.
                    m_recorder.finish();
                    QFile::remove(m_file);
                }
            }
        }
        if (ok) {
            s_running = this;
            TimerVuAudio->start();
            TimerAudio->start();
            return;
        }
        m_source.reset();
        m_input = nullptr;
    }
    // Button up or failure.
    up();
    AudioLevel->hide();
    TimerVuAudio->stop();
    TimerAudio->stop();
    // The order matters: readAudio needs both the live device and a recorder that is still
    // recording, so draining comes before stop, reset and finish.
    if (m_source) {
        readAudio();   // what is still buffered
        m_source->stop();
        m_source.reset();
        m_input = nullptr;
    }
    if (m_recorder.isRecording() && !m_recorder.finish())
        Prompter::instance().error(QCoreApplication::translate("CanalAudio", "Gravador de Som"), m_recorder.error());
    if (s_running == this) s_running = nullptr;
    m_level = 0;
    rebuildList();
    if (down)   // the start failed: said once everything is back up
        Prompter::instance().error(QCoreApplication::translate("CanalAudio", "Gravador de Som"),
                                   QCoreApplication::translate("CanalAudio", "Erro ao gravar audio") + QLatin1Char('\n')
                                       + m_startError);
}

void CanalAudio::stopRecording()
{
    // The slot is called directly and raises the button itself with signals blocked, so the stop
    // runs once.
    if (BtnSoundRedord->isChecked() || recording()) BtnSoundRedordClick(false);
}

void CanalAudio::readAudio()
{
    if (!m_input || !m_recorder.isRecording()) return;
    const QByteArray pcm = m_input->readAll();
    // Below two bytes there is no whole 16-bit sample. Otherwise 4410 bytes, for example, pass
    // 2205 samples, which is 50 ms at 44.1 kHz.
    if (pcm.size() < 2) return;
    const int lvl = m_recorder.feed(reinterpret_cast<const int16_t *>(pcm.constData()), std::size_t(pcm.size() / 2));
    if (lvl >= 0) m_level = lvl;
}

void CanalAudio::rebuildList()
{
    GridAudio->clearContents();
    GridAudio->setRowCount(1);
    const auto entries = Recording::list(m_ctx.folder ? m_ctx.folder() : QString());
    int row = 0;
    for (const auto &e : entries) {
        // The grid keeps at least one row: the first recording uses row 0, and with three
        // recordings the count then grows to 2 and 3.
        if (row > 0) GridAudio->setRowCount(row + 1);
        auto *item = new QTableWidgetItem(QLocale().toString(e.when, QLocale::ShortFormat));
        // playRow reads the path back from here, so the visible date can follow the locale freely.
        item->setData(Qt::UserRole, e.path);
        GridAudio->setItem(row++, 0, item);
    }
    GridAudio->resizeColumnsToContents();
    BtnAudio->setVisible(!entries.empty());
    if (entries.empty()) {
        // If the list was open, this fires toggled, whose handler also drops the player's source.
        BtnAudio->setChecked(false);
        PanelListaAudio->hide();
    }
}

QMediaPlayer *CanalAudio::player()
{
    if (!MPlayer) {
        MPlayer = new QMediaPlayer(this);
        MPlayer->setObjectName(QStringLiteral("MPlayer"));
    }
    return MPlayer;
}

// Loads the clicked recording without starting it; the play button does that. The single blank row
// of an empty list has no item and is ignored.
void CanalAudio::playRow(int row)
{
    const QTableWidgetItem *item = GridAudio->item(row, 0);
    if (!item) return;
    const QString path = item->data(Qt::UserRole).toString();
    if (path.isEmpty()) return;
    if (!QFileInfo(path).isFile()) {
        Prompter::instance().error(QCoreApplication::translate("CanalAudio", "Gravador de Som"),
                                   QCoreApplication::translate("CanalAudio", "Verifique o caminho do arquivo.") + QLatin1Char(' ')
                                       + QDir::toNativeSeparators(path) + QStringLiteral(" !"));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    player()->setSource(QUrl::fromLocalFile(path));
    QGuiApplication::restoreOverrideCursor();
}
