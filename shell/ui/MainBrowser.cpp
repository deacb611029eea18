// The file browser's part of the main window: what the browser asks of it (opening and saving
// configurations, the channel windows, the dock panel of analysis mode).

#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/TFormMain.h"

#include "files/ui/FileBrowserHost.h"
#include "files/ui/TFrmArquivos.h"

namespace {

class MainBrowserHost : public QObject, public FileBrowserHost
{
public:
    explicit MainBrowserHost(TFormMain *main) : QObject(main), m(main) {}

    bool abreConfig(const QString &path) override { return m->AbreConfig(path); }
    bool salvaConfig() override { return m->MenuSalvaConfigClick(); }
    QList<TFrmCanal *> channelWindows() const override { return m->channelWindows(); }
    QWidget *dockPanel() const override { return m->routes().dockPanel(); }
    void message(const QString &text) override { m->My_Message(text); }

private:
    TFormMain *m;
};

} // namespace

void TFormMain::setupBrowser()
{
    if (!FrmArquivos || FrmArquivos->host())
        return;
    auto *host = new MainBrowserHost(this);
    FrmArquivos->setHost(host);
    // The browser goes before the main window: it must not call a host that is gone.
    connect(this, &QObject::destroyed, FrmArquivos, [] {
        if (FrmArquivos)
            FrmArquivos->setHost(nullptr);
    });
}
