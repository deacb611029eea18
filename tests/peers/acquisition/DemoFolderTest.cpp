// The demo data folder shipped with the program: its configuration is what the program's
// writer writes, and a reading of it with the virtual machine as the link gives a spectrum.
#include "tests/peers/acquisition/AcquisitionSupport.h"

#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/NumberFormat.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The path starts from the source directory macro, so both tests read the file in the source tree
// and not an installed or built copy.
const QString kDemo = QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9");
}

// Each channel goes from Json to a ChannelConfig and back, and the whole document is then compared
// with the file as text. A difference in spacing, key order or number format therefore fails the
// test just as a changed value does.
TEST(DemoFolder, ConfigurationIsWhatTheWriterWrites)
{
    const ConfigFile::Parsed parsed = ConfigFile::read(kDemo);
    ASSERT_TRUE(parsed.doc.has_value()) << parsed.error.toStdString();
    ConfigDocument doc = *parsed.doc;
    ASSERT_EQ(doc.canais.size(), 2u);
    EXPECT_EQ(doc.nomeConfig, QStringLiteral("Motobomba 01\\Mancais do motor.CFG9"));
    for (Json &obj : doc.canais) {
        // Declared inside the loop, so a key that one channel lacks cannot be filled by the
        // channel before it.
        ChannelConfig ch;
        ASSERT_TRUE(ChannelConfigIO::apply(obj, ch));
        obj = ChannelConfigIO::toJson(ch);
    }
    QFile f(kDemo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), JsonFile::dump(ConfigFile::toJson(doc)));
}

TEST(DemoFolder, ReadsWithTheVirtualMachine)
{
    const ConfigFile::Parsed parsed = ConfigFile::read(kDemo);
    ASSERT_TRUE(parsed.doc.has_value());
    TestLink link{0.1};
    link.c.selectLink(LinkKind::Virtual);
    link.model.s.Stop = false;
    TestMain main;
    VirtualMachine vm;
    vm.sensorPoint = {3, 2};
    AcquisitionControl control(&main, &link.c, &vm);
    control.setTimeScale(0.01);
    for (const Json &obj : parsed.doc->canais) {
        ChannelConfig cfg;
        ASSERT_TRUE(ChannelConfigIO::apply(obj, cfg));
        // A reference, because the settings and tabs below must land in the channel that main
        // holds.
        TestChannel &ch = main.add(cfg.nrCanal, cfg.nome);
        ch.sensi = cfg.sensi;
        ch.unit = cfg.unidade;
        ch.accel = cfg.acel;
        ch.k0 = cfg.k0;
        ch.icpOn = cfg.icp;
        for (const auto &tab : cfg.abas)
            ch.addTab(tab.norma, tab.freqMax, tab.nroPontos, tab.medias);
    }
    ASSERT_TRUE(control.actAdquireExecute());
    EXPECT_TRUE(main.messages.isEmpty()) << main.messages.join('|').toStdString();
    for (auto &ch : main.chans) {
        // Text that does not parse becomes 0, far outside the accepted 1780.0 to 1781.0, so an
        // empty speed field fails here too.
        EXPECT_NEAR(NumberFormat::parse(ch->rpmText).value_or(0), 1780.5, 0.5);
        for (auto &tab : ch->tabs) {
            EXPECT_TRUE(tab->eng.Sinal_Lido);
            EXPECT_GT(tab->eng.Dados.Bandas[0], 0.0f);
        }
    }
}
