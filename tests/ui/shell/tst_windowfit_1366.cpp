// Every window of zuno and relatorio on a screen of 1366 x 768 pixels, in the three languages: each
// control whole inside its window, no tool-bar action in the overflow, no cut text, and no window
// larger than the screen's available area.
#include "WindowFitRun.h"

class TestWindowFit1366 : public QObject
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
    WindowFitRun::offscreenScreen(dir, 1366, 768);
    QApplication app(argc, argv);
    TestWindowFit1366 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit_1366.moc"
