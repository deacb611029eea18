#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relatorio"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Relatorio"));
    w.resize(900, 650);
    w.show();
    return app.exec();
}
