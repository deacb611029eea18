#pragma once
// The properties of a template object, once: for each its attribute name, the kinds of object
// that have it, its written form, when the writer leaves it out, how a template's text is read
// into it and how the inspector's text is. The template reader and writer (ReportXml) and the
// object inspector (ObjectProperties) are driven by this table, so a property added or changed
// here is read, written and shown alike.
//
// A template's text is read strictly (the form the writer writes: "." numbers, the exact words),
// the inspector's leniently (a point or a comma, words in any case, blanks around) and within
// the limits a person may set. Rows are in the order the writer writes them and the inspector
// shows them.

#include "platform/core/report/ReportModel.h"

#include <QString>
#include <span>

namespace Report {

struct ObjectAttribute
{
    enum Flag : unsigned {
        InFile = 1u << 0,       // read from and written to templates
        InInspector = 1u << 1,  // a row of the inspector
        ReadOnly = 1u << 2,     // shown, never edited
        Always = 1u << 3,       // always written (else left out at its default)
        NotForOther = 1u << 4,  // not a row of kept objects of unknown kinds
    };

    const char *name;
    unsigned kinds;             // bits of ObjectKind (kindBit)
    unsigned flags;
    // The written and shown form.
    QString (*text)(const Object &);
    // Shown by the inspector in place of an empty value (the default the empty value means).
    const char *emptyShownAs;
    // True when the writer leaves it out; null for the attributes always written.
    bool (*isDefault)(const Object &);
    // From a template's text; false (the object untouched) when the text is not its written form.
    bool (*read)(Object &, const QString &);
    // From the inspector's text into the copy c of `before`; false when not a valid value. A
    // reason of its own, if any, goes to *reason.
    bool (*edit)(Object &c, const Object &before, const QString &value, QString *reason);
};

constexpr unsigned kindBit(ObjectKind k) { return 1u << unsigned(k); }

std::span<const ObjectAttribute> objectAttributes();

// The attribute of that name an object of that kind has, used as `where` says (InFile or
// InInspector); null when it has none.
const ObjectAttribute *findAttribute(ObjectKind kind, const QString &name, unsigned where);
// Whether the attribute is one of the inspector's rows for that kind.
bool shownFor(const ObjectAttribute &a, ObjectKind kind);

// The frame sides as written in a template ("left top", "all", empty for none), and back; false
// for an unknown word.
QString frameWords(int sides);
bool parseFrameWords(const QString &text, int *sides);
// "PNG, 1234 bytes"; empty without a picture.
QString pictureSummary(const QByteArray &data);

// Words of the template form shared by the reader, the writer and the inspector.
const char *hAlignWord(HAlign a);
const char *vAlignWord(VAlign a);
QString fontStyleWords(const Font &f);

} // namespace Report
