#pragma once
// The main window's side of the configuration wizard: the menu item "&Wizard" (in "&Arquivos",
// after "Recentes") that shows the wizard, and the WizardHost the wizard builds through.

#include "channels/ui/WizardHost.h"

#include <QCoreApplication>
#include <QObject>

class QAction;
class TFormMain;

class MainWizardHost : public QObject, public WizardHost
{
    Q_OBJECT
public:
    explicit MainWizardHost(TFormMain &main);

    // Creates the host (owned by the main window) and its menu item; once, from the window's set-up.
    static MainWizardHost *install(TFormMain &main);
    QAction *menuItem() const { return m_item; }
    // "&Wizard": hands this host to the wizard, shows it and brings it to the front.
    void showWizard();

    bool adquirindo() const override;
    QString diretorioBase() const override;
    QString selectedDataFolder() const override;
    void showDataTree() override;
    bool closeChannelWindows(bool ask) override;
    QList<TFrmCanal *> channelWindows() const override;
    TFrmCanal *newChannelWindow() override;
    int numeroCanais() const override;
    void setNumeroCanais(int n) override;
    void setAbrindoConfig(bool opening) override;
    void organizeWindows() override;
    bool saveConfigAs(const QString &nomeConfig) override;

    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    TFormMain &m;
    QAction *m_item = nullptr;
};
