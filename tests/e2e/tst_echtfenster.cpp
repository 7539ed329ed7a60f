// The program's real windows on a real X server: clicks and keys go through
// the server (xdotool) to wherever the layout puts the controls, and what the
// player sees is read back from a grab of the whole screen. Run by
// umgebung.py --x, which provides the server.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>

#include "anwendung.h"
#include "dateisuche.h"
#include "hilfen.h"
#include "namen.h"
#include "radiogroup.h"
#include "schrift.h"
#include "shape.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// The windows' frames on the screen, as the layout places them.
const QPoint startRahmenOrt(235, 342);
const QPoint spielRahmenOrt(222, 107);
// The board surface inside the game window.
const QPoint brettOrt(7, 7);

const QColor sand(242, 217, 140);

QString ausgabe(const QString& programm, const QStringList& args) {
    QProcess p;
    p.start(programm, args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        qWarning() << programm << args << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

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
bool taste(const QString& name) {
    return xdo({"key", name});
}

// Where a window is, measured from outside as the player sees it: its client
// area from the X server, its frame from the widths the window manager
// announces (none without one).
struct Lage {
    QRect innen;
    QRect rahmen;
};
Lage lage(const QWidget& w) {
    const QString id = QString::number(w.winId());
    const QString info = ausgabe(QStringLiteral("xwininfo"), {"-id", id});
    auto wert = [&](const char* name) {
        const auto m =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -10000;
    };
    Lage l;
    l.innen = QRect(wert("Absolute upper-left X"), wert("Absolute upper-left Y"), wert("Width"),
                    wert("Height"));
    // Left, right, top, bottom.
    const auto m =
        QRegularExpression(QStringLiteral("=\\s*(\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(ausgabe(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}));
    const QMargins rand = m.hasMatch() ? QMargins(m.captured(1).toInt(), m.captured(3).toInt(),
                                                  m.captured(2).toInt(), m.captured(4).toInt())
                                       : QMargins();
    l.rahmen = l.innen.marginsAdded(rand);
    return l;
}

// The darkest point in a part of the screen.
QColor dunkelste(const QImage& b, const QRect& r) {
    QColor d = Qt::white;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(b.pixel(x, y)) < qGray(d.rgb())) d = b.pixelColor(x, y);
    return d;
}

// Dark pixels in a part of the screen: the ink of the text there.
int tinte(const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(b.pixel(x, y)) < 100;
    return n;
}
// The ink of a text drawn black on white in a font.
int tinte(const QString& text, const QFont& schrift) {
    QImage b(200, 30, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(2, 20, text);
    p.end();
    return tinte(b, b.rect());
}

// How far the statistics window's frame is from its place centred over the
// start window's by the rule (frames' places and sizes, division
// truncating): empty within 1 px.
QString abweichung(const QRect& stat, const QRect& start) {
    const QPoint soll(start.left() + start.width() / 2 - stat.width() / 2,
                      start.top() + start.height() / 2 - stat.height() / 2);
    const QPoint d = stat.topLeft() - soll;
    if (qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1) return {};
    return QStringLiteral("Rahmen bei (%1, %2), soll (%3, %4)")
        .arg(stat.left()).arg(stat.top()).arg(soll.x()).arg(soll.y());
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

// Lets the program's real message boxes open and answers each through the X
// server once the window manager has given it the focus, as a player would:
// the questions with the given answers in turn, every other box with Return.
// Records each box's text and its buttons' captions as shown.
class Spielerhand : public Dialoge {
public:
    using Antwort = std::function<void(QMessageBox&)>;
    struct Box {
        QString text;
        QStringList knoepfe;
    };

    explicit Spielerhand(std::vector<Antwort> fragen) : fragen_(std::move(fragen)) {
        setzeDialoge(this);
    }
    ~Spielerhand() override { setzeDialoge(nullptr); }

    void meldung(QWidget* eltern, const QString& text, const QString& gesprochen = QString()) override {
        beantworte(text, [](QMessageBox&) { taste(QStringLiteral("Return")); });
        Dialoge::meldung(eltern, text, gesprochen);
    }
    bool frage(QWidget* eltern, const QString& text) override {
        const size_t nr = antworten.size();
        beantworte(text, nr < fragen_.size() ? fragen_[nr] : Antwort());
        const bool weiter = Dialoge::frage(eltern, text);
        antworten.push_back(weiter);
        return weiter;
    }

    QStringList texte() const {
        QStringList t;
        for (const Box& b : boxen) t << b.text;
        return t;
    }

    // Called with each box just before it is answered (for a picture).
    std::function<void(const QString&)> vorDerAntwort;
    std::vector<Box> boxen;
    std::vector<bool> antworten;
    // Boxes that had to be closed by the test because the answer did not.
    QStringList haengengeblieben;

private:
    void beantworte(const QString& text, const Antwort& antwort) {
        boxen.push_back({text, {}});
        const size_t nr = boxen.size() - 1;
        auto* warte = new QTimer;
        warte->setInterval(20);
        QObject::connect(warte, &QTimer::timeout, [this, warte, nr, antwort, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || !box->windowHandle()->isExposed()) return;
            warte->stop();
            warte->deleteLater();
            for (QAbstractButton* k : box->buttons()) boxen[nr].knoepfe << k->text().remove(u'&');
            if (vorDerAntwort) vorDerAntwort(text);
            QPointer<QMessageBox> offen(box);
            if (antwort) antwort(*box);
            // An answer that does not close the box must not hang the test.
            QTimer::singleShot(10000, [this, offen, text] {
                if (!offen) return;
                haengengeblieben << text;
                offen->done(0);
            });
        });
        warte->start();
    }

    std::vector<Antwort> fragen_;
};

}  // namespace

class TstEchtfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<Dialogschreiber> dialoge_;
    std::unique_ptr<Anwendung> app_;
    Skriptzufall zufall_;
    Uhrzufall gesaet_{5};
    // The client areas' places on the screen, measured once shown.
    QRect startRahmen_;
    QPoint startInnen_;
    QPoint spielInnen_;

    Spiel& spiel() { return app_->spielfenster().spiel(); }

    // Screen centre of a control.
    static QPoint mitte(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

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
            in<RadioGroup>(app_->startfenster(), qPrintable(QStringLiteral("radio%1").arg(i + 1)))
                ->setItemIndex(arten[i] == 'M'   ? 0
                               : arten[i] == 'C' ? 1
                                                 : 2);
    }
    // "ok" through a real click; the starting player's box is answered by
    // the recorder or the player's hand. The game window's frame is where
    // the layout puts it.
    void spielStarten() {
        QVERIFY(klicke(mitte(in<QPushButton>(app_->startfenster(), "ok"))));
        QTRY_VERIFY(app_->spielfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->spielfenster()));
        QTRY_COMPARE(lage(app_->spielfenster()).rahmen.topLeft(), spielRahmenOrt);
        spielInnen_ = lage(app_->spielfenster()).innen.topLeft();
    }
    QPoint zelleAufSchirm(int spalte, int zeile) const {
        return spielInnen_ + brettOrt + QPoint(36 * spalte, 36 * zeile);
    }
    QPoint wuerfelnAufSchirm() const { return spielInnen_ + QPoint(416 + 105 / 2, 189 + 45 / 2); }
    // Waits until the statistics window's frame is centred over the start
    // window's.
    bool zentriert() {
        QString rest;
        for (int i = 0; i < 100; ++i) {
            rest = abweichung(lage(app_->statistikfenster()).rahmen, startRahmen_);
            if (rest.isEmpty()) return true;
            QTest::qWait(50);
        }
        qWarning() << "Statistikfenster:" << rest;
        return false;
    }
    // Four computer seats with the given dice at the fastest automatic
    // speed, from the first throw until the statistics window shows.
    void spieleBisZurStatistik(Zufall& wuerfel) {
        spiel().setzeZufall(wuerfel);
        setzeArten("CCCC");
        spielStarten();
        vollUndSchnell();
        QVERIFY(klicke(wuerfelnAufSchirm()));
        QTRY_VERIFY_WITH_TIMEOUT(app_->statistikfenster().isVisible(), 120000);
    }
    // The places in the statistics table, rows 1 to 4.
    std::multiset<int> plaetze() {
        auto* tabelle = in<QTableWidget>(app_->statistikfenster(), "StringGrid1");
        std::multiset<int> p;
        for (int zeile = 1; zeile <= 4; ++zeile)
            p.insert(tabelle->item(zeile, 1)->text().trimmed().toInt());
        return p;
    }
    // " autom. " on "voll", the speed slider's knob dragged past the right
    // end of its rail: the fastest automatic play.
    void vollUndSchnell() {
        QVERIFY(klicke(mitte(in<RadioGroup>(app_->spielfenster(), "auto")->knopf(2))));
        QTRY_COMPARE(spiel().modus(), int(voll));
        Shape* klotz = in<Shape>(app_->spielfenster(), "klotz");
        QTRY_VERIFY(klotz->isVisible());
        const QPoint griff = mitte(klotz);
        QVERIFY(xdo({"mousemove", QString::number(griff.x()), QString::number(griff.y()),
                     "mousedown", "1"}));
        for (int dx : {30, 80, 150})
            QVERIFY(xdo({"mousemove", QString::number(griff.x() + dx), QString::number(griff.y())}));
        QVERIFY(xdo({"mouseup", "1"}));
        QTRY_COMPARE(in<QTimer>(app_->spielfenster(), "timer")->interval(), 50);
        QCOMPARE(klotz->x(), 509);
    }
    void wirf(int augen) {
        zufall_.wuerfe({augen});
        const int vorher = spiel().wurfzahl();
        QVERIFY(klicke(wuerfelnAufSchirm()));
        QTRY_COMPARE(spiel().wurfzahl(), vorher + 1);
    }

private slots:
    void init() {
        setzeErsatzordner({QStringLiteral(KEGELHATZ_GEBAUTE_ASSETS)});
        dialoge_ = std::make_unique<Dialogschreiber>();
        app_ = std::make_unique<Anwendung>();
        zufall_ = Skriptzufall();
        spiel().setzeZufall(zufall_);
        app_->starte();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));
        QTRY_COMPARE(lage(app_->startfenster()).rahmen.topLeft(), startRahmenOrt);
        startRahmen_ = lage(app_->startfenster()).rahmen;
        startInnen_ = lage(app_->startfenster()).innen.topLeft();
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
        aktiviere(app_->startfenster());
        QCOMPARE(app_->startfenster().focusWidget(), in<QPushButton>(app_->startfenster(), "ok"));
        QVERIFY(::taste(taste));
        QTRY_VERIFY(app_->spielfenster().isVisible());
        QCOMPARE(dialoge_->texte(QStringLiteral("meldung")).size(), 1);

        aktiviere(app_->spielfenster());
        QCOMPARE(app_->spielfenster().focusWidget(), in<QPushButton>(app_->spielfenster(), "wuerfeln"));
        // Nothing can leave the house without a six: the player keeps the
        // turn, and the focus comes back to the button after each throw.
        for (int n = 1; n <= 2; ++n) {
            zufall_.wuerfe({n});
            QVERIFY(::taste(taste));
            QTRY_COMPARE(spiel().wurfzahl(), n);
            QTRY_VERIFY(in<QPushButton>(app_->spielfenster(), "wuerfeln")->isEnabled());
            QCOMPARE(app_->spielfenster().focusWidget(), in<QPushButton>(app_->spielfenster(), "wuerfeln"));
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
        QTRY_COMPARE(in<QLabel>(app_->spielfenster(), "tipsetzen")->text(), QStringLiteral("SETZEN"));
        QVERIFY(!in<QPushButton>(app_->spielfenster(), "wuerfeln")->isEnabled());

        // Field 6 lies in cell (8, 4); the piece goes on to field 8, cell (10, 4).
        QImage s = schirm();
        speichere(s, "setzen.png");
        QVERIFY(zeigt(s, zelleAufSchirm(8, 4), rot));
        QVERIFY(zeigt(s, zelleAufSchirm(10, 4), asset("f_ohne.bmp")));
        QVERIFY(klicke(zelleAufSchirm(8, 4) + QPoint(18, 18)));
        QTRY_COMPARE(spiel().stellung().figur(1, 1).pos, 8);
        QCOMPARE(spiel().stellung().figur(1, 2).pos, 3);
        QTRY_COMPARE(in<QLabel>(app_->spielfenster(), "tipsetzen")->text(), QStringLiteral("gesetzt"));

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
        // The body's red on the shoulder, above the mark, as the picture has it.
        QCOMPARE(s.pixelColor(zelleAufSchirm(10, 1) + QPoint(19, 15)), QColor(230, 36, 34));
        // Sand in the centre cell, where nothing is ever drawn.
        for (QPoint p : {QPoint(1, 1), QPoint(18, 18), QPoint(34, 34)})
            QCOMPARE(s.pixelColor(zelleAufSchirm(5, 5) + p), sand);
        // The face of the 2 in DrawGrid3.
        QVERIFY(zeigt(s, spielInnen_ + QPoint(456, 272), zwei));
        // Red's piece beside "Am Zug ist", in DrawGrid2 at (2, 2).
        QVERIFY(zeigt(s, spielInnen_ + QPoint(462 + 2, 119 + 2),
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
        QVERIFY(enthaeltFarbe(s, QRect(startInnen_ + QPoint(17, 31), QSize(41, 16)), QColor(255, 0, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(startInnen_ + QPoint(5, 85), QSize(53, 16)), QColor(0, 255, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(startInnen_ + QPoint(10, 112), QSize(48, 16)), QColor(0, 0, 255)));
        // The items of the seat groups in their group's bold type: "Mensch"
        // on the screen has the ink of the bold word, not of the regular one.
        QRadioButton* mensch = in<RadioGroup>(app_->startfenster(), "radio1")->knopf(0);
        const QRect text(mensch->mapToGlobal(QPoint(15, 0)), QSize(mensch->width() - 15, mensch->height()));
        const int fett = tinte(QStringLiteral("Mensch"), schrift(11, true));
        const int duenn = tinte(QStringLiteral("Mensch"), schrift(11));
        QVERIFY2(qAbs(tinte(s, text) - fett) < qAbs(tinte(s, text) - duenn),
                 qPrintable(QStringLiteral("%1 dunkle Punkte; fett %2, normal %3")
                                .arg(tinte(s, text)).arg(fett).arg(duenn)));

        spielStarten();
        vollUndSchnell();
        QTRY_VERIFY(enthaeltFarbe(schirm(), QRect(spielInnen_ + QPoint(509, 86), QSize(12, 12)),
                                  QColor(255, 0, 0)));
        s = schirm();
        speichere(s, "voll.png");
        // The items of " autom. " in navy, not black: the darkest point of
        // their text is blue. (" Ton " is disabled meanwhile.)
        const QColor tiefste = dunkelste(s, QRect(spielInnen_ + QPoint(434, 20), QSize(28, 55)));
        QVERIFY2(tiefste.blue() - std::max(tiefste.red(), tiefste.green()) > 50,
                 qPrintable(tiefste.name()));

        QVERIFY(klicke(wuerfelnAufSchirm()));
        QTRY_VERIFY_WITH_TIMEOUT(app_->statistikfenster().isVisible(), 120000);
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app_->statistikfenster()));
        // Its frame centred over the start window's on its first showing.
        QVERIFY(zentriert());
        const QPoint statInnen = lage(app_->statistikfenster()).innen.topLeft();

        // Every finish was announced, every finish but the last asked.
        const QStringList meldungen = dialoge_->texte(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 5);
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(meldungen[n].endsWith(QStringLiteral(" ist %1.er").arg(n)), qPrintable(meldungen[n]));
        QCOMPARE(dialoge_->texte(QStringLiteral("frage")),
                 QStringList(3, QStringLiteral("Weiterspielen?")));

        auto* tabelle = in<QTableWidget>(app_->statistikfenster(), "StringGrid1");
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
        const QString zusammenfassung = in<QLabel>(app_->statistikfenster(), "Label5")->text();
        const auto m = QRegularExpression(QStringLiteral("^(\\d+) Würfe gesamt davon (\\d+)% Sechsen\\.$"))
                           .match(zusammenfassung);
        QVERIFY2(m.hasMatch(), qPrintable(zusammenfassung));
        QCOMPARE(m.captured(1).toInt(), sim.wurfzahl);
        QCOMPARE(m.captured(2).toInt(), sechser * 100 / sim.wurfzahl);

        s = schirm();
        speichere(s, "statistik.png");
        // The window sits where the start window was; its seat labels and the
        // table's white cells are drawn there.
        QVERIFY(enthaeltFarbe(s, QRect(statInnen + QPoint(15, 35), QSize(41, 16)), QColor(255, 0, 0)));
        QVERIFY(enthaeltFarbe(s, QRect(statInnen + QPoint(8, 111), QSize(48, 16)), QColor(0, 0, 255)));
        QVERIFY(enthaeltFarbe(s, QRect(statInnen + QPoint(60, 4 + 2 * 23), QSize(115, 20)),
                              QColor(255, 255, 255)));

        // Moved away by the player, it comes back over the start window when
        // it becomes active again.
        const QString id = QString::number(app_->statistikfenster().winId());
        QVERIFY(xdo({"windowmove", id, "40", "30"}));
        QTRY_COMPARE(lage(app_->statistikfenster()).innen.topLeft(), QPoint(40, 30));
        QVERIFY(xdo({"windowminimize", id}));
        QTRY_VERIFY(!app_->statistikfenster().isActiveWindow());
        QVERIFY(xdo({"windowactivate", id}));
        QTRY_VERIFY(app_->statistikfenster().isActiveWindow());
        QVERIFY(zentriert());

        // "weiter" leads back to the start window, "Ende" out of the program.
        QVERIFY(klicke(mitte(in<QPushButton>(app_->statistikfenster(), "Button1"))));
        QTRY_VERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->statistikfenster().isVisible());
        QSignalSpy ende(app_.get(), &Anwendung::beendet);
        QVERIFY(QTest::qWaitForWindowExposed(&app_->startfenster()));
        QVERIFY(klicke(mitte(in<QPushButton>(app_->startfenster(), "cancel"))));
        QTRY_COMPARE(ende.count(), 1);
    }
    // A capture as the players see it: red on yellow's start field, yellow
    // comes out with a six and knocks it back; the message names red.
    void schlagen() {
        setzeArten("MM--");
        spielStarten();
        // Red begins (the draw gives 0): 6 out, 6 to field 6, 4 to field 10,
        // yellow's start; then yellow's 6.
        for (int t : {6, 6, 4, 6}) wirf(t);
        auto* info = in<QLabel>(app_->spielfenster(), "info");
        QTRY_VERIFY(info->text().endsWith(QStringLiteral("geworfen.")));
        QVERIFY(info->text().startsWith(isoliert(QStringLiteral("ROT"))));
        const QImage s = schirm();
        speichere(s, "raus.png");
        // Yellow's piece on its start field, cell (10, 6); red's house full.
        QVERIFY(zeigt(s, zelleAufSchirm(10, 6), asset("f_gelb.bmp")));
        for (auto [c, r] : {std::pair{9, 0}, {10, 0}, {9, 1}, {10, 1}})
            QVERIFY(zeigt(s, zelleAufSchirm(c, r), asset("f_rot.bmp")));
        // The message in the label's place, black on the window.
        QVERIFY(tinte(s, QRect(spielInnen_ + QPoint(420, 347), info->size())) > 20);
    }

    // "Weiterspielen?" in the real box: Escape, the title bar's close button
    // and Alt+F4 each let the game go on, to the next finish and in the end
    // to the statistics. Every box speaks German.
    void weiterspielenOhneNein() {
        const auto schliessknopf = [&](QMessageBox& box) {
            // The close button sits at the right end of openbox's title bar.
            const Lage l = lage(box);
            const int titel = l.innen.top() - l.rahmen.top();
            QVERIFY(titel > 0);
            klicke(QPoint(l.rahmen.right() - 10, l.rahmen.top() + titel / 2 + 1));
        };
        Spielerhand hand({[](QMessageBox&) { taste(QStringLiteral("Escape")); }, schliessknopf,
                          [](QMessageBox&) { taste(QStringLiteral("alt+F4")); }});
        hand.vorDerAntwort = [&](const QString& text) {
            if (hand.boxen.size() == 1) speichere(schirm(), "ansage.png");
            if (text == u"Weiterspielen?" && hand.antworten.empty())
                speichere(schirm(), "weiterspielen.png");
        };
        Uhrzufall gesaet(5);
        spieleBisZurStatistik(gesaet);
        if (QTest::currentTestFailed()) return;

        QVERIFY2(hand.haengengeblieben.isEmpty(), qPrintable(hand.haengengeblieben.join(u'|')));
        // The announcement, four finishes and three questions, each answered
        // without "Nein": the game went on to the last finish.
        QCOMPARE(hand.antworten, (std::vector<bool>{true, true, true}));
        const QStringList texte = hand.texte();
        QCOMPARE(texte.size(), 8);
        QVERIFY(texte[0].endsWith(QStringLiteral(" und beginnt.")));
        QVERIFY(texte.last().endsWith(QStringLiteral(" ist 4.er")));
        QCOMPARE(texte.count(QStringLiteral("Weiterspielen?")), 3);
        for (const Spielerhand::Box& b : hand.boxen) {
            QStringList knoepfe = b.knoepfe;
            knoepfe.sort();
            const QStringList soll = b.text == u"Weiterspielen?"
                                         ? QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}
                                         : QStringList{QStringLiteral("OK")};
            QCOMPARE(knoepfe, soll);
        }
        QCOMPARE(plaetze(), (std::multiset<int>{1, 2, 3, 4}));
    }

    // "Nein", clicked with the mouse, ends the game at the first finish:
    // the statistics window shows one place given.
    void neinBeendetDasSpiel() {
        Spielerhand hand({[](QMessageBox& box) {
            QAbstractButton* nein = box.button(QMessageBox::No);
            QVERIFY(nein);
            QCOMPARE(nein->text().remove(u'&'), QStringLiteral("Nein"));
            klicke(mitte(nein));
        }});
        Uhrzufall gesaet(5);
        spieleBisZurStatistik(gesaet);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(hand.haengengeblieben.isEmpty());
        QCOMPARE(hand.antworten, std::vector<bool>{false});
        QCOMPARE(hand.texte().size(), 3);
        QVERIFY(hand.texte()[1].endsWith(QStringLiteral(" ist 1.er")));
        QCOMPARE(plaetze(), (std::multiset<int>{0, 0, 0, 1}));
        QVERIFY(QTest::qWaitForWindowExposed(&app_->statistikfenster()));
        QVERIFY(zentriert());
    }
};

QTEST_MAIN(TstEchtfenster)
#include "tst_echtfenster.moc"
