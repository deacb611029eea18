// While a reading runs without a person, messages go to the notice sink, questions get their
// default button without being shown, and the dialogs only a person opens reach the prompter
// underneath; scopes nest and put back what was there.
#include "shell/core/acquisition/Unattended.h"

#include <gtest/gtest.h>

using B = Prompter::Button;
using K = Prompter::Kind;

TEST(Unattended, MessagesBecomeNoticesAndQuestionsTheirDefault)
{
    ScriptedPrompter person;
    Prompter *const before = &Prompter::instance();
    Prompter::setInstance(&person);
    QStringList outer, inner;
    {
        UnattendedScope scope([&](const QString &t) { outer << t; });
        Prompter &p = Prompter::instance();
        p.warning(QStringLiteral("ATENÇÃO"), QStringLiteral("Conexão com o coletor perdida"));
        p.error(QStringLiteral("Aquisição"), QStringLiteral("Aguarde o fim da operação do histórico"));
        p.information(QStringLiteral("Zuno"), QStringLiteral("Pronto"));
        EXPECT_EQ(p.question(QStringLiteral("Confirmação"), QStringLiteral("Substituir?"), {B::Yes, B::No, B::Cancel},
                             B::Cancel),
                  B::Cancel);
        person.push(QStringLiteral("/tmp/escolhido.CFG9"));
        EXPECT_EQ(p.openFileName(QStringLiteral("Abrir"), QStringLiteral("/tmp"), QStringLiteral("*.CFG9")),
                  QStringLiteral("/tmp/escolhido.CFG9"));
        {
            UnattendedScope nested([&](const QString &t) { inner << t; });
            Prompter::instance().warning(QStringLiteral("ATENÇÃO"), QStringLiteral("Sem Resposta!"));
        }
        EXPECT_EQ(&Prompter::instance(), &p);
    }
    EXPECT_EQ(&Prompter::instance(), &person);
    EXPECT_EQ(outer, (QStringList{QStringLiteral("Conexão com o coletor perdida"),
                                  QStringLiteral("Aguarde o fim da operação do histórico"), QStringLiteral("Pronto")}));
    EXPECT_EQ(inner, QStringList{QStringLiteral("Sem Resposta!")});
    ASSERT_EQ(person.calls.size(), 1);   // only the file dialog reached the person
    EXPECT_EQ(person.calls[0].kind, K::OpenFile);
    Prompter::setInstance(before);
}
