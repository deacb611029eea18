/*
 * Implements the lookups and edits of the template model. Pages own their objects by value and the
 * template owns its pages, so the references and pointers handed out point into those lists and
 * hold only until the list changes. The variable list is flat: a heading with a leading blank
 * opens a category that runs to the next heading, and the category functions rebuild the grouping
 * by walking the list in order.
 */
#include "platform/core/report/ReportModel.h"

namespace Report {

namespace {
// Headings are stored with a leading blank but compared without it, so " Customer" and "Customer"
// name the same category.
QString categoryKey(const QString &name) { return name.trimmed(); }
} // namespace

const Object *Page::find(const QString &objectName) const
{
    for (const Object &o : objects)
        if (o.name == objectName)
            return &o;
    return nullptr;
}

Object *Page::find(const QString &objectName)
{
    for (Object &o : objects)
        if (o.name == objectName)
            return &o;
    return nullptr;
}

QString richText(const Object &o)
{
    QString out;
    // Nameless nodes are the text pieces; kept child elements between them are skipped.
    for (const XmlNode &n : o.kept)
        if (n.name.isEmpty())
            out += n.text;
    return out;
}

void setRichText(Object &o, const QString &rtf)
{
    // The old pieces go first, so setting an empty body simply leaves none. Named elements stay in
    // their order.
    o.kept.removeIf([](const XmlNode &n) { return n.name.isEmpty(); });
    if (!rtf.isEmpty())
        o.kept.prepend({QString(), {}, rtf, {}});
}

const Style *Template::findStyle(const QString &name) const
{
    for (const Style &s : styles)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Template::clear()
{
    *this = Template();
}

// The returned reference points into the page list; adding another page can move the pages and
// leave it dangling.
Page &Template::addDataPage(const QString &name)
{
    Page p;
    p.dataPage = true;
    p.name = name;
    pages.append(p);
    return pages.last();
}

Page &Template::addPage(const QString &name)
{
    Page p;
    p.name = name;
    pages.append(p);
    return pages.last();
}

// Tries 1, 2, 3 and so on until neither a page nor an object has the name, data pages included.
// With Memo1 and Memo3 in use, "Memo" gives Memo2, so gaps are filled. The comparison is
// case-sensitive.
QString Template::uniqueName(const QString &base) const
{
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        bool used = false;
        for (const Page &p : pages) {
            if (p.name == candidate || p.find(candidate)) {
                used = true;
                break;
            }
        }
        if (!used)
            return candidate;
    }
}

// The object is copied in as it is; a unique name has to be chosen beforehand. The reference holds
// until the page's object list changes.
Object &Template::addObject(Page &page, const Object &object)
{
    page.objects.append(object);
    return page.objects.last();
}

Object &Template::addPicture(Page &page, const QString &name, const QByteArray &data, double left, double top)
{
    Object o;
    o.kind = ObjectKind::Picture;
    o.name = name;
    o.left = left;
    o.top = top;
    o.picture = data;
    // Width and height stay 0 here, so the picture's own size has to apply.
    o.autoSize = true;
    return addObject(page, o);
}

void Template::addCategory(const QString &category)
{
    // The key is trimmed before the blank is added, so a heading starts with exactly one. An
    // existing category of that name is not looked for.
    variables.append({QLatin1Char(' ') + categoryKey(category), QString()});
}

void Template::addVariable(const QString &category, const QString &name, const QString &value)
{
    const QString key = categoryKey(category);
    int heading = -1;
    for (int i = 0; i < variables.size(); ++i) {
        if (variables[i].isCategory() && categoryKey(variables[i].name) == key) {
            heading = i;
            break;
        }
    }
    if (heading < 0) {
        addCategory(key);
        variables.append({name, value});
        return;
    }
    // Walks to the next heading or the end of the list. In " A", x, " B", a variable for A goes in
    // at index 2, after x and before " B".
    int at = heading + 1;
    while (at < variables.size() && !variables[at].isCategory())
        ++at;
    variables.insert(at, {name, value});
}

QStringList Template::categories() const
{
    QStringList out;
    for (const Variable &v : variables)
        if (v.isCategory())
            out << categoryKey(v.name);
    return out;
}

QStringList Template::variableNames(const QString &category) const
{
    const QString key = categoryKey(category);
    QStringList out;
    bool inside = false;
    for (const Variable &v : variables) {
        // Each heading switches the flag anew, so variables under a second heading of the same
        // name are collected too. Variables ahead of the first heading belong to no category.
        if (v.isCategory())
            inside = categoryKey(v.name) == key;
        else if (inside)
            out << v.name;
    }
    return out;
}

// An exact match anywhere in the list wins over one that differs in case, hence two passes instead
// of one.
const Variable *Template::variable(const QString &name) const
{
    for (const Variable &v : variables)
        if (!v.isCategory() && v.name == name)
            return &v;
    for (const Variable &v : variables)
        if (!v.isCategory() && v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

QList<Page *> Template::reportPages()
{
    QList<Page *> out;
    for (Page &p : pages)
        if (!p.dataPage)
            out << &p;
    return out;
}

QList<const Page *> Template::reportPages() const
{
    QList<const Page *> out;
    for (const Page &p : pages)
        if (!p.dataPage)
            out << &p;
    return out;
}

} // namespace Report

namespace Report {
// Defaulted comparison goes member by member, so kept elements and extra attributes count as
// differences too, and numbers must match exactly.
bool XmlNode::operator==(const XmlNode &) const = default;
bool Object::operator==(const Object &) const = default;
bool Page::operator==(const Page &) const = default;
bool Template::operator==(const Template &) const = default;
} // namespace Report
