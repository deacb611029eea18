#pragma once
// TFrmWord: the word-processor report. Created once, hidden, at start-up; showing and hiding it is the
// main window's business, closing it only hides it.
//
// "Abrir Modelo" reads a template document and asks where the report goes (never over the
// template); each "Enviar dados" appends one block at the end of the report's body and writes the
// report atomically; "Finalizar Relatório" opens the report in the desktop's word processor.

#include "files/core/word/DocxPackage.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <memory>

namespace Ui { class TFrmWord; }
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class SettingsStore;

// What a block takes from the active tab of the active channel window.
struct WordFrameData
{
    // The charts' pictures are drawn at this size (pixels), whatever the window's size on
    // screen: a small window would give unreadable pictures in the document.
    static constexpr int kChartWidth = 1000;
    static constexpr int kChartHeight = 400;
    int mode = 0;      // measurement mode 0..3
    int alarme = 0;    // alarm state 0..3
    QImage espectro, tempo, tendencia;
};

class TFrmWord : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmWord(QWidget *parent = nullptr);
    ~TFrmWord() override;

    // Reads the phrase lists from the settings folder and keeps the start folders there.
    void setSettings(SettingsStore *settings);
    // Writes the phrase lists back (at the program's end). False with the reason.
    bool SalvaFrases(QString *error = nullptr);

    // Filled by the main window.
    std::function<std::optional<WordFrameData>()> activeFrame;
    std::function<void(const QString &path)> openDocument;   // default: the desktop's handler
    void setLabels(const QString &config, const QString &point, const QString &measurement);
    void setConfigLabel(const QString &config);

    void BtnRelatorioClick();
    void BtnEnviaRelatorioClick();
    void BtnFimRelWordClick();
    QString reportPath() const { return m_report; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    QTableWidget *makeGrid(const char *name, QLineEdit *edit);
    static void loadGrid(QTableWidget *grid, const QStringList &phrases);
    static QStringList gridPhrases(const QTableWidget *grid);
    static void editingDone(QTableWidget *grid);
    void setOpen(bool open);

    std::unique_ptr<Ui::TFrmWord> ui;
    SettingsStore *m_settings = nullptr;
    QString m_phraseFolder;
    Docx::Package m_doc;
    QString m_report;
    QLabel *LabelConfig = nullptr, *LabelTituloRelatorio = nullptr, *LabelNorma = nullptr;
    QToolButton *BtnRelatorio = nullptr, *BtnEnviaRelatorio = nullptr, *BtnFimRelWord = nullptr;
    QLineEdit *EditDiagnostico = nullptr, *EditRecomenda = nullptr;
    QTableWidget *GridWordDiag = nullptr, *GridWordRecomenda = nullptr;
    QWidget *GroupBoxDiagnostico = nullptr, *GroupBoxRecomenda = nullptr, *ChkGrpOpcoesWord = nullptr;
    QCheckBox *m_options[4] = {};
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmWord *FrmWord;
