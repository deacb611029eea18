/*
 * Forwards the calls of the balancing window to three objects: level and speed readings to the
 * control, the question of a virtual instrument to the link, messages and the acquire state to the
 * main window. Its only data of its own is readAllDownQuery, which the owner sets after
 * construction.
 */
#pragma once
// The balancing window's view of the main window, over the acquisition control and the link.

#include "common/iface/BalanceHost.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"

#include <functional>

class AcquisitionBalanceHost : public BalanceHost
{
public:
    AcquisitionBalanceHost(AcquisitionControl &control, InstrumentLinkController &link, AcquisitionMain &main)
        : m_control(control), m_link(link), m_main(main)
    {
    }

    InstrumentLink &link() override { return m_link; }
    bool isVirtual() const override { return m_link.linkKind() == LinkKind::Virtual; }
    bool Le_Nivel(int nrCanal) override { return m_control.Le_Nivel(nrCanal); }
    bool Mede_RPM() override { return m_control.Mede_RPM(); }
    void Leitura_Habilitada(bool enabled) override { m_control.Leitura_Habilitada(enabled); }
    // Calling an empty std::function throws, so it is tested first.
    bool readAllDown() const override { return readAllDownQuery && readAllDownQuery(); }
    void releaseReadAll() override
    {
        // With an empty channel list, acquiring ends up disabled as well as not down.
        m_main.setAcquireEnabled(!m_main.channels().isEmpty());
        m_main.setAcquireDown(false);
    }
    void My_Message(const QString &text) override { m_main.message(text); }

    // Whether BtnLerTodosCanais is down (the main window answers; none: never).
    std::function<bool()> readAllDownQuery;

private:
    // Held by reference and not owned, so all three must outlive this object.
    AcquisitionControl &m_control;
    InstrumentLinkController &m_link;
    AcquisitionMain &m_main;
};
