#pragma once
// What the balancing read needs of the main window besides the link: the level check, the
// speed measurement, the read controls of the whole program and its message. The shell
// implements it over the acquisition control; tests fake it.

#include <QString>

class InstrumentLink;

class BalanceHost
{
public:
    virtual ~BalanceHost() = default;

    virtual InstrumentLink &link() = 0;
    // The virtual machine is the link (nothing is sent; the simulator makes the blocks).
    virtual bool isVirtual() const = 0;
    // Le_Nivel: measures the input level of channel nrCanal into the link state's Over and Under.
    virtual bool Le_Nivel(int nrCanal) = 0;
    // Mede_RPM: the speed into the link state's RotacaoMain; false when it could not be measured.
    virtual bool Mede_RPM() = 0;
    // Leitura_Habilitada: every read control of the program (BtnLerBalance included).
    virtual void Leitura_Habilitada(bool enabled) = 0;
    // The read-all toggle (BtnLerTodosCanais) is down: a reading of all channels runs.
    virtual bool readAllDown() const = 0;
    // A block read stopped by the user: the read-all toggle goes up, enabled when channel
    // windows exist.
    virtual void releaseReadAll() = 0;
    // My_Message.
    virtual void My_Message(const QString &text) = 0;
};
