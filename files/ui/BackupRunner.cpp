#include "files/ui/BackupRunner.h"

namespace BackupRunner {

void start(QWidget *parent, const QString &base, QAbstractButton *button)
{
    (void)parent;
    (void)base;
    (void)button;
}

}
