/*
 * Exercises a prompter that answers dialogs from a prepared list, and the program-wide slot
 * through which code reaches the installed prompter. Answers are pushed in the order the dialogs
 * will be asked, a dialog takes the next one, and calls are recorded too, so the tests check both
 * what was returned and what was shown. The slot holds a plain pointer to a local object, so the
 * second test clears it while that object still exists.
 */
#include "platform/core/prompt/Prompter.h"

#include <gtest/gtest.h>

using Button = Prompter::Button;
using Kind = Prompter::Kind;

TEST(ScriptedPrompter, AnswersFromItsQueueThenWithDefaults)
{
    ScriptedPrompter p;
    // The pushes pair up in order with the six calls below: question, two texts, open, save and
    // folder.
    p.push(Button::Yes);
    p.push(QStringLiteral("Mancal LOA"));
    p.push(std::nullopt);
    p.push(QStringLiteral("/dados/Ponto.CFG9"));
    p.push(Button::Ok);                         // keeps the proposed name
    p.push(Button::Cancel);

    EXPECT_EQ(p.question("Confirmação", "Arquivo já existe. Reescrever?", {Button::Yes, Button::No}, Button::No),
              Button::Yes);
    EXPECT_EQ(p.text("Novo Nome do Canal", "Nome", "Canal 1", false), std::optional<QString>("Mancal LOA"));
    EXPECT_EQ(p.text("Senha", "Senha", QString(), true), std::nullopt);
    EXPECT_EQ(p.openFileName("Abre", "/dados", "Arquivos Configuração ZUNO|*.CFG9"), "/dados/Ponto.CFG9");
    EXPECT_EQ(p.saveFileName("Salva", "Ponto 1.CFG9", "*.CFG9"), "Ponto 1.CFG9");
    EXPECT_EQ(p.folder("Pasta", "/dados"), QString());
    EXPECT_TRUE(p.answers.empty());

    // Queue empty: questions take their default button, dialogs are cancelled.
    EXPECT_EQ(p.question("Confirmação", "Sair?", {Button::Yes, Button::No}, Button::No), Button::No);
    EXPECT_EQ(p.text("t", "l", "inicial", false), std::nullopt);
    EXPECT_EQ(p.openFileName("t", "/", "*"), QString());

    p.information("Aviso", "Configuração Salva");
    p.error("Erro", "Erro ao salvar arquivo");
    p.warning("Aviso", "Defina uma Porta de Comunicação");
    EXPECT_EQ(p.texts(Kind::Question), (QStringList{"Arquivo já existe. Reescrever?", "Sair?"}));
    EXPECT_EQ(p.texts(Kind::Information), QStringList{"Configuração Salva"});
    EXPECT_EQ(p.texts(Kind::Error), QStringList{"Erro ao salvar arquivo"});
    EXPECT_EQ(p.texts(Kind::Warning), QStringList{"Defina uma Porta de Comunicação"});
    EXPECT_EQ(p.texts(Kind::Text), (QStringList{"Nome", "Senha", "l"}));
    // Six calls served from the queue, three made after it ran empty and three messages give 12.
    ASSERT_EQ(p.calls.size(), 12);
    EXPECT_EQ(p.calls.front().title, "Confirmação");
}

TEST(Prompter, ProgramWideInstance)
{
    ScriptedPrompter scripted;
    Prompter::setInstance(&scripted);
    Prompter::instance().information("t", "mensagem");
    EXPECT_EQ(scripted.texts(Kind::Information), QStringList{"mensagem"});

    // Without an installed prompter nothing blocks: defaults and cancels.
    Prompter::setInstance(nullptr);
    EXPECT_NE(&Prompter::instance(), &scripted);
    EXPECT_EQ(Prompter::instance().question("t", "q?", {Button::Yes, Button::No}, Button::Yes), Button::Yes);
    EXPECT_EQ(Prompter::instance().text("t", "l", "x", false), std::nullopt);
    // Still 1: the calls made after the slot was cleared did not reach this prompter.
    EXPECT_EQ(scripted.calls.size(), 1);
}
