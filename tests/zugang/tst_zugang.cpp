// The game window by keyboard and as assistive technology sees it: keys 1
// to 4 and the board's keyboard cursor move exactly what a click moves, "+"
// and "-" set the slider as a drag does, the words said about the board
// follow the records, and every change is announced.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "ansage.h"
#include "dialoge.h"
#include "hilfen.h"
#include "namen.h"
#include "radiogroup.h"
#include "shape.h"
#include "spielregeln.h"
#include "startmenu.h"
#include "statistik.h"
#include "tempo.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"
#include "tastatur.h"
#include "zugangstexte.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// A piece to place before the throw: player, piece, ort, pos.
struct Platz {
    uint8_t p, k, ort, pos;
};
using Aufstellung = std::vector<Platz>;

// The placed pieces as a line of the engine's notation: the seats of kinds
// `arten`, every piece not placed in its house, red to move with `wuerfe`
// throws left.
std::string zeileVon(const Aufstellung& st, const char* arten, int wuerfe) {
    std::array<std::array<std::string, 5>, 5> ort;
    for (auto& s : ort) s.fill("H");
    for (const Platz& pl : st)
        ort[pl.p][pl.k] = pl.ort == aufBahn  ? std::to_string(pl.pos)
                          : pl.ort == imZiel ? std::string("Z").append(std::to_string(pl.pos))
                                             : std::string("H");
    std::string z;
    for (int p = 1; p <= 4; ++p) {
        if (p > 1) z += '/';
        if (arten[p - 1] == '-') {
            z += '-';
            continue;
        }
        z += arten[p - 1];
        z += ':';
        for (int k = 1; k <= 4; ++k) z.append(k > 1 ? "," : "").append(ort[p][k]);
    }
    // Appended, not joined with +: g++ 12 warns falsely (-Wrestrict) about that.
    return z.append(" 1 ").append(std::to_string(wuerfe)).append(" 0");
}

// Everything a move can change, for comparing two ways of making it.
QString abbild(const Spielfenster& f) {
    const Spiel& s = f.spiel();
    // The position in the engine's notation: pieces, turn, throws left.
    return QStringLiteral("%1 tipp %2 info %3 gesetzt %4")
        .arg(QString::fromStdString(s.stellungszeile()),
             f.findChild<QLabel*>(QStringLiteral("tipsetzen"))->text(),
             f.findChild<QLabel*>(QStringLiteral("info"))->text())
        .arg(s.gesetzt());
}

std::vector<std::pair<QAccessible::Event, QString>> ereignisse;

void merke(QAccessibleEvent* e) {
    QObject* o = e->object();
    ereignisse.emplace_back(e->type(), o ? o->objectName() : QString());
}

bool kam(QAccessible::Event typ, const char* name) {
    for (const auto& [t, n] : ereignisse)
        if (t == typ && n == QLatin1String(name)) return true;
    return false;
}

// Every line the announcer says, in order.
class Mithoerer : public QObject {
public:
    explicit Mithoerer(Ansage& ansage) {
        connect(&ansage, &Ansage::gesagt, this, [this](const QStringList& z) { zeilen << z; });
    }
    QStringList zeilen;
    int mal(const QString& zeile) const { return int(zeilen.count(zeile)); }
    QStringList mit(const QString& anfang) const {
        QStringList t;
        for (const QString& z : zeilen)
            if (z.startsWith(anfang)) t << z;
        return t;
    }
};

bool hatRichtungszeichen(const QString& t) {
    return t != ohneRichtungszeichen(t);
}

}  // namespace

Q_DECLARE_METATYPE(Aufstellung)

class TstZugang : public QObject {
    Q_OBJECT

    std::unique_ptr<Standbilder> bilder_;
    std::unique_ptr<Dialogschreiber> dialoge_;

    // One game window with its own scripted dice.
    struct Partie {
        Skriptzufall zufall;
        Spielfenster form;
        Partie() { form.spiel().setzeZufall(zufall); }
        Spiel& spiel() { return form.spiel(); }
        template <class T>
        T* in(const char* name) {
            return form.findChild<T*>(QLatin1String(name));
        }
        Zeichenflaeche* brett() { return in<Zeichenflaeche>("DrawGrid1"); }
    };

    // Red (human) and yellow play, red begins; the pieces are placed, then
    // red throws t.
    static void stelleUndWirf(Partie& a, const Aufstellung& st, int t) {
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze("MC--")));
        a.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.form));
        // The last throw of red's turn: a move hands the turn on.
        QCOMPARE(a.spiel().stelleAuf(zeileVon(st, "MC--", 1)), std::nullopt);
        a.zufall.wuerfe({t});
        QTest::mouseClick(a.in<QPushButton>("wuerfeln"), Qt::LeftButton);
    }

    // As stelleUndWirf, but the window is active and red throws with Space on
    // the focused throw button, as a keyboard player does.
    static void stelleUndWirfPerTaste(Partie& a, const Aufstellung& st, int t,
                                      const char* arten = "MC--", uint8_t wuerfe = 1,
                                      int modus = aus) {
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze(arten)));
        // Clicked without the mouse: the focus stays on "würfeln".
        if (modus != aus) a.in<RadioGroup>("auto")->knopf(modus)->click();
        a.form.show();
        a.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.form));
        QCOMPARE(a.spiel().stelleAuf(zeileVon(st, arten, wuerfe)), std::nullopt);
        a.zufall.wuerfe({t});
        auto* wuerfeln = a.in<QPushButton>("wuerfeln");
        QVERIFY(wuerfeln->hasFocus());
        QTest::keyClick(wuerfeln, Qt::Key_Space);
    }

    // The board cell that shows piece k of red.
    static QPoint zelleVon(const Spiel& s, uint8_t k) {
        const auto [x, y] = brettbild::zelleVon(s.stellung(), 1, k);
        return QPoint(x, y);
    }

    // Tab to the board as a keyboard player does (away first when a choice
    // has already put the focus there): the window then shows keyboard
    // focus.
    static void fokussiereBrett(Partie& a) {
        a.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.form));
        if (a.brett()->hasFocus()) QTest::keyClick(a.brett(), Qt::Key_Backtab);
        for (int i = 0; i < 12 && !a.brett()->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(a.brett()->hasFocus());
    }

    static Aufstellung dreiAufDerBahn() {
        return {{1, 1, aufBahn, 5}, {1, 2, aufBahn, 12}, {1, 3, aufBahn, 30}};
    }
    // With a 6 the house piece and the piece on 5 can both knock out yellow.
    static Aufstellung ausDemHaus() {
        return {{1, 1, aufBahn, 5}, {2, 1, aufBahn, 40}, {2, 2, aufBahn, 11}};
    }
    // With a 3 both red pieces can knock out a yellow one, so both may move.
    static Aufstellung zweiSchlaege() {
        return {{1, 1, aufBahn, 5}, {1, 2, aufBahn, 12}, {2, 1, aufBahn, 8}, {2, 2, aufBahn, 15}};
    }

private slots:
    void init() {
        bilder_ = std::make_unique<Standbilder>();
        dialoge_ = std::make_unique<Dialogschreiber>();
        ereignisse.clear();
    }
    void cleanup() {
        dialoge_.reset();
        bilder_.reset();
    }

    // A key 1-4 does what a click on that piece does; on a piece the throw
    // did not mark it does nothing and "SETZEN" stays.
    void tasteWieKlick_data() {
        QTest::addColumn<Aufstellung>("stellung");
        QTest::addColumn<int>("wurf");
        QTest::addColumn<int>("figur");
        QTest::addColumn<bool>("zieht");
        QTest::newRow("auf der Bahn") << dreiAufDerBahn() << 3 << 2 << true;
        QTest::newRow("schlägt Gelb") << zweiSchlaege() << 3 << 2 << true;
        QTest::newRow("aus dem Haus") << ausDemHaus() << 6 << 2 << true;
        QTest::newRow("im Ziel weiter")
            << Aufstellung{{1, 1, imZiel, 1}, {1, 2, aufBahn, 20}} << 2 << 1 << true;
        QTest::newRow("ins Ziel")
            << Aufstellung{{1, 1, aufBahn, 38}, {1, 2, aufBahn, 20}} << 4 << 1 << true;
        QTest::newRow("eigene Figur im Weg")
            << Aufstellung{{1, 1, aufBahn, 5}, {1, 2, aufBahn, 8}, {1, 3, aufBahn, 20}} << 3 << 1
            << false;
        QTest::newRow("Figur im Haus ohne Sechs")
            << Aufstellung{{1, 1, aufBahn, 5}, {1, 2, aufBahn, 12}} << 3 << 3 << false;
    }
    void tasteWieKlick() {
        QFETCH(Aufstellung, stellung);
        QFETCH(int, wurf);
        QFETCH(int, figur);
        QFETCH(bool, zieht);
        Partie klick, taste;
        stelleUndWirf(klick, stellung, wurf);
        stelleUndWirf(taste, stellung, wurf);
        QCOMPARE(taste.in<QLabel>("tipsetzen")->text(), QStringLiteral("SETZEN"));
        const QString vorher = abbild(taste.form);

        const QPoint z = zelleVon(klick.spiel(), uint8_t(figur)) + QPoint(18, 18);
        if (zieht) {
            // A mouse player never sees the keyboard cursor or a focus frame.
            QTest::mousePress(klick.brett(), Qt::LeftButton, {}, z);
            QVERIFY(!klick.in<QWidget>("DrawGrid1_fokus")->isVisible());
            QVERIFY(!klick.form.tastatur().cursorRahmen()->isVisible());
            QTest::mouseRelease(klick.brett(), Qt::LeftButton, {}, z);
        }
        QTest::keyClick(taste.in<QPushButton>("wuerfeln"), Qt::Key_0 + figur);

        QCOMPARE(abbild(taste.form), abbild(klick.form));
        QCOMPARE(abbild(taste.form) != vorher, zieht);
        if (zieht) QCOMPARE(taste.spiel().gesetzt(), figur);
        QCOMPARE(taste.brett()->bild(), klick.brett()->bild());
    }

    // A click on an unmarked house slot moves the lowest piece in the house;
    // the key names its own piece and moves nothing.
    void tasteImHausNurEigeneFigur() {
        Partie a;
        stelleUndWirf(a, ausDemHaus(), 6);
        QVERIFY(a.spiel().beweglich(2));
        QVERIFY(!a.spiel().beweglich(3));
        const QString vorher = abbild(a.form);
        QTest::keyClick(&a.form, Qt::Key_3);
        QCOMPARE(abbild(a.form), vorher);
        QTest::keyClick(&a.form, Qt::Key_2);
        QCOMPARE(a.spiel().gesetzt(), 2);
        QCOMPARE(a.spiel().stellung().figur(1, 2).pos, 40);
    }

    // With the board focused the arrows walk the marked pieces in the order
    // of their way, Space moves the one under the cursor as a click does;
    // the cursor is a frame over the board, never in the board's picture.
    void cursorWieKlick() {
        Partie klick, taste;
        stelleUndWirf(klick, dreiAufDerBahn(), 3);
        stelleUndWirf(taste, dreiAufDerBahn(), 3);
        QWidget* rahmen = taste.form.tastatur().cursorRahmen();
        QVERIFY(!rahmen->isVisible());
        const QImage bildVorher = taste.brett()->bild();

        fokussiereBrett(taste);
        QVERIFY(rahmen->isVisible());
        QCOMPARE(taste.form.tastatur().cursorFigur(), 1);
        const QRect zelle(taste.brett()->pos() + zelleVon(taste.spiel(), 1),
                          QSize(zellgroesse, zellgroesse));
        QCOMPARE(rahmen->geometry(), zelle.adjusted(-3, -3, 3, 3));
        QCOMPARE(taste.brett()->bild(), bildVorher);

        QTest::keyClick(taste.brett(), Qt::Key_Right);
        QCOMPARE(taste.form.tastatur().cursorFigur(), 2);
        QTest::keyClick(taste.brett(), Qt::Key_Down);
        QCOMPARE(taste.form.tastatur().cursorFigur(), 3);
        QTest::keyClick(taste.brett(), Qt::Key_Right);
        QCOMPARE(taste.form.tastatur().cursorFigur(), 1);
        QTest::keyClick(taste.brett(), Qt::Key_Left);
        QTest::keyClick(taste.brett(), Qt::Key_Up);
        QCOMPARE(taste.form.tastatur().cursorFigur(), 2);
        QCOMPARE(rahmen->pos(),
                 taste.brett()->pos() + zelleVon(taste.spiel(), 2) - QPoint(3, 3));

        QTest::mouseClick(klick.brett(), Qt::LeftButton, {},
                          zelleVon(klick.spiel(), 2) + QPoint(18, 18));
        QTest::keyClick(taste.brett(), Qt::Key_Space);
        QCOMPARE(abbild(taste.form), abbild(klick.form));
        QCOMPARE(taste.spiel().gesetzt(), 2);
        // Nothing left to choose: no cursor; the focus stays on the board.
        QVERIFY(!rahmen->isVisible());
        QCOMPARE(taste.form.tastatur().cursorFigur(), 0);
        QVERIFY(taste.brett()->hasFocus());
    }

    void cursorNurMitFokus() {
        Partie a;
        stelleUndWirf(a, dreiAufDerBahn(), 3);
        QWidget* rahmen = a.form.tastatur().cursorRahmen();
        fokussiereBrett(a);
        QVERIFY(rahmen->isVisible());
        a.in<QPushButton>("stopbutton")->setFocus(Qt::BacktabFocusReason);
        QVERIFY(!rahmen->isVisible());
        QCOMPARE(a.form.tastatur().cursorFigur(), 0);
        // Enter on the board with the cursor back moves the piece too.
        a.brett()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a.brett(), Qt::Key_Right);
        QTest::keyClick(a.brett(), Qt::Key_Return);
        QCOMPARE(a.spiel().gesetzt(), 2);
    }

    // "+" and "-" step the speed to the next multiple of 5, from the 60 that
    // set-up gives (the knob then stands in the rail's middle); interval and
    // colour are the speed's, as a drag to that speed gives them.
    void reglerTasten_data() {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("+") << "+" << 65 << QColor(255, 178, 0);
        QTest::newRow("-") << "-" << 55 << QColor(255, 229, 0);
        QTest::newRow("bis ans rechte Ende") << "+++++++++" << 100 << QColor(255, 0, 0);
        QTest::newRow("bis ans linke Ende") << "-------------" << 0 << QColor(0, 255, 0);
        // The rail has 93 places for 101 speeds: 85 shares its place with 86.
        QTest::newRow("85 ohne eigenen Platz") << "+++++" << 85 << QColor(255, 76, 0);
        QTest::newRow("und abwärts 80") << "+++++-" << 80 << QColor(255, 102, 0);
    }
    void reglerTasten() {
        QFETCH(QString, tasten);
        QFETCH(int, tempo);
        QFETCH(QColor, farbe);
        Partie a;
        stelleUndWirf(a, {}, 1);
        auto* klotz = a.in<Shape>("klotz");
        auto* timer = a.in<QTimer>("timer");
        // Hidden, the slider ignores the keys.
        QTest::keyClick(&a.form, Qt::Key_Plus);
        QCOMPARE(timer->interval(), 250);
        QCOMPARE(a.form.tempo().wert(), 60);
        QTest::mouseClick(a.in<RadioGroup>("auto")->knopf(1), Qt::LeftButton);
        QVERIFY(klotz->isVisible());

        for (QChar c : tasten) QTest::keyClick(&a.form, c == '+' ? Qt::Key_Plus : Qt::Key_Minus);
        QCOMPARE(a.form.tempo().wert(), tempo);
        QCOMPARE(timer->interval(), 550 - 5 * tempo);
        QCOMPARE(klotz->fuellfarbe(), farbe);
        QTRY_COMPARE(klotz->accessibleName(), zugang::tempo(tempo));

        // A drag to a speed gives the same interval and colour.
        Partie b;
        stelleUndWirf(b, {}, 1);
        QTest::mouseClick(b.in<RadioGroup>("auto")->knopf(1), Qt::LeftButton);
        auto* klotzB = b.in<Shape>("klotz");
        const int weite = 105 - 12;
        const int stelle = (tempo * weite + 99) / 100;
        for (int s = 0; s <= weite; ++s) {
            b.form.reglerGezogen(Qt::LeftButton, 416 + s - klotzB->x(), 0);
            if (b.form.tempo().wert() == tempo) break;
        }
        if (b.form.tempo().wert() == tempo) {
            QCOMPARE(b.in<QTimer>("timer")->interval(), timer->interval());
            QCOMPARE(klotzB->fuellfarbe(), farbe);
            QCOMPARE(klotzB->x(), klotz->x());
        } else {
            // No place reads 85: the keys' knob stands where the drag reads 86.
            b.form.reglerGezogen(Qt::LeftButton, klotz->x() - klotzB->x(), 0);
            QCOMPARE(b.form.tempo().wert(), tempo + 1);
            QCOMPARE(klotzB->x() - 416, stelle);
        }
    }

    // Every speed: its interval, and the knob on the first place a drag
    // reads as that speed or more; the place before reads less.
    void tempoKnopfIntervall() {
        Partie a;
        stelleUndWirf(a, {}, 1);
        QTest::mouseClick(a.in<RadioGroup>("auto")->knopf(2), Qt::LeftButton);
        auto* klotz = a.in<Shape>("klotz");
        auto* timer = a.in<QTimer>("timer");
        Tempo& t = a.form.tempo();
        for (int p = 0; p <= 100; ++p) {
            t.setze(p);
            QCOMPARE(t.wert(), p);
            QCOMPARE(timer->interval(), 550 - 5 * p);
            const int x = klotz->x();
            a.form.reglerGezogen(Qt::LeftButton, 0, 0);
            QVERIFY2(t.wert() >= p && t.wert() <= p + 1, qPrintable(QString::number(p)));
            QCOMPARE(klotz->x(), x);
            if (p > 0) {
                a.form.reglerGezogen(Qt::LeftButton, -1, 0);
                QVERIFY2(t.wert() < p, qPrintable(QString::number(p)));
            }
        }
        // Beyond the ends it stays at them.
        t.setze(140);
        QCOMPARE(t.wert(), 100);
        t.setze(-3);
        QCOMPARE(t.wert(), 0);
        QCOMPARE(timer->interval(), 550);
    }

    // The words for the board, the die and the turn before the first throw.
    void worteZuBeginn() {
        Partie a;
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze("MC--", "Anna")));
        QCOMPARE(zugang::wurf(a.spiel()), QString());
        QCOMPARE(zugang::geworfenVon(a.spiel()), QString());
        QCOMPARE(zugang::amZug(a.spiel()), QStringLiteral("Am Zug ist Anna"));
        QCOMPARE(zugang::brett(a.spiel()),
                 QStringLiteral("Am Zug ist Anna.\n"
                                "Anna. Im Haus Kegel 1, 2, 3 und 4. Keiner auf der Bahn. Ziel leer.\n"
                                "GELB. Im Haus Kegel 1, 2, 3 und 4. Keiner auf der Bahn. Ziel leer."));
    }

    // While "SETZEN" waits the board names each piece that may move and
    // where it would go, in the order of the way round.
    void worteZurWahl_data() {
        QTest::addColumn<Aufstellung>("stellung");
        QTest::addColumn<int>("wurf");
        QTest::addColumn<QString>("wahl");
        QTest::newRow("zwei Schläge")
            << zweiSchlaege() << 3
            << "Kegel 1 von Feld 5 auf Feld 8, wirft GELB raus.\n"
               "Kegel 2 von Feld 12 auf Feld 15, wirft GELB raus.";
        QTest::newRow("aus dem Haus") << ausDemHaus() << 6
                                      << "Kegel 1 von Feld 5 auf Feld 11, wirft GELB raus.\n"
                                         "Kegel 2 aus dem Haus auf Feld 40, wirft GELB raus.";
        QTest::newRow("ins Ziel") << Aufstellung{{1, 1, aufBahn, 38}, {1, 2, aufBahn, 20}} << 4
                                  << "Kegel 1 von Feld 38 ins Ziel auf Platz 3.\n"
                                     "Kegel 2 von Feld 20 auf Feld 24.";
        QTest::newRow("im Ziel") << Aufstellung{{1, 1, aufBahn, 38}, {1, 2, imZiel, 1}} << 1
                                 << "Kegel 1 von Feld 38 auf Feld 39.\n"
                                    "Kegel 2 im Ziel von Platz 1 auf Platz 2.";
    }
    void worteZurWahl() {
        QFETCH(Aufstellung, stellung);
        QFETCH(int, wurf);
        QFETCH(QString, wahl);
        Partie a;
        stelleUndWirf(a, stellung, wurf);
        QCOMPARE(zugang::wurf(a.spiel()), QStringLiteral("Wurf %1").arg(wurf));
        QCOMPARE(zugang::geworfenVon(a.spiel()), QStringLiteral("Gewürfelt hat ROT"));
        const QStringList zeilen = zugang::brett(a.spiel()).split(QLatin1Char('\n'));
        QCOMPARE(zeilen.value(0), QStringLiteral("Am Zug ist ROT, Wurf %1.").arg(wurf));
        QCOMPARE(zeilen.value(1), QStringLiteral("Wähle einen Kegel."));
        QCOMPARE(zeilen.mid(2, 2).join(QLatin1Char('\n')), wahl);
        QCOMPARE(zeilen.size(), 6);
    }

    // One player's line: house, track in the order of the way, home slots.
    void stellungEinesSpielers() {
        Partie a;
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze("MC--")));
        QCOMPARE(a.spiel().stelleAuf("M:H,H,H,H/C:5,Z4,30,Z2/-/- 1 1 0"), std::nullopt);
        // Yellow starts on field 10: field 30 comes before field 5.
        QCOMPARE(zugang::stellung(a.spiel(), 2),
                 QStringLiteral("GELB. Keiner im Haus. Kegel 3 auf Feld 30, Kegel 1 auf Feld 5. "
                                "Im Ziel auf Platz 2 und 4."));
        QCOMPARE(a.spiel().stelleAuf("M:H,H,H,H/F1:Z1,Z4,Z3,Z2/-/- 1 1 0"), std::nullopt);
        QCOMPARE(zugang::stellung(a.spiel(), 2), QStringLiteral("GELB. Alle Kegel im Ziel."));
    }

    // A choice that is due takes the focus to the board and says the
    // options in one line with the throw, once; a key for a piece that may
    // not move says so and moves nothing; after the move the focus stays.
    void wahlSagtSichAn_data() {
        QTest::addColumn<Aufstellung>("stellung");
        QTest::addColumn<int>("wurf");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("gesperrt");
        QTest::newRow("zwei Schläge")
            << zweiSchlaege() << 3
            << "Wähle einen Kegel. 1 von 5 auf 8, wirft GELB raus. "
               "2 von 12 auf 15, wirft GELB raus. Rahmen auf Kegel 1." << 3;
        QTest::newRow("aus dem Haus")
            << ausDemHaus() << 6
            << "Wähle einen Kegel. 1 von 5 auf 11, wirft GELB raus, aus der Gefahr. "
               "2 aus dem Haus auf 40, wirft GELB raus. Rahmen auf Kegel 2." << 4;
        QTest::newRow("ins Ziel")
            << Aufstellung{{1, 1, aufBahn, 38}, {1, 2, aufBahn, 20}} << 4
            << "Wähle einen Kegel. 1 von 38 ins Ziel auf Platz 3. 2 von 20 auf 24. "
               "Rahmen auf Kegel 2." << 3;
        QTest::newRow("im Ziel")
            << Aufstellung{{1, 1, aufBahn, 38}, {1, 2, imZiel, 1}} << 1
            << "Wähle einen Kegel. 1 von 38 auf 39. "
               "2 im Ziel von Platz 1 auf Platz 2. Rahmen auf Kegel 1." << 4;
        // Yellow on 24 can reach 28 with a 4, but not 15.
        QTest::newRow("in Reichweite")
            << Aufstellung{{1, 1, aufBahn, 12}, {1, 2, aufBahn, 25}, {2, 1, aufBahn, 24}} << 3
            << "Wähle einen Kegel. 1 von 12 auf 15. 2 von 25 auf 28, GELB 4 dahinter. "
               "Rahmen auf Kegel 1." << 3;
        // Yellow waits in its house: a six brings it out onto field 10.
        QTest::newRow("vor dem Haus")
            << Aufstellung{{1, 1, aufBahn, 7}, {1, 2, aufBahn, 20}} << 3
            << "Wähle einen Kegel. 1 von 7 auf 10, GELB aus dem Haus. "
               "2 von 20 auf 23. Rahmen auf Kegel 1." << 3;
        // Field 10 is yellow's start field, with yellow in its house, and
        // blue stands 3 behind it.
        QTest::newRow("Gelbs Startfeld, Blau dahinter")
            << Aufstellung{{1, 1, aufBahn, 5}, {1, 2, aufBahn, 20}, {4, 1, aufBahn, 7}} << 5
            << "Wähle einen Kegel. 1 von 5 auf 10, BLAU 3 dahinter und GELB aus dem Haus. "
               "2 von 20 auf 25. Rahmen auf Kegel 1." << 3;
        QTest::newRow("viele dahinter")
            << Aufstellung{{1, 1, aufBahn, 12}, {1, 2, aufBahn, 20}, {2, 1, aufBahn, 11}, {2, 2, aufBahn, 13},
                           {4, 1, aufBahn, 14}} << 3
            << "Wähle einen Kegel. 1 von 12 auf 15, 3 Gegner, am nächsten BLAU 1 dahinter. "
               "2 von 20 auf 23, aus der Gefahr. Rahmen auf Kegel 1." << 3;
        QTest::newRow("Startfeld frei")
            << Aufstellung{{1, 1, aufBahn, 40}, {1, 2, aufBahn, 20}, {2, 1, aufBahn, 3}, {2, 2, aufBahn, 23}} << 3
            << "Wähle einen Kegel. 1 von 40 auf 3, wirft GELB raus, Startfeld frei. "
               "2 von 20 auf 23, wirft GELB raus. Rahmen auf Kegel 1." << 3;
    }
    void wahlSagtSichAn() {
        QFETCH(Aufstellung, stellung);
        QFETCH(int, wurf);
        QFETCH(QString, zeile);
        QFETCH(int, gesperrt);
        Partie a;
        Mithoerer ohr(a.form.ansage());
        // Yellow is a human too: after red's move "würfeln" is enabled again.
        // Blue plays, its pieces in its house unless set.
        stelleUndWirfPerTaste(a, stellung, wurf, "MM-M");
        QVERIFY(a.spiel().wahlOffen());
        QCOMPARE(a.form.focusWidget(), a.brett());
        // The line has said the turn and the throw: the board the choice
        // focused is read by its name alone.
        QCOMPARE(a.brett()->accessibleDescription(), QString());
        QCOMPARE(ohr.mal(QString::number(wurf) + QStringLiteral(". ") + zeile), 1);
        QCOMPARE(ohr.zeilen.filter(QStringLiteral("Wähle")).size(), 1);

        // The frame is where the line says, and each arrow key says its
        // piece's option as the line has it.
        QStringList saetze = zeile.chopped(1).split(QStringLiteral(". "));
        QCOMPARE(saetze.takeLast(), QStringLiteral("Rahmen auf Kegel %1").arg(a.form.tastatur().cursorFigur()));
        saetze.removeFirst();
        for (qsizetype i = 0; i < saetze.size(); ++i) {
            QTest::keyClick(a.brett(), Qt::Key_Right);
            const uint8_t k = a.form.tastatur().cursorFigur();
            const QStringList genannt = saetze.filter(QRegularExpression(QStringLiteral("^%1 ").arg(k)));
            QCOMPARE(genannt.size(), 1);
            QCOMPARE(ohr.zeilen.last(), QStringLiteral("Kegel ") + genannt.front());
        }

        const QString vorher = abbild(a.form);
        QTest::keyClick(a.brett(), Qt::Key_0 + gesperrt);
        QCOMPARE(abbild(a.form), vorher);
        QCOMPARE(ohr.zeilen.last(), QStringLiteral("Kegel %1 kann nicht ziehen.").arg(gesperrt));

        const uint8_t k = zugang::waehlbar(a.spiel()).front();
        QTest::keyClick(a.brett(), Qt::Key_0 + k);
        QCOMPARE(a.spiel().gesetzt(), k);
        QVERIFY(!a.spiel().wahlOffen());
        // The focus stays on the board (nothing is read again on the way
        // back to "würfeln"), and Space there throws as "würfeln" does.
        QCOMPARE(a.form.focusWidget(), a.brett());
        // A closed choice says nothing more for a key.
        const int gesagt = int(ohr.zeilen.size());
        QTest::keyClick(&a.form, Qt::Key_1);
        QCOMPARE(int(ohr.zeilen.size()), gesagt);
        const int32_t wuerfe = a.spiel().wurfzahl();
        a.zufall.wuerfe({1});
        QVERIFY(a.in<QPushButton>("wuerfeln")->isEnabled());
        QTest::keyClick(a.brett(), Qt::Key_Space);
        QCOMPARE(a.spiel().wurfzahl(), wuerfe + 1);
    }

    // S says where the seats still playing enter the track: mine first (the
    // human to move, or after a computer the human next), then in the order
    // of play; a finished seat brings nothing out any more.
    void startfelder_data() {
        QTest::addColumn<QString>("stellung");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("Rot am Zug") << "M:H,H,H,H/C:H,H,H,H/-/- 1 1 0" << "Startfelder ROT 40, GELB 10.";
        QTest::newRow("ein Computer am Zug") << "C:H,H,H,H/M:H,H,H,H/C:H,H,H,H/- 1 1 0"
                                             << "Startfelder GELB 10, GRÜN 20, ROT 40.";
        QTest::newRow("Rot fertig") << "F1:Z1,Z2,Z3,Z4/M:H,H,H,H/-/C:H,H,H,H 2 1 0"
                                    << "Startfelder GELB 10, BLAU 30.";
    }
    void startfelder() {
        QFETCH(QString, stellung);
        QFETCH(QString, antwort);
        Partie a;
        Mithoerer ohr(a.form.ansage());
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze("MMMM")));
        a.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.form));
        QCOMPARE(a.spiel().stelleAuf(stellung.toStdString()), std::nullopt);
        QTest::keyClick(&a.form, Qt::Key_S);
        QCOMPARE(ohr.zeilen.value(ohr.zeilen.size() - 1), antwort);
    }

    // U ends on the last throw and what it moved, as it was announced. W
    // says the last announcement of play again, not the answer to a key
    // asked since; W again the one before, the oldest staying; a first W
    // after a new line is that line.
    void letzterZugUndWiederholung() {
        Partie a;
        Mithoerer ohr(a.form.ansage());
        // Red's 3 knocks yellow out of field 8, and the turn passes.
        stelleUndWirfPerTaste(a, {{1, 1, aufBahn, 5}, {2, 1, aufBahn, 8}}, 3);
        QTRY_COMPARE(ohr.zeilen.mid(ohr.zeilen.size() - 2),
                     (QStringList{"3, 1 auf 8, wirft GELB raus.", "Am Zug ist GELB."}));
        // Said again as one line.
        const QString zug = QStringLiteral("3, 1 auf 8, wirft GELB raus. Am Zug ist GELB.");
        QTest::keyClick(&a.form, Qt::Key_U);
        QCOMPARE(ohr.zeilen.last(), QStringLiteral("Im Ziel ROT 0, GELB 0. Am Zug ist GELB. "
                                                   "Wurf 3 von ROT, 1 auf 8, wirft GELB raus."));
        QTest::keyClick(&a.form, Qt::Key_W);
        QCOMPARE(ohr.zeilen.last(), zug);

        // Yellow, all in its house, throws a 2 by the button.
        a.zufall.wuerfe({2});
        QTest::mouseClick(a.in<QPushButton>("wuerfeln"), Qt::LeftButton);
        QTRY_COMPARE(ohr.zeilen.last(), QStringLiteral("2, noch 2 Würfe."));
        QTest::keyClick(&a.form, Qt::Key_U);
        QCOMPARE(ohr.zeilen.last(), QStringLiteral("Im Ziel ROT 0, GELB 0. Am Zug ist GELB. Wurf 2 von GELB."));
        const QStringList soll{QStringLiteral("2, noch 2 Würfe."), zug, zug};
        for (const QString& zeile : soll) {
            QTest::keyClick(&a.form, Qt::Key_W);
            QCOMPARE(ohr.zeilen.last(), zeile);
        }
        QTest::keyClick(&a.form, Qt::Key_M);
        QTest::keyClick(&a.form, Qt::Key_W);
        QCOMPARE(ohr.zeilen.last(), QStringLiteral("2, noch 2 Würfe."));
    }

    // A seat the mode lets throw by itself, whose throw waits for "würfeln"
    // all the same, is said once as the wait begins, with the window active:
    // the first throw of a game a computer begins on "halb", not the
    // human's turn after it.
    void wartetZuBeginn() {
        Partie a;
        Mithoerer ohr(a.form.ansage());
        a.in<RadioGroup>("auto")->knopf(halb)->click();
        a.zufall.zahlen({1, 0});  // yellow begins
        QVERIFY(a.form.init(sitze("MC--")));
        // Said once the window is active (after the box of who begins).
        QCoreApplication::processEvents();
        QVERIFY(ohr.zeilen.filter(QStringLiteral("wartet")).isEmpty());
        a.form.show();
        a.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.form));
        const QString wartet = QStringLiteral("GELB wartet, würfeln drücken.");
        QTRY_COMPARE(ohr.mal(wartet), 1);
        auto* wuerfeln = a.in<QPushButton>("wuerfeln");
        QVERIFY(wuerfeln->isEnabled());
        // Its first throw by the button, the next two by the timer.
        a.zufall.wuerfe({1, 1, 1});
        QTest::mouseClick(wuerfeln, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(a.spiel().amzug() == 1 && wuerfeln->isEnabled(), 5000);
        QCoreApplication::processEvents();
        QCOMPARE(ohr.zeilen.filter(QStringLiteral("wartet")), QStringList{wartet});
    }

    // A mode chosen while "würfeln" waits for a computer starts nothing:
    // "halb" says that it waits, "voll" while it still waits not again, and
    // "halb" after "aus" once more; "aus" itself waits for the button as
    // always and says nothing.
    void wartetNachUmstellen() {
        Partie a;
        Mithoerer ohr(a.form.ansage());
        stelleUndWirfPerTaste(a, {}, 2);  // nothing moves: yellow's turn
        QCOMPARE(a.spiel().amzug(), 2);
        QVERIFY(a.in<QPushButton>("wuerfeln")->isEnabled());
        RadioGroup* modus = a.in<RadioGroup>("auto");
        const QString wartet = QStringLiteral("GELB wartet, würfeln drücken.");
        for (const auto& [m, mal] : {std::pair{aus, 0}, {halb, 1}, {voll, 1}, {aus, 1}, {halb, 2}}) {
            modus->knopf(m)->click();
            QCoreApplication::processEvents();
            QCOMPARE(ohr.mal(wartet), mal);
        }
        QCOMPARE(a.spiel().wurfzahl(), 1);
    }

    // While the computer plays, the disabled "würfeln" parks the focus on
    // nothing, never on a radio group whose arrows change the mode nor on
    // the board (which a screen reader would read at every turn); it is
    // back on "würfeln" when the human may throw again.
    void fokusNieAufGruppe() {
        Partie a;
        // Nothing moves: the computer's turn, thrown by the timer.
        stelleUndWirfPerTaste(a, {}, 2, "MC--", 1, halb);
        QCOMPARE(a.spiel().amzug(), 2);
        QVERIFY(!a.in<QPushButton>("wuerfeln")->isEnabled());
        QCOMPARE(a.form.focusWidget(), nullptr);
        a.zufall.wuerfe({1, 1, 1});
        QTRY_VERIFY_WITH_TIMEOUT(a.in<QPushButton>("wuerfeln")->isEnabled(), 5000);
        QCOMPARE(a.spiel().amzug(), 1);
        QCOMPARE(a.form.focusWidget(), a.in<QPushButton>("wuerfeln"));
    }

    // The cursor says the piece it moves to, once; the board taking the
    // focus says nothing of its own (the reader reads the focused board),
    // and its name does not repeat the first option until the cursor moves.
    void cursorSagtFigur() {
        Partie a;
        Mithoerer ohr(a.form.ansage());
        stelleUndWirfPerTaste(a, dreiAufDerBahn(), 3);
        fokussiereBrett(a);
        QCOMPARE(ohr.mit(QStringLiteral("Kegel")), QStringList());
        QCOMPARE(a.brett()->accessibleName(), QStringLiteral("Spielbrett"));
        QTest::keyClick(a.brett(), Qt::Key_Right);
        QCOMPARE(ohr.mit(QStringLiteral("Kegel")), QStringList{QStringLiteral("Kegel 2 von 12 auf 15")});
        QCOMPARE(a.brett()->accessibleName(), QStringLiteral("Spielbrett, Kegel 2 von 12 auf 15"));
    }

    // A change of speed is said once it has settled: three quick "+" or a
    // whole drag give one line.
    void tempoGesagt() {
        Partie a;
        Mithoerer ohr(a.form.ansage());
        stelleUndWirf(a, {}, 1);
        QTest::mouseClick(a.in<RadioGroup>("auto")->knopf(1), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QTest::keyClick(&a.form, Qt::Key_Plus);
        QTRY_COMPARE(ohr.mit(QStringLiteral("Tempo")), QStringList{QStringLiteral("Tempo 75 von 100")});
        for (int dx : {-5, -5, -5}) a.form.reglerGezogen(Qt::LeftButton, dx, 0);
        const QString nachZug = zugang::tempo(a.form.tempo().wert());
        QTRY_COMPARE(ohr.mit(QStringLiteral("Tempo")),
                     (QStringList{QStringLiteral("Tempo 75 von 100"), nachZug}));
        QTest::qWait(400);
        QCOMPARE(ohr.mit(QStringLiteral("Tempo")).size(), 2);
    }

    // The throw belongs to who threw it: once the turn has passed the board
    // and the die still say whose throw it was.
    void wurfGehoertDemWerfer() {
        Partie a;
        stelleUndWirf(a, {}, 2);  // all of red in the house: yellow's turn
        QCOMPARE(a.spiel().amzug(), 2);
        QCOMPARE(zugang::brett(a.spiel()).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Am Zug ist GELB. Wurf 2 von ROT."));
        QTRY_COMPARE(a.in<Zeichenflaeche>("DrawGrid3")->accessibleName(), QStringLiteral("Wurf 2 von ROT"));
        QTRY_COMPARE(a.in<QLabel>("aktiverspieler")->accessibleName(), QStringLiteral("Am Zug ist GELB"));
    }

    // A name as typed in the start window (isolated there) is spoken without
    // the marks; the colour is added only where yellow, in the game too, has
    // the same name.
    void namenGesprochen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gelb");
        QTest::addColumn<QString>("gesprochen");
        QTest::newRow("Name") << "Anna" << "GELB" << "Anna";
        QTest::newRow("wie die Farbe") << "ROT" << "GELB" << "ROT";
        QTest::newRow("Farbe klein") << "rot" << "GELB" << "rot";
        QTest::newRow("leer") << "" << "GELB" << "Rot";
        QTest::newRow("nur Leerzeichen") << "   " << "GELB" << "Rot";
        QTest::newRow("rechts nach links") << QString::fromUtf8("שלום 123") << "GELB"
                                           << QString::fromUtf8("שלום 123");
        QTest::newRow("Richtungswechsel") << QString(QChar(0x202E)) + QStringLiteral("abc") << "GELB"
                                          << "abc";
        QTest::newRow("wie Gelb") << "Anna" << "anna" << "Anna Rot";
        QTest::newRow("wie Gelbs Farbe") << "gelb" << "Gelb" << "gelb Rot";
    }
    void namenGesprochen() {
        QFETCH(QString, name);
        QFETCH(QString, gelb);
        QFETCH(QString, gesprochen);
        Partie a;
        a.zufall.zahlen({0, 0});
        auto s = sitze("MC--");
        s[0].name = isoliert(name).toStdString();
        s[1].name = gelb.toStdString();
        QVERIFY(a.form.init(s));
        a.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.form));
        QCOMPARE(zugang::spieler(a.spiel(), 1), gesprochen);
        QTRY_COMPARE(a.in<QLabel>("aktiverspieler")->accessibleName(), QStringLiteral("Am Zug ist ") + gesprochen);
        // Shown isolated, spoken clean: the label, the board, the die.
        QCOMPARE(a.in<QLabel>("aktiverspieler")->text(), isoliert(name));
        a.zufall.wuerfe({2});
        QTest::mouseClick(a.in<QPushButton>("wuerfeln"), Qt::LeftButton);
        QTRY_COMPARE(a.in<Zeichenflaeche>("DrawGrid3")->accessibleName(), QStringLiteral("Wurf 2 von ") + gesprochen);
        for (QWidget* w : a.form.findChildren<QWidget*>()) {
            QVERIFY2(!hatRichtungszeichen(w->accessibleName()), qPrintable(w->objectName()));
            QVERIFY2(!hatRichtungszeichen(w->accessibleDescription()), qPrintable(w->objectName()));
        }
    }

    // A message box with a right-to-left name stays a left-to-right German
    // sentence (full stop on the right) and is read without the marks.
    void meldungLinksNachRechts() {
        dialoge_.reset();
        const QString name = QString::fromUtf8("שלום 123");
        const QString satz = isoliert(name) + QStringLiteral(" würfelt eine 5 und beginnt.");
        const QString gesprochen = name + QStringLiteral(" würfelt eine 5 und beginnt.");
        // The fault: a text document takes the sentence as right-to-left.
        QTextDocument roh(satz);
        QCOMPARE(roh.firstBlock().textDirection(), Qt::RightToLeft);
        QString gezeigt, labelName, boxName;
        // What the open box shows and what its label and the box are named
        // for assistive technology; then it is closed.
        const auto liesBox = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                gezeigt = box->text();
                for (QLabel* l : box->findChildren<QLabel*>())
                    if (l->text() == box->text()) labelName = l->accessibleName();
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box))
                    boxName = i->text(QAccessible::Name);
                box->accept();
            });
        };
        liesBox();
        dialoge().meldung(nullptr, satz);
        QTextDocument doc(gezeigt);
        QCOMPARE(doc.firstBlock().textDirection(), Qt::LeftToRight);
        QCOMPARE(ohneRichtungszeichen(gezeigt), gesprochen);
        QCOMPARE(labelName, gesprochen);
        QCOMPARE(boxName, gesprochen);
        // A box given a spoken form shows its text and is read in that form.
        liesBox();
        dialoge().meldung(nullptr, QStringLiteral("ROT ist 1.er"), QStringLiteral("ROT ist fertig, Platz 1."));
        QCOMPARE(gezeigt, QStringLiteral("ROT ist 1.er"));
        QCOMPARE(labelName, QStringLiteral("ROT ist fertig, Platz 1."));
        QCOMPARE(boxName, QStringLiteral("ROT ist fertig, Platz 1."));
        dialoge_ = std::make_unique<Dialogschreiber>();
    }

    // The keyboard help is the window's description for the game's first
    // activation only, not again after every message box; a new game
    // gives it again.
    void hilfeEinmalJeSpiel() {
        Partie a;
        stelleUndWirf(a, {}, 2);
        const QString hilfe = a.form.accessibleDescription();
        QVERIFY(hilfe.startsWith(QStringLiteral("Tasten.")));
        QEvent an(QEvent::WindowActivate), aus(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&a.form, &an);
        QCOMPARE(a.form.accessibleDescription(), hilfe);
        QCoreApplication::sendEvent(&a.form, &aus);
        QCOMPARE(a.form.accessibleDescription(), QString());
        QCoreApplication::sendEvent(&a.form, &an);
        QCOMPARE(a.form.accessibleDescription(), QString());
        a.zufall.zahlen({0, 0});
        QVERIFY(a.form.init(sitze("MC--")));
        QCOMPARE(a.form.accessibleDescription(), hilfe);
    }

    // Every tab stop shows the keyboard focus once Tab has moved it: the
    // three pictures a frame in the highlight colour in the gap around them,
    // their own pictures untouched; focus given without Tab shows nothing.
    void fokusSichtbar() {
        Partie a;
        stelleUndWirfPerTaste(a, {}, 2, "MC--", 1, halb);
        // The throw parked the focus; the keyboard's Tab has not moved it.
        QCOMPARE(a.form.focusWidget(), nullptr);
        const QImage ohne = a.form.grab().toImage();
        QVERIFY(!a.in<QWidget>("DrawGrid1_fokus")->isVisible());
        const QColor markierung = a.form.palette().color(QPalette::Active, QPalette::Highlight);
        for (const char* name : {"DrawGrid1", "DrawGrid2", "DrawGrid3"}) {
            auto* f = a.in<Zeichenflaeche>(name);
            if (f->hasFocus()) QTest::keyClick(f, Qt::Key_Backtab);
            for (int i = 0; i < 12 && !f->hasFocus(); ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a.form,
                                Qt::Key_Tab);
            QVERIFY2(f->hasFocus(), name);
            const QImage mit = a.form.grab().toImage();
            const QRect g = f->geometry();
            // Just outside the picture: the frame; inside: the picture as it was.
            const int aussen = name == QByteArray("DrawGrid3") ? 2 : 4;
            for (QPoint pt : {g.topLeft() - QPoint(aussen, aussen),
                              QPoint(g.right() + aussen, g.center().y()),
                              QPoint(g.center().x(), g.bottom() + aussen)})
                QCOMPARE(mit.pixelColor(pt), markierung);
            QVERIFY(ohne.pixelColor(g.topLeft() - QPoint(aussen, aussen)) != markierung);
            QCOMPARE(mit.copy(g), ohne.copy(g));
            QCOMPARE(f->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     f->bild().convertToFormat(QImage::Format_RGB32));
        }
        // Tab on: the pictures' frames are gone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (const char* name : {"DrawGrid1_fokus", "DrawGrid2_fokus", "DrawGrid3_fokus"})
            QVERIFY2(!a.in<QWidget>(name)->isVisible(), name);
    }

    // The three windows are windows to a screen reader from the first
    // moment Qt builds their interfaces (from Qt 6.8 on, when the title is
    // set), named by their titles in words a voice reads without
    // punctuation ("*" and "-" would be spoken as "Stern" and "Strich");
    // the titles on the screen stay as they are. The rules stay a dialog.
    void fensterRollen() {
        Startfenster start;
        Partie spiel;
        Statistikfenster statistik;
        Spielregeln regeln(&start);
        const struct {
            const char* fall;
            QWidget* fenster;
            QAccessible::Role rolle;
            const char* titel;
            const char* name;
        } faelle[] = {
            {"Startfenster", &start, QAccessible::Window, "Kegelhatz  *  Version 3.1", "Kegelhatz Version 3.1"},
            {"Spielfenster", &spiel.form, QAccessible::Window, "Kegelhatz.  *    Version 3.1", "Kegelhatz Spiel"},
            {"Statistik", &statistik, QAccessible::Window, "Statistik zu - Kegelhatz", "Statistik zu Kegelhatz"},
            {"Spielregeln", &regeln, QAccessible::Dialog, "Spielregeln", "Spielregeln"}};
        for (const auto& f : faelle) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f.fenster);
            QVERIFY2(i, f.fall);
            QVERIFY2(i->role() == f.rolle, f.fall);
            QCOMPARE(f.fenster->windowTitle(), QString::fromUtf8(f.titel));
            QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(f.name));
        }
    }

    // A name edit gives its text whole: one attribute run over all of it
    // wherever it is asked (Qt's own interface gives an empty run at each
    // offset, and Orca then speaks "RO" for "ROT"), and its selection as
    // selected.
    void namensfeldGanz() {
        Startfenster start;
        auto* name = start.findChild<QLineEdit*>(QStringLiteral("name2"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(name);
        QVERIFY(i && i->textInterface() && i->editableTextInterface());
        QCOMPARE(i->role(), QAccessible::EditableText);
        QAccessibleTextInterface* t = i->textInterface();
        QCOMPARE(t->characterCount(), 4);
        for (int offset : {0, 2, 3}) {
            int anfang = -1, ende = -1;
            t->attributes(offset, &anfang, &ende);
            QCOMPARE(anfang, 0);
            QCOMPARE(ende, 4);
        }
        name->selectAll();
        int anfang = -1, ende = -1;
        t->selection(0, &anfang, &ende);
        QCOMPARE(t->text(anfang, ende), QStringLiteral("GELB"));
        QCOMPARE(i->text(QAccessible::Value), QStringLiteral("GELB"));
        i->editableTextInterface()->replaceText(0, 4, QStringLiteral("Bert"));
        QCOMPARE(name->text(), QStringLiteral("Bert"));
    }

    // Tab into a name field: the screen reader hears of the focus before
    // the selection, so it reads the field once with its text selected
    // (reported the other way round, it says the text for the selection
    // and again with the field); the text still ends up selected, as
    // typing then replaces it.
    void namensfeldFokusVorAuswahl() {
        if (!QAccessible::isActive()) QSKIP("keine Barrierefreiheits-Schnittstelle (AT-SPI) aktiv");
        Startfenster start;
        start.show();
        start.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        auto* name = start.findChild<QLineEdit*>(QStringLiteral("name1"));
        const auto vorher = QAccessible::installUpdateHandler(merke);
        for (int i = 0; i < 20 && QApplication::focusWidget() != name; ++i) {
            ereignisse.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), name);
        QTRY_COMPARE(name->selectedText(), QStringLiteral("ROT"));
        QAccessible::installUpdateHandler(vorher);
        const auto erstes = [](QAccessible::Event typ) {
            for (size_t i = 0; i < ereignisse.size(); ++i)
                if (ereignisse[i].first == typ && ereignisse[i].second == QStringLiteral("name1")) return int(i);
            return -1;
        };
        const int fokus = erstes(QAccessible::Focus);
        const int auswahl = erstes(QAccessible::TextSelectionChanged);
        QVERIFY(fokus >= 0);
        QVERIFY2(auswahl > fokus, "die Auswahl kam vor dem Fokus");
    }

    // Throw, turn, position and the capture message are announced; the
    // board is described by its head line and gives the whole position as
    // text.
    void ereignisseUndSchnittstellen() {
        // Qt reports events only while a screen reader's bus is there.
        if (!QAccessible::isActive()) QSKIP("keine Barrierefreiheits-Schnittstelle (AT-SPI) aktiv");
        const auto vorher = QAccessible::installUpdateHandler(merke);
        Partie a;
        stelleUndWirf(a, zweiSchlaege(), 3);
        QTRY_VERIFY(kam(QAccessible::NameChanged, "DrawGrid3"));
        QVERIFY(kam(QAccessible::DescriptionChanged, "DrawGrid1"));
        QVERIFY(kam(QAccessible::TextUpdated, "DrawGrid1"));
        QCOMPARE(a.in<Zeichenflaeche>("DrawGrid3")->accessibleName(), QStringLiteral("Wurf 3 von ROT"));
        QVERIFY(!a.in<QLabel>("tipsetzen")->accessibleDescription().isEmpty());
        // The board the choice focused says nothing the choice's line said;
        // taken anew during the choice it says the turn and the throw.
        QCOMPARE(a.brett()->accessibleDescription(), QString());
        a.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.form));
        a.in<QPushButton>("stopbutton")->setFocus(Qt::TabFocusReason);
        a.brett()->setFocus(Qt::TabFocusReason);
        QCOMPARE(a.brett()->accessibleDescription(), QStringLiteral("Am Zug ist ROT, Wurf 3."));

        ereignisse.clear();
        QTest::keyClick(&a.form, Qt::Key_2);
        QVERIFY(kam(QAccessible::NameChanged, "info"));
        QTRY_VERIFY(kam(QAccessible::NameChanged, "aktiverspieler"));
        QVERIFY(kam(QAccessible::NameChanged, "DrawGrid2"));
        QCOMPARE(a.in<QLabel>("aktiverspieler")->accessibleName(), QStringLiteral("Am Zug ist GELB"));
        QCOMPARE(a.in<QLabel>("tipsetzen")->accessibleDescription(), QString());
        // The choice left the focus on the board: its description stays as
        // it was read (a reader would read it after the announcement), and
        // is current again when the board takes the focus anew.
        QCOMPARE(a.form.focusWidget(), a.brett());
        QVERIFY(!kam(QAccessible::DescriptionChanged, "DrawGrid1"));
        a.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.form));
        a.in<QPushButton>("stopbutton")->setFocus(Qt::TabFocusReason);
        a.brett()->setFocus(Qt::TabFocusReason);
        QVERIFY(kam(QAccessible::DescriptionChanged, "DrawGrid1"));

        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(a.brett());
        QVERIFY(brett);
        QCOMPARE(brett->role(), QAccessible::Canvas);
        QCOMPARE(brett->text(QAccessible::Description), QStringLiteral("Am Zug ist GELB. Wurf 3 von ROT."));
        QCOMPARE(zugang::kopf(a.spiel()), QStringLiteral("Am Zug ist GELB. Wurf 3 von ROT."));
        QAccessibleTextInterface* text = brett->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), zugang::brett(a.spiel()));
        QVERIFY(zugang::brett(a.spiel())
                    .contains(QStringLiteral("GELB. Im Haus Kegel 2, 3 und 4. Kegel 1 auf Feld 8.")));

        QTest::mouseClick(a.in<RadioGroup>("auto")->knopf(2), Qt::LeftButton);
        QAccessibleInterface* regler = QAccessible::queryAccessibleInterface(a.in<Shape>("klotz"));
        QCOMPARE(regler->role(), QAccessible::Slider);
        QCOMPARE(regler->valueInterface()->currentValue().toInt(), 60);
        ereignisse.clear();
        regler->valueInterface()->setCurrentValue(75);
        QCOMPARE(a.in<QTimer>("timer")->interval(), 550 - 5 * 75);
        QTRY_VERIFY(kam(QAccessible::ValueChanged, "klotz"));
        QCOMPARE(regler->text(QAccessible::Name), QStringLiteral("Tempo 75 von 100"));

        QAccessible::installUpdateHandler(vorher);
    }
};

QTEST_MAIN(TstZugang)
#include "tst_zugang.moc"
