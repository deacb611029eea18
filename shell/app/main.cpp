#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuno"));
    QMainWindow w;
    w.setObjectName(QStringLiteral("FormMain"));
    w.setWindowTitle(QStringLiteral("ZUNO"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
