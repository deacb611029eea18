#pragma once
// A small read-only grid of numbers and short names (harmonic and sideband tables) whose
// columns are fitted to their texts after every refill.

#include <QTableWidget>

class FitGrid : public QTableWidget
{
public:
    FitGrid(int rows, int columns, QWidget *parent);

    // The same widths as resizeColumnsToContents, which asks the item delegate for every cell:
    // here the texts are first compared by the sum of their characters' advances, and only the
    // widest few of each column go to the delegate.
    void fitColumns();
};
