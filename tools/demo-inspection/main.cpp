// demo-inspection <machine folder>
//
// Writes the inspection checklists of the demo's motor-pump into its machine folder
// ("<folder>/<folder name>.INSP1") through the inspection file writer: three tables of a
// round made on the day of the last monthly reading, most items good, some with a fault
// and a remark, one item not checked yet. An existing file is replaced.

#include "common/core/DayTime.h"
#include "routes/core/inspection/InspectionFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

struct Item
{
    const char *item;
    int condicao;       // 0 not checked .. 4 bad
    const char *obs;
    int minute;         // minutes after the round's start; < 0: never checked
};

struct Checklist
{
    const char *titulo;
    std::initializer_list<Item> items;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The stored date texts read the same on any system.
    QLocale::setDefault(QLocale::c());
    const QStringList args = app.arguments();
    if (args.size() != 2 || !QFileInfo(args.at(1)).isDir()) {
        std::fprintf(stderr, "usage: demo-inspection <machine folder>\n");
        return 1;
    }

    // The round after the last monthly reading of the demo (10 Dec 2025, 09:55).
    const QDateTime start(QDate(2025, 12, 10), QTime(10, 5));
    const QString inspetor = QStringLiteral("Marcos Oliveira");
    const Checklist checklists[] = {
        {"Lubrificação",
         {{"Nível de óleo do mancal do motor", 1, "", 0},
          {"Vazamento de graxa nos mancais da bomba", 3, "Graxa escorrendo pela tampa do lado acoplado", 2},
          {"Graxeiras limpas e tampadas", 1, "", 3}}},
        {"Proteções e fixação",
         {{"Proteção do acoplamento", 1, "", 6},
          {"Parafusos da base da bomba", 4, "Um parafuso da base solto; reapertar e conferir o alinhamento", 8},
          {"Aterramento da carcaça do motor", 1, "", 9}}},
        {"Ruído e temperatura",
         {{"Ruído anormal no motor", 2, "Leve ruído no lado oposto ao acoplamento", 12},
          {"Temperatura da carcaça do motor", 1, "52 °C com o termômetro de contato", 14},
          {"Vazamento no selo mecânico", 0, "", -1}}},
    };

    InspectionFile::Book book;
    for (const Checklist &c : checklists) {
        InspectionFile::Table table;
        table.titulo = QString::fromUtf8(c.titulo);
        for (const Item &i : c.items) {
            InspectionFile::Row row;
            row.item = QString::fromUtf8(i.item);
            row.condicao = i.condicao;
            row.obs = QString::fromUtf8(i.obs);
            if (i.minute >= 0) {
                row.setData(DayTime::fromDateTime(start.addSecs(60 * i.minute)));
                row.inspetor = inspetor;
            }
            table.linhas.append(row);
        }
        book.append(table);
    }

    const QString path = InspectionFile::pathFor(QFileInfo(args.at(1)).absoluteFilePath());
    QString error;
    if (!InspectionFile::save(path, book, &error)) {
        std::fprintf(stderr, "demo-inspection: %s\n", qPrintable(error));
        return 1;
    }
    QTextStream(stdout) << QDir::toNativeSeparators(path) << Qt::endl;
    return 0;
}
