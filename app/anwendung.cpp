#include "anwendung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "dialoge.h"
#include "doppelklick.h"
#include "fensterlage.h"
#include "schrift.h"
#include "spielregeln.h"
#include "startmenu.h"
#include "statistik.h"
#include "beschriftung.h"
#include "spielfenster.h"
#include "uebersetzung.h"

namespace kegelhatz {

namespace {

// The title the program goes by, the font of its message boxes and the
// language of their buttons, set before its first window exists. The boxes
// take the windows' own font; it also spares the start window loading the
// system font it never shows.
bool einrichten() {
    QCoreApplication::setApplicationName(QStringLiteral("Kegelhatz"));
    QApplication::setFont(schrift(11));
    // Once per run. Without the file the buttons keep Qt's English texts.
    [[maybe_unused]] static const bool deutsch = ladeQtUebersetzung();
    return true;
}

}  // namespace

Anwendung::Anwendung()
    : eingerichtet_(einrichten()),
      regelhilfe_(new Regelhilfe(this)),
      startfenster_(std::make_unique<Startfenster>()) {
    new Doppelklickwache(this);
    halteImSchirm(startfenster_.get());
    regelhilfe_->fuer(startfenster_.get());
    startfenster_->setzeSpielbeginn({[this](const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher) {
                                  spielfenster().beginne(sitze, vorher);
                              },
                              [this] { spielfenster().spiel().zufall().neuSaeen(); }});
    // The start window is the main window: closing it ends the program.
    // Other windows closing never do, also not a message box that closes
    // while no window is visible.
    connect(startfenster_.get(), &Startfenster::geschlossen, this, [this] {
        emit beendet();
        QCoreApplication::quit();
    });
}

Anwendung::~Anwendung() = default;

Spielfenster& Anwendung::spielfenster() {
    erzeugeSpielfenster();
    return *spielfenster_;
}

Statistikfenster& Anwendung::statistikfenster() {
    erzeugeSpielfenster();
    return *statistikfenster_;
}

void Anwendung::erzeugeSpielfenster() {
    if (spielfenster_) return;
    spielfenster_ = std::make_unique<Spielfenster>();
    statistikfenster_ = std::make_unique<Statistikfenster>();
    halteImSchirm(spielfenster_.get());
    regelhilfe_->fuer(spielfenster_.get());
    regelhilfe_->fuer(statistikfenster_.get());
    statistikfenster_->setzeStartfenster(startfenster_.get());
    connect(spielfenster_.get(), &Spielfenster::spielEnde, this, [this](bool statistik) {
        if (statistik) {
            statistikfenster_->setzeErgebnis(beschriftung::tabelle(spielfenster_->spiel()), spielfenster_->spiel().wurfzahl());
            statistikfenster_->show();
        } else {
            startfenster_->show();
        }
    });
}

void Anwendung::starte() {
    // The other windows are made once the start window has been painted,
    // not before: the player sees it sooner. Anything that needs them
    // earlier makes them on the spot.
    startfenster_->installEventFilter(this);
    startfenster_->show();
}

bool Anwendung::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == startfenster_.get() && e->type() == QEvent::Paint) {
        startfenster_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            erzeugeSpielfenster();
            emit startfensterGemalt();
        });
    }
    return QObject::eventFilter(objekt, e);
}

}  // namespace kegelhatz
