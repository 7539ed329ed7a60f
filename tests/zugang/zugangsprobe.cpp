// The program as the accessibility test plays it: the real three windows
// with dice from a fixed seed, and, on standard input and output, a window
// onto the game's records so the test can compare what a screen reader is
// told with what is true. Each line "zustand" read is answered with one
// line of JSON; each line "ereignisse" with the game's events since the last
// such line (throws, moves, knock-outs, changes of turn, places, each with
// its time of day), found by comparing the records each time the event loop
// falls idle, independently of what the window says about them; each line
// "stellung ZEILE" sets up the game window's position from a line of the
// notation. Nothing here plays: the tests use keys and accessible actions
// only.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTime>
#include <cstdio>
#include <unistd.h>

#include "ansage.h"
#include "anwendung.h"
#include "shape.h"
#include "spiel.h"
#include "spielfenster.h"
#include "tempo.h"
#include "tastatur.h"

using namespace kegelhatz;

namespace {

QJsonObject zustand(Anwendung& a) {
    Spielfenster& f = a.spielfenster();
    const Spiel& s = f.spiel();
    QJsonObject o;
    o[QStringLiteral("ende")] = s.ende() ? 1 : 0;
    o[QStringLiteral("amzug")] = s.amzug();
    o[QStringLiteral("wurfzahl")] = s.wurfzahl();
    o[QStringLiteral("augenzahl")] = s.augenzahl();
    o[QStringLiteral("aktiverspieler")] = s.amzugGezeigt();
    o[QStringLiteral("nextspieler")] = s.werfer();
    o[QStringLiteral("wuerfeln")] = s.wuerfelnEnabled();
    o[QStringLiteral("tipsetzen")] = f.findChild<QLabel*>(QStringLiteral("tipsetzen"))->text();
    o[QStringLiteral("info")] = f.findChild<QLabel*>(QStringLiteral("info"))->text();
    o[QStringLiteral("gesetzt")] = s.gesetzt();
    QJsonArray spieler;
    for (int p = 1; p <= 4; ++p) {
        const Teilnehmer& sp = s.spieler(size_t(p));
        QJsonObject j;
        j[QStringLiteral("name")] = QString::fromStdString(sp.name);
        j[QStringLiteral("art")] = sp.art;
        j[QStringLiteral("start")] = Stellung::start(p);
        QJsonArray figuren, ziel;
        for (int k = 1; k <= 4; ++k) {
            const Figur& fig = s.stellung().figur(uint8_t(p), uint8_t(k));
            figuren.append(QJsonArray{fig.ort, fig.pos, p == s.amzug() && s.beweglich(uint8_t(k)) ? 1 : 0});
            ziel.append(s.stellung().zielslot(uint8_t(p), k));
        }
        j[QStringLiteral("figuren")] = figuren;
        j[QStringLiteral("ziel")] = ziel;
        spieler.append(j);
    }
    o[QStringLiteral("spieler")] = spieler;
    QJsonArray feld;
    for (int i = 1; i <= 40; ++i)
        feld.append(QJsonArray{s.stellung().besetzt(size_t(i)), s.stellung().figurAuf(size_t(i))});
    o[QStringLiteral("feld")] = feld;

    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    o[QStringLiteral("meldung")] = box ? box->text() : QString();
    QJsonArray sichtbar;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) sichtbar.append(w->objectName());
    o[QStringLiteral("sichtbar")] = sichtbar;
    QWidget* fokus = QApplication::focusWidget();
    o[QStringLiteral("fokus")] = fokus ? fokus->objectName() : QString();
    o[QStringLiteral("fokusPfad")] =
        fokus ? (fokus->parentWidget() ? fokus->parentWidget()->objectName() + QLatin1Char('/')
                                       : QString()) + fokus->objectName()
              : QString();
    o[QStringLiteral("cursor")] = f.tastatur().cursorFigur();
    o[QStringLiteral("cursorSichtbar")] = f.tastatur().cursorRahmen()->isVisible();
    const QPoint ort = f.tastatur().cursorRahmen()->mapToGlobal(QPoint(0, 0));
    o[QStringLiteral("cursorOrt")] = QJsonArray{ort.x(), ort.y()};
    o[QStringLiteral("tempo")] = f.tempo().wert();
    o[QStringLiteral("ansage")] = f.ansage().zuletzt();
    if (auto* klotz = f.findChild<Shape*>(QStringLiteral("klotz"))) {
        o[QStringLiteral("klotzfarbe")] = klotz->fuellfarbe().name();
        o[QStringLiteral("klotzLinks")] = klotz->x();
    }
    return o;
}

// Where a piece stands as [ort, pos].
QJsonArray stand(const Spiel& s, int p, int k) {
    const Figur& f = s.stellung().figur(uint8_t(p), uint8_t(k));
    return QJsonArray{f.ort, f.pos};
}

// The game's events, from one look at the records to the next.
class Chronik {
public:
    explicit Chronik(const Spiel& s) : s_(s) { merke(); }

    void vergleiche() {
        if (s_.wurfzahl() < wurfzahl_) {
            // A new game.
            merke();
            return;
        }
        if (s_.wurfzahl() != wurfzahl_)
            neu({{"art", "wurf"}, {"p", amzug_}, {"t", s_.augenzahl()}, {"n", s_.wurfzahl()}});
        for (int p = 1; p <= 4; ++p)
            for (int k = 1; k <= 4; ++k) {
                const QJsonArray jetzt = stand(s_, p, k);
                const QJsonArray vorher = plaetze_[size_t(p)][size_t(k)];
                if (jetzt == vorher) continue;
                if (p != amzug_ && jetzt[0].toInt() == imHaus)
                    neu({{"art", "raus"}, {"p", amzug_}, {"opfer", p}, {"feld", vorher[1]}});
                else
                    neu({{"art", "zug"}, {"p", p}, {"k", k}, {"von", vorher}, {"nach", jetzt}});
            }
        if (s_.amzugGezeigt() != aktiv_ && s_.amzugGezeigt() != 0 && !s_.ende())
            neu({{"art", "amzug"}, {"p", s_.amzugGezeigt()}, {"n", s_.wurfzahl()}});
        for (int p = 1; p <= 4; ++p)
            if (s_.stat(size_t(p)).rang != platz_[size_t(p)])
                neu({{"art", "platz"}, {"p", p}, {"platz", s_.stat(size_t(p)).rang}});
        merke();
    }

    QJsonArray abholen() {
        vergleiche();
        QJsonArray e;
        std::swap(e, offen_);
        return e;
    }

private:
    // Stamped with the time of day in milliseconds, the clock of Orca's log.
    void neu(QJsonObject e) {
        e[QStringLiteral("zeit")] = QTime::currentTime().msecsSinceStartOfDay();
        offen_.append(e);
    }
    void merke() {
        wurfzahl_ = s_.wurfzahl();
        amzug_ = s_.amzug();
        aktiv_ = s_.amzugGezeigt();
        for (int p = 1; p <= 4; ++p) {
            platz_[size_t(p)] = s_.stat(size_t(p)).rang;
            for (int k = 1; k <= 4; ++k) plaetze_[size_t(p)][size_t(k)] = stand(s_, p, k);
        }
    }

    const Spiel& s_;
    int32_t wurfzahl_ = 0;
    int amzug_ = 0;
    int aktiv_ = 0;
    std::array<int32_t, 5> platz_{};
    std::array<std::array<QJsonArray, 5>, 5> plaetze_{};
    QJsonArray offen_;
};

// Sets up the game window's position from a line of the notation, as a
// test of what the board tells needs it; the answer is the position as
// the game now writes it, or the error. What the window shows then is no
// event of the game's.
QJsonObject stelleAuf(Anwendung& a, Chronik& chronik, const QByteArray& zeile) {
    Spiel& s = a.spielfenster().spiel();
    QJsonObject o;
    if (auto fehler = s.stelleAuf(zeile.toStdString()))
        o[QStringLiteral("fehler")] = QString::fromStdString(*fehler);
    else
        o[QStringLiteral("stellung")] = QString::fromStdString(s.stellungszeile());
    chronik.abholen();
    return o;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const uint64_t saat = argc > 1 ? QByteArray(argv[1]).toULongLong() : 1;

    Anwendung anwendung;
    Uhrzufall zufall(saat);
    anwendung.spielfenster().spiel().setzeZufall(zufall);

    // A throw and all that follows from it are handled before the loop next
    // waits; a message box's own loop waits after the move it reports.
    Chronik chronik(anwendung.spielfenster().spiel());
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&] { chronik.vergleiche(); });

    QByteArray puffer;
    QSocketNotifier leser(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&leser, &QSocketNotifier::activated, [&] {
        char block[256];
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n <= 0) {
            leser.setEnabled(false);
            return;
        }
        puffer.append(block, qsizetype(n));
        qsizetype ende;
        while ((ende = puffer.indexOf('\n')) >= 0) {
            const QByteArray zeile = puffer.left(ende).trimmed();
            puffer.remove(0, ende + 1);
            QByteArray json;
            if (zeile == "zustand")
                json = QJsonDocument(zustand(anwendung)).toJson(QJsonDocument::Compact);
            else if (zeile == "ereignisse")
                json = QJsonDocument(chronik.abholen()).toJson(QJsonDocument::Compact);
            else if (zeile.startsWith("stellung "))
                json = QJsonDocument(stelleAuf(anwendung, chronik, zeile.mid(9))).toJson(QJsonDocument::Compact);
            if (!json.isEmpty()) {
                std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
            }
        }
    });

    anwendung.starte();
    return QApplication::exec();
}
