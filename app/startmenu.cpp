#include "startmenu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "barrierefreiheit.h"
#include "bauteile.h"
#include "dialoge.h"
#include "farbe.h"
#include "namen.h"
#include "objektnamen.h"
#include "radiogroup.h"
#include "schrift.h"
#include "sitztafel.h"
#include "zeilenzugang.h"

namespace kegelhatz {

Startfenster::Startfenster(QWidget* parent)
    : QWidget(parent, fensterart) {
    // Before the title: setting it builds the accessible interface.
    barrierefrei::alsFenster(this, QStringLiteral("Kegelhatz Version 3.1"));
    // Before the name edits: their names are read whole.
    zeilenLesbar();
    richteFensterEin(this, objektname::start::fenster, QStringLiteral("Kegelhatz  *  Version 3.1"), {417, 175});
    move(235, 342);

    neuesLabel(this, objektname::start::nameKopf, QStringLiteral("Name"), QRect(64, 8, 33, 13), schrift(11, true));
    neuesLabel(this, objektname::start::artKopf, QStringLiteral("Mensch   Computer   kein Spieler"),
               QRect(210, 9, 189, 13), schrift(11, true));
    // The seats' labels, in the layout's places.
    const std::array<QRect, spielerzahl> labelort = {QRect(17, 31, 41, 16), QRect(9, 58, 48, 16),
                                                    QRect(5, 85, 53, 16), QRect(10, 112, 48, 16)};
    for (size_t i = 0; i < spielerzahl; ++i) {
        const Sitzfarbe& f = sitztafel[i];
        neuesLabel(this, objektname::start::farbe[i], QString::fromUtf8(f.gross.data(), qsizetype(f.gross.size())) + " :",
                   labelort[i], schrift(13, true), f.beschriftung);
    }

    const std::array<int, spielerzahl> editOben = {28, 55, 81, 108};
    const std::array<int, spielerzahl> gruppeOben = {22, 49, 75, 102};
    for (size_t i = 0; i < spielerzahl; ++i) {
        const std::string_view vorgabe = sitztafel[i].gross;  // the colour's word is the default name
        auto* e = new QLineEdit(QString::fromUtf8(vorgabe.data(), qsizetype(vorgabe.size())), this);
        e->setObjectName(QLatin1String(objektname::start::name[i]));
        begrenzeZeichen(e, 10);
        e->setFont(schrift(13));
        e->setGeometry(63, editOben[i], 137, 24);
        namen_[i] = e;

        auto* g = new RadioGroup(this);
        g->setObjectName(QLatin1String(objektname::start::art[i]));
        g->setFont(schrift(11, true));
        g->setGeometry(206, gruppeOben[i], 211, 30);
        g->setColumns(3);
        g->setItems({QStringLiteral("Mensch"), QStringLiteral("Com."), QStringLiteral("------")});
        g->setItemIndex(0);
        arten_[i] = g;
    }

    ok_ = neuerKnopf(this, objektname::start::ok, QStringLiteral("ok"), QRect(228, 139, 177, 25), schrift(13, true));
    connect(ok_, &QPushButton::clicked, this, &Startfenster::okGedrueckt);
    cancel_ = neuerKnopf(this, objektname::start::ende, QStringLiteral("Ende"), QRect(63, 139, 81, 25),
                         schrift(13, true));
    connect(cancel_, &QPushButton::clicked, this, &Startfenster::abbrechenGedrueckt);

    QWidget* vorher = namen_[0];
    for (size_t i = 0; i < spielerzahl; ++i) {
        if (i > 0) setTabOrder(vorher, namen_[i]);
        setTabOrder(namen_[i], arten_[i]);
        vorher = arten_[i];
    }
    setTabOrder(vorher, ok_);
    setTabOrder(ok_, cancel_);
    Startfensterteile teile;
    teile.namen = namen_;
    teile.arten = arten_;
    teile.ok = ok_;
    teile.ende = cancel_;
    benenneStartfenster(teile);
}

std::array<Sitz, spielerzahl> Startfenster::sitze() const {
    std::array<Sitz, spielerzahl> s;
    for (size_t i = 0; i < spielerzahl; ++i) {
        // Isolated once here, so every message, label and table cell that
        // shows the name keeps it apart from the text around it.
        s[i].name = isoliert(namen_[i]->text()).toStdString();
        const int art = arten_[i]->itemIndex();
        s[i].art = uint8_t(art >= 0 && art <= keiner ? art : keiner);
    }
    return s;
}

void Startfenster::okGedrueckt() {
    const std::array<Sitz, spielerzahl> s = sitze();
    // A game needs somebody to play it.
    if (!Spiel::spielbar(s)) {
        dialoge().meldung(this, QStringLiteral("Mindestens ein Mitspieler muss teilnehmen."));
        return;
    }
    if (!spielbeginn_.beginne) return;
    // The game window takes this one's place, before the announcement of who
    // begins opens over it. A game that cannot be set up (a missing image)
    // leaves the player here, with the reason shown over this window.
    spielbeginn_.beginne(s, this);
}

void Startfenster::abbrechenGedrueckt() {
    close();
}

void Startfenster::beimAktivieren() {
    if (spielbeginn_.neuSaeen) spielbeginn_.neuSaeen();
}

void Startfenster::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) beimAktivieren();
    QWidget::changeEvent(e);
}

void Startfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ok_->setFocus(Qt::ActiveWindowFocusReason);
}

void Startfenster::closeEvent(QCloseEvent* e) {
    e->accept();
    emit geschlossen();
}

}  // namespace kegelhatz
