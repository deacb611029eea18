#pragma once
// PanelAlaGlobal: sets the alarm levels of one standard band in many configurations at once, over a
// folder tree or over the files ticked in the browser's list. Shown at the left of the browser's
// folder tree while the tool bar's "Def. Alarmes Globais" is down.

#include <QWidget>

class QAbstractItemView;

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

private:
    QString m_folder;
    QAbstractItemView *m_list = nullptr;
};
