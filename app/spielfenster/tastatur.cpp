#include "tastatur.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "ansage.h"
#include "ansagetexte.h"
#include "auskunft.h"
#include "barrierefreiheit.h"
#include "brett.h"
#include "brettbild.h"
#include "namen.h"
#include "objektnamen.h"
#include "radiogroup.h"
#include "shape.h"
#include "spiel.h"
#include "tempo.h"
#include "zeichenflaeche.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace {

constexpr int rand = 3;

const QString brettname = QStringLiteral("Spielbrett");

const QString wahlhilfe = QStringLiteral(
    "Kegel wählen mit den Tasten 1 bis 4 oder auf dem Spielbrett mit Pfeiltasten und Leertaste");

// A black ring with a white one inside it, around one cell of the board:
// it shows on sand and on every colour of piece, and leaves the cell's own
// picture untouched. It sits on the window above the board, not on the
// board's picture, so the board's image never contains it.
class Cursorrahmen : public QWidget {
public:
    explicit Cursorrahmen(QWidget* eltern) : QWidget(eltern) {
        setObjectName(QLatin1String(objektname::spiel::tastaturcursor));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(zellgroesse + 2 * rand, zellgroesse + 2 * rand);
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

using B = Tastenbereich;
using W = Tastenwirkung;

// A new key is a new row (a new effect also a case in Tastatur::tue); the
// rules' key list must name it (a test checks).
const Tastenbelegung tabelle[] = {
    {{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}, "1 bis 4", "", B::fenster, W::figur,
     "1 bis 4 wählen bei SETZEN einen Kegel"},
    {{Qt::Key_Left, Qt::Key_Up}, "Pfeiltasten", "", B::brett, W::zurueck,
     "auf dem Spielbrett auch Pfeiltasten und Leertaste", true},
    {{Qt::Key_Right, Qt::Key_Down}, "Pfeiltasten", "", B::brett, W::vor},
    {{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, "Leertaste oder Eingabetaste", "", B::brett, W::ziehen,
     "Sonst würfelt dort die Leertaste"},
    {{Qt::Key_Plus}, "Plus", "", B::fenster, W::schneller, "Plus und Minus ändern das Tempo"},
    {{Qt::Key_Minus}, "Minus", "", B::fenster, W::langsamer},
    {{Qt::Key_M}, "M", "meine Kegel", B::fenster, W::meineKegel},
    {{Qt::Key_A}, "A", "andere Spieler", B::fenster, W::andere},
    {{Qt::Key_G}, "G", "Gefahr", B::fenster, W::gefahr},
    {{Qt::Key_U}, "U", "Überblick", B::fenster, W::ueberblick},
    {{Qt::Key_S}, "S", "Startfelder", B::fenster, W::startfelder},
    {{Qt::Key_W}, "W", "wiederholen", B::fenster, W::wiederholen},
};
static_assert(figuren == 4, "the keys 1 to 4 choose the pieces");

// The keys that work at any moment, said together at the end of the help.
bool jederzeit(W w) {
    return w == W::meineKegel || w == W::andere || w == W::gefahr || w == W::ueberblick || w == W::startfelder ||
           w == W::wiederholen;
}

}  // namespace

namespace tastatur {

std::span<const Tastenbelegung> belegung() { return tabelle; }

const Tastenbelegung* fuer(int taste, Tastenbereich bereich) {
    // 0 is no key (text typed through an input method) and fills the rows'
    // unused places.
    if (taste == 0) return nullptr;
    for (const Tastenbelegung& t : tabelle)
        if (t.bereich == bereich && std::find(t.tasten.begin(), t.tasten.end(), taste) != t.tasten.end())
            return &t;
    return nullptr;
}

QString hilfe() {
    QStringList teile, fragen;
    for (const Tastenbelegung& t : tabelle) {
        if (jederzeit(t.wirkung)) {
            fragen << QString::fromUtf8(t.name) + QLatin1Char(' ') + QString::fromUtf8(t.merkwort);
            continue;
        }
        if (*t.hilfe == '\0') continue;
        if (t.anschluss && !teile.isEmpty())
            teile.last() += worte::zusatz(QString::fromUtf8(t.hilfe));
        else
            teile << QString::fromUtf8(t.hilfe);
    }
    if (!fragen.isEmpty()) teile << QStringLiteral("Jederzeit ") + worte::reihe(fragen);
    return worte::satz(worte::ueber(QStringLiteral("Tasten"), worte::glieder(teile)));
}

}  // namespace tastatur

Tastatur::Tastatur(const Spielfensterteile& teile, Spiel& spiel, Tempo& tempo, Ansage& ansage, Ansager& ansager)
    : QObject(teile.fenster), teile_(teile), spiel_(spiel), tempo_(tempo), ansage_(ansage), ansager_(ansager) {
    setObjectName(QStringLiteral("tastatur"));
    barrierefrei::alsBrett(teile.brett, [this] { return beschreibung_; });
    barrierefrei::alsRegler(
        teile.klotz, [&tempo] { return tempo.wert(); }, [&tempo](int p) { tempo.setze(p); });
    rahmen_ = new Cursorrahmen(teile.fenster);
    teile.fenster->installEventFilter(this);
    teile.brett->installEventFilter(this);
    // A drag moves the knob; the slider's value follows.
    teile.klotz->installEventFilter(this);

    // The speed is said once it has settled: a drag or a held key says its
    // last value only.
    tempoAnsage_ = new QTimer(this);
    tempoAnsage_->setSingleShot(true);
    tempoAnsage_->setInterval(300);
    connect(tempoAnsage_, &QTimer::timeout, this,
            [this] { ansage_.sage(zugang::tempo(tempo_.wert())); });
    connect(&tempo, &Tempo::geaendert, this, [this] {
        tempoAnsage_->start();
        aktualisiere();
    });
    // On "halb" the computer's throws wait for the speech while a screen
    // reader listens: its player is to hear each of the computer's turns
    // before the next. "voll" plays on at the slider's speed.
    tempo.setzeSprechpause([this]() -> qint64 {
        return QAccessible::isActive() && spiel_.modus() == halb ? ansage_.wartezeit() : 0;
    });
    richteNamenEin();
}

bool Tastatur::brettHatFokus() const {
    return teile_.fenster->focusWidget() == teile_.brett;
}

uint8_t Tastatur::cursorFigur() const {
    return brettHatFokus() && spiel_.wahlOffen() ? cursor_ : 0;
}

void Tastatur::waehleFigur(uint8_t k) {
    if (k < 1 || k > figuren) return;
    if (spiel_.wahlOffen() && !spiel_.beweglich(k)) {
        ansage_.sage(worte::satz(worte::kegel(k) + QStringLiteral(" kann nicht ziehen")));
        return;
    }
    spiel_.waehle(k);
}

void Tastatur::zeigeCursor() {
    const std::vector<uint8_t> wahl = zugang::waehlbar(spiel_);
    if (wahl.empty())
        cursor_ = 0;
    else if (std::find(wahl.begin(), wahl.end(), cursor_) == wahl.end())
        cursor_ = wahl.front();
    // Shown as the buttons show their focus: only once the keyboard has
    // moved it, so a mouse player never sees the frame.
    if (cursorFigur() == 0 || !teile_.fenster->testAttribute(Qt::WA_KeyboardFocusChange)) {
        rahmen_->hide();
        return;
    }
    const auto [x, y] = brettbild::zelleVon(spiel_.stellung(), spiel_.amzug(), cursor_);
    rahmen_->move(teile_.brett->pos() + QPoint(x, y) - QPoint(rand, rand));
    rahmen_->show();
    rahmen_->raise();
    rahmen_->update();
}

void Tastatur::bewegeCursor(int schritt) {
    const std::vector<uint8_t> wahl = zugang::waehlbar(spiel_);
    if (wahl.empty()) return;
    const auto hier = std::find(wahl.begin(), wahl.end(), cursor_);
    const int n = int(wahl.size());
    const int i = hier == wahl.end() ? 0 : int(hier - wahl.begin());
    cursor_ = wahl[size_t(((i + schritt) % n + n) % n)];
    cursorBewegt_ = true;
    zeigeCursor();
    const QString option = zugang::option(spiel_, cursor_);
    barrierefrei::benenne(teile_.brett, brettname + worte::zusatz(option));
    ansage_.sage(option);
}

void Tastatur::wuerfelnSchalten(bool an) {
    QWidget* fenster = teile_.fenster;
    if (an) {
        teile_.wuerfeln->setEnabled(true);
        // Back where it was parked; not when the player has put it
        // elsewhere meanwhile, nor from the board after a choice, where
        // Space throws too (a screen reader would read the button and its
        // description after every choice).
        if (geparkt_ && fenster->focusWidget() == nullptr) teile_.wuerfeln->setFocus(Qt::OtherFocusReason);
        geparkt_ = false;
        pruefeWarten();
        return;
    }
    warteGesagt_ = false;
    // Disabled, the button would hand the focus on along the tab order, to a
    // radio group whose arrow keys change the game's mode, and a screen
    // reader would read that control and then the button again at every
    // throw. The focus is parked on nothing instead: Orca still holds the
    // button and says nothing when the focus comes back to it.
    if (fenster->focusWidget() == teile_.wuerfeln) {
        teile_.wuerfeln->clearFocus();
        geparkt_ = true;
    }
    teile_.wuerfeln->setEnabled(false);
}

void Tastatur::pruefeWarten() {
    const Spiel& s = spiel_;
    const uint8_t p = s.amzug();
    // The game's own rule for a seat that throws by itself; a computer that
    // has finished plays on as nobody's, yet its throw after its last six on
    // "halb" waits for the button too (its kind is kept in the results).
    const bool wartet = teile_.wuerfeln->isEnabled() && !s.ende() && worte::istSitz(p) &&
                        (s.wirftSelbst() || (s.modus() == halb && s.stat(p).art == computer));
    if (!wartet) {
        warteGesagt_ = false;
        return;
    }
    // Orca drops what it has queued when a window becomes active: after a
    // box (who begins) the line waits until this window is active again.
    if (warteGesagt_ || !teile_.fenster->isActiveWindow()) return;
    warteGesagt_ = true;
    ansager_.wartet(p);
}

void Tastatur::pruefeWahl() {
    const bool offen = spiel_.wahlOffen();
    if (offen == wahlOffen_) return;
    wahlOffen_ = offen;
    if (!offen) return;
    // A choice is due: the keys that make it work on the board. The
    // options are said with the throw; the board's name does not repeat
    // the first of them until the player moves the cursor. The cursor
    // starts on the first piece along the way, as the options say.
    cursorBewegt_ = false;
    cursor_ = 0;
    wahlImFokus_ = true;
    if (teile_.fenster->focusWidget() != teile_.brett) {
        teile_.brett->setFocus(Qt::OtherFocusReason);
    }
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    if (o == teile_.klotz) {
        if (e->type() == QEvent::Show) aktualisiere();
        return false;
    }
    if (o == teile_.brett) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // The name with the piece under the cursor is there before a
            // screen reader reads the focused board: said once, by it.
            zeigeCursor();
            if (e->type() == QEvent::FocusIn) {
                melde(true);
                return false;
            }
            // Leaving, the board tells the turn again, but only once the
            // reader has followed the focus: Orca speaks a new description
            // of the object it still thinks focused.
            wahlImFokus_ = false;
            QTimer::singleShot(0, this, [this] {
                if (!brettHatFokus()) melde(true);
            });
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!ohneBefehlstaste(k)) return false;
        const Tastenbelegung* t = tastatur::fuer(k->key(), Tastenbereich::brett);
        return t && tue(*t, k->key());
    }
    if (o == teile_.fenster) {
        // The keyboard help is read with the window's description when the
        // window becomes active; once a game, not again after every message
        // box.
        if (e->type() == QEvent::WindowDeactivate && hilfeGegeben_)
            barrierefrei::beschreibe(teile_.fenster, QString());
        if (e->type() == QEvent::WindowActivate) {
            hilfeGegeben_ = true;
            pruefeWarten();
        }
        if (e->type() != QEvent::KeyPress) return false;
        // Keys the focused control left alone arrive here.
        auto* k = static_cast<QKeyEvent*>(e);
        if (!ohneBefehlstaste(k)) return false;
        const Tastenbelegung* t = tastatur::fuer(k->key(), Tastenbereich::fenster);
        return t && tue(*t, k->key());
    }
    return false;
}

bool Tastatur::tue(const Tastenbelegung& t, int taste) {
    const bool nochmal = wiederholt_;
    wiederholt_ = t.wirkung == W::wiederholen;
    switch (t.wirkung) {
        case W::figur:
            waehleFigur(uint8_t(taste - Qt::Key_0));
            return true;
        case W::zurueck:
        case W::vor:
            bewegeCursor(t.wirkung == W::vor ? 1 : -1);
            return true;
        case W::ziehen:
            // Outside a choice the board throws as "würfeln" does: the
            // focus stays here after a choice, and nothing is read again on
            // the way back to the button.
            if (cursorFigur() != 0)
                waehleFigur(cursorFigur());
            else if (!spiel_.wahlOffen() && teile_.wuerfeln->isEnabled())
                teile_.wuerfeln->click();
            return true;
        case W::schneller:
        case W::langsamer:
            tempo_.schritt(t.wirkung == W::schneller ? 1 : -1);
            return true;
        case W::meineKegel:
            return sageAntwort(auskunft::meineKegel(spiel_));
        case W::andere:
            return sageAntwort(auskunft::andere(spiel_));
        case W::gefahr:
            return sageAntwort(auskunft::gefahr(spiel_));
        case W::ueberblick:
            return sageAntwort(auskunft::ueberblick(spiel_));
        case W::startfelder:
            return sageAntwort(auskunft::startfelder(spiel_));
        case W::wiederholen: {
            const QString zuletzt = ansager_.nochmal(nochmal);
            ansage_.sage(zuletzt.isEmpty() ? worte::satz(QStringLiteral("Noch keine Ansage")) : zuletzt);
            return true;
        }
    }
    return false;
}

bool Tastatur::sageAntwort(const QString& antwort) {
    // A question without an answer (no seat is "mine") leaves the key to
    // the window.
    if (antwort.isEmpty()) return false;
    ansage_.sage(antwort);
    return true;
}

void Tastatur::neuesSpiel() {
    hilfeGegeben_ = false;
    wahlOffen_ = false;
    cursor_ = 0;
    barrierefrei::beschreibe(teile_.fenster, tastatur::hilfe());
    // A game begins on "würfeln", which came on only once the announcement
    // of who begins was read; the window may have put the focus elsewhere
    // while it was off.
    geparkt_ = cursorBewegt_ = false;
    if (teile_.wuerfeln->isEnabled()) teile_.wuerfeln->setFocus(Qt::OtherFocusReason);
    aktualisiere();
}

void Tastatur::aktualisiere() {
    pruefeWahl();
    zeigeCursor();
    if (meldungOffen_) return;
    meldungOffen_ = true;
    QTimer::singleShot(0, this, [this] {
        meldungOffen_ = false;
        melde();
    });
}

void Tastatur::richteNamenEin() {
    barrierefrei::beschreibe(teile_.fenster, tastatur::hilfe());
    barrierefrei::beschreibe(teile_.spielende, QStringLiteral("Beendet das Spiel"));
    barrierefrei::beschreibe(teile_.wuerfeln, QStringLiteral("Würfelt für den Spieler am Zug"));
    barrierefrei::beschreibe(
        teile_.automatik,
        QStringLiteral("Automatisch würfeln, aus, halb nur für den Computer, oder voll"));
    barrierefrei::beschreibe(teile_.tonwahl,
                             QStringLiteral("Ton beim Hinauswerfen eines Kegels"));
    barrierefrei::beschreibe(teile_.klotz,
                             QStringLiteral("Schneller mit der Taste Plus, langsamer mit der Taste Minus, "
                                            "in Schritten von 5"));
    barrierefrei::beschreibe(teile_.kegelAmZug, QStringLiteral("Kegel des Spielers am Zug"));
    barrierefrei::beschreibe(teile_.wuerfel, QStringLiteral("Würfel"));
    barrierefrei::benenne(teile_.brett, brettname);
    barrierefrei::benenne(teile_.brettrahmen, QStringLiteral("Rahmen des Spielbretts"));
    barrierefrei::benenne(teile_.kegelrahmen, QStringLiteral("Rahmen des Kegels am Zug"));
    barrierefrei::benenne(teile_.trennlinie, QStringLiteral("Trennlinie"));
    barrierefrei::benenne(teile_.schiene, QStringLiteral("Schiene des Temporeglers"));
    barrierefrei::benenne(rahmen_, QStringLiteral("Tastaturcursor"));
    melde();
}

void Tastatur::melde(bool fokusWechsel) {
    const Spiel& s = spiel_;
    barrierefrei::benenne(teile_.wuerfel, zugang::wurfVon(s));
    const QString amZug = zugang::amZug(s);
    barrierefrei::benenne(teile_.kegelAmZug, amZug);
    barrierefrei::benenne(teile_.aktiverspieler, amZug);
    barrierefrei::benenne(teile_.geworfen, zugang::geworfenVon(s));
    // The capture message names the player knocked out.
    barrierefrei::benenne(teile_.info, ohneRichtungszeichen(teile_.info->text()));
    barrierefrei::beschreibe(teile_.tipsetzen, s.wahlOffen() ? wahlhilfe : QString());

    const uint8_t k = cursorBewegt_ ? cursorFigur() : 0;
    barrierefrei::benenne(
        teile_.brett, brettname + worte::zusatz(k != 0 ? zugang::option(s, k) : QString()));
    // The description is read whenever the board takes the focus, also
    // when a choice brings it there: one short line. The whole position is
    // the board's text. While the board keeps the focus between choices it
    // stays as it was read: a screen reader (Orca 48) would read it at every
    // throw after the throw's own announcement. A choice that takes the
    // focus to the board has just been said with its throw: the board is
    // read by its name alone then.
    if (fokusWechsel || nachBoxen_ || !brettHatFokus() || s.wahlOffen())
        barrierefrei::beschreibe(teile_.brett, s.wahlOffen() && wahlImFokus_ ? QString() : zugang::kopf(s));
    nachBoxen_ = false;
    const QString neu = zugang::brett(s);
    if (neu != beschreibung_) {
        const QString alt = beschreibung_;
        beschreibung_ = neu;
        QAccessibleTextUpdateEvent t(teile_.brett, 0, alt, neu);
        QAccessible::updateAccessibility(&t);
    }

    const int p = tempo_.wert();
    barrierefrei::benenne(teile_.klotz, zugang::tempo(p));
    if (p != tempoGemeldet_) {
        tempoGemeldet_ = p;
        QAccessibleValueChangeEvent v(teile_.klotz, p);
        QAccessible::updateAccessibility(&v);
    }
}

}  // namespace kegelhatz
