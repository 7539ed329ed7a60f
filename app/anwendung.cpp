#include "anwendung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "ansagetexte.h"
#include "dialoge.h"
#include "doppelklick.h"
#include "fensterlage.h"
#include "schrift.h"
#include "spielregeln.h"
#include "startmenu.h"
#include "statistik.h"
#include "tform1.h"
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
    // The finisher's box is read "… ist fertig, Platz 1." rather than
    // "… ist eins Punkt er".
    setzeSprechform(ansagetext::sprechform);
    return true;
}

}  // namespace

Anwendung::Anwendung()
    : eingerichtet_(einrichten()),
      regelhilfe_(new Regelhilfe(this)),
      form2_(std::make_unique<TForm2>()) {
    new Doppelklickwache(this);
    halteImSchirm(form2_.get());
    regelhilfe_->fuer(form2_.get());
    form2_->setzeSpielbeginn({[this](const std::array<Sitz, spielerzahl>& sitze, QWidget* vorher) {
                                  form1().beginne(sitze, vorher);
                              },
                              [this] { form1().spiel().zufall().neuSaeen(); }});
    // The start window is the main window: closing it ends the program.
    // Other windows closing never do, also not a message box that closes
    // while no window is visible.
    connect(form2_.get(), &TForm2::geschlossen, this, [this] {
        emit beendet();
        QCoreApplication::quit();
    });
}

Anwendung::~Anwendung() = default;

TForm1& Anwendung::form1() {
    erzeugeSpielfenster();
    return *form1_;
}

TForm3& Anwendung::form3() {
    erzeugeSpielfenster();
    return *form3_;
}

void Anwendung::erzeugeSpielfenster() {
    if (form1_) return;
    form1_ = std::make_unique<TForm1>();
    form3_ = std::make_unique<TForm3>();
    halteImSchirm(form1_.get());
    regelhilfe_->fuer(form1_.get());
    regelhilfe_->fuer(form3_.get());
    form3_->setzeStartfenster(form2_.get());
    connect(form1_.get(), &TForm1::spielEnde, this, [this](bool statistik) {
        if (statistik) {
            form3_->setzeErgebnis(form1_->spiel().statistik(), form1_->spiel().wurfzahl());
            form3_->show();
        } else {
            form2_->show();
        }
    });
}

void Anwendung::starte() {
    // The other windows are made once the start window has been painted,
    // not before: the player sees it sooner. Anything that needs them
    // earlier makes them on the spot.
    form2_->installEventFilter(this);
    form2_->show();
}

bool Anwendung::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == form2_.get() && e->type() == QEvent::Paint) {
        form2_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            erzeugeSpielfenster();
            emit startfensterGemalt();
        });
    }
    return QObject::eventFilter(objekt, e);
}

}  // namespace kegelhatz
