// The "Word" export tried on the demo through the real main window: its tool-bar button shows
// the window, "Abrir Modelo Word" takes the demo's document template, and each "Enviar dados"
// appends a measurement block after the template's own text. The report is extended part by
// part: the template's parts that a block does not touch stay byte for byte, its body text and
// footer field stay in place, and the template file itself is never written.
#include "tests/ui/shell/ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "files/ui/TFrmWord.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

namespace {

QByteArray hash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Runs a python snippet with the given arguments; its output (or error) as text.
QString python(const QString &code, const QStringList &args)
{
    QProcess p;
    p.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
            QStringList{QStringLiteral("-c"), code} + args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

} // namespace

class TestWordDemo : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void demoTemplateTakesTheBlocksAfterItsOwnText()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), app.dir.filePath(QStringLiteral("data")), &why)
                      .isEmpty(),
                 qPrintable(why));
        const QString templ = app.dir.filePath(QStringLiteral("data/demo/Modelos de Relatório/Relatório de vibração.docx"));
        QVERIFY2(QFileInfo::exists(templ), "the demo ships no document template");
        const QByteArray templHash = hash(templ);
        QVERIFY(main->actAdquireExecute());

        main->findChild<QAction *>(QStringLiteral("BtnRelatorioWord"))->trigger();
        QVERIFY(FrmWord && FrmWord->isVisible());
        const QString report = app.dir.filePath(QStringLiteral("Relatório Motobomba.docx"));
        prompter.push(templ);
        prompter.push(report);
        FrmWord->findChild<QToolButton *>(QStringLiteral("BtnRelatorio"))->click();
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).value(0)));
        auto *send = FrmWord->findChild<QToolButton *>(QStringLiteral("BtnEnviaRelatorio"));
        QVERIFY(send->isEnabled());

        // The labels name the demo's machine and the active channel window's point.
        QCOMPARE(FrmWord->findChild<QLabel *>(QStringLiteral("LabelConfig"))->text(), QStringLiteral("Motobomba 01"));
        const QString point = FrmWord->findChild<QLabel *>(QStringLiteral("LabelTituloRelatorio"))->text();
        QVERIFY2(point.startsWith(QStringLiteral("Motor L")), qPrintable(point));

        FrmWord->findChild<QCheckBox *>(QStringLiteral("ChkOpcaoWord1"))->setChecked(true);   // spectrum
        FrmWord->findChild<QLineEdit *>(QStringLiteral("EditDiagnostico"))->setText(QStringLiteral("Desbalanceamento"));
        send->click();
        FrmWord->findChild<QCheckBox *>(QStringLiteral("ChkOpcaoWord1"))->setChecked(false);
        send->click();
        QVERIFY(prompter.texts(Prompter::Kind::Error).isEmpty());
        QCOMPARE(hash(templ), templHash);

        // Paragraphs and tables of the report in body order, its footer, and which of the
        // template's parts it kept as they were.
        const QString got = python(QStringLiteral(R"(
import docx, sys, zipfile
d = docx.Document(sys.argv[2])
order = []
for el in d.element.body.iterchildren():
    tag = el.tag.split('}')[1]
    if tag == 'p':
        t = ''.join(x.text or '' for x in el.iter('{http://schemas.openxmlformats.org/wordprocessingml/2006/main}t'))
        if t: order.append(t)
    elif tag == 'tbl':
        order.append('[tabela]')
print('|'.join(order[:4]))
print(len(d.tables), d.tables[1].cell(0, 1).text, d.tables[1].cell(1, 1).text, d.tables[3].cell(1, 1).text)
print(d.sections[0].footer.paragraphs[0].text, len(d.inline_shapes))
t, r = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])
print(' '.join(n for n in t.namelist() if t.read(n) == r.read(n)))
import struct
print(' '.join('%dx%d' % struct.unpack('>II', r.read(n)[16:24]) for n in r.namelist()
               if n.startswith('word/media/') and n.endswith('.png')))
)"),
                                   {templ, report});
        const QStringList lines = got.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Relatório de Vibração|[tabela]|Medições|[tabela]"));
        // Template table, then per block: identification, (spectrum,) status.
        QCOMPARE(lines[1], QStringLiteral("6 Motobomba 01 %1 Desbalanceamento").arg(point));
        QCOMPARE(lines[2], QStringLiteral("Página 1 1"));
        QCOMPARE(lines[3], QStringLiteral("_rels/.rels word/styles.xml word/footer1.xml"));
        // The chart's picture has the export size, whatever the channel window's size on screen.
        QCOMPARE(lines[4], QStringLiteral("%1x%2").arg(WordFrameData::kChartWidth).arg(WordFrameData::kChartHeight));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    TestWordDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_worddemo.moc"
