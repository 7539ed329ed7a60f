// The program as the accessibility test plays it: the real three windows
// with dice from a fixed seed, and, on standard input and output, a window
// onto the game's records so the test can compare what a screen reader is
// told with what is true. Each line "zustand" read is answered with one
// line of JSON. Nothing here plays: the test uses keys and accessible
// actions only.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

#include "anwendung.h"
#include "shape.h"
#include "spiel.h"
#include "tform1.h"
#include "tempo.h"
#include "zugang.h"

using namespace kegelhatz;

namespace {

QJsonObject zustand(Anwendung& a) {
    TForm1& f = a.form1();
    const Spiel& s = f.spiel();
    QJsonObject o;
    o[QStringLiteral("ende")] = s.ende;
    o[QStringLiteral("amzug")] = s.amzug;
    o[QStringLiteral("wurfzahl")] = s.wurfzahl;
    o[QStringLiteral("augenzahl")] = s.augenzahl;
    o[QStringLiteral("aktiverspieler")] = s.aktiverspieler;
    o[QStringLiteral("nextspieler")] = s.nextspieler;
    o[QStringLiteral("wuerfeln")] = s.wuerfelnEnabled;
    o[QStringLiteral("tipsetzen")] =
        QString::fromUtf8(s.tipsetzen.data(), qsizetype(s.tipsetzen.size()));
    o[QStringLiteral("info")] = QString::fromStdString(s.info);
    o[QStringLiteral("gesetzt")] = s.gesetzt;
    QJsonArray spieler;
    for (int p = 1; p <= 4; ++p) {
        const TSpieler& sp = s.spieler[size_t(p)];
        QJsonObject j;
        j[QStringLiteral("name")] = QString::fromStdString(sp.name);
        j[QStringLiteral("art")] = sp.art;
        j[QStringLiteral("start")] = sp.start;
        QJsonArray figuren, ziel;
        for (int k = 1; k <= 4; ++k) {
            const TFigur& fig = sp.figur[size_t(k)];
            figuren.append(QJsonArray{fig.ort, fig.pos, p == s.amzug && s.beweglich(uint8_t(k)) ? 1 : 0});
            ziel.append(sp.ziel[size_t(k)].belegt);
        }
        j[QStringLiteral("figuren")] = figuren;
        j[QStringLiteral("ziel")] = ziel;
        spieler.append(j);
    }
    o[QStringLiteral("spieler")] = spieler;
    QJsonArray feld;
    for (int i = 1; i <= 40; ++i)
        feld.append(QJsonArray{s.feld[size_t(i)].besetzt, s.feld[size_t(i)].figur});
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
    o[QStringLiteral("cursor")] = f.zugang().cursorFigur();
    o[QStringLiteral("cursorSichtbar")] = f.zugang().cursorRahmen()->isVisible();
    const QPoint ort = f.zugang().cursorRahmen()->mapToGlobal(QPoint(0, 0));
    o[QStringLiteral("cursorOrt")] = QJsonArray{ort.x(), ort.y()};
    o[QStringLiteral("tempo")] = f.tempo().wert();
    if (auto* klotz = f.findChild<Shape*>(QStringLiteral("klotz"))) {
        o[QStringLiteral("klotzfarbe")] = klotz->fuellfarbe().name();
        o[QStringLiteral("klotzLinks")] = klotz->x();
    }
    return o;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const uint64_t saat = argc > 1 ? QByteArray(argv[1]).toULongLong() : 1;

    Anwendung anwendung;
    Uhrzufall zufall(saat);
    anwendung.form1().spiel().setzeZufall(zufall);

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
            if (zeile == "zustand") {
                const QByteArray json =
                    QJsonDocument(zustand(anwendung)).toJson(QJsonDocument::Compact);
                std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
            }
        }
    });

    anwendung.starte();
    return QApplication::exec();
}
