#pragma once
// TFrmArquivos: the file browser. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmArquivos; }

class TFrmArquivos : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmArquivos(QWidget *parent = nullptr);
    ~TFrmArquivos() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmArquivos> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmArquivos *FrmArquivos;
