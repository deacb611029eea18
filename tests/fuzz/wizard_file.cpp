// Fuzz target: the configuration wizard's ".Wiza8" reader, with the invariants the window relies
// on: a refused file gives a reason, an accepted one keeps names within 50 characters, and what
// it reads is written back and read again to the same plan.

#include "platform/core/json/JsonFile.h"
#include "channels/core/wizard/WizardPlan.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Wizard::Plan start{};
    start[7].Nome = QStringLiteral("kept");
    QString error;
    const std::optional<Wizard::Plan> plan = Wizard::apply(bytes, start, &error);
    if (!plan) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    for (const TSWizard &c : *plan)
        if (c.Nome.size() > 50)
            std::abort();
    const QByteArray again = QByteArray::fromStdString(JsonFile::dump(Wizard::toJson(*plan)));
    const std::optional<Wizard::Plan> back = Wizard::apply(again, Wizard::Plan{});
    if (!back)
        std::abort();
    for (std::size_t j = 0; j < plan->size(); ++j)
        if (!((*back)[j].Nome == (*plan)[j].Nome) || (*back)[j].Val != (*plan)[j].Val)
            std::abort();
    return 0;
}
