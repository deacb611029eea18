#pragma once
// The alarm-state file of the open configuration in the summary folder, written on request
// of a lower layer: a tab whose history was rebuilt or whose values were updated has new
// newest rows, and the file must state them. The main window implements it with the same
// writer as the save of all channels and registers it; until then the registered instance
// is a null object that writes nothing.

class AlarmStatePublisher
{
public:
    virtual ~AlarmStatePublisher() = default;

    // Writes the file from the live channel windows and their tabs; nothing when no
    // configuration is open. A file that cannot be written is reported by the implementation.
    virtual void GeraJSON() {}

    // The registered instance; never null.
    static AlarmStatePublisher &instance()
    {
        static AlarmStatePublisher none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(AlarmStatePublisher *publisher) { s_instance = publisher; }   // not owned

private:
    static inline AlarmStatePublisher *s_instance = nullptr;
};
