#pragma once
// The start-up splash: creates every window of its list in order, showing one step per window.

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfrmSplash; }

class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

    // Adds an entry: its step text is "Criando : " + caption (the class name when the caption
    // is empty); create makes the window (which the caller keeps). tempo is kept as given.
    void Add(const QString &caption, const QString &className, std::function<QWidget *()> create, int tempo = 50);
    // Creates every entry's window in order, each hidden.
    void Execute();
    void Clear();

    int count() const { return int(m_items.size()); }
    QString stepText() const;
    int stepPosition() const;

signals:
    // position: 0 for "Inicializando...", 1.. for the entries, count()+1 for "Finalizando...".
    void stepChanged(int position, const QString &text);

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    struct Item
    {
        QString Text;
        QString className;
        std::function<QWidget *()> InstanceClass;
        int Tempo = 50;
    };
    void showStep(int position, const QString &text);

    std::unique_ptr<Ui::TfrmSplash> ui;
    std::vector<Item> m_items;
    bool m_clamping = false;
};
