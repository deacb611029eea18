#pragma once
// The about box: the maker's mark and name painted in the upper part, the maker's contact and
// web address in the bottom panel (each hidden while empty), the program's version in the
// caption. A fixed-size box that stays on top and never leaves the screen when moved. Its step
// label and progress bar serve a box that reports progress; the about box hides them.

#include "platform/core/maker/MakerInfo.h"

#include <QDialog>
#include <memory>

namespace Ui { class TFormSobre; }

class TFormSobre : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kWidth = 390;
    static constexpr int kHeight = 299;

    explicit TFormSobre(QWidget *parent = nullptr, const MakerInfo &maker = makerInfo());
    ~TFormSobre() override;

    // "Sistema Zuno - " and the program's version.
    static QString caption();

    // Hides the step label and the progress bar.
    void asAboutBox();

    QString webAddress() const { return m_web; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The lower panel's own texts when the build carries no maker's contact.
    void fillProgramTexts();
    // Opens the maker's web page through the desktop.
    void LabelWebClick();

    std::unique_ptr<Ui::TFormSobre> ui;
    QString m_web;
    QString m_manual;   // opened by the link when the build carries no maker's web address
    bool m_programTexts = false;
    bool m_clamping = false;
    bool m_placed = false;
};
