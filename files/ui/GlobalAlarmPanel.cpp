#include "files/ui/GlobalAlarmPanel.h"

GlobalAlarmPanel::GlobalAlarmPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelAlaGlobal"));
}

GlobalAlarmPanel::~GlobalAlarmPanel() = default;

void GlobalAlarmPanel::setFolder(const QString &folder) { m_folder = folder; }

void GlobalAlarmPanel::attachList(QAbstractItemView *list) { m_list = list; }

void GlobalAlarmPanel::stop() {}
