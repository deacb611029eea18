#pragma once
// The global hot key of the main window: the shortcut of `actMSN` ("Mede, Salva e Abre
// Próximo Ponto", default Ctrl+Shift+F12) grabbed system-wide on X11, so that acquire-and-save
// starts whatever window has the focus. Registered once, at the main window's creation, under
// the atom "Hotkey1" (its number is KeyValue); a later change of the action's shortcut does
// not register it again. Only the Shift, Ctrl and Alt parts of the shortcut are used, and
// the key is grabbed with and without Caps Lock and Num Lock so that either lock does not
// disable it. On a platform other than X11 a log line says so and there is no hot key.

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

class GlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static constexpr const char *AtomName = "Hotkey1";

    explicit GlobalHotKey(QObject *parent = nullptr);
    ~GlobalHotKey() override;   // ungrabs the key

    static QKeySequence defaultShortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12); }

    // Grabs the first key of the shortcut. False, with a log line, when it was already
    // registered, the platform is not X11, the key has no X11 key symbol or no key code on
    // this keyboard, or another program holds the same grab.
    bool registerShortcut(const QKeySequence &shortcut);
    bool isRegistered() const { return m_registered; }
    // The atom "Hotkey1" (0 until registered).
    quint32 keyValue() const { return m_atom; }
    // Why the last registration failed (empty after a success).
    QString lastError() const { return m_error; }

    // X11 key symbol and modifier mask (Shift 1, Control 4, Alt = Mod1 8) of a key
    // combination; nullopt for a key with no symbol here.
    struct X11Key
    {
        quint32 keysym = 0;
        quint16 modifiers = 0;
        bool operator==(const X11Key &) const = default;
    };
    static std::optional<X11Key> x11Key(QKeyCombination key);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The hot key was pressed (delivered through the event loop): the main window runs
    // actMedirSalvarExecute.
    void activated();

private:
    void fail(const QString &why);
    void ungrab();

    bool m_registered = false;
    quint32 m_atom = 0;
    quint16 m_modifiers = 0;
    QVector<quint8> m_keycodes;
    QVector<quint32> m_roots;
    QString m_error;
};
