#pragma once
// The signal file of a signal frame's tab: the shown reading saved ("Salvar este sinal": the
// file, then its history row, or neither) and a stored reading opened into the tab.

#include "signal/core/files/SignalFile.h"

#include <QObject>

class FrameHost;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class FrameSignalFile : public QObject
{
    Q_OBJECT
public:
    // Connects the frame's "Salvar este sinal" button.
    FrameSignalFile(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host);

    // "Salvar este sinal": the signal file, then the history row; false when nothing was saved.
    bool ButtonSalvarSinalClick();
    // Writes the frame's NomeArquivoSinal; false (with a message) when it could not be written.
    bool SalvaSinal();
    // Reads the frame's NomeArquivoSinal into the tab and shows it; false when nothing could be
    // shown.
    bool AbreArquivo();

private:
    SignalFile::Reading currentReading() const;

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
};
