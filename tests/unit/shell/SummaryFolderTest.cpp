// The summary folder setting left empty means the base folder: the alarm-state file of a
// configuration then lands beside it, never nowhere.
#include "channels/core/config/ConfigFile.h"
#include "shell/core/MainModel.h"

#include <gtest/gtest.h>

TEST(SummaryFolder, EmptyChoiceMeansTheBaseFolder)
{
    const QString base = QStringLiteral("/dados/base/");
    const QString config = base + QStringLiteral("Motobomba 01/Mancais do motor.CFG9");
    struct Case
    {
        const char *chosen;
        const char *alarmFile;
    };
    const Case cases[] = {
        {"", "/dados/base/Motobomba 01/Mancais do motor.json"},
        {"   ", "/dados/base/Motobomba 01/Mancais do motor.json"},
        {"/dados/resumo/", "/dados/resumo/Motobomba 01/Mancais do motor.json"},
        {"/dados/resumo", "/dados/resumo/Motobomba 01/Mancais do motor.json"},
    };
    for (const Case &c : cases) {
        MainModel m;
        m.DiretorioBase = base;
        m.DiretorioBaseAlarmes = QString::fromUtf8(c.chosen);
        EXPECT_EQ(ConfigFile::alarmFile(m.diretorioBaseAlarmes(), base, config), QString::fromUtf8(c.alarmFile))
            << c.chosen;
    }
}
