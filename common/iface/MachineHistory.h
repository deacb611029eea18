#pragma once
// The history of the machine register (dated entries with a title and a description) as the
// signal frames use it: every frame draws the entries on its trend chart, and a mark set in a
// frame adds an entry, sorts the history by date and saves the register. The machine register
// window implements it and registers; until then the registered instance is a null object
// that has no register open, so nothing can be added.

#include <QString>

#include <functional>
#include <map>
#include <vector>

class MachineHistory
{
public:
    struct Entry
    {
        double date = 0;          // date-time float (days since 1899-12-30); 0: no date
        QString title;
        QString description;
    };

    virtual ~MachineHistory() = default;

    // A machine register is open: entries can be added and saved.
    virtual bool isOpen() const { return false; }
    // The entries, oldest first.
    virtual std::vector<Entry> entries() const { return {}; }
    // Adds the entry, sorts the history by date and saves the register. False with the reason
    // (already translated) when no register is open or the save failed; the history then
    // holds nothing new.
    virtual bool addEntry(const Entry &, QString *error)
    {
        if (error)
            error->clear();
        return false;
    }
    // Shows the machine register window.
    virtual void showRegister() {}

    // Frames follow changes of the history (another frame added a mark, the register window
    // loaded another machine or edited its history).
    // The listeners belong to no instance: a register registered later reaches them too.
    static int subscribe(std::function<void()> listener)
    {
        const int id = ++m_lastId;
        m_listeners[id] = std::move(listener);
        return id;
    }
    static void unsubscribe(int id) { m_listeners.erase(id); }
    static void notifyChanged()
    {
        // A listener may unsubscribe while it runs: walk a copy.
        const auto listeners = m_listeners;
        for (const auto &[id, f] : listeners)
            if (m_listeners.count(id) && f)
                f();
    }

    // The registered instance; never null.
    static MachineHistory &instance()
    {
        static MachineHistory none;
        return s_instance ? *s_instance : none;
    }
    // Not owned. The listeners hear of the change.
    static void setInstance(MachineHistory *history)
    {
        s_instance = history;
        notifyChanged();
    }

private:
    static inline std::map<int, std::function<void()>> m_listeners;
    static inline int m_lastId = 0;
    static inline MachineHistory *s_instance = nullptr;
};
