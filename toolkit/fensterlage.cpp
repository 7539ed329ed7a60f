#include "fensterlage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace kegelhatz {

namespace {

// The frame around a window's client area, as the window manager last gave
// one: before its first showing a window has none of its own yet.
QMargins& letzterRand() {
    static QMargins rand;
    return rand;
}

class Schirmhalter : public QObject {
public:
    explicit Schirmhalter(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt != fenster_) return false;
        switch (e->type()) {
            case QEvent::Show:
                ruecke();
                gerahmt_ = false;
                break;
            case QEvent::Paint:
                // Painted the first time, the window has its frame: once
                // more with the frame the window manager gave it, after
                // the painting.
                if (!gerahmt_) {
                    gerahmt_ = true;
                    QTimer::singleShot(0, this, [this] {
                        if (fenster_->isVisible() && !rahmenVon(*fenster_).isNull()) ruecke();
                    });
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    void ruecke() {
        QMargins rand = rahmenVon(*fenster_);
        if (rand.isNull())
            rand = letzterRand();
        else
            letzterRand() = rand;
        const QPoint ort = fenster_->pos();  // the frame's top left
        const QScreen* schirm = QGuiApplication::screenAt(ort);
        if (!schirm) schirm = fenster_->screen();
        if (!schirm) return;
        const QRect flaeche = schirm->availableGeometry();
        if (fenster_->minimumSize() != fenster_->maximumSize()) {
            const QSize platz = flaeche.size().shrunkBy(rand);
            const QSize kleiner =
                fenster_->size().boundedTo(platz).expandedTo(fenster_->minimumSize());
            if (kleiner != fenster_->size()) fenster_->resize(kleiner);
        }
        const QPoint ziel = imBereich(QRect(ort, fenster_->size().grownBy(rand)), flaeche);
        if (ziel != ort) fenster_->move(ziel);
    }

    QWidget* fenster_;
    bool gerahmt_ = false;
};

}  // namespace

QMargins rahmenVon(const QWidget& fenster) {
    const QRect f = fenster.frameGeometry(), g = fenster.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QPoint imBereich(const QRect& rahmen, const QRect& flaeche) {
    const auto achse = [](int anfang, int laenge, int von, int bis) {
        // bis is the first coordinate past the area.
        anfang = std::min(anfang, bis - laenge);
        return std::max(anfang, von);
    };
    return {achse(rahmen.left(), rahmen.width(), flaeche.left(), flaeche.left() + flaeche.width()),
            achse(rahmen.top(), rahmen.height(), flaeche.top(), flaeche.top() + flaeche.height())};
}

void halteImSchirm(QWidget* fenster) {
    new Schirmhalter(fenster);
}

}  // namespace kegelhatz
