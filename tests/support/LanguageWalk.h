#pragma once
// A walk over every window of the program that collects the texts a user can read (captions,
// labels, buttons, menus, hints, tab and group titles, list items, table headers, chart labels)
// and finds those still in Portuguese while English or Spanish is chosen.
//
// A text is taken for Portuguese when it is, apart from its accelerator, the Portuguese text of a
// catalogue entry (or matches one with placeholders) that no translation of that language reads
// the same; or when it holds a letter only Portuguese writes (ã, õ, ç, â, ê, ô, à). Texts listed in
// resources/translations/untranslated.txt are left alone, and so are texts the caller names as
// data (a machine's or a folder's name read from the user's files).

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <QWizardPage>
#include <QXmlStreamReader>

namespace LanguageWalk {

// Why Qt's own Portuguese and Spanish catalogues cannot be checked here (empty when they are
// installed): they come with Debian's qt6-translations-l10n, which scripts/setup installs.
inline QString missingQtCatalogues()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *c : {"qtbase_pt_BR.qm", "qtbase_es.qm"})
        if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(c)))
            return QStringLiteral("Qt's own catalogue %1 is not installed in %2 (Debian package qt6-translations-l10n, "
                                  "which scripts/setup installs)")
                .arg(QLatin1String(c), folder);
    return QString();
}

struct Catalogue
{
    QString source;
    QString translation;
};

// Messages of a .ts file (numerus messages give their first form).
inline QList<Catalogue> readCatalogue(const QString &path)
{
    QList<Catalogue> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    Catalogue m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            m = Catalogue();
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            out << m;
        }
    }
    return out;
}

// Sources of resources/translations/untranslated.txt (the context is not needed here).
inline QSet<QString> readUntranslated(const QString &path)
{
    QSet<QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString source = line.section(QLatin1Char('\t'), 1);
        source.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        out << source;
    }
    return out;
}

// The text as shown: accelerator marks removed ("&&" stays one ampersand), blanks trimmed.
inline QString shown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        out += text[i];
    }
    return out.trimmed();
}

class Detector
{
public:
    // catalogues: the language's .ts files; untranslated: resources/translations/untranslated.txt.
    Detector(const QStringList &catalogues, const QString &untranslated)
    {
        allowed = readUntranslated(untranslated);
        QList<Catalogue> all;
        for (const QString &c : catalogues)
            all += readCatalogue(c);
        for (const Catalogue &m : all)
            if (!m.translation.isEmpty())
                translations << shown(m.translation);
        for (const Catalogue &m : all) {
            const QString source = shown(m.source);
            if (m.translation.isEmpty() || shown(m.translation) == source || allowed.contains(m.source)
                || translations.contains(source))
                continue;
            if (source.contains(placeholder()))
                addTemplate(source);
            else
                portuguese << source;
        }
        for (const QString &t : translations)
            if (t.contains(placeholder()))
                translatedTemplates << templateOf(t);
        // Texts by their words alone ("Fase= " and "Fase=" are both "Fase"), for texts built in code.
        QSet<QString> translatedWords;
        for (const QString &t : translations)
            translatedWords << wordsOf(t);
        for (const QString &p : std::as_const(portuguese))
            if (const QString w = wordsOf(p); w.count(letter()) > 2 && !translatedWords.contains(w))
                portugueseWords << w;
    }

    // Texts the caller knows to be data (names of machines, points and folders of the user's files).
    QSet<QString> data;

    bool isPortuguese(const QString &raw) const
    {
        const QString text = shown(raw);
        if (text.isEmpty() || allowed.contains(raw) || allowed.contains(text) || data.contains(text))
            return false;
        if (portuguese.contains(text) || builtFromPortuguese(text))
            return true;
        static const QRegularExpression letters(QStringLiteral("[ãõçâêôàÃÕÇÂÊÔÀ]"));
        bool match = text.contains(letters);
        for (int i = 0; !match && i < templates.size(); ++i)
            match = templates[i].match(text).hasMatch();
        if (!match)
            return false;
        for (const QRegularExpression &t : translatedTemplates)
            if (t.match(text).hasMatch())
                return false;
        // A text made of data and a translated frame ("Canal 1 - Motor LA") is judged by its frame.
        for (const QString &d : data)
            if (!d.isEmpty() && text.contains(d))
                return isPortuguese(QString(text).remove(d));
        return true;
    }

private:
    // A text built in code from a Portuguese text and numbers, units or punctuation ("Alarme1",
    // "Alarme 2 (4,50)", "Inicio: 12/03/2024"): one of its pieces, or the text without its
    // numbers, is a Portuguese text of the catalogue.
    bool builtFromPortuguese(const QString &text) const
    {
        static const QRegularExpression numbers(QStringLiteral("[-+]?[0-9]+(?:[.,][0-9]+)*"));
        static const QRegularExpression breaks(QStringLiteral("[0-9()\\[\\]/=;|+\\-\u2013]+|: "));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const auto known = [this](const QString &piece) {
            const QString trimmed = QString(piece).replace(blanks, QStringLiteral(" ")).trimmed();
            const QString words = wordsOf(piece);
            return !words.isEmpty() && !allowed.contains(trimmed) && !data.contains(trimmed) && !data.contains(words)
                && portugueseWords.contains(words);
        };
        if (known(QString(text).remove(numbers)))
            return true;
        // A piece of one or two letters ("N", "A") says nothing of the language.
        for (const QString &piece : text.split(breaks, Qt::SkipEmptyParts))
            if (piece.count(letter()) > 2 && known(piece))
                return true;
        return false;
    }

    static const QRegularExpression &letter()
    {
        static const QRegularExpression l(QStringLiteral("\\p{L}"));
        return l;
    }
    // The letters and blanks of a text, blanks collapsed.
    static QString wordsOf(const QString &text)
    {
        static const QRegularExpression other(QStringLiteral("[^\\p{L}\\s]+"));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return QString(text).remove(other).replace(blanks, QStringLiteral(" ")).trimmed();
    }

    static const QRegularExpression &placeholder()
    {
        static const QRegularExpression p(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
        return p;
    }
    static QRegularExpression templateOf(const QString &text)
    {
        QString pattern;
        int last = 0;
        auto it = placeholder().globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            pattern += QRegularExpression::escape(text.mid(last, m.capturedStart() - last)) + QStringLiteral(".*");
            last = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(last));
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                  QRegularExpression::DotMatchesEverythingOption);
    }
    void addTemplate(const QString &source)
    {
        // A template of little fixed text ("%1: %2") would match anything.
        QString fixed = source;
        fixed.remove(placeholder());
        if (fixed.count(QRegularExpression(QStringLiteral("\\w"))) < 4)
            return;
        templates << templateOf(source);
    }

    QSet<QString> allowed;
    QSet<QString> translations;
    QSet<QString> portuguese;
    QSet<QString> portugueseWords;
    QList<QRegularExpression> templates;
    QList<QRegularExpression> translatedTemplates;
};

// Where a text was found, for the report: the path of object names down to the widget, and what.
struct Found
{
    QString where;
    QString text;
};

inline QString pathOf(const QObject *o)
{
    QStringList names;
    for (; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

class Walker
{
public:
    QList<Found> texts;
    // Object names of views whose rows are the user's data (their headers are still read).
    QSet<QString> dataViews;

    void add(const QObject *o, const char *what, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        QString t = text;
        if (Qt::mightBeRichText(t))
            t = QTextDocumentFragment::fromHtml(t).toPlainText();
        for (const QString &line : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            texts << Found{pathOf(o) + QLatin1Char(' ') + QLatin1String(what), line};
    }

    void addActions(const QObject *owner, const QList<QAction *> &actions)
    {
        for (QAction *a : actions) {
            if (a->isSeparator())
                continue;
            add(a, "text", a->text());
            add(a, "hint", a->toolTip());
            add(a, "status tip", a->statusTip());
            if (QMenu *m = a->menu(); m && m->parent() != owner)
                walkMenu(m);
        }
    }

    void walkMenu(QMenu *m)
    {
        if (menus.contains(m))
            return;
        menus << m;
        add(m, "title", m->title());
        addActions(m, m->actions());
    }

    void walkModel(const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int c = 0; c < model->columnCount(); ++c)
            add(view, "header", model->headerData(c, Qt::Horizontal).toString());
        // The entries of a folder view are the user's files.
        if (qobject_cast<const QFileSystemModel *>(model) || dataViews.contains(view->objectName()))
            return;
        walkRows(view, model, QModelIndex(), 0);
    }

    void walkRows(const QAbstractItemView *view, const QAbstractItemModel *model, const QModelIndex &parent, int depth)
    {
        const int rows = std::min(model->rowCount(parent), 200);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex i = model->index(r, c, parent);
                add(view, "item", i.data(Qt::DisplayRole).toString());
                add(view, "item hint", i.data(Qt::ToolTipRole).toString());
                if (c == 0 && depth < 4 && model->hasChildren(i))
                    walkRows(view, model, i, depth + 1);
            }
    }

    void walkPlot(QCustomPlot *plot)
    {
        for (QCPAxisRect *rect : plot->axisRects())
            for (QCPAxis *axis : rect->axes())
                add(plot, "axis", axis->label());
        // What the chart paints: its visible text items (numbered labels, alarm-line labels,
        // notes) and the names its visible legend gives the curves.
        for (int i = 0; i < plot->itemCount(); ++i)
            if (auto *t = qobject_cast<QCPItemText *>(plot->item(i)); t && t->visible())
                add(plot, "chart text", t->text());
        for (int i = 0; i < plot->plottableCount(); ++i)
            if (plot->legend && plot->legend->visible() && plot->legend->itemWithPlottable(plot->plottable(i)))
                add(plot, "legend", plot->plottable(i)->name());
        for (int i = 0; i < plot->plotLayout()->elementCount(); ++i)
            if (auto *t = qobject_cast<QCPTextElement *>(plot->plotLayout()->elementAt(i)))
                add(plot, "chart title", t->text());
    }

    void walkWidget(QWidget *w)
    {
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w) || qobject_cast<QDockWidget *>(w))
            add(w, "caption", w->windowTitle());
        add(w, "hint", w->toolTip());
        add(w, "status tip", w->statusTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(w, "text", l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, "text", b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            add(w, "title", g->title());
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < bar->count(); ++i) {
                add(w, "tab", bar->tabText(i));
                add(w, "tab hint", bar->tabToolTip(i));
            }
        else if (auto *box = qobject_cast<QToolBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                add(w, "page", box->itemText(i));
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(w, "item", c->itemText(i));
            add(w, "placeholder", c->placeholderText());
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            add(w, "placeholder", e->placeholderText());
        } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
            add(w, "prefix", s->prefix());
            add(w, "suffix", s->suffix());
            add(w, "special value", s->specialValueText());
        } else if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
            add(w, "prefix", d->prefix());
            add(w, "suffix", d->suffix());
            add(w, "special value", d->specialValueText());
        } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
            add(w, "placeholder", te->placeholderText());
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
            add(w, "placeholder", pe->placeholderText());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QHeaderView *>(w)) {
            walkModel(view);
        } else if (auto *plot = qobject_cast<QCustomPlot *>(w)) {
            walkPlot(plot);
        } else if (auto *page = qobject_cast<QWizardPage *>(w)) {
            add(w, "title", page->title());
            add(w, "subtitle", page->subTitle());
        } else if (auto *status = qobject_cast<QStatusBar *>(w)) {
            add(w, "message", status->currentMessage());
        } else if (const QVariant text = w->property("text"); text.typeId() == QMetaType::QString) {
            // Panels that paint their own text (the vector meter's result panels, ...).
            add(w, "text", text.toString());
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            walkMenu(menu);
        else
            addActions(w, w->actions());
    }

    // The window and everything inside it, hidden parts too (a hidden panel or dialog shows later).
    void walkWindow(QWidget *window)
    {
        walkWidget(window);
        for (QWidget *w : window->findChildren<QWidget *>())
            walkWidget(w);
    }

    // Every top-level window of the application.
    void walkAll()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu *>(w) || !w->parent())
                walkWindow(w);
    }

    // The texts the detector takes for Portuguese, one line each.
    QStringList portuguese(const Detector &detector) const
    {
        QStringList out;
        QSet<QString> seen;
        for (const Found &f : texts)
            if (detector.isPortuguese(f.text)) {
                const QString line = f.where + QStringLiteral(": \"") + f.text + QLatin1Char('"');
                if (!seen.contains(line)) {
                    seen << line;
                    out << line;
                }
            }
        return out;
    }

private:
    QSet<const QMenu *> menus;
};

} // namespace LanguageWalk
