// The game window's controls: their places, texts, fonts and colours, and
// which handler each event reaches.
#include "tform1.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ansage.h"
#include "ansagetexte.h"
#include "barrierefreiheit.h"
#include "bauteile.h"
#include "farbe.h"
#include "fokusrahmen.h"
#include "radiogroup.h"
#include "schrift.h"
#include "shape.h"
#include "tempo.h"
#include "wellenspieler.h"
#include "zeichenflaeche.h"
#include "zugang.h"

namespace kegelhatz {

namespace {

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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, fensterart), spiel_(*this, uhrzufall_) {
    // Before the title: setting it builds the accessible interface.
    barrierefrei::alsFenster(this);
    richteFensterEin(this, "Form1", QStringLiteral("Kegelhatz.  *    Version 3.1"), {527, 413});
    move(222, 107);
    baueOberflaeche();
    setzeTabfolge();
    ansage_ = new Ansage(this);
    Spielfensterteile teile;
    teile.fenster = this;
    teile.brett = drawGrid1_;
    teile.kegelAmZug = drawGrid2_;
    teile.wuerfel = drawGrid3_;
    teile.wuerfeln = wuerfeln_;
    teile.spielende = stopbutton_;
    teile.automatik = auto_;
    teile.kommentar = kommentar_;
    teile.brettrahmen = shape5_;
    teile.kegelrahmen = shape4_;
    teile.trennlinie = shape3_;
    teile.spur = spur_;
    teile.klotz = klotz_;
    teile.aktiverspieler = aktiverspieler_;
    teile.geworfen = next_;
    teile.tipsetzen = tipsetzen_;
    teile.info = info_;
    ansager_ = std::make_unique<Ansager>(spiel_, *ansage_);
    zugang_ = new Zugang(teile, spiel_, *tempo_, *ansage_);

    // The sound is optional: a missing or broken file is no reason not to
    // play. The capture sounds are read here, once, and kept: a capture
    // never waits for a file. The sound device is first asked when a sound
    // plays.
    QStringList toene;
    for (int t = 1; t <= 6; ++t) toene << QStringLiteral("raus%1.wav").arg(t);
    mediaPlayer1_->vorladen(toene);
    mediaPlayer1_->setDateiname(QStringLiteral("raus1.wav"));
    mediaPlayer1_->oeffnen();
}

TForm1::~TForm1() {
    // The keyboard and screen reader helper watches the controls: it goes
    // before they do, or their destruction would reach a half-gone window.
    delete zugang_;
}

void TForm1::baueOberflaeche() {
    const QColor knopftext = palette().color(QPalette::ButtonText);

    shape5_ = neueShape(this, "Shape5", Shape::Form::quadrat, QRect(-3, 1, 416, 408));
    shape5_->setStiftbreite(2);
    shape5_->setStiftfarbe(knopftext);
    shape5_->setMaskmodus(true);

    drawGrid1_ = neueFlaeche(this, "DrawGrid1", QRect(7, 7, 396, 396));
    connect(drawGrid1_, &Zeichenflaeche::mausLosgelassen, this, &TForm1::DrawGrid1MouseUp);

    auto_ = neueGruppe(this, "auto", QStringLiteral(" autom. "),
                       {QStringLiteral("aus"), QStringLiteral("halb"), QStringLiteral("voll")},
                       QRect(415, 5, 49, 72));
    connect(auto_, &RadioGroup::clicked, this, &TForm1::autoClick);

    kommentar_ = neueGruppe(this, "kommentar", QStringLiteral(" Ton "),
                            {QStringLiteral("an"), QStringLiteral("aus")}, QRect(472, 5, 49, 72));
    connect(kommentar_, &RadioGroup::clicked, this, &TForm1::kommentarClick);

    spur_ = neueShape(this, "spur", Shape::Form::rechteck, QRect(416, 90, 105, 5));
    spur_->setFuellfarbe(alsQColor(marine));
    spur_->setStiftfarbe(Qt::black);
    spur_->setStiftbreite(1);
    spur_->hide();

    klotz_ = neueShape(this, "klotz", Shape::Form::kreis, QRect(462, 86, 12, 12));
    klotz_->setFuellfarbe(alsQColor(gelb));
    klotz_->setStiftbreite(0);
    klotz_->hide();
    connect(klotz_, &Shape::mausBewegt, this, &TForm1::klotzMouseMove);

    augenzahl_ = neuesLabel(this, "augenzahl", QString(), QRect(419, 99, 5, 16), schrift(13, true));

    label1_ = neuesLabel(this, "Label1", QStringLiteral("Am Zug ist"), QRect(418, 118, 27, 39),
                         schrift(11, true));
    // Wrapped onto three lines in its narrow box.
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setGeometry(418, 118, 27, 39);

    shape4_ = neueShape(this, "Shape4", Shape::Form::abgerundet, QRect(455, 112, 49, 49));
    shape4_->setFuellfarbe(Qt::white);
    shape4_->setStiftbreite(2);
    shape4_->setStiftfarbe(knopftext);
    shape4_->setMaskmodus(true);

    // One cell's picture, the piece of the player to move (a pixel narrower,
    // as the window has always had it).
    drawGrid2_ = neueFlaeche(this, "DrawGrid2", QRect(462, 119, zellgroesse - 1, zellgroesse));

    aktiverspieler_ = neuesLabel(this, "aktiverspieler", QStringLiteral("sp"),
                                 QRect(420, 163, 20, 20), schrift(16, true));

    wuerfeln_ = neuerKnopf(this, "wuerfeln", QStringLiteral("würfeln"), QRect(416, 189, 105, 45),
                           schwereSchrift(13));
    connect(wuerfeln_, &QPushButton::clicked, this, &TForm1::wuerfelnClick);

    shape3_ = neueShape(this, "Shape3", Shape::Form::rechteck, QRect(416, 239, 105, 5));
    shape3_->setFuellfarbe(alsQColor(0x00808080));
    shape3_->setStiftfarbe(Qt::black);
    shape3_->setStiftbreite(1);

    next_ = neuesLabel(this, "next", QString(), QRect(420, 252, 5, 16), schrift(13, true));
    label2_ = neuesLabel(this, "Label2", QStringLiteral("eine"), QRect(419, 281, 31, 16),
                         schrift(13, true));
    drawGrid3_ = neueFlaeche(this, "DrawGrid3", QRect(456, 272, 64, 45));
    tipsetzen_ =
        neuesLabel(this, "tipsetzen", QString(), QRect(420, 327, 5, 16), schrift(13, true));
    info_ = neuesLabel(this, "info", QString(), QRect(420, 347, 5, 16), schrift(13, true));

    mediaPlayer1_ = new Wellenspieler(this);
    mediaPlayer1_->setObjectName(QStringLiteral("MediaPlayer1"));

    stopbutton_ = neuerKnopf(this, "stopbutton", QStringLiteral("Spielende"),
                             QRect(416, 381, 105, 25), schrift(11, true));
    connect(stopbutton_, &QPushButton::clicked, this, &TForm1::stopbuttonClick);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("timer"));
    // Every tick is the only one until the game allows the next.
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &TForm1::timerTimer);
    tempo_ = new Tempo(spur_, klotz_, timer_);
}

void TForm1::setzeTabfolge() {
    const QList<QWidget*> folge = {stopbutton_, wuerfeln_,  kommentar_, auto_,
                                   drawGrid1_,  drawGrid2_, drawGrid3_};
    for (qsizetype i = 0; i + 1 < folge.size(); ++i) setTabOrder(folge[i], folge[i + 1]);
    // The three pictures show keyboard focus as the buttons do, in the gap
    // around them: outside the board's keyboard cursor, inside the frames
    // of the board and of the turn piece.
    new Fokusrahmen(drawGrid1_, 3);
    new Fokusrahmen(drawGrid2_, 3);
    new Fokusrahmen(drawGrid3_, 1);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    wuerfeln_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace kegelhatz
