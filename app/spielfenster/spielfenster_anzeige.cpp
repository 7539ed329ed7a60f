// What the game asks of its window: copy the chosen images onto the three
// surfaces, set the labels, show the message boxes, play the capture sound,
// and load and release the game's images.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ansagetexte.h"
#include "bauteile.h"
#include "beschriftung.h"
#include "brettbild.h"
#include "bilddateien.h"
#include "bildladen.h"
#include "dialoge.h"
#include "farbe.h"
#include "shape.h"
#include "sitztafel.h"
#include "tempo.h"
#include "spielfenster.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"
#include "tastatur.h"
#include "zugangstexte.h"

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

const QImage& Spielfenster::bildVon(int id) const {
    return bildsatzVon(id).einfach();
}

const Bildsatz& Spielfenster::bildsatzVon(int id) const {
    static const Bildsatz keiner;
    return id >= 1 && id <= bild::anzahl ? bilder_[size_t(id)] : keiner;
}

bool Spielfenster::ladeBilder() {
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

void Spielfenster::gibBilderFrei() {
    for (Bildsatz& b : bilder_) b = Bildsatz();
}

QWidget* Spielfenster::dialogEltern() {
    return isVisible() ? this : vorgaenger_;
}

void Spielfenster::uebernehmen() {
    if (vorgaenger_) vorgaenger_->hide();
    vorgaenger_ = nullptr;
    show();
    raise();
    activateWindow();
}

bool Spielfenster::beginne(const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher) {
    vorgaenger_ = vorher;
    const bool begonnen = init(sitze);
    // Without a box during the set-up (answered elsewhere) the window takes
    // over now.
    // (A game ended while its announcement was open has shown the next
    // window already.)
    if (begonnen && !spiel_.ende() && !isVisible()) uebernehmen();
    vorgaenger_ = nullptr;
    return begonnen;
}

bool Spielfenster::init(const std::array<Sitz, spielerzahl>& sitze) {
    if (!ladeBilder()) return false;
    const QColor sand = alsQColor(sandfarbe);
    brett_->setHintergrund(sand);
    kegelAmZug_->setHintergrund(sand);
    brettrahmen_->setFuellfarbe(sand);
    // A new game shows no die face until its first throw.
    wuerfel_->fuellen();
    tempo_->zuruecksetzen();
    worte::Namen namen;
    for (uint8_t p = 1; p <= spielerzahl; ++p) namen[p] = worte::sitz(sitze[p - 1].name, p);
    ansager_->neu(namen);
    spiel_.init(sitze);
    tastatur_->neuesSpiel();
    return true;
}

void Spielfenster::setzeSpielername(QLabel* label, uint8_t p) {
    QPalette pal = label->palette();
    if (p >= 1 && p <= spielerzahl) {
        pal.setColor(QPalette::WindowText, alsQColor(sitzfarbe(p).figur));
        label->setPalette(pal);
        beschrifte(label, QString::fromStdString(spiel_.spieler(p).name));
    } else {
        beschrifte(label, QString());
    }
}

void Spielfenster::maleBrett(const Wurfbericht* mitSpur) {
    const Stellung& st = spiel_.stellung();
    for (int i = 1; i <= felder; ++i) {
        const Zelle z = brettbild::feldzelle(i);
        brett_->zeichne(z.x, z.y, bildsatzVon(brettbild::feldbild(st, i)));
    }
    for (uint8_t p = 1; p <= spielerzahl; ++p)
        for (uint8_t k = 1; k <= figuren; ++k) {
            const Zelle z = brettbild::zielzelle(p, k), h = brettbild::hauszelle(p, k);
            brett_->zeichne(z.x, z.y, bildsatzVon(brettbild::zielplatzbild(st, p, k)));
            brett_->zeichne(h.x, h.y, bildsatzVon(brettbild::hausplatzbild(spiel_, p, k)));
        }
    // The trail of the move just made, until the next throw paints anew.
    if (mitSpur && mitSpur->gezogen) {
        const Spur spur = brettbild::spur(st, mitSpur->zug);
        const Bildsatz& marke = bildsatzVon(bild::spur(mitSpur->zug.p));
        for (int i = 0; i < spur.anzahl; ++i) brett_->zeichne(spur.zelle[size_t(i)].x, spur.zelle[size_t(i)].y, marke);
    }
    ++brettMalungen_;
}

void Spielfenster::zeigeAmZug(uint8_t p, uint8_t werfer) {
    setzeSpielername(geworfen_, werfer);
    setzeSpielername(aktiverspieler_, p);
    if (p >= 1 && p <= spielerzahl) kegelAmZug_->zeichne(2, 2, bildsatzVon(bild::figur(p)));
}

void Spielfenster::zeigeWuerfel(int augen) {
    wuerfel_->zeichne(0, 0, bildsatzVon(bild::wuerfel(augen)));
}

void Spielfenster::beschrifteNach(const Wurfbericht& b) {
    if (const auto h = beschriftung::hinweis(b)) beschrifte(tipsetzen_, alsText(*h));
    if (const auto i = beschriftung::info(spiel_, b)) beschrifte(info_, alsText(*i));
}

void Spielfenster::schalteWurf(Wurfbericht::Weiter weiter) {
    if (weiter == Wurfbericht::Weiter::uhr)
        timer_->start();
    else
        timer_->stop();
    const bool knopf = weiter == Wurfbericht::Weiter::knopf;
    // The focus moves with the button's state; the keyboard helper keeps
    // track of where it went.
    if (knopf != wuerfeln_->isEnabled()) tastatur_->wuerfelnSchalten(knopf);
}

void Spielfenster::zeigeBox(const QString& text, const QString& gesprochen) {
    // A game's boxes open over its window; the first one (who begins) comes
    // while the game is being set up, once the board is drawn.
    if (!isVisible() && vorgaenger_) uebernehmen();
    ansager_->vorMeldung();
    dialoge().meldung(dialogEltern(), text, gesprochen);
}

void Spielfenster::berichtet(const Wurfbericht& b) {
    ansager_->bericht(b);
    switch (b.anlass) {
        case Wurfbericht::beginn:
            // Neither the timer nor the button is live while who begins is
            // told over the new board.
            timer_->stop();
            tastatur_->wuerfelnSchalten(false);
            beschrifte(tipsetzen_, QString());
            beschrifte(info_, QString());
            maleBrett(nullptr);
            zeigeAmZug(b.amzug, 0);
            tastatur_->aktualisiere();
            zeigeBox(alsText(beschriftung::beginnt(spiel_, b)));
            // (A game ended while the box was open stays ended.)
            if (!spiel_.ende()) schalteWurf(b.weiter);
            return;
        case Wurfbericht::keiner:
            // The timer's tick handed the throw to the button.
            break;
        case Wurfbericht::antwort:
            // The finisher's boxes have closed: the turn as it now stands.
            if (b.vorbei) return;
            beschrifteNach(b);
            zeigeAmZug(b.amzug, b.werfer);
            tastatur_->nachBoxen();
            break;
        case Wurfbericht::wurf:
            zeigeWuerfel(b.augen);
            [[fallthrough]];
        default:
            beschrifteNach(b);
            maleBrett(&b);
            zeigeAmZug(b.amzug, b.werfer);
            if (b.gezogen && b.zug.opfer != 0 && ton_) spieleTon(b.augen);
            break;
    }
    schalteWurf(b.weiter);
    tastatur_->aktualisiere();
    if (b.rang != 0) sagFertig(b);
}

void Spielfenster::sagFertig(const Wurfbericht& b) {
    // "… ist 1.er" reads "eins Punkt er" aloud.
    zeigeBox(alsText(beschriftung::platz(spiel_, b)), ansagetext::fertig(zugang::namen(spiel_), b.spieler, b.rang));
    // Without another seat in play the game ends with this report.
    if (b.weiter != Wurfbericht::Weiter::frage) return;
    if (!isVisible() && vorgaenger_) uebernehmen();
    ansager_->vorMeldung();
    // The answer hands the turn on or ends the game, and the next report
    // comes from it.
    spiel_.weiterspielen(dialoge().frage(dialogEltern(), alsText(beschriftung::weiterspielen)));
}

void Spielfenster::spieleTon(int t) {
    // Opening closes the sound before; a failure leaves the move unaffected.
    tonspieler_->setDateiname(QStringLiteral("raus%1.wav").arg(t));
    if (tonspieler_->oeffnen()) tonspieler_->abspielen();
}

void Spielfenster::spielBeendet(bool statistik) {
    gibBilderFrei();
    emit spielEnde(statistik);
    hide();
}

}  // namespace kegelhatz
