// The board on a screen with two device pixels per pixel: drawn from the
// pictures made for that resolution while the game's own pictures stand in
// their place, from a player's replacement (scaled smoothly) when one does,
// and from the 1x picture, quietly, when a finer picture is missing, damaged
// or of the wrong size.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "anwendung.h"
#include "bilddateien.h"
#include "bildladen.h"
#include "dateisuche.h"
#include "hilfen.h"
#include "startmenu.h"
#include "statistik.h"
#include "spielfenster.h"
#include "zeichenflaeche.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

namespace {

// What a cell is expected to show.
enum class Quelle {
    fein2,    // the shipped picture@2x, copied as it is
    fein3,    // the shipped picture@3x, scaled down
    einfach,  // the shipped 1x picture, scaled up smoothly
    ersatz,   // the player's picture, scaled up smoothly
};

// Mean difference per colour channel of two pictures of one size.
double abstand(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1e9;
    double summe = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            summe += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                     std::abs(p.blue() - q.blue());
        }
    return summe / (3.0 * a.width() * a.height());
}

QImage lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return leseBitmap(f.readAll()).convertToFormat(QImage::Format_RGB32);
}

// A picture unlike any of the game's: left half magenta, right half cyan.
QImage ersatzbild() {
    QImage b(36, 36, QImage::Format_RGB32);
    b.fill(QColor(255, 0, 255));
    for (int y = 0; y < 36; ++y)
        for (int x = 18; x < 36; ++x) b.setPixelColor(x, y, QColor(0, 255, 255));
    return b;
}

}  // namespace

Q_DECLARE_METATYPE(Quelle)

class TstHochaufloesung : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString vorher_;

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QVERIFY(ordner_.isValid());
        vorher_ = QDir::currentPath();
    }
    void init() {
        // The shipped pictures in the current folder and nowhere else.
        QDir d(ordner_.path());
        for (const QString& f : d.entryList(QDir::Files)) QVERIFY(d.remove(f));
        const QDir quelle(QStringLiteral(KEGELHATZ_QUELL_ASSETS));
        for (const QString& f : quelle.entryList({QStringLiteral("*.bmp")}, QDir::Files))
            QVERIFY(QFile::copy(quelle.filePath(f), d.filePath(f)));
        QDir::setCurrent(d.path());
        setzeErsatzordner({});
    }
    void cleanupTestCase() {
        QDir::setCurrent(vorher_);
        ersatzordnerZuruecksetzen();
    }

    void brettZeigtDasPassendeBild_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QPoint>("zelle");
        QTest::addColumn<QStringList>("entfernt");
        QTest::addColumn<QStringList>("kaputt");
        QTest::addColumn<bool>("ersetzt");
        QTest::addColumn<Quelle>("quelle");
        const int feld = bild::leer, kegel = bild::figur(1);
        const QPoint frei(6, 1), haus(9, 0);
        const QStringList keine;
        const QStringList beide = {QStringLiteral("@2x"), QStringLiteral("@3x")};
        QTest::newRow("Feld, mitgeliefert")
            << feld << frei << keine << keine << false << Quelle::fein2;
        QTest::newRow("Kegel, mitgeliefert")
            << kegel << haus << keine << keine << false << Quelle::fein2;
        QTest::newRow("Feld, ersetzt") << feld << frei << keine << keine << true << Quelle::ersatz;
        QTest::newRow("Kegel, ersetzt")
            << kegel << haus << keine << keine << true << Quelle::ersatz;
        QTest::newRow("nur 3x") << feld << frei << QStringList{QStringLiteral("@2x")} << keine
                                << false << Quelle::fein3;
        QTest::newRow("feine Bilder fehlen")
            << feld << frei << beide << keine << false << Quelle::einfach;
        QTest::newRow("2x kaputt, 3x fehlt")
            << kegel << haus << QStringList{QStringLiteral("@3x")}
            << QStringList{QStringLiteral("@2x")} << false << Quelle::einfach;
        QTest::newRow("2x in falscher Größe, 3x fehlt")
            << feld << frei << QStringList{QStringLiteral("@3x")}
            << QStringList{QStringLiteral("groesse")} << false << Quelle::einfach;
    }
    void brettZeigtDasPassendeBild() {
        QFETCH(int, id);
        QFETCH(QPoint, zelle);
        QFETCH(QStringList, entfernt);
        QFETCH(QStringList, kaputt);
        QFETCH(bool, ersetzt);
        QFETCH(Quelle, quelle);

        const QString name = QString::fromUtf8(bilddatei(id));
        const QString einfach = QDir::current().filePath(name);
        const QString fein2 = QDir::current().filePath(feinerName(name, 2));
        const QString fein3 = QDir::current().filePath(feinerName(name, 3));
        const QImage mitgeliefert1 = lies(einfach), mitgeliefert2 = lies(fein2),
                     mitgeliefert3 = lies(fein3);
        QVERIFY(!mitgeliefert1.isNull() && !mitgeliefert2.isNull() && !mitgeliefert3.isNull());
        for (const QString& f : entfernt)
            QVERIFY(QFile::remove(QDir::current().filePath(feinerName(name, f.mid(1, 1).toInt()))));
        for (const QString& art : kaputt) {
            QFile::remove(fein2);
            if (art == QStringLiteral("groesse")) {
                // A sound picture, but the 1x one: it would be drawn half size.
                QVERIFY(QFile::copy(einfach, fein2));
            } else {
                QFile f(fein2);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("BM kaputt");
            }
        }
        if (ersetzt) {
            QVERIFY(QFile::remove(einfach));
            QVERIFY(ersatzbild().save(einfach, "BMP"));
        }

        Dialogschreiber dialoge;
        Spielfenster fenster;
        QVERIFY(fenster.init(sitze("M---")));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.maleBrett();
        // Finer pictures that cannot be used are left out without a word.
        QCOMPARE(dialoge.texte(QStringLiteral("fehler")), QStringList());

        const QImage& brett = fenster.findChild<Zeichenflaeche*>("DrawGrid1")->bild();
        QCOMPARE(brett.devicePixelRatio(), 2.0);
        // The layout is the same in pixels; only the device pixels double.
        QCOMPARE(brett.size(), QSize(792, 792));
        QImage gezeichnet =
            brett.copy(QRect(zelle * 72, QSize(72, 72))).convertToFormat(QImage::Format_RGB32);
        gezeichnet.setDevicePixelRatio(1);

        switch (quelle) {
            case Quelle::fein2:
                QCOMPARE(gezeichnet, mitgeliefert2);
                break;
            case Quelle::fein3: {
                const QImage erwartet =
                    mitgeliefert3.scaled(72, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QVERIFY2(abstand(gezeichnet, erwartet) < 4.0,
                         qPrintable(QString::number(abstand(gezeichnet, erwartet))));
                QVERIFY(abstand(gezeichnet, mitgeliefert2) > 0);
                break;
            }
            case Quelle::einfach: {
                const QImage erwartet =
                    mitgeliefert1.scaled(72, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QVERIFY2(abstand(gezeichnet, erwartet) < 4.0,
                         qPrintable(QString::number(abstand(gezeichnet, erwartet))));
                // Smooth, not enlarged pixel by pixel.
                const QImage verdoppelt = mitgeliefert1.scaled(72, 72);
                QVERIFY(abstand(gezeichnet, verdoppelt) > 0.5);
                break;
            }
            case Quelle::ersatz: {
                // The player's colours, not the game's; blended only along
                // the seam, as smooth scaling does.
                QCOMPARE(gezeichnet.pixelColor(10, 36), QColor(255, 0, 255));
                QCOMPARE(gezeichnet.pixelColor(60, 36), QColor(0, 255, 255));
                const QColor naht = gezeichnet.pixelColor(36, 36);
                QVERIFY2(naht != QColor(255, 0, 255) && naht != QColor(0, 255, 255),
                         qPrintable(naht.name()));
                break;
            }
        }
    }

    // At this scale the screen is 400 by 300 pixels: the start window's
    // place lies beyond it, the game window is higher than it. Each window
    // comes onto the screen's available area, with its title bar on it.
    void fensterImSchirm() {
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        // On each axis inside the area, or where it is too long for it, at
        // its start.
        const auto achse = [](int anfang, int laenge, int von, int platz) {
            return laenge <= platz ? anfang >= von && anfang + laenge <= von + platz
                                   : anfang == von;
        };
        const auto imSchirm = [&](QWidget& w) {
            const QRect r = w.frameGeometry();
            return achse(r.left(), r.width(), flaeche.left(), flaeche.width()) &&
                   achse(r.top(), r.height(), flaeche.top(), flaeche.height());
        };
        Dialogschreiber dialoge;
        Anwendung anwendung;
        anwendung.starte();
        QVERIFY(QTest::qWaitForWindowExposed(&anwendung.startfenster()));
        QVERIFY(imSchirm(anwendung.startfenster()));
        klicke(anwendung.startfenster(), "ok");
        QVERIFY(anwendung.spielfenster().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&anwendung.spielfenster()));
        QVERIFY(imSchirm(anwendung.spielfenster()));
        klicke(anwendung.spielfenster(), "stopbutton");
        QVERIFY(anwendung.startfenster().isVisible());
        anwendung.statistikfenster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&anwendung.statistikfenster()));
        QVERIFY(imSchirm(anwendung.statistikfenster()));
        anwendung.statistikfenster().hide();
    }
};

int main(int argc, char** argv) {
    // A screen with two device pixels to the pixel, as a desktop scaled to
    // 200 % has.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstHochaufloesung t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hochaufloesung.moc"
