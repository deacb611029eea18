// The main window's bearing and motor look-up: the toggle "Dados de Rolamentos" with the
// search panel PanelBaseRol, lent to a channel window while its bearing list asks for it,
// and the drop-down "Dados de Motores" with the motor panel.

#include "platform/core/json/JsonFile.h"
#include "shell/ui/MainBearings.h"
#include "shell/ui/TFormMain.h"
#include "platform/ui/window/TrText.h"

#include "ui_TFormMain.h"

#include "channels/ui/BearingSearchPanel.h"
#include "channels/ui/MotorPanel.h"
#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QStandardPaths>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

MainBearings::MainBearings(TFormMain &main, Ui::TFormMain &form) : QObject(&main), m(main), ui(&form)
{
    PanelBaseRol = new BearingSearchPanel(&m);
    PanelBaseRol->hide();
    connect(PanelBaseRol, &BearingSearchPanel::message, this, [this](const QString &text) { m.My_Message(text); });

    btnbuscarol = new QToolButton(&m);
    btnbuscarol->setObjectName(QStringLiteral("btnbuscarol"));
    btnbuscarol->setCheckable(true);
    TrText::set(btnbuscarol, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Rolamentos"));
    TrText::set(btnbuscarol, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Dados de Rolamentos"), "toolTip");
    ui->ToolBarJanelas->addWidget(btnbuscarol);
    connect(btnbuscarol, &QToolButton::clicked, this, &MainBearings::btnbuscarolClick);
    connect(PanelBaseRol, &BearingSearchPanel::searchAvailable, btnbuscarol, &QToolButton::setEnabled);

    ControlDropDownMotores = new QToolButton(&m);
    ControlDropDownMotores->setObjectName(QStringLiteral("ControlDropDownMotores"));
    TrText::set(ControlDropDownMotores, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Dados de Motores"));
    ControlDropDownMotores->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(ControlDropDownMotores);
    PanelMotores = new MotorPanel(menu);
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(PanelMotores);
    menu->addAction(holder);
    ControlDropDownMotores->setMenu(menu);
    ui->ToolBarJanelas->addWidget(ControlDropDownMotores);
    connect(menu, &QMenu::aboutToShow, PanelMotores, &MotorPanel::aboutToOpen);
    connect(menu, &QMenu::aboutToHide, this, [this] {
        if (PanelBaseRol && !PanelBaseRol->attachedWindow() && !btnbuscarol->isChecked())
            PanelBaseRol->hide();
    });
    connect(PanelMotores, &MotorPanel::bearingSearchRequested, this, [this](const QString &text) {
        btnbuscarol->setChecked(true);
        btnbuscarolClick(true);
        PanelBaseRol->setSearchText(text);
        BuscaRol();
    });
}

void MainBearings::CarregaRolamentos(const QString &path)
{
    if (!PanelBaseRol)
        return;
    QString file = path;
    if (file.isEmpty()) {
        // The user's own file in the user's data folder (~/.local/share/zuno, where a data
        // folder brought from another installation goes) comes before the one shipped beside
        // the program, in the installed data folder or in the source tree.
        const QDir app(QCoreApplication::applicationDirPath());
        const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("zuno"));
        file = BearingDatabase::locate(user, {app.path(), app.filePath(QStringLiteral("../share/zuno")),
                                              app.filePath(QStringLiteral("../../resources/bearings"))});
    }
    PanelBaseRol->CarregaRolamentos(file, ui->EnglishMenu->isChecked());
}

void MainBearings::BuscaRol()
{
    if (PanelBaseRol)
        PanelBaseRol->BuscaRol();
}

TRol MainBearings::RolSelected() const
{
    return PanelBaseRol ? PanelBaseRol->RolSelected : TRol{};
}

void MainBearings::btnbuscarolClick(bool down)
{
    if (!PanelBaseRol)
        return;
    if (PanelBaseRol->attachedWindow())
        return;   // lent to a channel window: that window's check box shows and hides it
    if (down) {
        placePanelBaseRol();
        PanelBaseRol->show();
        PanelBaseRol->raise();
        BuscaRol();   // the text left in the search edit is searched again (none: nothing)
    } else {
        PanelBaseRol->hide();
    }
}

void MainBearings::placePanelBaseRol()
{
    // Below the tool bar, at the left edge of the bearing button, kept inside the window.
    const QRect area(ui->MdiArea->mapTo(&m, QPoint(0, 0)), ui->MdiArea->size());
    PanelBaseRol->resize(PanelBaseRol->width(), std::min(PanelBaseRol->sizeHint().height() + 200, std::max(200, area.height())));
    const int left = btnbuscarol->mapTo(&m, QPoint(0, 0)).x();
    PanelBaseRol->move(std::clamp(left, 0, std::max(0, m.width() - PanelBaseRol->width())), area.top());
}

void MainBearings::Set_Panel_Busca_Rol(TFrmCanal *window)
{
    if (!PanelBaseRol)
        return;
    if (!window) {
        PanelBaseRol->attachTo(nullptr, nullptr);
        if (btnbuscarol)
            btnbuscarol->setChecked(false);
        return;
    }
    // A column of its own right of the tabs, below the tool bar: the spectra it draws on
    // stay in view.
    PanelBaseRol->attachTo(window, window->searchPanelDock());
}

bool MainBearings::panelBuscaRolIn(const TFrmCanal *window) const
{
    return window && PanelBaseRol && PanelBaseRol->attachedWindow() == window;
}

BearingSearchPanel *MainBearings::panelBaseRol() const
{
    return PanelBaseRol.data();
}
