#pragma once
// The about box of the template designer program: the painted mark, the version and the maker's
// texts (hidden while empty).

#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    static QString GetBuildInfo();

    // Draws the mark: four filled polygons in the square (30,30)-(69,66) and the word beside it.
    static void paintMark(QPainter &painter, bool transparentText);

private:
    void Label1Click();
};
