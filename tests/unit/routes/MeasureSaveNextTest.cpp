// "Mede, Salva e Abre Próximo Ponto" against a recording host: the order of the steps, which
// step ends the sequence and with which message, and the show state restored every time.

#include "routes/core/MeasureSaveNext.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct RecordingHost : MeasureSaveNextHost
{
    bool focused = true;
    QString failing;          // the one step that fails
    int opens = 0;
    QStringList calls;

    bool step(const QString &name)
    {
        calls << name;
        return name != failing;
    }
    bool pointFocused() const override { return focused; }
    void keepWindowState() override { calls << QStringLiteral("keep"); }
    void restoreWindowState() override { calls << QStringLiteral("restore"); }
    bool openFocusedPoint() override { return step(++opens == 1 ? QStringLiteral("open") : QStringLiteral("reopen")); }
    bool acquire() override { return step(QStringLiteral("acquire")); }
    bool saveAll() override { return step(QStringLiteral("save")); }
    bool focusNextPoint() override { return step(QStringLiteral("next")); }
    void message(const QString &text) override { calls << QStringLiteral("message: ") + text; }
};

struct Case
{
    const char *failing;
    MeasureSaveNext::Outcome outcome;
    QStringList calls;
};

class MeasureSaveNextSteps : public testing::TestWithParam<Case> {};

TEST_P(MeasureSaveNextSteps, RunInOrderAndStopWhereTheyMust)
{
    const Case &c = GetParam();
    RecordingHost host;
    host.failing = QString::fromUtf8(c.failing);
    EXPECT_EQ(MeasureSaveNext::run(host), c.outcome);
    EXPECT_EQ(host.calls.join(QStringLiteral(" | ")).toStdString(), c.calls.join(QStringLiteral(" | ")).toStdString());
}

using O = MeasureSaveNext::Outcome;
const QString kRead = QStringLiteral("message: Ocorreu um erro na leitura");
const QString kNext = QStringLiteral("message: Ocorreu um erro ao avançar para o próximo ponto");
const QString kOpen = QStringLiteral("message: Ocorreu um erro ao abrir o próximo ponto");

INSTANTIATE_TEST_SUITE_P(
    Steps, MeasureSaveNextSteps,
    testing::Values(
        Case{"", O::Done, {"keep", "open", "acquire", "save", "next", "reopen", "restore"}},
        // A point that does not open is not read: another configuration may be open.
        Case{"open", O::NotOpened, {"keep", "open", "restore"}},
        // A failed or stopped reading saves nothing and leaves the focus on the point.
        Case{"acquire", O::ReadingFailed, {"keep", "open", "acquire", kRead, "restore"}},
        // The save reports its own problems; the focus stays on the unsaved point.
        Case{"save", O::NotSaved, {"keep", "open", "acquire", "save", "restore"}},
        Case{"next", O::Done, {"keep", "open", "acquire", "save", "next", kNext, "reopen", "restore"}},
        Case{"reopen", O::Done, {"keep", "open", "acquire", "save", "next", "reopen", kOpen, "restore"}}));

TEST(MeasureSaveNextFocus, NothingHappensWithoutAFocusedPoint)
{
    RecordingHost host;
    host.focused = false;
    EXPECT_EQ(MeasureSaveNext::run(host), O::NothingFocused);
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
