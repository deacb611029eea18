#pragma once
// The signal frame's designer form, for window tests and benchmarks that drive its widgets
// directly (include "ui_TFrameSinal.h" beside it: the form's header is made for the file that
// names it). Production code uses the frame's own methods instead.

#include "signal/ui/TFrameSinal.h"

struct TFrameSinalForm
{
    static Ui::TFrameSinal *of(const TFrameSinal *frame) { return frame->form(); }
};

inline Ui::TFrameSinal *frameForm(const TFrameSinal *frame)
{
    return TFrameSinalForm::of(frame);
}
