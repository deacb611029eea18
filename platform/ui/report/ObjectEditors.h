#pragma once
// The editors the designer opens with "Edit" or a double click, one per object kind: a text's
// lines and formatting with the report variables to insert as "[Name]", a picture from a file or
// the clipboard, a rich text, a bar code's kind and text, a check box's state and mark, a
// gradient's colours and direction, and a shape. Each edits a copy of the object; the designer
// stores it as one undo step when the editor is accepted.

#include "platform/core/report/ReportModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;

namespace Report {

// Opens the editor of o's kind (modal); true when accepted, o then holds the edit.
// variables: the names offered for insertion.
bool editObject(QWidget *parent, Object &o, const QStringList &variables);

// A list of variables shown as "[Name]"; a double click or the button inserts the selected one.
class VariablePicker : public QWidget
{
    Q_OBJECT
public:
    VariablePicker(const QStringList &variables, QWidget *parent);
    QListWidget *list() const { return m_list; }

signals:
    void picked(const QString &bracketed);

private:
    QListWidget *m_list;
};

class MemoEditor : public QDialog
{
    Q_OBJECT
public:
    MemoEditor(const Object &o, const QStringList &variables, QWidget *parent = nullptr);
    Object object() const;

private:
    Object m_object;
    QPlainTextEdit *m_text;
    QFontComboBox *m_font;
    QComboBox *m_size, *m_align;
    QToolButton *m_bold, *m_italic, *m_underline;
    QCheckBox *m_wrap;
};

class PictureEditor : public QDialog
{
    Q_OBJECT
public:
    PictureEditor(const Object &o, QWidget *parent = nullptr);
    Object object() const;
    bool loadFile(const QString &path);      // false (said through the Prompter) for no picture

private:
    void showPicture(const QByteArray &data);
    Object m_object;
    QLabel *m_preview;
    QCheckBox *m_stretch, *m_center, *m_aspect;
};

class RichTextEditor : public QDialog
{
    Q_OBJECT
public:
    RichTextEditor(const Object &o, const QStringList &variables, QWidget *parent = nullptr);
    Object object() const;
    QTextEdit *editor() const { return m_text; }

private:
    Object m_object;
    QTextEdit *m_text;
};

class BarCodeEditor : public QDialog
{
    Q_OBJECT
public:
    BarCodeEditor(const Object &o, const QStringList &variables, QWidget *parent = nullptr);
    Object object() const;
    void accept() override;      // refuses a text the kind cannot encode

private:
    Object m_object;
    QComboBox *m_type;
    QLineEdit *m_text;
    QCheckBox *m_showText;
    QLabel *m_error;
};

class CheckBoxEditor : public QDialog
{
    Q_OBJECT
public:
    CheckBoxEditor(const Object &o, QWidget *parent = nullptr);
    Object object() const;

private:
    Object m_object;
    QCheckBox *m_checked;
    QComboBox *m_mark;
};

class GradientEditor : public QDialog
{
    Q_OBJECT
public:
    GradientEditor(const Object &o, QWidget *parent = nullptr);
    Object object() const { return m_object; }

private:
    void showColours();
    Object m_object;
    QToolButton *m_start, *m_end;
    QComboBox *m_direction;
};

class ShapeEditor : public QDialog
{
    Q_OBJECT
public:
    ShapeEditor(const Object &o, QWidget *parent = nullptr);
    Object object() const;

private:
    Object m_object;
    QComboBox *m_shape;
};

} // namespace Report
