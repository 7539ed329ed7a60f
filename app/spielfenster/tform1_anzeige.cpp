// What the game asks of its window: copy the chosen images onto the three
// surfaces, set the labels, show the message boxes, play the capture sound,
// and load and release the game's images.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ansagetexte.h"
#include "bauteile.h"
#include "bilddateien.h"
#include "bildladen.h"
#include "dialoge.h"
#include "farbe.h"
#include "shape.h"
#include "sitztafel.h"
#include "tempo.h"
#include "tform1.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"
#include "zugang.h"

namespace kegelhatz {

namespace {

QString alsText(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The order in which a game's images are loaded: the die faces, the free
// field, then the players' pieces, empty slots and trail marks.
constexpr std::array<int, bild::anzahl> ladefolge = {
    bild::wuerfel(1), bild::wuerfel(2), bild::wuerfel(3), bild::wuerfel(4), bild::wuerfel(5),
    bild::wuerfel(6), bild::leer,       bild::figur(1),   bild::figur(2),   bild::figur(3),
    bild::figur(4),   bild::ziel(1),    bild::ziel(2),    bild::ziel(3),    bild::ziel(4),
    bild::spur(1),    bild::spur(2),    bild::spur(3),    bild::spur(4)};

}  // namespace

const QImage& TForm1::bildVon(int id) const {
    return bildsatzVon(id).einfach();
}

const Bildsatz& TForm1::bildsatzVon(int id) const {
    static const Bildsatz keiner;
    return id >= 1 && id <= bild::anzahl ? bilder_[size_t(id)] : keiner;
}

bool TForm1::ladeBilder() {
    for (int id : ladefolge) {
        QString fehler;
        Bildsatz b = ladeBildsatz(QString::fromUtf8(bilddatei(id)), bildsumme(id), &fehler);
        if (b.isNull()) {
            gibBilderFrei();
            dialoge().fehler(dialogEltern(), fehler);
            return false;
        }
        bilder_[size_t(id)] = std::move(b);
    }
    return true;
}

void TForm1::gibBilderFrei() {
    for (Bildsatz& b : bilder_) b = Bildsatz();
}

QWidget* TForm1::dialogEltern() {
    return isVisible() ? this : vorgaenger_;
}

void TForm1::uebernehmen() {
    if (vorgaenger_) vorgaenger_->hide();
    vorgaenger_ = nullptr;
    show();
    raise();
    activateWindow();
}

bool TForm1::beginne(const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher) {
    vorgaenger_ = vorher;
    const bool begonnen = init(sitze);
    // Without a box during the set-up (answered elsewhere) the window takes
    // over now.
    // (A game ended while its announcement was open has shown the next
    // window already.)
    if (begonnen && spiel_.ende() == 0 && !isVisible()) uebernehmen();
    vorgaenger_ = nullptr;
    return begonnen;
}

bool TForm1::init(const std::array<Sitz, spielerzahl>& sitze) {
    if (!ladeBilder()) return false;
    const QColor sand = alsQColor(sandfarbe);
    drawGrid1_->setHintergrund(sand);
    drawGrid2_->setHintergrund(sand);
    shape5_->setFuellfarbe(sand);
    // A new game shows no die face until its first throw.
    drawGrid3_->fuellen();
    tempo_->zuruecksetzen();
    ansager_->neu();
    spiel_.init(sitze);
    zugang_->neuesSpiel();
    return true;
}

void TForm1::setzeSpielername(QLabel* label, uint8_t p) {
    QPalette pal = label->palette();
    if (p >= 1 && p <= spielerzahl) {
        pal.setColor(QPalette::WindowText, alsQColor(sitzfarbe(p).figur));
        label->setPalette(pal);
        beschrifte(label, QString::fromStdString(spiel_.spieler(p).name));
    } else {
        beschrifte(label, QString());
    }
}

void TForm1::brettZeichnen() {
    for (int i = 1; i <= felder; ++i) {
        const TFeld& f = spiel_.feld(size_t(i));
        drawGrid1_->zeichne(f.x, f.y, bildsatzVon(f.bild));
    }
    for (uint8_t p = 1; p <= spielerzahl; ++p) {
        const TSpieler& s = spiel_.spieler(p);
        for (uint8_t k = 1; k <= figuren; ++k) {
            drawGrid1_->zeichne(s.ziel[k].x, s.ziel[k].y, bildsatzVon(spiel_.zielplatzbild(p, k)));
            drawGrid1_->zeichne(s.haus[k].x, s.haus[k].y, bildsatzVon(spiel_.hausplatzbild(p, k)));
        }
    }
    setzeSpielername(next_, spiel_.nextspieler());
    zugang_->aktualisiere();
}

void TForm1::pfadZeichnen(const Pfad& pfad) {
    const Bildsatz& marke = bildsatzVon(spiel_.spieler(spiel_.amzug()).spurbild);
    for (int i = 0; i < pfad.anzahl && i < int(pfad.zelle.size()); ++i)
        drawGrid1_->zeichne(pfad.zelle[size_t(i)][0], pfad.zelle[size_t(i)][1], marke);
}

void TForm1::gezogen(const Zug&) {
    // The board, the trail and the labels already show the move; a screen
    // reader hears it with the report.
}

void TForm1::berichtet(const Wurfbericht& bericht) {
    ansager_->bericht(bericht);
    // Announced over the new game's board, already drawn with the
    // beginner's turn.
    if (bericht.anlass == Wurfbericht::beginn)
        zeigeMeldung(QStringLiteral("%1 würfelt eine %2 und beginnt.")
                         .arg(QString::fromStdString(spiel_.spieler(bericht.spieler).name))
                         .arg(bericht.augen));
}

bool TForm1::weiterspielen(const Wurfbericht& bericht) {
    ansager_->bericht(bericht);
    zeigeMeldung(QStringLiteral("%1 ist %2.er")
                     .arg(QString::fromStdString(spiel_.spieler(bericht.spieler).name))
                     .arg(bericht.platz));
    // Without another seat in play the game ends either way.
    if (!bericht.andereSpielen) return true;
    return dialoge().frage(dialogEltern(), QStringLiteral("Weiterspielen?"));
}

void TForm1::amzugZeigen() {
    setzeSpielername(aktiverspieler_, spiel_.aktiverspieler());
    drawGrid2_->zeichne(2, 2, bildsatzVon(spiel_.spieler(spiel_.amzug()).figurbild));
    zugang_->aktualisiere();
}

void TForm1::wuerfelZeigen(int t) {
    if (t >= 1 && t <= 6) {
        drawGrid3_->zeichne(0, 0, bildsatzVon(spiel_.wuerfelbild(size_t(t))));
    }
    zugang_->aktualisiere();
}

void TForm1::infoSetzen(std::string_view text) {
    // The capture message breaks its line with a line feed followed by a
    // carriage return; one line break is meant.
    QString t = alsText(text);
    t.remove(QLatin1Char('\r'));
    beschrifte(info_, t);
}

void TForm1::tippSetzen(std::string_view text) {
    beschrifte(tipsetzen_, alsText(text));
    zugang_->aktualisiere();
}

void TForm1::zeigeMeldung(const QString& text) {
    // A game's boxes open over its window; the first one (who begins) comes
    // while the game is being set up, once the board is drawn.
    if (!isVisible() && vorgaenger_) uebernehmen();
    ansager_->vorMeldung();
    dialoge().meldung(dialogEltern(), text);
}

void TForm1::tonSpielen(int t) {
    // Opening closes the sound before; a failure leaves the move unaffected.
    mediaPlayer1_->setDateiname(QStringLiteral("raus%1.wav").arg(t));
    if (mediaPlayer1_->oeffnen()) mediaPlayer1_->abspielen();
}

void TForm1::wuerfelnGeaendert(bool enabled) {
    // The focus moves with the button's state; the keyboard helper keeps
    // track of where it went.
    zugang_->wuerfelnSchalten(enabled);
}

void TForm1::timerGeaendert(bool enabled) {
    if (enabled)
        timer_->start();
    else
        timer_->stop();
}

void TForm1::spielBeendet(bool statistik) {
    gibBilderFrei();
    emit spielEnde(statistik);
    hide();
}

}  // namespace kegelhatz
