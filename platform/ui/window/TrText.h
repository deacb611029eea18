#pragma once
// Texts of widgets and actions made in code, set again after a language switch. A window's layout
// texts come back through its retranslateUi(); the texts its code sets are remembered here with
// the context and Portuguese source they were translated from, and retranslate() sets each of them
// again in the language installed now.
//
//   a->setText(TrText::remember(a, "Report::DesignerWidget", QT_TRANSLATE_NOOP("Report::DesignerWidget", "Salvar")));
//   ...
//   void X::changeEvent(QEvent *e) { if (e->type() == QEvent::LanguageChange) TrText::retranslate(this); ... }

#include <QString>

class QObject;

namespace TrText {

// Remembers where o's text comes from and returns it translated. An action's hint follows its text,
// a menu's, group box's or dock's title and a tool bar's caption likewise.
QString remember(QObject *o, const char *context, const char *source);

// Sets every remembered text of root and of the objects under it again.
void retranslate(QObject *root);

} // namespace TrText
