#pragma once
// The instrument link as the rest of the program sees it: send a command and wait for
// its answer, write without waiting, and read what the collector answered. The main
// window owns the real link (shell/core/link); windows of other subsystems get it as an
// InstrumentLink and never include shell/.

#include "common/iface/InstrumentProtocol.h"

#include <QByteArray>
#include <QString>

// Outcome of a waited command. A stop is never an answer.
enum class SendResult { Answered, Stopped, NoAnswer, NoLink };

enum class LinkKind { None, Usb, Intranet, Internet, Virtual, Hid };

// What the reply parser has set. Field names are the established ones, so the callers
// read the same flags the collector's answers set.
struct InstrumentLinkState
{
    int Versao_Hardware = 0;        // 0 until identified; 100 for the simulator
    int ContadorWDT = 0;
    int LimiteWDT = 3;
    bool RespostaOk = false;
    QByteArray BufferResposta;
    QByteArray EcoEsperado;
    QByteArray EcoRecebido;
    QByteArray StrDadosMain;        // the last sample line, without its carriage return
    bool FimPontos = false;
    bool Over = false;
    bool Under = false;
    bool Nivel_Ok = false;
    bool FlagCaboAberto = false;
    bool FlagCaboCurto = false;
    bool Convertendo_Dados = false;
    float RotacaoMain = 0;
    float SomaRotacaoMain = 0;
    int ContaMediaRotacao = 0;
    float TemperaturaMain = 0;
    int Bat = 100;
    int ContaRecebeSerial = 0;      // samples of the block being received (0: no progress)
    int Percent = 0;
    bool Stop = true;               // the program's stop flag; set after start-up
    bool StopBuscaPorta = false;
    bool USBPresent = false;
    bool ServidorRespondeu = false;
};

class InstrumentLink
{
public:
    virtual ~InstrumentLink() = default;

    // Sends a command and waits for an answer under the watchdog.
    virtual SendResult send(const QByteArray &command) = 0;
    // Literal form for callers that test Stop themselves: answered or stopped.
    bool Envia_Comando(const QByteArray &command)
    {
        const SendResult r = send(command);
        return r == SendResult::Answered || r == SendResult::Stopped;
    }
    // Writes bytes without waiting ("R", and "I"/"G" of hardware code 6).
    virtual void writeNoWait(const QByteArray &bytes) = 0;
    // One block: the block command with its expected echo (EcoEsperado), then the wait for
    // the end of data; the sample line is then StrDadosMain. A block that does not end
    // within the watchdog is aborted and requested again a bounded number of times.
    virtual SendResult readBlock(const InstrumentProtocol::BlockRequest &request) = 0;

    virtual LinkKind linkKind() const = 0;
    virtual InstrumentLinkState &linkState() = 0;
};
