// The program's real windows on a real X server: clicks and keys go through
// the server (xdotool) to wherever the layout puts the controls, and what the
// player sees is read back from a grab of the whole screen. Run by
// umgebung.py --x, which provides the server.
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <set>

#include "anwendung.h"
#include "dateisuche.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "shape.h"
#include "startmenu.h"
#include "statistik.h"
#include "tform1.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// Client origins of the windows on the screen, as the layout places them
// (no window manager, so no frame shifts them).
const QPoint startOrt(235, 342);
const QPoint spielOrt(222, 107);
// The board surface inside the game window.
const QPoint brettOrt(7, 7);

const QColor sand(242, 217, 140);

QPoint zelleAufSchirm(int spalte, int zeile) {
    return spielOrt + brettOrt + QPoint(36 * spalte, 36 * zeile);
}

QImage asset(const char* name) {
    QImage b(QDir(QStringLiteral(KEGELHATZ_GEBAUTE_ASSETS)).filePath(QLatin1String(name)));
    return b.convertToFormat(QImage::Format_RGB32);
}

// The screen shows the image exactly at that place.
bool zeigt(const QImage& schirm, QPoint ort, const QImage& b) {
    return !b.isNull() && schirm.copy(QRect(ort, b.size())) == b;
}

bool enthaeltFarbe(const QImage& schirm, QRect r, QColor c) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (schirm.pixelColor(x, y) == c) return true;
    return false;
}

// The statistics the simulator gives for a seeded game of four computers:
// per player place, knock-outs made and suffered, sixes; and the throws.
struct Simstat {
    int zeile[5][4] = {};
    int wurfzahl = -1;
};

Simstat simuliere(int seed) {
    Simstat s;
    QProcess sim;
    sim.start(QStringLiteral(KEGELHATZ_SIM),
              {"--seats", "CCCC", "--seed", QString::number(seed), "--trace"});
    if (!sim.waitForFinished(30000) || sim.exitCode() != 0) return s;
    for (const QString& z : QString::fromUtf8(sim.readAllStandardOutput()).split('\n')) {
        const QStringList t = z.split(' ');
        if (t.size() == 6 && t[0] == u"stat")
            for (int i = 0; i < 4; ++i) s.zeile[t[1].toInt()][i] = t[2 + i].toInt();
        if (t.size() == 2 && t[0] == u"wurfzahl") s.wurfzahl = t[1].toInt();
    }
    return s;
}

}  // namespace

class TstEchtfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<Dialogschreiber> dialoge_;
    std::unique_ptr<Anwendung> app_;
    Skriptzufall zufall_;
    Uhrzufall gesaet_{5};

    Spiel& spiel() { return app_->form1().spiel(); }

    // Screen centre of a control.
    static QPoint mitte(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

    bool xdo(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            qWarning() << "xdotool" << args << p.readAllStandardError();
            return false;
        }
        return true;
    }
    // A click of the left button through the X server at a screen point.
    bool klicke(QPoint p) {
        // No --sync: it would wait forever for a move to where the pointer
        // already is. Both requests go over one connection, in order.
        return xdo({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    // A key pressed through the X server into the window with the input focus.
    bool taste(const QString& name) { return xdo({"key", name}); }

    void aktiviere(QWidget& w) {
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    QImage schirm() {
        // Let pending paints reach the server before reading it back.
        QCoreApplication::processEvents();
        QTest::qWait(50);
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    void speichere(const QImage& bild, const char* name) {
        QDir().mkpath(QStringLiteral(KEGELHATZ_SCHIRMBILDER));
        QVERIFY(bild.save(QDir(QStringLiteral(KEGELHATZ_SCHIRMBILDER)).filePath(QLatin1String(name))));
    }

    void setzeArten(const char* arten) {
        for (int i = 0; i < 4; ++i)
            in<RadioGroup>(app_->form2(), qPrintable(QStringLiteral("radio%1").arg(i + 1)))
                ->setItemIndex(arten[i] == 'M'   ? 0
                               : arten[i] == 'C' ? 1
                                                 : 2);
    }
    // "ok" through a real click; the starting player's box is answered by
    // the recorder.
    void spielStarten() {
        QVERIFY(klicke(mitte(in<QPushButton>(app_->form2(), "ok"))));
        QTRY_VERIFY(app_->form1().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->form1()));
        QCOMPARE(app_->form1().geometry().topLeft(), spielOrt);
    }
    QPoint wuerfelnAufSchirm() { return spielOrt + QPoint(416 + 105 / 2, 189 + 45 / 2); }
    void wirf(int augen) {
        zufall_.wuerfe({augen});
        const int vorher = spiel().wurfzahl;
        QVERIFY(klicke(wuerfelnAufSchirm()));
        QTRY_COMPARE(spiel().wurfzahl, vorher + 1);
    }

private slots:
    void init() {
        setzeErsatzordner({QStringLiteral(KEGELHATZ_GEBAUTE_ASSETS)});
        dialoge_ = std::make_unique<Dialogschreiber>();
        app_ = std::make_unique<Anwendung>();
        zufall_ = Skriptzufall();
        spiel().setzeZufall(zufall_);
        app_->starte();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->form2()));
        QCOMPARE(app_->form2().geometry().topLeft(), startOrt);
    }
    void cleanup() {
        app_.reset();
        dialoge_.reset();
        ersatzordnerZuruecksetzen();
    }

    // The focused button answers Space and Enter pressed on the keyboard:
    // "ok" when the start window opens, "würfeln" when the game window does.
    void tastatur_data() {
        QTest::addColumn<QString>("taste");
        QTest::newRow("Leertaste") << QStringLiteral("space");
        QTest::newRow("Eingabe") << QStringLiteral("Return");
        QTest::newRow("Ziffernblock-Enter") << QStringLiteral("KP_Enter");
    }
    void tastatur() {
        QFETCH(QString, taste);
        setzeArten("M---");
        aktiviere(app_->form2());
        QCOMPARE(app_->form2().focusWidget(), in<QPushButton>(app_->form2(), "ok"));
        QVERIFY(this->taste(taste));
        QTRY_VERIFY(app_->form1().isVisible());
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")).size(), 1);

        aktiviere(app_->form1());
        QCOMPARE(app_->form1().focusWidget(), in<QPushButton>(app_->form1(), "wuerfeln"));
        // Nothing can leave the house without a six: the player keeps the
        // turn, and the focus comes back to the button after each throw.
        for (int n = 1; n <= 2; ++n) {
            zufall_.wuerfe({n});
            QVERIFY(this->taste(taste));
            QTRY_COMPARE(spiel().wurfzahl, n);
            QTRY_VERIFY(in<QPushButton>(app_->form1(), "wuerfeln")->isEnabled());
            QCOMPARE(app_->form1().focusWidget(), in<QPushButton>(app_->form1(), "wuerfeln"));
        }
    }

    // A human throws by clicking "würfeln", is asked to choose, clicks a
    // marked piece where the board shows it, and sees it moved.
    void menschZieht() {
        const QImage rot = asset("f_rot.bmp");
        const QImage rotSpur = asset("f_rothell.bmp");
        const QImage rotLeer = asset("f_zielrot.bmp");
        const QImage zwei = asset("w2.bmp");

        setzeArten("M---");
        spielStarten();
        // 6 brings piece 1 out, 6 moves it to field 6, 6 brings piece 2 out,
        // 3 moves that to field 3; a 2 then leaves the choice to the player.
        for (int t : {6, 6, 6, 3, 2}) wirf(t);
        QTRY_COMPARE(in<QLabel>(app_->form1(), "tipsetzen")->text(), QStringLiteral("SETZEN"));
        QVERIFY(!in<QPushButton>(app_->form1(), "wuerfeln")->isEnabled());

        // Field 6 lies in cell (8, 4); the piece goes on to field 8, cell (10, 4).
        QImage s = schirm();
        QVERIFY(zeigt(s, zelleAufSchirm(8, 4), rot));
        QVERIFY(zeigt(s, zelleAufSchirm(10, 4), asset("f_ohne.bmp")));
        QVERIFY(klicke(zelleAufSchirm(8, 4) + QPoint(18, 18)));
        QTRY_COMPARE(spiel().spieler[1].figur[1].pos, 8);
        QCOMPARE(spiel().spieler[1].figur[2].pos, 3);
        QTRY_COMPARE(in<QLabel>(app_->form1(), "tipsetzen")->text(), QStringLiteral("gesetzt"));

        s = schirm();
        speichere(s, "spiel.png");
        // The piece stands on its new field; the field it left and the one
        // it passed carry its trail.
        QVERIFY(zeigt(s, zelleAufSchirm(10, 4), rot));
        QVERIFY(zeigt(s, zelleAufSchirm(8, 4), rotSpur));
        QVERIFY(zeigt(s, zelleAufSchirm(9, 4), rotSpur));
        // The other piece out on field 3, cell (6, 3).
        QVERIFY(zeigt(s, zelleAufSchirm(6, 3), rot));
        // Red's house: slots 1 and 2 empty, pieces 3 and 4 waiting.
        QVERIFY(zeigt(s, zelleAufSchirm(9, 0), rotLeer));
        QVERIFY(zeigt(s, zelleAufSchirm(10, 0), rotLeer));
        QVERIFY(zeigt(s, zelleAufSchirm(9, 1), rot));
        QVERIFY(zeigt(s, zelleAufSchirm(10, 1), rot));
        QCOMPARE(s.pixelColor(zelleAufSchirm(10, 1) + QPoint(18, 23)), QColor(224, 30, 30));
        // Sand in the centre cell, where nothing is ever drawn.
        for (QPoint p : {QPoint(1, 1), QPoint(18, 18), QPoint(34, 34)})
            QCOMPARE(s.pixelColor(zelleAufSchirm(5, 5) + p), sand);
        // The face of the 2 in DrawGrid3.
        QVERIFY(zeigt(s, spielOrt + QPoint(456, 272), zwei));
        // Red's piece beside "Am Zug ist", in DrawGrid2 at (2, 2).
        QVERIFY(zeigt(s, spielOrt + QPoint(462 + 2, 119 + 2),
                      rot.copy(0, 0, 33, 34)));
    }

    // Four computer seats at the fastest automatic speed play to the end
    // without another click after the first throw, and the statistics
    // window shows the game. The dice come from a seeded generator, so the
    // game is the one the simulator plays with the same seed.
    void computerspielBisZurStatistik() {
        spiel().setzeZufall(gesaet_);
        setzeArten("CCCC");
        QImage s = schirm();
        speichere(s, "start.png");
        // The seat labels in their colours where the layout puts them.
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(17, 31), QSize(41, 16)), QColor(255, 0, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(5, 85), QSize(53, 16)), QColor(0, 255, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(10, 112), QSize(48, 16)), QColor(0, 0, 255)));

        spielStarten();
        QVERIFY(klicke(mitte(in<RadioGroup>(app_->form1(), "auto")->knopf(2))));
        QTRY_COMPARE(spiel().modus, int(voll));
        // Drag the knob past the right end of the rail.
        Shape* klotz = in<Shape>(app_->form1(), "klotz");
        QTRY_VERIFY(klotz->isVisible());
        const QPoint griff = mitte(klotz);
        QVERIFY(xdo({"mousemove", QString::number(griff.x()), QString::number(griff.y()),
                     "mousedown", "1"}));
        for (int dx : {30, 80, 150})
            QVERIFY(xdo({"mousemove", QString::number(griff.x() + dx), QString::number(griff.y())}));
        QVERIFY(xdo({"mouseup", "1"}));
        QTRY_COMPARE(in<QTimer>(app_->form1(), "timer")->interval(), 50);
        QCOMPARE(klotz->x(), 509);
        QTRY_VERIFY(enthaeltFarbe(schirm(), QRect(spielOrt + QPoint(509, 86), QSize(12, 12)),
                                  QColor(255, 0, 0)));

        QVERIFY(klicke(wuerfelnAufSchirm()));
        QTRY_VERIFY_WITH_TIMEOUT(app_->form3().isVisible(), 120000);
        QVERIFY(!app_->form1().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->form3()));
        QTRY_COMPARE(app_->form3().geometry().topLeft(), startOrt);

        // Every finish was announced, every finish but the last asked.
        const QStringList meldungen = dialoge_->texte(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 5);
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(meldungen[n].endsWith(QStringLiteral(" ist %1.er").arg(n)), qPrintable(meldungen[n]));
        QCOMPARE(dialoge_->texte(QStringLiteral("frage")),
                 QStringList(3, QStringLiteral("Weiterspielen?")));

        auto* tabelle = in<QTableWidget>(app_->form3(), "StringGrid1");
        QTRY_COMPARE(tabelle->item(0, 1)->text(), QStringLiteral("Platz"));
        std::set<int> plaetze;
        int fuer = 0, gegen = 0, sechser = 0;
        const Simstat sim = simuliere(5);
        QVERIFY2(sim.wurfzahl > 0, "the simulator gave no result");
        for (int p = 1; p <= 4; ++p) {
            const int platz = tabelle->item(p, 1)->text().trimmed().toInt();
            const int g = tabelle->item(p, 2)->text().trimmed().toInt();
            const int sr = tabelle->item(p, 3)->text().trimmed().toInt();
            const int se = tabelle->item(p, 4)->text().trimmed().toInt();
            QVERIFY(tabelle->item(p, 0)->text().endsWith(QStringLiteral("  -Com.")));
            plaetze.insert(platz);
            fuer += g;
            gegen += sr;
            sechser += se;
            QCOMPARE(platz, sim.zeile[p][0]);
            QCOMPARE(g, sim.zeile[p][1]);
            QCOMPARE(sr, sim.zeile[p][2]);
            QCOMPARE(se, sim.zeile[p][3]);
        }
        QCOMPARE(plaetze, (std::set<int>{1, 2, 3, 4}));
        QCOMPARE(fuer, gegen);
        QVERIFY(fuer > 0);
        const QString zusammenfassung = in<QLabel>(app_->form3(), "Label5")->text();
        const auto m = QRegularExpression(QStringLiteral("^(\\d+) Würfe gesamt davon (\\d+)% Sechsen\\.$"))
                           .match(zusammenfassung);
        QVERIFY2(m.hasMatch(), qPrintable(zusammenfassung));
        QCOMPARE(m.captured(1).toInt(), sim.wurfzahl);
        QCOMPARE(m.captured(2).toInt(), sechser * 100 / sim.wurfzahl);

        s = schirm();
        speichere(s, "statistik.png");
        // The window sits where the start window was; its seat labels and the
        // table's white cells are drawn there.
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(15, 35), QSize(41, 16)), QColor(255, 0, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(8, 111), QSize(48, 16)), QColor(0, 0, 255)));
        QVERIFY(enthaeltFarbe(s, QRect(startOrt + QPoint(60, 4 + 2 * 23), QSize(115, 20)),
                              QColor(255, 255, 255)));

        // "weiter" leads back to the start window, "Ende" out of the program.
        QVERIFY(klicke(mitte(in<QPushButton>(app_->form3(), "Button1"))));
        QTRY_VERIFY(app_->form2().isVisible());
        QVERIFY(!app_->form3().isVisible());
        QSignalSpy ende(app_.get(), &Anwendung::beendet);
        QVERIFY(QTest::qWaitForWindowExposed(&app_->form2()));
        QVERIFY(klicke(mitte(in<QPushButton>(app_->form2(), "cancel"))));
        QTRY_COMPARE(ende.count(), 1);
    }
};

QTEST_MAIN(TstEchtfenster)
#include "tst_echtfenster.moc"
