/*
 * Holds the main window's shared state and signals its changes. The setters here store all new
 * values before they emit, so a slot that reads the model back sees the new state. A model
 * registers itself as MainStateView::instance() when none is set, and withdraws only its own
 * registration.
 */
#include "shell/core/MainModel.h"

MainModel::MainModel(QObject *parent) : QObject(parent)
{
    if (!MainStateView::instance())
        MainStateView::setInstance(this);
}

MainModel::~MainModel()
{
    if (MainStateView::instance() == this)
        MainStateView::setInstance(nullptr);
}

void MainModel::setNomeConfig(const QString &path)
{
    if (NomeConfig == path)
        return;
    NomeConfig = path;
    emit nomeConfigChanged(path);
}

void MainModel::beginBusy()
{
    // Calls nest: two begins and two ends emit true once, at the first begin, and false once, at
    // the last end.
    if (++m_busy == 1)
        emit busyChanged(true);
}

void MainModel::endBusy()
{
    // A surplus end is ignored; a count of -1 would make the next beginBusy() reach 0 and emit
    // nothing.
    if (m_busy == 0)
        return;
    if (--m_busy == 0)
        emit busyChanged(false);
}

void MainModel::setHardware(int versaoHardware, int numeroCanais, bool mede20kHz, bool mede64kLinhas)
{
    const bool changed = Versao_Hardware != versaoHardware || NumeroCanais != numeroCanais
        || Mede20kHz != mede20kHz || Mede64kLinhas != mede64kLinhas;
    Versao_Hardware = versaoHardware;
    NumeroCanais = numeroCanais;
    Mede20kHz = mede20kHz;
    Mede64kLinhas = mede64kLinhas;
    if (changed)
        emit capabilitiesChanged();
}

void MainModel::onCapabilitiesChanged(QObject *context, std::function<void()> f)
{
    // The connection ends when context is destroyed, so f may use it.
    connect(this, &MainModel::capabilitiesChanged, context, std::move(f));
}

void MainModel::setUsuario(int level, const QString &name)
{
    if (level == Nivel_Usuario && name == NomeUsuario)
        return;
    Nivel_Usuario = level;
    NomeUsuario = name;
    emit usuarioChanged();
}

void MainModel::onUsuarioChanged(QObject *context, std::function<void()> f)
{
    connect(this, &MainModel::usuarioChanged, context, std::move(f));
}
