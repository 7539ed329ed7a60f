#include "anwendung.h"

#include <QCoreApplication>

#include "startmenu.h"
#include "statistik.h"
#include "tform1.h"

namespace kegelhatz {

namespace {

// The title the program goes by, set before its first window exists.
bool benenne() {
    QCoreApplication::setApplicationName(QStringLiteral("Kegelhatz"));
    return true;
}

}  // namespace

Anwendung::Anwendung()
    : benannt_(benenne()),
      form2_(std::make_unique<TForm2>()),
      form1_(std::make_unique<TForm1>()),
      form3_(std::make_unique<TForm3>()) {
    form2_->setzeSpielfenster(form1_.get());
    form3_->setzeStartfenster(form2_.get());
    form3_->setzeQuelle(&form1_->spiel().stat, &form1_->spiel().wurfzahl);

    connect(form1_.get(), &TForm1::spielEnde, this, [this](bool statistik) {
        if (statistik)
            form3_->show();
        else
            form2_->show();
    });
    // The start window is the main window: closing it ends the program.
    // Other windows closing never do, also not a message box that closes
    // while no window is visible.
    connect(form2_.get(), &TForm2::geschlossen, this, [this] {
        emit beendet();
        QCoreApplication::quit();
    });
}

Anwendung::~Anwendung() = default;

void Anwendung::starte() {
    form2_->show();
}

}  // namespace kegelhatz
