/*
 * Turns a key combination into X11 key codes, grabs them on the root window of every screen and
 * turns a press into the activated signal. Registration stores the key codes, roots and modifiers;
 * the event filter matches incoming keys against them, and ungrab walks the same lists to release
 * the grabs. The event filter is installed only after all the grabs have succeeded, and the
 * destructor takes both away.
 */
#include "shell/ui/GlobalHotKey.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

Q_LOGGING_CATEGORY(lcHotKey, "zuno.hotkey")

namespace {

constexpr quint16 kShift = XCB_MOD_MASK_SHIFT;
constexpr quint16 kControl = XCB_MOD_MASK_CONTROL;
constexpr quint16 kAlt = XCB_MOD_MASK_1;
// The modifiers that the event filter compares. Lock bits fall outside the mask, so Ctrl+Shift
// with Num Lock on, 0x15, reduces to 5.
constexpr quint16 kRelevant = kShift | kControl | kAlt;
// Caps Lock and Num Lock (Mod2 on every usual keyboard map) must not disable the key.
constexpr quint16 kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Null without a QGuiApplication or when the platform is not X11. The connection belongs to Qt, so
// callers use it but must not close it.
xcb_connection_t *x11Connection()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

GlobalHotKey::GlobalHotKey(QObject *parent) : QObject(parent) {}

GlobalHotKey::~GlobalHotKey()
{
    ungrab();
}

std::optional<GlobalHotKey::X11Key> GlobalHotKey::x11Key(QKeyCombination key)
{
    X11Key out;
    const Qt::KeyboardModifiers mods = key.keyboardModifiers();
    if (mods & Qt::ShiftModifier)
        out.modifiers |= kShift;
    if (mods & Qt::ControlModifier)
        out.modifiers |= kControl;
    if (mods & Qt::AltModifier)
        out.modifiers |= kAlt;

    const int k = key.key();
    static const struct { int qt; quint32 sym; } special[] = {
        {Qt::Key_Escape, 0xff1b},   {Qt::Key_Tab, 0xff09},      {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Return, 0xff0d},   {Qt::Key_Enter, 0xff8d},    {Qt::Key_Insert, 0xff63},
        {Qt::Key_Delete, 0xffff},   {Qt::Key_Pause, 0xff13},    {Qt::Key_Print, 0xff61},
        {Qt::Key_Home, 0xff50},     {Qt::Key_End, 0xff57},      {Qt::Key_Left, 0xff51},
        {Qt::Key_Up, 0xff52},       {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},
        {Qt::Key_PageUp, 0xff55},   {Qt::Key_PageDown, 0xff56}, {Qt::Key_Space, 0x0020},
    };
    for (const auto &s : special) {
        if (s.qt == k) {
            out.keysym = s.sym;
            return out;
        }
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35) {
        // X11 numbers the function keys consecutively from F1 at 0xffbe, so F12 gives 0xffbe + 11
        // = 0xffc9.
        out.keysym = 0xffbe + quint32(k - Qt::Key_F1);
        return out;
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        // Qt codes a letter by its capital, while the symbol of the unshifted key is the small
        // letter: Key_C gives 2 + 'a' = 'c'. This range must come before the printable one, which
        // would return the capital.
        out.keysym = quint32(k - Qt::Key_A) + 'a';
        return out;
    }
    if (k > 0x20 && k <= 0x7e) {   // digits and punctuation share their Latin-1 code
        out.keysym = quint32(k);
        return out;
    }
    return std::nullopt;
}

void GlobalHotKey::fail(const QString &why)
{
    m_error = why;
    qCWarning(lcHotKey).noquote() << "Global hot key not registered:" << why;
}

bool GlobalHotKey::registerShortcut(const QKeySequence &shortcut)
{
    // A repeated call leaves the existing grab working and only sets the error text.
    if (m_registered) {
        fail(QStringLiteral("it is registered once, at start-up"));
        return false;
    }
    if (shortcut.isEmpty()) {
        fail(QStringLiteral("the action has no shortcut"));
        return false;
    }
    xcb_connection_t *conn = x11Connection();
    if (!conn) {
        fail(QStringLiteral("the platform \"%1\" is not X11; no hot key is available")
                 .arg(QGuiApplication::platformName()));
        return false;
    }
    const std::optional<X11Key> key = x11Key(shortcut[0]);
    if (!key) {
        fail(QStringLiteral("the key of \"%1\" has no X11 key symbol").arg(shortcut.toString()));
        return false;
    }

    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(conn);
    xcb_keycode_t *codes = symbols ? xcb_key_symbols_get_keycode(symbols, key->keysym) : nullptr;
    QVector<quint8> keycodes;
    // One symbol can sit on several keys, so every key code is kept, without repeats, up to the
    // XCB_NO_SYMBOL that ends the list. A null list skips the loop and ends in the "not on this
    // keyboard" failure.
    for (xcb_keycode_t *c = codes; c && *c != XCB_NO_SYMBOL; ++c)
        if (!keycodes.contains(*c))
            keycodes << *c;
    std::free(codes);
    if (symbols)
        xcb_key_symbols_free(symbols);
    if (keycodes.isEmpty()) {
        fail(QStringLiteral("the key of \"%1\" is not on this keyboard").arg(shortcut.toString()));
        return false;
    }

    QVector<quint32> roots;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn)); it.rem; xcb_screen_next(&it))
        roots << it.data->root;

    // Grab every combination; a refusal (another program holds the key) undoes the others.
    m_keycodes = keycodes;
    m_roots = roots;
    m_modifiers = key->modifiers;
    bool refused = false;
    for (quint32 root : roots) {
        for (quint8 code : keycodes) {
            for (quint16 lock : kLockVariants) {
                // The checked request is followed by a wait for the server's answer, so a refusal
                // is known here. X11 matches the modifier state of a grab exactly, hence four
                // grabs for each key code and screen: for Ctrl+Shift the masks are 5, 7, 21 and
                // 23.
                xcb_void_cookie_t cookie = xcb_grab_key_checked(conn, 0, root, quint16(key->modifiers | lock), code,
                                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
                if (xcb_generic_error_t *error = xcb_request_check(conn, cookie)) {
                    refused = true;
                    std::free(error);
                }
            }
        }
    }
    if (refused) {
        m_registered = true;   // so that ungrab releases what was taken
        // This asks for every combination back, the refused ones included; the server ignores a
        // release of a grab that this client does not hold.
        ungrab();
        fail(QStringLiteral("another program holds \"%1\"").arg(shortcut.toString()));
        return false;
    }

    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 0, quint16(std::strlen(AtomName)), AtomName), nullptr);
    // Without a reply the atom is 0 and registration still succeeds, since neither the grabs nor
    // the event filter use it.
    m_atom = atom ? atom->atom : 0;
    std::free(atom);
    xcb_flush(conn);

    QCoreApplication::instance()->installNativeEventFilter(this);
    m_registered = true;
    m_error.clear();
    qCInfo(lcHotKey).noquote() << "Global hot key" << shortcut.toString() << "registered as" << AtomName;
    return true;
}

void GlobalHotKey::ungrab()
{
    if (!m_registered)
        return;
    // The application object and the connection are looked up again here, and a missing one is
    // skipped, so the destructor can run late in the shutdown.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    if (xcb_connection_t *conn = x11Connection()) {
        for (quint32 root : m_roots)
            for (quint8 code : m_keycodes)
                for (quint16 lock : kLockVariants)
                    xcb_ungrab_key(conn, code, root, quint16(m_modifiers | lock));
        // The ungrab requests wait in xcb's output buffer until this sends them.
        xcb_flush(conn);
    }
    m_registered = false;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_registered || eventType != "xcb_generic_event_t" || !message)
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The high bit marks an event made with SendEvent; masking it leaves the plain event type.
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    if (!m_keycodes.contains(key->detail) || (key->state & kRelevant) != m_modifiers)
        return false;
    // The grabbed key belongs to the hot key alone, as a system hot key swallows its keystroke.
    // The acquisition it starts waits in nested event loops: it runs from the event loop, not
    // from inside the platform's event dispatch.
    if (type == XCB_KEY_PRESS)
        QMetaObject::invokeMethod(this, &GlobalHotKey::activated, Qt::QueuedConnection);
    // A release is swallowed as well but emits nothing, so the focused window does not see half of
    // a keystroke.
    return true;
}
