// A double click on a button that closes its window must not click whatever
// opens in its place: the second press of it would land on the new window
// under the pointer (the start window's "ok" after "weiter", a message box's
// button after "ok").
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>
#include <vector>

class QWindow;

namespace kegelhatz {

// Watches the program's mouse presses and its windows opening. A press on a
// window (or dialog) that opened after the last press, and that comes
// within the double-click interval of it, is swallowed, with its release:
// it is the end of a double click that began elsewhere. Later presses, and
// presses in windows that were open before, pass as ever.
class Doppelklickwache : public QObject {
public:
    // Watches the whole application while it exists.
    explicit Doppelklickwache(QObject* eltern = nullptr);
    ~Doppelklickwache() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // The time of the last press that reached a window (the events' own
    // clock, as double clicks are told by).
    std::optional<quint64> letzterDruck_;
    // Windows opened since a press, with that press's time.
    std::vector<std::pair<QPointer<QWindow>, quint64>> neu_;
    // The window whose press was swallowed, until its release.
    QPointer<QWindow> verschluckt_;
};

}  // namespace kegelhatz
