#pragma once
// "Mede, Salva e Abre Próximo Ponto" (actMSNExecute) without its windows: the route window's
// show state is kept and the window minimised, the focused point opened, read and saved, the
// focus moved to the next point and that point opened, then the show state restored.
//
// A reading that fails or is stopped ends the sequence after "Ocorreu um erro na leitura":
// nothing is saved and the focus stays, since saving a partly read point would mark it read. A
// point that cannot be opened or a save that fails (each reports itself) ends it too, so the
// focus never moves past a point that was not saved. A failed step to the next point or
// opening of it is reported and the sequence goes on. The show state is restored however it
// ends.

#include <QString>

class MeasureSaveNextHost
{
public:
    virtual ~MeasureSaveNextHost() = default;

    // A point is focused in the route tree.
    virtual bool pointFocused() const = 0;
    // GetJanelaRotaState, then the route window minimised; SetJanelaRotaState.
    virtual void keepWindowState() = 0;
    virtual void restoreWindowState() = 0;
    // Opens the focused point (nothing when it is already open); false when it could not be.
    virtual bool openFocusedPoint() = 0;
    // The acquisition of every channel window; false when it failed or was stopped.
    virtual bool acquire() = 0;
    // "Salvar Todos"; false when not everything was saved.
    virtual bool saveAll() = 0;
    // "Próxima Config." without opening; false when there was no focus to move.
    virtual bool focusNextPoint() = 0;
    virtual void message(const QString &text) = 0;
};

namespace MeasureSaveNext {

enum class Outcome { NothingFocused, NotOpened, ReadingFailed, NotSaved, Done };

Outcome run(MeasureSaveNextHost &host);

QString readingError();   // "Ocorreu um erro na leitura"
QString nextError();      // "Ocorreu um erro ao avançar para o próximo ponto"
QString openNextError();  // "Ocorreu um erro ao abrir o próximo ponto"

} // namespace MeasureSaveNext
