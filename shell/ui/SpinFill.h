#pragma once
// A spin box left empty takes a given value when its edit ends (Enter or leaving it), instead
// of going back to its previous value; the value is then reported like any other change.

class QSpinBox;

void fillWhenEmpty(QSpinBox *box, int value);
