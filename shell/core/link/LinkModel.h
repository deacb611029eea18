#pragma once
// State of the instrument link that the main window holds and shows: the flags and
// values the collector's answers set, the hardware code with its capabilities, and the
// texts of the status panes, thermometer and battery. Plain QObject; the main window
// owns one and connects its panes to the signals.

#include "common/iface/InstrumentCapabilities.h"
#include "common/iface/InstrumentLink.h"

#include <QObject>
#include <QString>

class LinkModel : public QObject
{
    Q_OBJECT
public:
    explicit LinkModel(QObject *parent = nullptr);

    InstrumentLinkState s;
    InstrumentCapabilities caps = capabilitiesFor(0);
    int NumeroCanais() const { return caps.numeroCanais; }
    bool Mede20kHz() const { return caps.mede20kHz; }
    bool Mede64kLinhas() const { return caps.mede64kLinhas; }

    // Status panes and displays (texts the panes show).
    QString statusComunica() const { return m_comunica; }
    QString statusComando() const { return m_comando; }
    QString statusWDT() const { return m_wdt; }
    int progressSinal() const { return m_progress; }
    QString temperatureText() const { return m_temperature; }
    // Battery bar colour: "red" below 25 %, "yellow" below 50, "lime" below 75, else "blue".
    QString batteryColor() const { return m_batteryColor; }
    QString gainText() const { return m_gain; }

    void setStatusComunica(const QString &text);

    // The same from a source text, set again by retranslate().

    void setStatusComunicaTr(const char *context, const char *source);
    void setStatusComando(const QString &text);
    // A state text of the program's catalogue (context and Portuguese source, both string
    // literals): shown in the language in use, and again in the new one after retranslate().
    void setStatusComandoTr(const char *context, const char *source);
    // After a language switch: a pane that shows a state text shows it in the new language.
    void retranslate();
    void setStatusWDT(const QString &text);
    void showCounter();   // StatusPaneWDT: counter "/" limit
    void setProgressSinal(int value);
    void setTemperature(float celsius, const QString &text);
    void setBattery(int percent);
    void setGainText(const QString &value);

    // Applies the capabilities of a hardware code and announces them.
    void SetVersaoHardware(int code);

signals:
    void statusComunicaChanged(const QString &text);
    void statusComandoChanged(const QString &text);
    void statusWDTChanged(const QString &text);
    void progressSinalChanged(int value);
    void temperatureChanged(const QString &text);
    void batteryChanged(int percent, const QString &color);
    void hardwareChanged(int code);

private:
    QString m_comunica, m_comando, m_wdt, m_temperature = QStringLiteral("--.- C"), m_batteryColor = QStringLiteral("blue"), m_gain;
    int m_progress = 0;
    const char *m_comandoContext = nullptr;   // set while the command pane shows a state text
    const char *m_comandoSource = nullptr;
    const char *m_comunicaContext = nullptr;   // likewise for the communication pane
    const char *m_comunicaSource = nullptr;
};
