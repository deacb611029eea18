/*
 * Holds the link state and display texts, and announces changes by signal so that the panes need
 * not poll. Setters store the new value before they emit, so a slot that reads the model back sees
 * it. The two status panes also remember the source of a translatable text, which lets a language
 * switch rebuild it, while plain text stays as it was set.
 */
#include "shell/core/link/LinkModel.h"

#include <QCoreApplication>

LinkModel::LinkModel(QObject *parent) : QObject(parent) {}

void LinkModel::setStatusComunica(const QString &text)
{
    m_comunicaContext = m_comunicaSource = nullptr;
    m_comunica = text;
    emit statusComunicaChanged(text);
}

void LinkModel::setStatusComunicaTr(const char *context, const char *source)
{
    // The plain setter clears the remembered source, so the two pointers must be stored after this
    // call, or retranslate() would skip the pane. Only the pointers are kept, so the strings must
    // outlive the model's use of them.
    setStatusComunica(QCoreApplication::translate(context, source));
    m_comunicaContext = context;
    m_comunicaSource = source;
}

void LinkModel::setStatusComando(const QString &text)
{
    m_comandoContext = m_comandoSource = nullptr;
    m_comando = text;
    emit statusComandoChanged(text);
}

void LinkModel::setStatusComandoTr(const char *context, const char *source)
{
    setStatusComando(QCoreApplication::translate(context, source));
    m_comandoContext = context;
    m_comandoSource = source;
}

void LinkModel::retranslate()
{
    if (m_comandoSource)
        setStatusComandoTr(m_comandoContext, m_comandoSource);
    if (m_comunicaSource)
        setStatusComunicaTr(m_comunicaContext, m_comunicaSource);
}

void LinkModel::setStatusWDT(const QString &text)
{
    // An unchanged text emits nothing, so repeated calls with the same counter and limit cause no
    // repaint.
    if (text == m_wdt)
        return;
    m_wdt = text;
    emit statusWDTChanged(text);
}

void LinkModel::showCounter()
{
    setStatusWDT(QString::number(s.ContadorWDT) + QStringLiteral("/") + QString::number(s.LimiteWDT));
}

void LinkModel::setProgressSinal(int value)
{
    if (value == m_progress)
        return;
    m_progress = value;
    emit progressSinalChanged(value);
}

void LinkModel::setTemperature(float celsius, const QString &text)
{
    s.TemperaturaMain = celsius;
    m_temperature = text;
    emit temperatureChanged(text);
}

void LinkModel::setBattery(int percent)
{
    s.Bat = percent;
    // Each limit belongs to the next colour up: 24 gives red, 25 yellow, 50 lime and 75 blue.
    if (percent < 25)
        m_batteryColor = QStringLiteral("red");
    else if (percent < 50)
        m_batteryColor = QStringLiteral("yellow");
    else if (percent < 75)
        m_batteryColor = QStringLiteral("lime");
    else
        m_batteryColor = QStringLiteral("blue");
    emit batteryChanged(percent, m_batteryColor);
}

void LinkModel::setGainText(const QString &value)
{
    m_gain = value;
    setStatusComunica(QStringLiteral("Ganho = ") + value);
}

void LinkModel::SetVersaoHardware(int code)
{
    s.Versao_Hardware = code;
    // The capabilities are replaced before the signal, so slots of hardwareChanged already read
    // those of the new code.
    caps = capabilitiesFor(code);
    emit hardwareChanged(code);
}
