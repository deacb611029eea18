#pragma once
// New objects of the designer's object bar: each tool's kind, default values and the base of its
// names ("Memo" gives Memo1, Memo2, ...). Texts take Arial 10 pt like every new text.

#include "platform/core/report/ReportModel.h"

#include <QRectF>
#include <QSizeF>

namespace Report {

enum class InsertTool {
    None, Memo, Picture, HLine, VLine, DLine, Rect, RoundRect, Ellipse, Triangle, Diamond, RichText, CheckBox,
    Gradient, BarCode
};

// The size a tool's object gets from a plain click (report units); a line has no height or width.
QSizeF defaultSize(InsertTool tool);
// An object of the tool's kind over geometry (its name is the base; the document numbers it).
// Lines: a horizontal one keeps only the width, a vertical one only the height, a diagonal one
// runs from the top-left to the bottom-right corner as dragged.
Object makeObject(InsertTool tool, const QRectF &geometry);

} // namespace Report
