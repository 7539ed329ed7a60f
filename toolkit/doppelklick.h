// A double click on a button that closes its window must not click whatever
// opens in its place: the second press of it would land on the new window
// under the pointer (the start window's "ok" after "weiter", a message box's
// button after "ok").
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <utility>
#include <vector>

class QWindow;

namespace kegelhatz {

// Watches the program's mouse presses and its windows opening. A press on a
// window (or dialog) that opened after the last press, and that comes at
// the same spot within the double-click interval of it (as a double click's
// second press does), is swallowed, with its release: it is the end of a
// double click that began elsewhere. Later presses, presses elsewhere and
// presses in windows that were open before pass as ever.
class Doppelklickwache : public QObject {
public:
    // Watches the whole application while it exists.
    explicit Doppelklickwache(QObject* eltern = nullptr);
    ~Doppelklickwache() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    struct Druck {
        quint64 zeit;  // the events' own clock, as double clicks are told by
        QPointF ort;   // on the screen
    };
    // The last press that reached a window.
    std::optional<Druck> letzterDruck_;
    // Windows opened since a press, with that press.
    std::vector<std::pair<QPointer<QWindow>, Druck>> neu_;
    // The window whose press was swallowed, until its release.
    QPointer<QWindow> verschluckt_;
};

}  // namespace kegelhatz
