#pragma once
// The channel window's microphone recorder: the record toggle, the level bar, the recordings list
// and its player. Recordings are written to and listed from one folder (the selected data folder
// plus the point name). Only one recording runs in the program: starting one in another window
// first ends the running one.

#include "channels/core/audio/Mp3Recorder.h"

#include <QAudioDevice>
#include <QObject>
#include <functional>
#include <memory>

class QAudioSource;
class QIODevice;
class QMediaPlayer;
class QProgressBar;
class QTableWidget;
class QTimer;
class QToolButton;
class QWidget;

class CanalAudio : public QObject
{
    Q_OBJECT
public:
    struct Context
    {
        std::function<QString()> nomeConfig;       // empty: no configuration open
        std::function<QString()> folder;           // where recordings go and are listed from
        std::function<QAudioDevice()> inputDevice; // the microphone (default input when unset)
    };

    // Creates the level bar, list panel, list button and player inside window; record is the
    // window's own record toggle.
    CanalAudio(QWidget *window, QToolButton *record, Context context);
    ~CanalAudio() override;

    void BtnSoundRedordClick(bool down);
    void rebuildList();
    void playRow(int row);
    void stopRecording();   // ends a running recording cleanly (file closed, button up, list rebuilt)
    bool recording() const;
    QString NomeArquivoAudio() const { return m_file; }
    int level() const { return m_level; }
    QMediaPlayer *player();   // made on first use

private:
    void readAudio();

    QWidget *m_window;
    QToolButton *BtnSoundRedord;
    Context m_ctx;
    QProgressBar *AudioLevel = nullptr;
    QTimer *TimerVuAudio = nullptr, *TimerAudio = nullptr;
    QToolButton *BtnAudio = nullptr;
    QWidget *PanelListaAudio = nullptr;
    QTableWidget *GridAudio = nullptr;
    QMediaPlayer *MPlayer = nullptr;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_input = nullptr;
    Recording::Mp3Recorder m_recorder;
    QString m_file;
    QString m_startError;   // why the last start failed, shown with the error
    int m_level = 0;
};
