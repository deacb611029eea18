/*
 * Lets the user edit one report object in a dialog suited to its kind. editObject picks the
 * dialog, runs it and overwrites the caller's object only after OK. A dialog loads its controls
 * from the object it is given and keeps that object in m_object, so fields without a control pass
 * through unchanged. Most controls are read when object() is called, while pictures, gradient
 * colours and the gradient direction go into m_object as the user changes them. The editors that
 * hold text share VariablePicker, which sends them a bracketed variable name to insert.
 */
#include "platform/ui/report/ObjectEditors.h"

#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/BarCode.h"
#include "platform/ui/report/RichTextRtf.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Report {

namespace {

// OK is connected to QDialog::accept, which is virtual, so an editor that overrides it, as
// BarCodeEditor does, can refuse to close. The box is owned by the dialog.
QDialogButtonBox *okCancel(QDialog *d)
{
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->setObjectName(QStringLiteral("EditorButtons"));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

QToolButton *toggle(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(name);
    b->setCheckable(true);
    return b;
}

QString colourOf(quint32 rgb)
{
    // Only the low 24 bits count, written as six hex digits padded with zeros: 0xff4080ff gives
    // "#4080ff" and 0x40 gives "#000040".
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

void paintSwatch(QToolButton *b, const QString &colour)
{
    QPixmap pm(32, 16);
    // An empty colour is shown as white. Only the swatch is affected; the object's field stays
    // empty.
    pm.fill(QColor::fromString(colour.isEmpty() ? QStringLiteral("#ffffff") : colour));
    b->setIcon(QIcon(pm));
    // Without this the button would draw the swatch at the style's default icon size.
    b->setIconSize(pm.size());
}

} // namespace

VariablePicker::VariablePicker(const QStringList &variables, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VariablePicker"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("VariableList"));
    // The brackets are part of the item's text, so what is shown is exactly what gets inserted:
    // variable Total is listed and sent as "[Total]".
    for (const QString &v : variables)
        m_list->addItem(QLatin1Char('[') + v + QLatin1Char(']'));
    auto *insert = new QPushButton(tr("Inserir variável"), this);
    insert->setObjectName(QStringLiteral("InsertVariableBtn"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(tr("Variáveis do relatório"), this));
    l->addWidget(m_list);
    l->addWidget(insert);
    // Shared by the button and the double click. With no current item, as in an empty list,
    // nothing is sent.
    auto pick = [this] {
        if (const QListWidgetItem *i = m_list->currentItem())
            emit picked(i->text());
    };
    connect(insert, &QPushButton::clicked, this, pick);
    connect(m_list, &QListWidget::itemDoubleClicked, this, pick);
}

MemoEditor::MemoEditor(const Object &o, const QStringList &variables, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("MemoEditor"));
    setWindowTitle(tr("Texto: %1").arg(o.name));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("MemoText"));
    m_text->setPlainText(o.text);
    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("MemoFont"));
    m_font->setCurrentFont(QFont(o.font.family));
    // Connected after setCurrentFont, so loading the object does not count as a pick. Moved above
    // it, the substitute for a font the system lacks could be marked as picked, and object() would
    // then replace the template's family with it.
    connect(m_font, &QFontComboBox::currentFontChanged, m_font, [this] { m_font->setProperty("picked", true); });
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("MemoFontSize"));
    // Editable, so that a size outside the list, such as 8.5, can be shown and typed.
    m_size->setEditable(true);
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        m_size->addItem(QString::number(s));
    // Up to four significant digits without trailing zeros: 10 shows as "10" and 8.5 as "8.5".
    m_size->setCurrentText(QString::number(o.font.size, 'g', 4));
    m_bold = toggle(tr("N"), QStringLiteral("MemoBold"), this);
    m_bold->setToolTip(tr("Negrito"));
    m_bold->setChecked(o.font.bold);
    m_italic = toggle(tr("I"), QStringLiteral("MemoItalic"), this);
    m_italic->setToolTip(tr("Itálico"));
    m_italic->setChecked(o.font.italic);
    m_underline = toggle(tr("S"), QStringLiteral("MemoUnderline"), this);
    m_underline->setToolTip(tr("Sublinhado"));
    m_underline->setChecked(o.font.underline);
    m_align = new QComboBox(this);
    m_align->setObjectName(QStringLiteral("MemoAlign"));
    // The items must stand in the order of the HAlign values, because the index is converted
    // straight to and from that enum.
    m_align->addItems({tr("Esquerda"), tr("Centro"), tr("Direita"), tr("Justificado")});
    m_align->setCurrentIndex(int(o.hAlign));
    m_wrap = new QCheckBox(tr("Quebra de linha automática"), this);
    m_wrap->setObjectName(QStringLiteral("MemoWordWrap"));
    m_wrap->setChecked(o.wordWrap);

    auto *format = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_font, m_size, m_bold, m_italic, m_underline, m_align, m_wrap})
        format->addWidget(w);
    format->addStretch();
    auto *picker = new VariablePicker(variables, this);
    // The variable goes in at the cursor and replaces any selected text.
    connect(picker, &VariablePicker::picked, m_text, &QPlainTextEdit::insertPlainText);
    auto *body = new QHBoxLayout;
    body->addWidget(m_text, 3);
    body->addWidget(picker, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(format);
    l->addLayout(body);
    l->addWidget(okCancel(this));
    resize(640, 360);
    m_text->setFocus();
}

// Starts from the original object and overwrites only what the dialog shows, so position, name and
// the like are kept.
Object MemoEditor::object() const
{
    Object o = m_object;
    o.text = m_text->toPlainText();
    // The family changes only when picked: a font the system lacks stays as the template names it.
    if (m_font->property("picked").toBool())
        o.font.family = m_font->currentFont().family();
    bool ok = false;
    // A decimal comma is accepted as well as a point: "8,5" becomes 8.5. The conversion itself
    // knows only the point.
    const double size = m_size->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Text that is no number, a size of zero or less, and one above 1000 are passed over without a
    // message, and the object keeps its former size.
    if (ok && size > 0 && size <= 1000)
        o.font.size = size;
    o.font.bold = m_bold->isChecked();
    o.font.italic = m_italic->isChecked();
    o.font.underline = m_underline->isChecked();
    o.hAlign = HAlign(m_align->currentIndex());
    o.wordWrap = m_wrap->isChecked();
    return o;
}

// Load, paste and clear change m_object.picture at once, while the three check boxes are read in
// object(). Cancel still discards everything, because editObject then never asks for the object.
PictureEditor::PictureEditor(const Object &o, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("PictureEditor"));
    setWindowTitle(tr("Figura: %1").arg(o.name));
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("PicturePreview"));
    m_preview->setMinimumSize(240, 180);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    auto *load = new QPushButton(tr("Carregar..."), this);
    load->setObjectName(QStringLiteral("LoadPictureBtn"));
    auto *paste = new QPushButton(tr("Colar"), this);
    paste->setObjectName(QStringLiteral("PastePictureBtn"));
    auto *clear = new QPushButton(tr("Limpar"), this);
    clear->setObjectName(QStringLiteral("ClearPictureBtn"));
    m_stretch = new QCheckBox(tr("Esticar"), this);
    m_stretch->setObjectName(QStringLiteral("PictureStretch"));
    m_stretch->setChecked(o.stretch);
    m_center = new QCheckBox(tr("Centralizar"), this);
    m_center->setObjectName(QStringLiteral("PictureCenter"));
    m_center->setChecked(o.center);
    m_aspect = new QCheckBox(tr("Manter proporção"), this);
    m_aspect->setObjectName(QStringLiteral("PictureAspect"));
    m_aspect->setChecked(o.keepAspect);
    connect(load, &QPushButton::clicked, this, [this] {
        const QString path = Prompter::instance().openFileName(
            tr("Carregar figura"), QString(), tr("Figuras (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)"));
        if (!path.isEmpty())
            loadFile(path);
    });
    connect(paste, &QPushButton::clicked, this, [this] {
        const QMimeData *m = QApplication::clipboard()->mimeData();
        // No clipboard data and data without an image both end as a null image, so one test below
        // covers them.
        const QImage img = m && m->hasImage() ? qvariant_cast<QImage>(m->imageData()) : QImage();
        if (img.isNull()) {
            Prompter::instance().warning(tr("Figura"), tr("A área de transferência não tem uma figura."));
            return;
        }
        // The object holds a picture as the bytes of an image file, so the clipboard's image is
        // encoded first. PNG keeps its pixels without loss.
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        m_object.picture = png;
        showPicture(png);
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        // An empty array stands for no picture, and showPicture then displays its text instead.
        m_object.picture.clear();
        showPicture(QByteArray());
    });
    auto *buttons = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{load, paste, clear, m_stretch, m_center, m_aspect})
        buttons->addWidget(w);
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_preview, 1);
    row->addLayout(buttons);
    auto *l = new QVBoxLayout(this);
    l->addLayout(row);
    l->addWidget(okCancel(this));
    showPicture(o.picture);
}

// Returns true when the picture was taken. On failure it warns and leaves the former picture and
// its preview in place.
bool PictureEditor::loadFile(const QString &path)
{
    QFile f(path);
    QByteArray data;
    // A file over 64 MiB (67,108,864 bytes) is not read at all. It leaves data empty, as a file
    // that cannot be opened does, and both get the warning below.
    if (f.open(QIODevice::ReadOnly) && f.size() <= 64LL * 1024 * 1024)
        data = f.readAll();
    // The bytes are decoded here only to prove that they form a readable image; the decoded image
    // is dropped.
    if (data.isEmpty() || QImage::fromData(data).isNull()) {
        Prompter::instance().warning(tr("Figura"), tr("O arquivo %1 não é uma figura que o programa leia.").arg(path));
        return false;
    }
    // Stored as the file holds it.
    m_object.picture = data;
    showPicture(data);
    return true;
}

void PictureEditor::showPicture(const QByteArray &data)
{
    // The format is recognised from the bytes themselves, not from a file name. Empty or
    // unreadable bytes give a null image.
    const QImage img = QImage::fromData(data);
    if (img.isNull()) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("(sem figura)"));
    } else {
        // Fitted into 240 by 180 with its proportions kept: 1200 by 600 is shown as 240 by 120.
        // Smaller pictures are enlarged. The stored bytes are not touched.
        m_preview->setPixmap(QPixmap::fromImage(img.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

// The picture is already in m_object through the buttons, so only the check boxes are left to
// read.
Object PictureEditor::object() const
{
    Object o = m_object;
    o.stretch = m_stretch->isChecked();
    o.center = m_center->isChecked();
    o.keepAspect = m_aspect->isChecked();
    return o;
}

RichTextEditor::RichTextEditor(const Object &o, const QStringList &variables, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("RichEditor"));
    setWindowTitle(tr("Texto rico: %1").arg(o.name));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichText"));
    // Formatted text that is pasted comes in as plain text, so foreign fonts and colours do not
    // enter the document.
    m_text->setAcceptRichText(false);
    readRtf(richText(o), *m_text->document());
    auto *bold = toggle(tr("N"), QStringLiteral("RichBold"), this);
    bold->setToolTip(tr("Negrito"));
    auto *italic = toggle(tr("I"), QStringLiteral("RichItalic"), this);
    italic->setToolTip(tr("Itálico"));
    auto *underline = toggle(tr("S"), QStringLiteral("RichUnderline"), this);
    underline->setToolTip(tr("Sublinhado"));
    // With a selection the button changes the selected text, otherwise the text typed next.
    connect(bold, &QToolButton::toggled, m_text, [this](bool on) { m_text->setFontWeight(on ? QFont::Bold : QFont::Normal); });
    connect(italic, &QToolButton::toggled, m_text, &QTextEdit::setFontItalic);
    connect(underline, &QToolButton::toggled, m_text, &QTextEdit::setFontUnderline);
    connect(m_text, &QTextEdit::currentCharFormatChanged, this, [bold, italic, underline](const QTextCharFormat &f) {
        // The buttons only follow the cursor here. Without the blockers, setChecked would emit
        // toggled and apply the format back to the text: selecting a passage partly bold could
        // turn all of it bold or normal.
        const QSignalBlocker b1(bold), b2(italic), b3(underline);
        // Weights heavier than bold count as bold too.
        bold->setChecked(f.fontWeight() >= QFont::Bold);
        italic->setChecked(f.fontItalic());
        underline->setChecked(f.fontUnderline());
    });
    auto *format = new QHBoxLayout;
    format->addWidget(bold);
    format->addWidget(italic);
    format->addWidget(underline);
    format->addStretch();
    auto *picker = new VariablePicker(variables, this);
    // The variable takes the character format in force at the cursor.
    connect(picker, &VariablePicker::picked, m_text, &QTextEdit::insertPlainText);
    auto *body = new QHBoxLayout;
    body->addWidget(m_text, 3);
    body->addWidget(picker, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(format);
    l->addLayout(body);
    l->addWidget(okCancel(this));
    resize(640, 360);
}

Object RichTextEditor::object() const
{
    Object o = m_object;
    // An empty document is stored as an empty string, not as RTF markup around no text.
    setRichText(o, m_text->document()->isEmpty() ? QString() : writeRtf(*m_text->document()));
    return o;
}

BarCodeEditor::BarCodeEditor(const Object &o, const QStringList &variables, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("BarCodeEditor"));
    setWindowTitle(tr("Código de barras: %1").arg(o.name));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("BarType"));
    // The list shows the caption and carries the type's key as item data, which is what object()
    // reads back.
    for (const BarTypeInfo &t : barTypes())
        m_type->addItem(QString::fromLatin1(t.caption), QString::fromLatin1(t.key));
    // An empty type is shown as code128. For a key not in the list findData gives -1, which
    // std::max raises to 0, so the first type is selected.
    m_type->setCurrentIndex(std::max(0, m_type->findData(o.barType.isEmpty() ? QStringLiteral("code128") : o.barType)));
    m_text = new QLineEdit(o.text, this);
    m_text->setObjectName(QStringLiteral("BarText"));
    m_showText = new QCheckBox(tr("Mostrar o texto"), this);
    m_showText->setObjectName(QStringLiteral("BarShowText"));
    m_showText->setChecked(o.showText);
    // Stays empty until accept finds a text that the chosen type cannot encode.
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("BarError"));
    m_error->setWordWrap(true);
    auto *picker = new VariablePicker(variables, this);
    connect(picker, &VariablePicker::picked, m_text, &QLineEdit::insert);
    auto *form = new QFormLayout;
    form->addRow(tr("Tipo"), m_type);
    form->addRow(tr("Texto"), m_text);
    form->addRow(m_showText);
    form->addRow(m_error);
    auto *body = new QHBoxLayout;
    body->addLayout(form, 2);
    body->addWidget(picker, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(body);
    l->addWidget(okCancel(this));
}

Object BarCodeEditor::object() const
{
    Object o = m_object;
    o.barType = m_type->currentData().toString();
    // An object without a type that is still on code128 keeps its empty type, so pressing OK does
    // not by itself change that field. Any other choice is stored by its key.
    if (m_object.barType.isEmpty() && o.barType == QLatin1String("code128"))
        o.barType.clear();
    o.text = m_text->text();
    o.showText = m_showText->isChecked();
    return o;
}

// Runs on OK. The text is encoded as a trial and the symbol thrown away; on failure the reason is
// shown and the dialog stays open for another try.
void BarCodeEditor::accept()
{
    // A text with a variable is known only when the report is filled.
    const Object o = object();
    // One "[" anywhere is enough to skip the trial, so "[Total]" and "12[Total]" are both taken as
    // they stand.
    if (!o.text.contains(QLatin1Char('['))) {
        BarSymbol sym;
        QString error;
        if (!encodeBarCode(o.barType, o.text, sym, &error)) {
            m_error->setText(error);
            return;
        }
    }
    QDialog::accept();
}

CheckBoxEditor::CheckBoxEditor(const Object &o, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("CheckBoxEditor"));
    setWindowTitle(tr("Caixa de seleção: %1").arg(o.name));
    m_checked = new QCheckBox(tr("Marcada"), this);
    m_checked->setObjectName(QStringLiteral("CheckState"));
    m_checked->setChecked(o.checked);
    m_mark = new QComboBox(this);
    m_mark->setObjectName(QStringLiteral("CheckMark"));
    m_mark->addItem(tr("Cruz"), QStringLiteral("cross"));
    m_mark->addItem(tr("Visto"), QStringLiteral("check"));
    // Only "check" selects the second mark. An empty or unknown style is shown as the cross.
    m_mark->setCurrentIndex(o.checkStyle == QLatin1String("check") ? 1 : 0);
    auto *form = new QFormLayout(this);
    form->addRow(m_checked);
    form->addRow(tr("Marca"), m_mark);
    form->addRow(okCancel(this));
}

Object CheckBoxEditor::object() const
{
    Object o = m_object;
    o.checked = m_checked->isChecked();
    const QString mark = m_mark->currentData().toString();
    // The cross is the default, so an empty style left on it stays empty. Empty with the second
    // mark chosen becomes "check", and "check" changed to the cross becomes "cross".
    o.checkStyle = mark == QLatin1String("cross") && m_object.checkStyle.isEmpty() ? QString() : mark;
    return o;
}

GradientEditor::GradientEditor(const Object &o, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("GradientEditor"));
    setWindowTitle(tr("Degradê: %1").arg(o.name));
    m_start = new QToolButton(this);
    m_start->setObjectName(QStringLiteral("StartColorBtn"));
    m_end = new QToolButton(this);
    m_end->setObjectName(QStringLiteral("EndColorBtn"));
    m_direction = new QComboBox(this);
    m_direction->setObjectName(QStringLiteral("GradientDirection"));
    // Top to bottom is stored as an empty direction, the same as an object that has none set.
    m_direction->addItem(tr("De cima para baixo"), QString());
    m_direction->addItem(tr("Da esquerda para a direita"), QStringLiteral("horizontal"));
    m_direction->setCurrentIndex(o.direction == QLatin1String("horizontal") ? 1 : 0);
    // Connected after the index is set, so opening the dialog writes nothing. A direction the list
    // does not know survives unless the user picks another entry.
    connect(m_direction, &QComboBox::currentIndexChanged, this,
            [this] { m_object.direction = m_direction->currentData().toString(); });
    // The target points at a colour field of m_object, which lives as long as the dialog. When the
    // colour prompt gives no value, the field and the swatches stay as they were.
    auto pick = [this](QString *target) {
        // rgb() carries the opacity in its top byte, which the mask removes: "#4080ff" comes as
        // 0xff4080ff and is passed on as 0x4080ff.
        const auto c = Prompter::instance().colour(tr("Cor"), QColor::fromString(*target).rgb() & 0xffffff);
        if (c) {
            *target = colourOf(*c);
            showColours();
        }
    };
    // pick is copied into the connection, since the local one ends with the constructor. It holds
    // only the dialog's pointer, so the copy stays valid for later clicks.
    connect(m_start, &QToolButton::clicked, this, [this, pick] { pick(&m_object.fill); });
    connect(m_end, &QToolButton::clicked, this, [this, pick] { pick(&m_object.endColor); });
    auto *form = new QFormLayout(this);
    form->addRow(tr("Cor inicial"), m_start);
    form->addRow(tr("Cor final"), m_end);
    form->addRow(tr("Direção"), m_direction);
    form->addRow(okCancel(this));
    showColours();
}

// Paints both buttons from m_object, so it must run after each colour change as well as once at
// the start.
void GradientEditor::showColours()
{
    paintSwatch(m_start, m_object.fill);
    paintSwatch(m_end, m_object.endColor);
}

ShapeEditor::ShapeEditor(const Object &o, QWidget *parent)
    : QDialog(parent), m_object(o)
{
    setObjectName(QStringLiteral("ShapeEditor"));
    setWindowTitle(tr("Forma: %1").arg(o.name));
    m_shape = new QComboBox(this);
    m_shape->setObjectName(QStringLiteral("ShapeKind"));
    // The captions are paired with kShapes by index, so both must keep the same order. They are
    // only marked here and translated in the loop.
    const char *const captions[] = {QT_TR_NOOP("Retângulo"), QT_TR_NOOP("Retângulo arredondado"), QT_TR_NOOP("Elipse"),
                                    QT_TR_NOOP("Triângulo"), QT_TR_NOOP("Losango")};
    // The plain rectangle is stored as an empty shape, not as the first kShapes entry; the other
    // four use their kShapes name.
    for (int i = 0; i < 5; ++i)
        m_shape->addItem(tr(captions[i]), i == 0 ? QString() : QString::fromLatin1(kShapes[i]));
    // A shape not in the list is shown as the plain rectangle, since -1 is raised to 0.
    m_shape->setCurrentIndex(std::max(0, m_shape->findData(o.shape)));
    auto *form = new QFormLayout(this);
    form->addRow(tr("Forma"), m_shape);
    form->addRow(okCancel(this));
}

Object ShapeEditor::object() const
{
    Object o = m_object;
    o.shape = m_shape->currentData().toString();
    return o;
}

// Returns true only when the user confirmed and o was replaced. After Cancel, or for a kind
// without an editor, it returns false and o is untouched.
bool editObject(QWidget *parent, Object &o, const QStringList &variables)
{
    // The parameter is auto because each dialog brings its own object(). The result is read while
    // the dialog still exists, as it is local to its case.
    auto run = [&o](auto &dialog) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        o = dialog.object();
        return true;
    };
    switch (o.kind) {
    case ObjectKind::Memo: { MemoEditor d(o, variables, parent); return run(d); }
    case ObjectKind::Picture: { PictureEditor d(o, parent); return run(d); }
    case ObjectKind::RichText: { RichTextEditor d(o, variables, parent); return run(d); }
    case ObjectKind::BarCode: { BarCodeEditor d(o, variables, parent); return run(d); }
    case ObjectKind::CheckBox: { CheckBoxEditor d(o, parent); return run(d); }
    case ObjectKind::Gradient: { GradientEditor d(o, parent); return run(d); }
    case ObjectKind::Rect: { ShapeEditor d(o, parent); return run(d); }
    // Lines and other objects have no dialog here, so they fall through to the false below.
    case ObjectKind::Line:
    case ObjectKind::Other: break;
    }
    return false;
}

} // namespace Report
