// bench_fensterwurf: one throw handled by the game window, from the click on
// "würfeln" to the board drawn. Four computer seats, automatic play off, so
// every click is one whole throw: die, evaluation, the computer's move,
// drawing into the surfaces' off-screen images. Games are restarted as they
// end. Runs on the offscreen platform.
//
//   bench_fensterwurf [--wuerfe N] [--ton aus] [--ein-faden]
//
// --ein-faden keeps Qt's image work on one thread: on a busy machine, handing
// big image operations to the thread pool and waiting for them is what makes
// the slow repaints.
// Prints the median and the 99th percentile in microseconds, once for the
// click alone and once including the repaint of the window that follows,
// and how often a throw painted the whole board.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "dateisuche.h"
#include "dialoge.h"
#include "radiogroup.h"
#include "spielfenster.h"

namespace {

using Uhr = std::chrono::steady_clock;

// Answers every box at once: announcements are read, "Weiterspielen?" is yes.
class StilleDialoge : public kegelhatz::Dialoge {
public:
    void meldung(QWidget*, const QString&, const QString& = QString()) override {}
    bool frage(QWidget*, const QString&) override { return true; }
    void fehler(QWidget*, const QString& text) override {
        std::fprintf(stderr, "bench_fensterwurf: %s\n", qPrintable(text));
        std::exit(2);
    }
};

QtMessageHandler vorherigerHandler = nullptr;

void stillOhneTon(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (text.contains(QLatin1String("audio device"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("PulseAudio")))
        return;
    vorherigerHandler(typ, ort, text);
}

double us(Uhr::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void bericht(const char* was, std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const auto an = [&](double q) { return werte[static_cast<size_t>(q * (werte.size() - 1))]; };
    const auto ueber = werte.end() - std::upper_bound(werte.begin(), werte.end(), 2000.0);
    std::printf("%-30s Median %7.1f us   p99 %7.1f us   max %8.1f us   über 2 ms %5.2f %%\n", was,
                an(0.5), an(0.99), werte.back(), 100.0 * static_cast<double>(ueber) / werte.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A machine without sound says so at every capture; the figures matter here.
    vorherigerHandler = qInstallMessageHandler(stillOhneTon);
    QApplication app(argc, argv);
    int wuerfe = 20000;
    bool ton = true;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--wuerfe")) wuerfe = args[i + 1].toInt();
        if (args[i] == QLatin1String("--ton")) ton = args[i + 1] != QLatin1String("aus");
    }
    if (wuerfe < 100) wuerfe = 100;
    if (args.contains(QStringLiteral("--ein-faden"))) QThreadPool::globalInstance()->setMaxThreadCount(1);

    StilleDialoge dialoge;
    kegelhatz::setzeDialoge(&dialoge);
    kegelhatz::setzeErsatzordner({QStringLiteral(KEGELHATZ_ASSETS)});

    kegelhatz::Spielfenster fenster;
    auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("wuerfeln"));
    auto* kommentar = fenster.findChild<kegelhatz::RadioGroup*>(QStringLiteral("kommentar"));
    if (!knopf || !kommentar) {
        std::fprintf(stderr, "bench_fensterwurf: Knopf \"wuerfeln\" oder \"kommentar\" fehlt\n");
        return 2;
    }
    // Through the radio button, as a player switches the sound off.
    if (!ton) kommentar->knopf(1)->click();

    const std::array<kegelhatz::Sitz, 4> sitze{{{"ROT", kegelhatz::computer},
                                                {"GELB", kegelhatz::computer},
                                                {"GRUEN", kegelhatz::computer},
                                                {"BLAU", kegelhatz::computer}}};
    std::vector<double> klick, gemalt;
    klick.reserve(wuerfe);
    gemalt.reserve(wuerfe);
    int spiele = 0;
    long long malungen = 0;
    while (static_cast<int>(klick.size()) < wuerfe) {
        if (fenster.spiel().ende()) {
            if (!fenster.init(sitze)) return 2;
            fenster.show();
            QCoreApplication::processEvents();
            ++spiele;
        }
        if (!knopf->isEnabled()) {
            std::fprintf(stderr, "bench_fensterwurf: \"würfeln\" gesperrt mitten im Spiel\n");
            return 2;
        }
        const long long vorher = fenster.brettMalungen();
        const auto t0 = Uhr::now();
        knopf->click();
        const auto t1 = Uhr::now();
        // The widgets repaint what the throw changed from the event loop.
        QCoreApplication::processEvents();
        const auto t2 = Uhr::now();
        malungen += fenster.brettMalungen() - vorher;
        klick.push_back(us(t1 - t0));
        gemalt.push_back(us(t2 - t0));
    }
    std::printf("%d Würfe in %d Spielen, Ton %s\n", wuerfe, spiele, ton ? "an" : "aus");
    bericht("Klick bis zurück", klick);
    bericht("Klick bis Fenster neu gemalt", gemalt);
    std::printf("Brett ganz gemalt je Wurf       %.3f\n", static_cast<double>(malungen) / wuerfe);
    kegelhatz::setzeDialoge(nullptr);
    return 0;
}
