#pragma once
// The read-out panes of a status strip (the cursors' frequency, amplitude, time) show their whole
// text: each pane is kept at least as wide as the text it shows, so that the strip's layout never
// squeezes one read-out into the next ("10.01 Hz" and "0.00 mm/s" drawn as "10.01 Hz0.00").
// A pane keeps its least width from the form while it shows nothing or a short text.

class QWidget;

namespace StatusPaneFit {

// Watches the labels that are direct children of strip from now on.
void keepTextsWhole(QWidget *strip);

} // namespace StatusPaneFit
