// Damaged files under the names of the game's images and sounds. A picture
// that cannot be read is named in a German error box and leaves a usable
// start window; a picture of the wrong size is drawn at its own size; a
// sound that cannot be played leaves a silent capture and the game goes on.
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "anwendung.h"
#include "hilfen.h"
#include "namen.h"
#include "radiogroup.h"
#include "spielordner.h"
#include "startmenu.h"
#include "spielfenster.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

const QColor fremdfarbe(200, 0, 200);
const QColor sand(242, 217, 140);

enum class Schaden { abgeschnitten, nurKopf, leer, keinBild, riesig, gross };

QByteArray beschaedigt(const QByteArray& gut, Schaden s) {
    switch (s) {
        case Schaden::abgeschnitten:
            return gut.left(gut.size() / 2);
        case Schaden::nurKopf:
            return gut.left(54);
        case Schaden::leer:
            return {};
        case Schaden::keinBild:
            return QByteArray("Dies ist keine Bitmap, nur ein Text.\n").repeated(40);
        case Schaden::riesig:
            return bmpKopf(100000, 100000);
        case Schaden::gross:
            return bmpKopf(5000, 5000);
    }
    return {};
}

enum class Wellenschaden { text, leer, riffMitMuell, abgeschnitten, datenAbgeschnitten };

}  // namespace

Q_DECLARE_METATYPE(Schaden)
Q_DECLARE_METATYPE(Wellenschaden)

class TstDefekteDateien : public QObject, public Fenstertest {
    Q_OBJECT

    std::unique_ptr<Spielordner> ordner_;

    // The program, created after the files were prepared: the game window
    // opens its first sound while it is created.
    void starte(const char* arten) {
        programmStarten();
        for (int i = 0; i < 4; ++i)
            in<RadioGroup>(app_->startfenster(), qPrintable(QStringLiteral("radio%1").arg(i + 1)))
                ->setItemIndex(arten[i] == 'M'   ? 0
                               : arten[i] == 'C' ? 1
                                                 : 2);
        // The first seat that plays begins.
        zufall_.zahlen({0, 0});
    }
    QColor brettpixel(int x, int y) {
        return in<Zeichenflaeche>(app_->spielfenster(), "DrawGrid1")->bild().pixelColor(x, y);
    }
    // Whether anything is drawn into the board cell with its corner at (x, y).
    bool belegteZelle(int x, int y) {
        const Zelle z{x, y};
        for (int i = 1; i <= 40; ++i)
            if (brettbild::feldzelle(i) == z) return true;
        for (int p = 1; p <= 4; ++p)
            for (int k = 1; k <= 4; ++k)
                if (brettbild::hauszelle(p, k) == z || brettbild::zielzelle(p, k) == z) return true;
        return false;
    }

private slots:
    void init() {
        ordner_ = std::make_unique<Spielordner>();
        QVERIFY(ordner_->bereit());
        // The test's own files, the program started once they are prepared.
        aufbauen(keines, false);
    }
    void cleanup() {
        abbauen();
        ordner_.reset();
    }

    void kaputtesBild_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Schaden>("schaden");
        QTest::addColumn<QString>("grund");
        const struct {
            const char* name;
            Schaden s;
            const char* grund;
        } arten[] = {
            {"abgeschnitten", Schaden::abgeschnitten, "unvollständig"},
            {"nur Kopf", Schaden::nurKopf, "unvollständig"},
            {"leer", Schaden::leer, "leer"},
            {"kein Bild", Schaden::keinBild, "keine Windows-Bitmap"},
            // Refused by their headers, before anything is allocated for
            // them.
            {"100000 x 100000", Schaden::riesig, "zu groß"},
            {"5000 x 5000", Schaden::gross, "zu groß"},
        };
        for (const char* datei : {"f_ohne.bmp", "w3.bmp", "f_zielgruen.bmp"})
            for (const auto& a : arten)
                QTest::addRow("%s %s", a.name, datei)
                    << QString::fromLatin1(datei) << a.s << QString::fromUtf8(a.grund);
    }
    // Something other than a file under a picture's name: the error box
    // says what it is, and a named pipe is not waited for.
    void keineDatei_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Ordner") << "ordner"
                                << "ist ein Ordner.";
        QTest::newRow("benannte Pipe") << "fifo"
                                       << "ist eine benannte Pipe";
        QTest::newRow("Verknüpfung im Kreis") << "schleife"
                                              << "im Kreis";
    }
    void keineDatei() {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        const QString pfad = ordner_->pfad(QStringLiteral("f_ohne.bmp"));
        const QByteArray p = QFile::encodeName(pfad);
        QVERIFY(QFile::remove(pfad));
        if (art == "ordner") QVERIFY(QDir().mkdir(pfad));
        if (art == "fifo") QCOMPARE(::mkfifo(p.constData(), 0600), 0);
        if (art == "schleife") QCOMPARE(::symlink(p.constData(), p.constData()), 0);
        starte("MC--");
        klicke(app_->startfenster(), "ok");
        const QStringList fehler = dialoge_->texte(QStringLiteral("fehler"));
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].contains(grund), qPrintable(fehler[0]));
        QVERIFY2(!fehler[0].contains(QStringLiteral("nicht gefunden")), qPrintable(fehler[0]));
        QVERIFY(app_->startfenster().isVisible());
        if (art == "ordner") QDir().rmdir(pfad);
    }

    void kaputtesBild() {
        QFETCH(QString, datei);
        QFETCH(Schaden, schaden);
        QFETCH(QString, grund);
        QVERIFY(ordner_->schreibe(datei, beschaedigt(ordner_->original(datei), schaden)));
        starte("MC--");
        klicke(app_->startfenster(), "ok");

        const QStringList fehler = dialoge_->texte(QStringLiteral("fehler"));
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(fehler[0].contains(QLatin1Char('"') + datei + QLatin1Char('"')),
                 qPrintable(fehler[0]));
        QVERIFY2(fehler[0].contains(QStringLiteral("kann nicht geladen werden")),
                 qPrintable(fehler[0]));
        QVERIFY2(fehler[0].contains(grund), qPrintable(fehler[0]));
        // No game: nobody was announced, the start window is back, and no
        // image of the attempt is kept.
        QVERIFY(dialoge_->texte(QStringLiteral("meldung")).isEmpty());
        QVERIFY(app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().isVisible());
        QVERIFY(app_->spielfenster().spiel().ende());
        for (int id = 1; id <= bild::anzahl; ++id) QVERIFY(app_->spielfenster().bildVon(id).isNull());

        // The start window takes input as before.
        auto* name = in<QLineEdit>(app_->startfenster(), "name2");
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Zweite"));
        QCOMPARE(name->text(), QStringLiteral("Zweite"));

        // Once the file is repaired, "ok" starts a game.
        QVERIFY(ordner_->repariere(datei));
        klicke(app_->startfenster(), "ok");
        QVERIFY(app_->spielfenster().isVisible());
        QVERIFY(!app_->startfenster().isVisible());
        QVERIFY(!app_->spielfenster().spiel().ende());
        QCOMPARE(app_->spielfenster().spiel().spieler(2).name,
                 isoliert(QStringLiteral("Zweite")).toStdString());
        QCOMPARE(dialoge_->texte(QStringLiteral("fehler")).size(), 1);
        for (int id = 1; id <= bild::anzahl; ++id) QVERIFY(!app_->spielfenster().bildVon(id).isNull());
    }

    // A picture of another size than the layout's is drawn at its own size,
    // from the cell's corner.
    void falscheGroesse_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("kante");
        QTest::newRow("freies Feld kleiner") << QStringLiteral("f_ohne.bmp") << 20;
        QTest::newRow("freies Feld groesser") << QStringLiteral("f_ohne.bmp") << 50;
        QTest::newRow("leerer Zielplatz kleiner") << QStringLiteral("f_zielgruen.bmp") << 20;
    }
    void falscheGroesse() {
        QFETCH(QString, datei);
        QFETCH(int, kante);
        QVERIFY(ordner_->schreibeBild(datei, QSize(kante, kante), fremdfarbe));
        starte("MMM-");
        klicke(app_->startfenster(), "ok");
        QVERIFY(dialoge_->texte(QStringLiteral("fehler")).isEmpty());
        QVERIFY(app_->spielfenster().isVisible());
        int id = 0;
        for (int i = 1; i <= bild::anzahl; ++i)
            if (datei == QLatin1String(bilddatei(i))) id = i;
        QCOMPARE(app_->spielfenster().bildVon(id).size(), QSize(kante, kante));

        const Spiel& s = app_->spielfenster().spiel();
        // A cell that shows the picture: a free field, or green's first
        // home slot.
        QPoint zelle(brettbild::zielzelle(3, 1).x, brettbild::zielzelle(3, 1).y);
        if (datei == QStringLiteral("f_ohne.bmp")) {
            // One whose right-hand neighbour is drawn by nothing else.
            bool gefunden = false;
            for (int i = 1; i <= 40 && !gefunden; ++i) {
                const Zelle f = brettbild::feldzelle(i);
                if (brettbild::feldbild(s.stellung(), i) == bild::leer && !belegteZelle(f.x + 36, f.y)) {
                    zelle = QPoint(f.x, f.y);
                    gefunden = true;
                }
            }
            QVERIFY(gefunden);
        }
        QCOMPARE(brettpixel(zelle.x() + 3, zelle.y() + 3), fremdfarbe);
        if (kante < 36) {
            // The rest of the cell keeps the board's sand.
            QCOMPARE(brettpixel(zelle.x() + kante + 2, zelle.y() + 3), sand);
            QCOMPARE(brettpixel(zelle.x() + 33, zelle.y() + 33), sand);
        } else {
            // It reaches into the neighbouring cell.
            QCOMPARE(brettpixel(zelle.x() + kante - 2, zelle.y() + 3), fremdfarbe);
            QCOMPARE(brettpixel(zelle.x() + kante + 2, zelle.y() + 3), sand);
        }
    }

    void kleineWuerfelseite() {
        QVERIFY(ordner_->schreibeBild(QStringLiteral("w3.bmp"), QSize(20, 20), fremdfarbe));
        starte("M---");
        klicke(app_->startfenster(), "ok");
        auto* wuerfel = in<Zeichenflaeche>(app_->spielfenster(), "DrawGrid3");
        const QColor vorher = wuerfel->bild().pixelColor(40, 30);
        zufall_.wuerfe({3});
        klicke(app_->spielfenster(), "wuerfeln");
        QCOMPARE(wuerfel->bild().pixelColor(3, 3), fremdfarbe);
        QCOMPARE(wuerfel->bild().pixelColor(40, 30), vorher);
    }

    // A capture whose sound file is broken: no box, no crash, the move is
    // made and counted, and the next throw can follow.
    void kaputteWelle_data() {
        QTest::addColumn<int>("wurf");
        QTest::addColumn<Wellenschaden>("welle");
        QTest::newRow("raus6 Text") << 6 << Wellenschaden::text;
        QTest::newRow("raus6 leer") << 6 << Wellenschaden::leer;
        QTest::newRow("raus6 RIFF mit Muell") << 6 << Wellenschaden::riffMitMuell;
        QTest::newRow("raus6 abgeschnitten") << 6 << Wellenschaden::abgeschnitten;
        QTest::newRow("raus6 Daten abgeschnitten") << 6 << Wellenschaden::datenAbgeschnitten;
        // The game window opens raus1.wav while it is created.
        QTest::newRow("raus1 Text") << 1 << Wellenschaden::text;
        QTest::newRow("raus3 RIFF mit Muell") << 3 << Wellenschaden::riffMitMuell;
    }
    void kaputteWelle() {
        QFETCH(int, wurf);
        QFETCH(Wellenschaden, welle);
        const QString datei = QStringLiteral("raus%1.wav").arg(wurf);
        const QByteArray gut = ordner_->original(datei);
        QByteArray inhalt;
        switch (welle) {
            case Wellenschaden::text:
                inhalt = QByteArray("kein Klang\n").repeated(100);
                break;
            case Wellenschaden::leer:
                break;
            case Wellenschaden::riffMitMuell:
                inhalt = QByteArray("RIFF\x10\x27\0\0WAVE", 12) + QByteArray(4000, '\xa5');
                break;
            case Wellenschaden::abgeschnitten:
                inhalt = gut.left(30);
                break;
            case Wellenschaden::datenAbgeschnitten:
                inhalt = gut.left(gut.size() / 2);
                break;
        }
        QVERIFY(ordner_->schreibe(datei, inhalt));
        starte("MM--");
        klicke(app_->startfenster(), "ok");
        // The sound is on, as at every program start.
        QCOMPARE(in<RadioGroup>(app_->spielfenster(), "kommentar")->itemIndex(), 0);

        // Red's piece lands on yellow's with the throw.
        Spiel& s = app_->spielfenster().spiel();
        QCOMPARE(s.amzug(), 1);
        // Yellow's piece 2 waits two fields beyond, its piece 3 two behind.
        const std::string zeile = "M:5,H,H,H/M:" + std::to_string(5 + wurf) + "," + std::to_string(5 + wurf + 2) +
                                  "," + std::to_string(5 + wurf - 2) + ",H/-/- 1 1 0";
        QCOMPARE(s.stelleAuf(zeile), std::nullopt);
        zufall_.wuerfe({wurf});
        klicke(app_->spielfenster(), "wuerfeln");
        QTest::qWait(100);  // time for a sound device to fail, had it been asked

        QCOMPARE(s.stellung().figur(1, 1).pos, 5 + wurf);
        QCOMPARE(s.stellung().figur(2, 1).ort, imHaus);
        QCOMPARE(s.stat(1).gegnerraus, 1);
        QCOMPARE(s.stat(2).selbstraus, 1);
        QCOMPARE(in<QLabel>(app_->spielfenster(), "info")->text(),
                 isoliert(QStringLiteral("GELB")) + "\ngeworfen.");
        // The capture went for its file, and nobody was bothered about it.
        QCOMPARE(in<Wellenspieler>(app_->spielfenster(), "MediaPlayer1")->dateiname(), datei);
        QCOMPARE(dialoge_->eintraege.size(), size_t(1));  // the announcement only

        // The game goes on, and the next capture closes the broken sound to
        // open the next one: after a six red's on yellow's piece 2, else
        // yellow's piece 3 on red.
        QVERIFY(in<QPushButton>(app_->spielfenster(), "wuerfeln")->isEnabled());
        zufall_.wuerfe({2});
        klicke(app_->spielfenster(), "wuerfeln");
        QCOMPARE(s.wurfzahl(), 2);
        if (wurf == 6) {
            QCOMPARE(s.stellung().figur(1, 1).pos, 5 + wurf + 2);
            QCOMPARE(s.stellung().figur(2, 2).ort, imHaus);
            QCOMPARE(s.stat(1).gegnerraus, 2);
        } else {
            QCOMPARE(s.stellung().figur(2, 3).pos, 5 + wurf);
            QCOMPARE(s.stellung().figur(1, 1).ort, imHaus);
            QCOMPARE(s.stat(2).gegnerraus, 1);
        }
        QCOMPARE(in<Wellenspieler>(app_->spielfenster(), "MediaPlayer1")->dateiname(),
                 QStringLiteral("raus2.wav"));
        QTest::qWait(50);
    }
};

QTEST_MAIN(TstDefekteDateien)
#include "tst_defektedateien.moc"
