#pragma once
// Stands in for the channel window until its own class exists: an MDI child that knows its
// index in FCanal and tells the main window when it closes.

#include <QWidget>

class PlaceholderChannelWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderChannelWindow(QWidget *parent = nullptr);

    int MyIndex = 0;

signals:
    void closing(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
};
