/*
 * Supplies what inserting a new object needs: the size a plain click gives it, and the filled-in
 * object itself. makeObject copies the rectangle it is handed, picks the kind and the name base
 * from the tool and flattens straight lines. It does not consult defaultSize, so the caller
 * decides the geometry first. The name it sets carries no number yet.
 */
#include "platform/core/report/ObjectFactory.h"

#include <cmath>

namespace Report {

namespace {
constexpr double kCm = kUnitsPerInch / 2.54;
}

QSizeF defaultSize(InsertTool tool)
{
    switch (tool) {
    case InsertTool::Memo: return {2.5 * kCm, 0.5 * kCm};
    case InsertTool::HLine: return {2.5 * kCm, 0};
    case InsertTool::VLine: return {0, 2.5 * kCm};
    case InsertTool::RichText: return {5 * kCm, 1 * kCm};
    case InsertTool::CheckBox: return {0.5 * kCm, 0.5 * kCm};
    case InsertTool::BarCode: return {4.5 * kCm, 1.6 * kCm};
    case InsertTool::None: return {0, 0};
    // Pictures, diagonal lines, shapes and gradients share a square of 2.5 cm.
    default: return {2.5 * kCm, 2.5 * kCm};
    }
}

Object makeObject(InsertTool tool, const QRectF &g)
{
    Object o;
    o.left = g.left();
    o.top = g.top();
    o.width = g.width();
    o.height = g.height();
    switch (tool) {
    // With no tool chosen the result is still a complete object, a memo.
    case InsertTool::None:
    case InsertTool::Memo:
        o.kind = ObjectKind::Memo;
        o.name = QStringLiteral("Memo");
        break;
    case InsertTool::Picture:
        o.kind = ObjectKind::Picture;
        o.name = QStringLiteral("Picture");
        break;
    case InsertTool::HLine:
    case InsertTool::VLine:
    case InsertTool::DLine:
        o.kind = ObjectKind::Line;
        o.name = QStringLiteral("Line");
        // A dragged rectangle can have both sides, so the one a straight line does not use is
        // zeroed; a diagonal line keeps both.
        if (tool == InsertTool::HLine)
            o.height = 0;
        if (tool == InsertTool::VLine)
            o.width = 0;
        break;
    case InsertTool::Rect:
    case InsertTool::RoundRect:
    case InsertTool::Ellipse:
    case InsertTool::Triangle:
    case InsertTool::Diamond:
        o.kind = ObjectKind::Rect;
        o.name = QStringLiteral("Shape");
        // A plain rectangle leaves the shape empty, which the model takes as "rectangle".
        o.shape = tool == InsertTool::RoundRect ? QStringLiteral("roundRectangle")
                  : tool == InsertTool::Ellipse ? QStringLiteral("ellipse")
                  : tool == InsertTool::Triangle ? QStringLiteral("triangle")
                  : tool == InsertTool::Diamond ? QStringLiteral("diamond")
                                                 : QString();
        break;
    case InsertTool::RichText:
        o.kind = ObjectKind::RichText;
        o.name = QStringLiteral("Rich");
        break;
    case InsertTool::CheckBox:
        o.kind = ObjectKind::CheckBox;
        o.name = QStringLiteral("CheckBox");
        o.checked = true;
        break;
    case InsertTool::Gradient:
        o.kind = ObjectKind::Gradient;
        o.name = QStringLiteral("Gradient");
        o.fill = QStringLiteral("#ffffff");
        o.endColor = QStringLiteral("#4080ff");
        break;
    case InsertTool::BarCode:
        o.kind = ObjectKind::BarCode;
        o.name = QStringLiteral("BarCode");
        o.barType = QStringLiteral("code128");
        o.text = QStringLiteral("12345678");
        break;
    }
    return o;
}

} // namespace Report
