#pragma once
// TFrmWord: the word-processor export. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmWord; }

class TFrmWord : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmWord(QWidget *parent = nullptr);
    ~TFrmWord() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmWord> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmWord *FrmWord;
