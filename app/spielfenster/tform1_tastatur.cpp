// The game by keyboard: keys 1 to 4 choose a piece, the arrow keys move a
// cursor among the marked pieces while the board has the focus and Space or
// Enter moves the one under it, "+" and "-" set the speed slider. Each ends
// in the very handler the mouse reaches, so the keyboard can do nothing a
// click could not.
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "shape.h"
#include "tform1.h"
#include "zeichenflaeche.h"
#include "zugang.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace {

constexpr int zelle = 36;
constexpr int rand = 3;

// A black ring with a white one inside it, around one cell of the board:
// it shows on sand and on every colour of piece, and leaves the cell's own
// picture untouched. It sits on the window above the board, not on the
// board's picture, so the board's image never contains it.
class Cursorrahmen : public QWidget {
public:
    explicit Cursorrahmen(QWidget* eltern) : QWidget(eltern) {
        setObjectName(QStringLiteral("tastaturcursor"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(zelle + 2 * rand, zelle + 2 * rand);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(QRect(0, 0, r.width(), 2), Qt::black);
        p.fillRect(QRect(0, r.height() - 2, r.width(), 2), Qt::black);
        p.fillRect(QRect(0, 0, 2, r.height()), Qt::black);
        p.fillRect(QRect(r.width() - 2, 0, 2, r.height()), Qt::black);
        const QRect innen = r.adjusted(2, 2, -2, -2);
        p.setPen(Qt::white);
        p.drawRect(innen.adjusted(0, 0, -1, -1));
    }
};

bool ohneBefehlstaste(const QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The knob's left edge, counted from the rail's, at which a drag reads p.
int knopfstelle(int p, int weite) {
    return (p * weite + 99) / 100;
}

}  // namespace

Zugang::Zugang(TForm1& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("zugang"));
    einrichten();
    rahmen_ = new Cursorrahmen(&form);
    form.installEventFilter(this);
    form.drawGrid1_->installEventFilter(this);
    // A drag moves the knob; its new speed is announced like a key's.
    form.klotz_->installEventFilter(this);
    benenne();
}

uint8_t Zugang::cursorFigur() const {
    return rahmen_->isVisibleTo(&form_) ? cursor_ : 0;
}

void Zugang::waehleFigur(uint8_t k) {
    const Spiel& s = form_.spiel();
    if (k < 1 || k > 4 || s.amzug < 1 || s.amzug > 4) return;
    const TSpieler& sp = s.spieler[s.amzug];
    const TFigur& f = sp.figur[k];
    // A piece the throw did not mark does nothing. (A click on a house slot
    // would move the lowest piece in the house, whichever slot it hits; the
    // key names one piece, and only that piece moves.)
    if (!s.beweglich(k)) return;
    int32_t x = 0, y = 0;
    if (f.ort == imHaus) {
        x = sp.haus[k].x, y = sp.haus[k].y;
    } else if (f.ort == aufBahn && f.pos >= 1 && f.pos <= 40) {
        x = s.feld[f.pos].x, y = s.feld[f.pos].y;
    } else if (f.ort == imZiel && f.pos >= 1 && f.pos <= 4) {
        x = sp.ziel[f.pos].x, y = sp.ziel[f.pos].y;
    } else {
        return;
    }
    // The middle of the piece's cell, where a player would click.
    form_.DrawGrid1MouseUp(Qt::LeftButton, x + zelle / 2, y + zelle / 2);
}

void Zugang::zeigeCursor() {
    const std::vector<uint8_t> wahl = zugang::waehlbar(form_.spiel());
    if (wahl.empty() || !form_.drawGrid1_->hasFocus()) {
        if (wahl.empty()) cursor_ = 0;
        rahmen_->hide();
        return;
    }
    if (std::find(wahl.begin(), wahl.end(), cursor_) == wahl.end()) cursor_ = wahl.front();
    const Spiel& s = form_.spiel();
    const TSpieler& sp = s.spieler[s.amzug];
    const TFigur& f = sp.figur[cursor_];
    QPoint ort;
    if (f.ort == imHaus)
        ort = QPoint(sp.haus[cursor_].x, sp.haus[cursor_].y);
    else if (f.ort == aufBahn)
        ort = QPoint(s.feld[f.pos].x, s.feld[f.pos].y);
    else
        ort = QPoint(sp.ziel[f.pos].x, sp.ziel[f.pos].y);
    rahmen_->move(form_.drawGrid1_->pos() + ort - QPoint(rand, rand));
    rahmen_->show();
    rahmen_->raise();
    rahmen_->update();
}

void Zugang::bewegeCursor(int schritt) {
    const std::vector<uint8_t> wahl = zugang::waehlbar(form_.spiel());
    if (wahl.empty()) return;
    const auto hier = std::find(wahl.begin(), wahl.end(), cursor_);
    const int n = int(wahl.size());
    const int i = hier == wahl.end() ? 0 : int(hier - wahl.begin());
    cursor_ = wahl[size_t(((i + schritt) % n + n) % n)];
    zeigeCursor();
    melde();
}

int Zugang::tempo() const {
    return std::clamp((550 - form_.timer_->interval()) / 5, 0, 100);
}

void Zugang::setzeTempo(int p) {
    if (!form_.klotz_->isVisibleTo(&form_)) return;
    p = std::clamp(p, 0, 100);
    const int links = form_.spur_->x();
    const int weite = form_.spur_->width() - form_.klotz_->width();
    int stelle = knopfstelle(p, weite);
    // Not every speed has a place of its own on the rail: going down, take
    // the last place that reads no more than p.
    if (stelle * 100 / weite > p && p < tempo()) --stelle;
    const int ziel = links + std::clamp(stelle, 0, weite);
    // The drag handler moves the knob by the pointer's offset inside it.
    form_.klotzMouseMove(Qt::LeftButton, ziel - form_.klotz_->x(), 0);
}

void Zugang::tempoSchritt(int richtung) {
    const int p = tempo();
    setzeTempo(richtung > 0 ? (p / 5 + 1) * 5 : ((p + 4) / 5 - 1) * 5);
}

bool Zugang::eventFilter(QObject* o, QEvent* e) {
    if (o == form_.klotz_) {
        if (e->type() == QEvent::Move || e->type() == QEvent::Show) aktualisiere();
        return false;
    }
    if (o == form_.drawGrid1_) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            zeigeCursor();
            melde();
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!ohneBefehlstaste(k)) return false;
        switch (k->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                bewegeCursor(-1);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                bewegeCursor(1);
                return true;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (cursorFigur() != 0) waehleFigur(cursorFigur());
                return true;
            default:
                return false;
        }
    }
    if (o == &form_ && e->type() == QEvent::KeyPress) {
        // Keys the focused control left alone arrive here.
        auto* k = static_cast<QKeyEvent*>(e);
        if (!ohneBefehlstaste(k)) return false;
        if (k->key() >= Qt::Key_1 && k->key() <= Qt::Key_4) {
            waehleFigur(uint8_t(k->key() - Qt::Key_0));
            return true;
        }
        if (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus) {
            tempoSchritt(k->key() == Qt::Key_Plus ? 1 : -1);
            return true;
        }
    }
    return false;
}

void Zugang::aktualisiere() {
    zeigeCursor();
    if (meldungOffen_) return;
    meldungOffen_ = true;
    QTimer::singleShot(0, this, [this] {
        meldungOffen_ = false;
        melde();
    });
}

}  // namespace kegelhatz
