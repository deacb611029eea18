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

// Remembers where o's property (a Qt property: "text", "title", "toolTip", "placeholderText", ...)
// comes from and returns it translated. Without a property: a menu's or group box's title, an
// action's, button's or label's text, any other widget's caption. An action whose hint was never
// set shows its text as the hint.
QString remember(QObject *o, const char *context, const char *source, const char *property = nullptr);

// remember(), and sets the property to the text at once.
void set(QObject *o, const char *context, const char *source, const char *property = nullptr);

// w with its text (or title) remembered and set: TrText::made(new QLabel(parent), "Ctx", QT_TR_NOOP("..."))
template <class W>
W *made(W *w, const char *context, const char *source)
{
    set(w, context, source);
    return w;
}

// Sets every remembered text of root and of the objects under it again.
void retranslate(QObject *root);

} // namespace TrText
