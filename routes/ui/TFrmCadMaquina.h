#pragma once
// TFrmCadMaquina: the machine register. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// It shows the register of the machine folder selected in the data tree (a free table with bold
// cells, the dated history, the analyst's diagnosis and actions, the collection period and the
// photo), saves it, and serves the history to the signal frames (MachineHistory).

#include "common/iface/MachineHistory.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace Ui { class TFrmCadMaquina; }
class QTableWidget;
class QTableWidgetItem;

class TFrmCadMaquina : public QWidget, public MachineHistory
{
    Q_OBJECT
public:
    explicit TFrmCadMaquina(QWidget *parent = nullptr);
    ~TFrmCadMaquina() override;

    // Loads the register file nome (an empty name, or a missing file, clears the window).
    // diretorioBase gives the caption (the folder relative to it).
    void Abre_Cadastro(const QString &nome, const QString &diretorioBase = QString());
    QString nomeCadastro() const { return m_nome; }
    // The register's folder was renamed: the window goes on with the same contents (saved or
    // not) under the new path.
    void rebase(const QString &nome, const QString &diretorioBase);
    // Saves table, period and history; true only when the file was written.
    bool BtnSaveCadastroClick();
    void BtnSalvaDiagnosticoClick();
    void BtnSalvaProvidenciasClick();
    void SortHistMaq();
    // Every trend chart draws the history again.
    void Atualiza_Todos();
    // "Associa Foto": the shown picture stored as <register>.jpg; true when written.
    bool BtnAssociaFotoClick();
    // Shows a picture file (not yet stored); false with "Arquivo Inválido" when it is none.
    bool loadPhoto(const QString &path);
    bool changed() const;
    // Something typed is not saved: the table, the history, the period, the diagnosis or the
    // actions.
    bool unsaved() const;
    // Saves whatever is unsaved; false when something could not be written (or no register
    // name is set yet).
    bool saveAll();
    // The grid font of the preferences.
    void setGridFont(const QString &family, int pointSize);
    // A font chosen in the preferences: the register grid takes it and fits its columns.
    void fitGridFont(const QFont &font);

    // ---- MachineHistory ----
    bool isOpen() const override { return !m_nome.isEmpty(); }
    std::vector<Entry> entries() const override;
    bool addEntry(const Entry &entry, QString *error) override;
    void showRegister() override;

signals:
    // The register became changed (true) or was saved or reloaded (false).
    void changedState(bool changed);
    // The register or its photo was written.
    void saved(const QString &registerPath);
    // The window was closed (hidden): the main window releases its button.
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupConnections();
    void setChanged(bool changed);
    void resetTable();
    void resetHistory();
    void sizeHistory();
    void markDateCell(QTableWidgetItem *item);
    void paste(QTableWidget *grid);
    void copy(QTableWidget *grid);
    void removeHistoryRow();
    void clearHistory();
    void dropFiles(const QStringList &paths);
    void showPhoto();
    bool saveMemo(bool diagnostico);
    // "Salvar" or a memo's save without a machine folder: the user learns why, the data stays.
    void noMachineFolder();

    std::unique_ptr<Ui::TFrmCadMaquina> ui;
    QString m_nome;
    QImage m_photo;
    bool m_loading = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCadMaquina *FrmCadMaquina;
