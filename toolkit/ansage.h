// A line said to screen readers the moment something happens. From Qt 6.8
// on, Qt announces it itself (an announcement event of the window), which
// Orca speaks as it is. Qt 6.4 has no announcement event, and Orca ignores
// changed names and texts of widgets without focus; what it speaks is a
// notification that becomes showing, after the word for its role
// ("Benachrichtigung"). So there every utterance is an invisible widget of
// that role, given the line as its text and shown. Orca reads the text when
// its turn in its event queue comes, which can be after the next utterance:
// each utterance has a widget of its own, from a ring long enough that Orca
// has read a widget before it is used again.
//
// Orca queues what it is given (a few seconds a line, never cut by the next
// line) and drops the whole queue at any key press. So the announcer sends
// one utterance per event-loop turn with everything noted in it, in order.
// A turn that only reports the running play (all its lines `laufend`) waits
// while the last utterance is presumably still being spoken, and any newer
// turn replaces it meanwhile, so nothing already out of date is queued. A
// key press ends the wait: Orca has fallen silent.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <array>

namespace kegelhatz {

// One utterance under Qt 6.4: a label without size whose accessible role is
// Notification.
class Ansagezeile : public QLabel {
    Q_OBJECT

public:
    explicit Ansagezeile(QWidget* eltern);
};

class Ansage : public QObject {
    Q_OBJECT

public:
    enum class Rang {
        // Said when the current event-loop turn has run.
        wichtig,
        // Held, when the whole turn is laufend, while speech is busy, and
        // dropped when a newer turn notes anything meanwhile.
        laufend,
    };

    // The utterances are `eltern`'s (its announcements, or widgets that are
    // its children): they are spoken while it is shown.
    explicit Ansage(QWidget* eltern);

    // Notes `zeile` for the utterance at the end of this event-loop turn.
    // Empty lines are ignored.
    void merke(const QString& zeile, Rang rang = Rang::wichtig);
    // What this turn noted goes out when the turn has run, running play or
    // not: a player must act on it.
    void eilt();
    // Says `zeile` now, after the lines already noted in this turn (also the
    // same line again). An empty line says only those.
    void sage(const QString& zeile);
    // What the last utterance said (for tests and probes).
    QString zuletzt() const { return zuletzt_; }

signals:
    // An utterance went out, made of these lines.
    void gesagt(const QStringList& zeilen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void rundeVorbei();
    void sende();
    void zeige(const QStringList& zeilen);

    qint64 wartezeit() const;

    // This turn's lines, and whether one of them is wichtig.
    QStringList offen_;
    bool offenWichtig_ = false;
    // An earlier turn's laufend lines, waiting for the speech to end.
    QStringList gehalten_;
    QTimer runde_;
    QTimer takt_;
    QElapsedTimer gesendet_;
    qint64 sprechdauer_ = 0;
    QString zuletzt_;
    QWidget* eltern_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    std::array<Ansagezeile*, 8> zeilen_{};
    size_t naechste_ = 0;
#endif
};

}  // namespace kegelhatz
