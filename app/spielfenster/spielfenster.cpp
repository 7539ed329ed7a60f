// The game window's controls: their places, texts, fonts and colours, and
// which handler each event reaches.
#include "spielfenster.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ansage.h"
#include "ansagetexte.h"
#include "barrierefreiheit.h"
#include "bauteile.h"
#include "farbe.h"
#include "objektnamen.h"
#include "fokusrahmen.h"
#include "radiogroup.h"
#include "schrift.h"
#include "shape.h"
#include "tempo.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"
#include "tastatur.h"

namespace kegelhatz {

namespace {

namespace name = objektname::spiel;

constexpr uint32_t marine = 0x00800000;
constexpr uint32_t gelb = 0x0000FFFF;

Shape* neueShape(QWidget* eltern, const char* name, Shape::Form form, QRect ort) {
    auto* s = new Shape(eltern);
    s->setObjectName(QLatin1String(name));
    s->setForm(form);
    s->setGeometry(ort);
    return s;
}

Zeichenflaeche* neueFlaeche(QWidget* eltern, const char* name, QRect ort) {
    auto* z = new Zeichenflaeche(eltern);
    z->setObjectName(QLatin1String(name));
    z->setGeometry(ort);
    // Reachable by Tab as the layout orders it, but a click on the board
    // leaves the focus on the throw button.
    z->setFocusPolicy(Qt::TabFocus);
    return z;
}

RadioGroup* neueGruppe(QWidget* eltern, const char* name, const QString& titel,
                       const QStringList& items, QRect ort) {
    auto* g = new RadioGroup(eltern);
    g->setObjectName(QLatin1String(name));
    g->setFont(schrift(11));
    // Navy while enabled; disabled, the caption and items look as the
    // platform draws disabled text.
    QPalette pal = g->palette();
    for (QPalette::ColorGroup z : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(z, QPalette::WindowText, alsQColor(marine));
        pal.setColor(z, QPalette::ButtonText, alsQColor(marine));
    }
    g->setPalette(pal);
    g->setGeometry(ort);
    g->setCaption(titel);
    g->setItems(items);
    g->setColumns(1);
    g->setItemIndex(0);
    return g;
}

}  // namespace

Spielfenster::Spielfenster(QWidget* parent)
    : QWidget(parent, fensterart), spiel_(*this, uhrzufall_) {
    // Before the title: setting it builds the accessible interface.
    barrierefrei::alsFenster(this, QStringLiteral("Kegelhatz Spiel"));
    richteFensterEin(this, name::fenster, QStringLiteral("Kegelhatz.  *    Version 3.1"), {527, 413});
    move(222, 107);
    baueOberflaeche();
    setzeTabfolge();
    ansage_ = new Ansage(this);
    Spielfensterteile teile;
    teile.fenster = this;
    teile.brett = brett_;
    teile.kegelAmZug = kegelAmZug_;
    teile.wuerfel = wuerfel_;
    teile.wuerfeln = wuerfeln_;
    teile.spielende = spielende_;
    teile.automatik = automatik_;
    teile.tonwahl = tonwahl_;
    teile.brettrahmen = brettrahmen_;
    teile.kegelrahmen = kegelrahmen_;
    teile.trennlinie = trennlinie_;
    teile.schiene = schiene_;
    teile.klotz = klotz_;
    teile.aktiverspieler = aktiverspieler_;
    teile.geworfen = geworfen_;
    teile.tipsetzen = tipsetzen_;
    teile.info = info_;
    ansager_ = std::make_unique<Ansager>(*ansage_);
    tastatur_ = new Tastatur(teile, spiel_, *tempo_, *ansage_, *ansager_);

    // The sound is optional: a missing or broken file is no reason not to
    // play. The capture sounds are read here, once, and kept: a capture
    // never waits for a file. The sound device is first asked when a sound
    // plays.
    QStringList toene;
    for (int t = 1; t <= 6; ++t) toene << QStringLiteral("raus%1.wav").arg(t);
    tonspieler_->vorladen(toene);
    tonspieler_->setDateiname(QStringLiteral("raus1.wav"));
    tonspieler_->oeffnen();
}

Spielfenster::~Spielfenster() {
    // The keyboard and screen reader helper watches the controls: it goes
    // before they do, or their destruction would reach a half-gone window.
    delete tastatur_;
}

void Spielfenster::baueOberflaeche() {
    const QColor knopftext = palette().color(QPalette::ButtonText);

    brettrahmen_ = neueShape(this, name::brettrahmen, Shape::Form::quadrat, QRect(-3, 1, 416, 408));
    brettrahmen_->setStiftbreite(2);
    brettrahmen_->setStiftfarbe(knopftext);
    brettrahmen_->setMaskmodus(true);

    brett_ = neueFlaeche(this, name::brett, QRect(7, 7, 396, 396));
    connect(brett_, &Zeichenflaeche::mausLosgelassen, this, &Spielfenster::brettLosgelassen);

    automatik_ = neueGruppe(this, name::automatik, QStringLiteral(" autom. "),
                       {QStringLiteral("aus"), QStringLiteral("halb"), QStringLiteral("voll")},
                       QRect(415, 5, 49, 72));
    connect(automatik_, &RadioGroup::clicked, this, &Spielfenster::automatikGewaehlt);

    tonwahl_ = neueGruppe(this, name::tonwahl, QStringLiteral(" Ton "),
                            {QStringLiteral("an"), QStringLiteral("aus")}, QRect(472, 5, 49, 72));
    connect(tonwahl_, &RadioGroup::clicked, this, &Spielfenster::tonGewaehlt);

    schiene_ = neueShape(this, name::schiene, Shape::Form::rechteck, QRect(416, 90, 105, 5));
    schiene_->setFuellfarbe(alsQColor(marine));
    schiene_->setStiftfarbe(Qt::black);
    schiene_->setStiftbreite(1);
    schiene_->hide();

    klotz_ = neueShape(this, name::klotz, Shape::Form::kreis, QRect(462, 86, 12, 12));
    klotz_->setFuellfarbe(alsQColor(gelb));
    klotz_->setStiftbreite(0);
    klotz_->hide();
    connect(klotz_, &Shape::mausBewegt, this, &Spielfenster::reglerGezogen);

    augenzahl_ = neuesLabel(this, name::augenzahl, QString(), QRect(419, 99, 5, 16), schrift(13, true));

    amZugText_ = neuesLabel(this, name::amZugText, QStringLiteral("Am Zug ist"), QRect(418, 118, 27, 39),
                         schrift(11, true));
    // Wrapped onto three lines in its narrow box.
    amZugText_->setWordWrap(true);
    amZugText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    amZugText_->setGeometry(418, 118, 27, 39);

    kegelrahmen_ = neueShape(this, name::kegelrahmen, Shape::Form::abgerundet, QRect(455, 112, 49, 49));
    kegelrahmen_->setFuellfarbe(Qt::white);
    kegelrahmen_->setStiftbreite(2);
    kegelrahmen_->setStiftfarbe(knopftext);
    kegelrahmen_->setMaskmodus(true);

    // One cell's picture, the piece of the player to move (a pixel narrower,
    // as the window has always had it).
    kegelAmZug_ = neueFlaeche(this, name::kegelAmZug, QRect(462, 119, zellgroesse - 1, zellgroesse));

    // The two names in their seat's colour, yellow on its plate.
    aktiverspieler_ = neuesKontrastlabel(this, name::aktiverspieler, QStringLiteral("sp"),
                                         QRect(420, 163, 20, 20), schrift(16, true));

    wuerfeln_ = neuerKnopf(this, name::wuerfeln, QStringLiteral("würfeln"), QRect(416, 189, 105, 45),
                           schwereSchrift(13));
    connect(wuerfeln_, &QPushButton::clicked, this, &Spielfenster::wuerfelnGedrueckt);

    trennlinie_ = neueShape(this, name::trennlinie, Shape::Form::rechteck, QRect(416, 239, 105, 5));
    trennlinie_->setFuellfarbe(alsQColor(0x00808080));
    trennlinie_->setStiftfarbe(Qt::black);
    trennlinie_->setStiftbreite(1);

    geworfen_ = neuesKontrastlabel(this, name::geworfen, QString(), QRect(420, 252, 5, 16), schrift(13, true));
    eineText_ = neuesLabel(this, name::eineText, QStringLiteral("eine"), QRect(419, 281, 31, 16),
                         schrift(13, true));
    wuerfel_ = neueFlaeche(this, name::wuerfel, QRect(456, 272, 64, 45));
    tipsetzen_ =
        neuesLabel(this, name::tipsetzen, QString(), QRect(420, 327, 5, 16), schrift(13, true));
    info_ = neuesLabel(this, name::info, QString(), QRect(420, 347, 5, 16), schrift(13, true));

    tonspieler_ = new Wellenspieler(this);
    tonspieler_->setObjectName(QLatin1String(name::tonspieler));

    spielende_ = neuerKnopf(this, name::spielende, QStringLiteral("Spielende"),
                             QRect(416, 381, 105, 25), schrift(11, true));
    connect(spielende_, &QPushButton::clicked, this, &Spielfenster::spielendeGedrueckt);

    timer_ = new QTimer(this);
    timer_->setObjectName(QLatin1String(name::timer));
    // Every tick is the only one until the game allows the next.
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &Spielfenster::uhrAbgelaufen);
    tempo_ = new Tempo(schiene_, klotz_, timer_);
}

void Spielfenster::setzeTabfolge() {
    const QList<QWidget*> folge = {spielende_, wuerfeln_,  tonwahl_, automatik_,
                                   brett_,  kegelAmZug_, wuerfel_};
    for (qsizetype i = 0; i + 1 < folge.size(); ++i) setTabOrder(folge[i], folge[i + 1]);
    // The three pictures show keyboard focus as the buttons do, in the gap
    // around them: outside the board's keyboard cursor, inside the frames
    // of the board and of the turn piece.
    new Fokusrahmen(brett_, 3);
    new Fokusrahmen(kegelAmZug_, 3);
    new Fokusrahmen(wuerfel_, 1);
}

void Spielfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    wuerfeln_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace kegelhatz
