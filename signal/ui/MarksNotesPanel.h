#pragma once
// The marks, notes and principal-frequency part of a signal frame: the "&Marcações" menu of
// the spectrum with its mark labels, the note table with the notes drawn on the spectrum, and
// the table of the spectrum's principal frequencies. The mark list itself (MarcasLblFreq) and
// the principal frequencies (FreqPrinc) stay on the frame, where the rest of the program
// reads them.

#include "signal/core/files/SignalFile.h"

#include <QObject>
#include <QPointer>
#include <vector>

class FrameHost;
class QAction;
class QCPItemText;
class QMenu;
class QTableWidget;
class QToolButton;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class MarksNotesPanel : public QObject
{
    Q_OBJECT
public:
    // The frame's tool buttons of the spectrum bar this panel answers.
    struct Buttons {
        QToolButton *defineMark = nullptr;   // "Marca"
        QToolButton *editNotes = nullptr;    // "Edit" (notes)
        QToolButton *principal = nullptr;    // "Princ"
    };
    MarksNotesPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, const Buttons &buttons);

    // "Definir" of the mark menu (enabled by the cursor paths).
    QAction *defineItem() const { return m_defineItem; }
    // Texts set in code that a language switch sets again.
    void retranslate();

    // ---- marks -----------------------------------------------------------------------------
    void MenuDefinirMarcaFreqClick();
    void BtnDefinirMarcaClick();
    // Rebuilds the mark menus and labels; every mark is shown again unless keepShown (the
    // loading of stored tab settings keeps each mark's stored show flag).
    void ListaTxtLabelFreq(bool keepShown = false);
    void ItemRemoveMarcaFreqClick(int tag);
    void ItemEditaFreqClick(int tag);
    void ItemMostraFreqClick(int tag, bool checked);
    void MenuMoverMarcaFreqClick();
    void MenuSalvarMarcaFreqClick();
    // Mark labels at their lines, shown when checked and commented (the spectrum redraw step).
    void drawMarkLabels();
    // Text item of mark i on the spectrum (null when the mark has none).
    QCPItemText *markLabel(int i) const;

    // ---- notes -----------------------------------------------------------------------------
    // Notes of the spectrum written into the signal file.
    std::vector<SignalFile::Note> notas() const { return m_notes; }
    void setNotas(const std::vector<SignalFile::Note> &notes);
    void BtnEditNotasFreqClick();
    void RealocaNotas(int i);
    void BtnRealocaNotasClick();
    void BitBtnMoverNotasClick();

    // ---- principal frequencies ---------------------------------------------------------------
    void Cal_FreqPrinc();
    void GridPrincFreqSelectCell(int row);
    void ToolBtnPrincFreqClick();
    void BtnCopyFreqPrincClick();

private:
    void build();
    void applyNotes();
    void storeNote(int row);

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    Buttons m_buttons;
    QAction *m_defineItem = nullptr;
    QTableWidget *m_notesGrid = nullptr;
    QTableWidget *m_princGrid = nullptr;
    std::vector<SignalFile::Note> m_notes;
    QMenu *m_menuMarcas = nullptr;
    QMenu *m_menuRemoveMarca = nullptr;
    QMenu *m_menuEditaMarca = nullptr;
    QMenu *m_menuMostraMarca = nullptr;
    std::vector<QPointer<QCPItemText>> m_markLabels;
};
