#pragma once
// PanelAlaGlobal: sets the alarm levels of one standard band in many configurations at once, over a
// folder tree or over the files ticked in the browser's list. Shown at the left of the browser's
// folder tree while the tool bar's "Def. Alarmes Globais" is down.
//
// The check boxes of the list are drawn and toggled by an item delegate the panel puts on the
// list while "Todo Diretório" is unticked; the list keeps its own model, root and selection
// model, and the ticked files are kept here (never in the report folder list).

#include "files/core/alarms/GlobalAlarms.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class MainBusyScope;
class NumIO;
class QAbstractItemDelegate;
class QAbstractItemView;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QThread;

class GlobalAlarmPanel : public QWidget
{
    Q_OBJECT
public:
    explicit GlobalAlarmPanel(QWidget *parent = nullptr);
    ~GlobalAlarmPanel() override;

    // The folder selected in the browser's tree (full path): the walk's root.
    void setFolder(const QString &folder);
    // The browser's file list: while "Todo Diretório" is unticked it shows check boxes and the
    // ticked configurations are the ones changed.
    void attachList(QAbstractItemView *list);
    // Cancels a running change and takes the check boxes off the list (the panel is being hidden).
    void stop();

    // The ticked files (full paths, in the order they were ticked).
    QStringList tickedFiles() const { return m_ticked; }
    bool isTicked(const QString &path) const;
    void setTicked(const QString &path, bool ticked);
    bool running() const { return m_thread != nullptr; }
    // The outcome of the last run.
    const GlobalAlarms::RunReport &lastReport() const { return m_report; }

signals:
    // A run ended (also when cancelled); lastReport() holds its outcome.
    void runFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ButtonDefAlaGlobalClick(bool down);
    void ChckBoxTodoDiretorioClick();
    void ChkBoxFiltroClick();
    GlobalAlarms::Options options() const;
    void showRunning(bool running);
    void showCounter(int tabs);
    void release();
    void finishRun();
    void showChecks(bool on);
    QString pathOf(const QModelIndex &index) const;

    class CheckDelegate;
    friend class CheckDelegate;

    QString m_folder;
    QPointer<QAbstractItemView> m_list;
    QPointer<QAbstractItemDelegate> m_listDelegate;   // the list's own, given back afterwards
    CheckDelegate *m_checks = nullptr;
    QStringList m_ticked;
    int m_shownTabs = 0;

    QPushButton *ButtonDefAlaGlobal = nullptr;
    QButtonGroup *m_norma = nullptr;
    QButtonGroup *m_modo = nullptr;
    QCheckBox *CheckBoxAtivaAlaGeral = nullptr;
    NumIO *DefAlaGlobalBandaNivel1 = nullptr;
    NumIO *DefAlaGlobalBandaNivel2 = nullptr;
    QCheckBox *ChkBoxFiltro = nullptr;
    NumIO *NumIOFiltro = nullptr;
    QCheckBox *ChkBoxNaoAlteraPrevio = nullptr;
    QCheckBox *ChckBoxTodoDiretorio = nullptr;
    QLabel *PanelContaMudaAlarme = nullptr;

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<GlobalAlarms::RunReport> m_result;
    GlobalAlarms::OpenConfig m_open;
    std::unique_ptr<MainBusyScope> m_busy;
    GlobalAlarms::RunReport m_report;
};
