// The speed of automatic play and the slider that shows it. The speed p runs
// from 0 (550 ms between automatic throws) to 100 (50 ms); the knob's place
// on the rail and its colour (green, yellow, red) follow from it.
#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace kegelhatz {

class Shape;

class Tempo : public QObject {
    Q_OBJECT

public:
    // The knob moves on the rail and owns this object; the timer is the
    // automatic throws' one.
    Tempo(Shape* schiene, Shape* klotz, QTimer* timer);

    int wert() const { return p_; }
    static constexpr int intervall(int p) { return 550 - 5 * p; }

    // Sets the speed p (kept within 0..100): interval, colour and the first
    // knob place that a drag reads as p or more (not every speed has a place
    // of its own on the rail). A hidden slider stays as it is.
    void setze(int p);
    // "+" and "-": the next multiple of 5 up or down.
    void schritt(int richtung);
    // A drag by dx pixels from the knob's place: the speed its new place on
    // the rail reads.
    void ziehe(int dx);
    // As a game's set-up leaves it: 250 ms, the knob in the rail's middle,
    // yellow.
    void zuruecksetzen();
    // How many milliseconds the speech of what was said presumably still
    // runs (0: none, or no screen reader listens). An automatic throw waits
    // for it: a screen reader's player hears every turn, and one who sees
    // the board plays at the slider's speed.
    void setzeSprechpause(std::function<qint64()> pause) { pause_ = std::move(pause); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

signals:
    // The speed changed, by a key, a drag or a screen reader.
    void geaendert(int p);

private:
    int weite() const;
    // The one place speed, interval, knob place and colour are set together.
    void zeige(int p, int stelle);

    Shape* schiene_;
    Shape* klotz_;
    QTimer* timer_;
    std::function<qint64()> pause_;
    int p_ = 60;
};

}  // namespace kegelhatz
