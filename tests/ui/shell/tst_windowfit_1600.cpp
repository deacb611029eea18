// Every window of zuno and relatorio on a screen of 1600 x 1000 pixels, in the three languages: each
// control whole inside its window, no tool-bar action in the overflow, no cut text, and no window
// larger than the screen's available area.
#include "WindowFitRun.h"

class TestWindowFit1600 : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void everyWindowFitsInEveryLanguage() { WindowFitRun::everyWindowFitsInEveryLanguage(); }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    WindowFitRun::offscreenScreen(dir, 1600, 1000);
    QApplication app(argc, argv);
    TestWindowFit1600 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit_1600.moc"
