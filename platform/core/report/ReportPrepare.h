#pragma once
// Preparing a template: every "[Name]" in a text (a memo, a rich text's body, a bar code's text) becomes the value of the variable Name, and
// "[Date]" the day of preparation in the system's short date form. Variable values are expression
// texts; the engine evaluates only literals (a quoted text 'like this', where '' stands for one
// quote, or a bare word such as True), so nothing from a template or from user input is run.

#include "platform/core/report/ReportModel.h"

#include <QDate>
#include <QStringList>

namespace Report {

// The expression text of a literal: quotes doubled and the whole quoted.
QString quoteLiteral(const QString &text);
// What an expression text shows: the literal's text, or the expression as written.
QString literalValue(const QString &expression);

struct Prepared
{
    Template report;                // texts with their variables replaced
    QStringList unset;              // names used in a text that are no variable (printed empty), in order
};

Prepared prepare(const Template &t, const QDate &today = QDate::currentDate());
// One text; unknown names are appended to *unset once each.
QString prepareText(const QString &text, const Template &t, const QDate &today, QStringList *unset = nullptr);

} // namespace Report
