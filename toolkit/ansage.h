// A line said to screen readers the moment something happens. From Qt 6.8
// on, Qt announces it itself (an announcement event of the window), which
// Orca speaks as it is. Qt 6.4 has no announcement event, and Orca ignores
// changed names and texts of widgets without focus; what it speaks is a
// notification that becomes showing, after the word for its role
// ("Benachrichtigung") unless the notification lies in a status bar (Orca 43
// says a status bar's notifications without it). So there every utterance
// is an invisible widget of that role in an invisible status bar, given
// the line as its text and shown. Orca reads the text when
// its turn in its event queue comes, which can be after the next utterance:
// each utterance has a widget of its own, from a ring long enough that Orca
// has read a widget before it is used again.
//
// Orca queues what it is given (a few seconds a line, never cut by the next
// line) and drops the whole queue at any key or mouse button press and when
// another window becomes active. So one event-loop turn is one utterance
// with everything noted in it, in order; nothing is dropped. How long the
// speech of what was sent presumably still runs is known (`wartezeit`,
// sprechpause.h), so automatic play can wait for it.
//
// An utterance is spoken once: when the window is hidden, what it had not
// yet sent is dropped and its notifications are hidden with it, so showing
// the window again (a new game) replays none of them.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <array>

#include "sprechpause.h"

namespace kegelhatz {

// One utterance under Qt 6.4: a label without size whose accessible role is
// Notification.
class Ansagezeile : public QLabel {
    Q_OBJECT

public:
    explicit Ansagezeile(QWidget* eltern);
};

// The utterances' parent under Qt 6.4: a widget without size whose
// accessible role is StatusBar.
class Ansageleiste : public QWidget {
    Q_OBJECT

public:
    explicit Ansageleiste(QWidget* eltern);
};

class Ansage : public QObject {
    Q_OBJECT

public:
    // The utterances are `eltern`'s (its announcements, or widgets that are
    // its children): they are spoken while it is shown.
    explicit Ansage(QWidget* eltern);

    // Notes `zeile` for the utterance at the end of this event-loop turn.
    // Empty lines are ignored.
    void merke(const QString& zeile);
    // Says `zeile` now, after the lines already noted in this turn (also the
    // same line again). An empty line says only those.
    void sage(const QString& zeile);
    // Drops what was noted and not yet said, and silences what was shown:
    // none of it is said later.
    void verwirf();
    // About how many milliseconds the speech of what was said still runs at
    // the screen reader's default rate, at most Sprechpause::hoechstens; 0
    // after a key or mouse button press or a change of window (which
    // silence it).
    qint64 wartezeit() const { return pause_.rest(); }
    // What was said so far holds nothing back from now on (automatic play
    // changed its mode).
    void vergissWartezeit() { pause_.verstummt(); }
    // What the last utterance said (for tests and probes).
    QString zuletzt() const { return zuletzt_; }

signals:
    // An utterance went out, made of these lines.
    void gesagt(const QStringList& zeilen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sende();

    // This turn's lines.
    QStringList offen_;
    QTimer runde_;
    QElapsedTimer uhr_;
    Sprechpause pause_{[this] { return uhr_.elapsed(); }};
    QString zuletzt_;
    QWidget* eltern_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    std::array<Ansagezeile*, 8> zeilen_{};
    size_t naechste_ = 0;
#endif
};

}  // namespace kegelhatz
