#pragma once
// TFrmCascata: the cascade (waterfall) view. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// Selecting a folder in TreeDirCascata loads its rows with Cascade::loadFolder off the GUI thread; a
// new selection cancels a load still running and its rows are dropped. The five spin edits redraw.

#include "balancing/core/CascadeData.h"

#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

namespace Ui { class TFrmCascata; }

class CascadePaintBox;
class QFileSystemModel;
class QThread;

class TFrmCascata : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmCascata(QWidget *parent = nullptr);
    ~TFrmCascata() override;

    // DefDirBase: the tree is rooted at the base data folder, which is selected.
    void setDiretorioBase(const QString &folder);
    // TreeDirCascataChange: loads the folder (off the GUI thread) and redraws when done.
    void selectFolder(const QString &folder);
    bool loading() const { return !m_threads.empty(); }
    CascadePaintBox *paintBox() const { return m_paint; }

signals:
    void loaded(int rows);
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Desenha();

    std::unique_ptr<Ui::TFrmCascata> ui;
    QFileSystemModel *m_model = nullptr;
    CascadePaintBox *m_paint = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::vector<QThread *> m_threads;
    int m_generation = 0;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCascata *FrmCascata;
