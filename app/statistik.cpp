#include "statistik.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include "ansage.h"
#include "ansagetexte.h"
#include "barrierefreiheit.h"
#include "bauteile.h"
#include "fensterlage.h"
#include "namen.h"
#include "objektnamen.h"
#include "schrift.h"
#include "sitztafel.h"
#include "zugangsname.h"

namespace kegelhatz {

namespace {

constexpr int zeilen = 1 + spielerzahl;  // the heading and a row per seat
constexpr int spalten = 5;
constexpr std::array<int, spalten> spaltenbreite = {115, 32, 74, 66, 50};
constexpr int zeilenhoehe = 23;
// The lines between the cells; each cell's width and height include the
// line on its right and below it.
constexpr int linienbreite = 2;
// The heading row's colour: the classic light grey of inactive borders.
const QColor kopffarbe(212, 208, 200);

// Draws a cell like the rest of the window's text: left-aligned with a small
// margin, the heading row on grey, lines right and below every cell.
class Zellenmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opt,
               const QModelIndex& idx) const override {
        const QRect zelle = opt.rect;
        const QRect innen = zelle.adjusted(0, 0, -linienbreite, -linienbreite);
        const QPalette& pal = opt.palette;
        p->fillRect(innen, idx.row() == 0 ? kopffarbe : pal.color(QPalette::Base));
        p->setPen(pal.color(QPalette::Text));
        p->setFont(opt.font);
        p->drawText(innen.adjusted(2, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, idx.data().toString());
        const QColor linie = pal.color(QPalette::Window);
        p->fillRect(QRect(innen.right() + 1, zelle.top(), linienbreite, zelle.height()), linie);
        p->fillRect(QRect(zelle.left(), innen.bottom() + 1, zelle.width(), linienbreite), linie);
    }
};

}  // namespace

Statistikfenster::Statistikfenster(QWidget* parent)
    : QWidget(parent, fensterart) {
    // Before the title: setting it builds the accessible interface.
    barrierefrei::alsFenster(this, QStringLiteral("Statistik zu Kegelhatz"));
    richteFensterEin(this, objektname::statistik::fenster, QStringLiteral("Statistik zu - Kegelhatz"), {417, 175});

    // The seats' labels beside the table's rows.
    const std::array<QRect, spielerzahl> labelort = {QRect(15, 35, 41, 16), QRect(8, 60, 48, 16),
                                                    QRect(3, 85, 53, 16), QRect(8, 111, 48, 16)};
    for (size_t i = 0; i < spielerzahl; ++i) {
        const Sitzfarbe& f = sitztafel[i];
        neuesLabel(this, objektname::statistik::farbe[i],
                   QString::fromUtf8(f.gross.data(), qsizetype(f.gross.size())) + " :", labelort[i],
                   schrift(13, true), f.beschriftung);
    }

    tabelle_ = new QTableWidget(zeilen, spalten, this);
    tabelle_->setObjectName(QLatin1String(objektname::statistik::tabelle));
    tabelle_->setGeometry(60, 4, 352, 130);
    tabelle_->setFont(schrift(11, true));
    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    tabelle_->setShowGrid(false);
    // A sunken 2-pixel border leaves room for all five columns and rows.
    tabelle_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tabelle_->setLineWidth(2);
    tabelle_->setItemDelegate(new Zellenmaler(tabelle_));
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle_->setFocusPolicy(Qt::StrongFocus);
    for (int r = 0; r < zeilen; ++r) {
        tabelle_->setRowHeight(r, zeilenhoehe + linienbreite);
        for (int c = 0; c < spalten; ++c) {
            // Plain items: a typed name is never read as markup.
            auto* item = new QTableWidgetItem();
            item->setFlags(Qt::ItemIsEnabled);
            tabelle_->setItem(r, c, item);
        }
    }

    summe_ = neuesLabel(this, objektname::statistik::verlauf, QStringLiteral("Angaben zum Verlauf des Spieles"),
                         QRect(61, 141, 158, 13), font());

    weiter_ = neuerKnopf(this, objektname::statistik::weiter, QStringLiteral("weiter"), QRect(283, 140, 129, 29),
                          schrift(11, true));
    connect(weiter_, &QPushButton::clicked, this, &Statistikfenster::weiterGedrueckt);
    weiter_->installEventFilter(this);

    setTabOrder(weiter_, tabelle_);
    benenneStatistik({tabelle_, weiter_});
    barrierefrei::beschreibe(weiter_, QStringLiteral("Zurück zum Startfenster. Die Taste E sagt das "
                                                      "Ergebnis noch einmal"));
    ansage_ = new Ansage(this);
}

QString Statistikfenster::zusammenfassung(int32_t wurfzahl, int64_t sechser) {
    // Every throw of a shown game is counted, so wurfzahl is at least 1;
    // the guard only keeps a stray zero from dividing.
    const int64_t anteil = wurfzahl > 0 ? (sechser * 100) / wurfzahl : 0;
    return QStringLiteral("%1 Würfe gesamt davon %2% Sechsen.").arg(wurfzahl).arg(anteil);
}

void Statistikfenster::setzeStartfenster(QWidget* start) {
    startfenster_ = start;
    if (startfenster_) startfenster_->installEventFilter(this);
}

void Statistikfenster::platziere() {
    if (!startfenster_) return;
    // The places and sizes are the frames'. A hidden start window has none,
    // so its frame is the one it had when it was hidden. This window's own
    // frame is not known before it has first been shown; the window manager
    // gives it the start window's, a window of the same kind.
    const bool gemerkt = !startfenster_->isVisible() && startRahmen_.isValid();
    const QRect start = gemerkt ? startRahmen_ : startfenster_->frameGeometry();
    const QMargins startRand = gemerkt ? startRand_ : rahmenVon(*startfenster_);
    QMargins rand = rahmenVon(*this);
    if (rand.isNull()) rand = startRand;
    const QSize eigen = size().grownBy(rand);
    int top = start.top() + start.height() / 2 - eigen.height() / 2;
    int left = start.left() + start.width() / 2 - eigen.width() / 2;
    // Inside the screen the start window is on, without its panels.
    const QScreen* s = QGuiApplication::screenAt(start.center());
    if (!s) s = QGuiApplication::primaryScreen();
    if (s) {
        const QPoint ort = imBereich(QRect(QPoint(left, top), eigen), s->availableGeometry());
        left = ort.x();
        top = ort.y();
    }
    // Qt places the client area; the frame goes around it.
    setGeometry(QRect(QPoint(left + rand.left(), top + rand.top()), size()));
}

void Statistikfenster::zeigeStat() {
    platziere();
    for (int c = 0; c < spalten; ++c)
        tabelle_->setColumnWidth(c, spaltenbreite[size_t(c)] + linienbreite);
    const std::array<const char*, spalten> kopf = {"Name", "Platz", "Gegner raus", "selbst raus",
                                                   "Sechser"};
    for (int c = 0; c < spalten; ++c)
        tabelle_->item(0, c)->setText(QString::fromUtf8(kopf[size_t(c)]));
    if (!stat_) return;

    int64_t sechser = 0;
    for (int p = 1; p <= spielerzahl; ++p) {
        const Statistikzeile& s = (*stat_)[size_t(p)];
        const QString name = QString::fromStdString(s.name);
        tabelle_->item(p, 0)->setText(name);
        // Spoken without the marks that keep the name apart on the screen.
        tabelle_->item(p, 0)->setData(Qt::AccessibleTextRole, ohneRichtungszeichen(name));
        tabelle_->item(p, 1)->setText(QStringLiteral("  %1").arg(s.rang));
        tabelle_->item(p, 2)->setText(QStringLiteral("   %1").arg(s.gegnerraus));
        tabelle_->item(p, 3)->setText(QStringLiteral("   %1").arg(s.selbstraus));
        tabelle_->item(p, 4)->setText(QStringLiteral("  %1").arg(s.sechser));
        sechser += s.sechser;
    }
    beschrifte(summe_, zusammenfassung(wurfzahl_, sechser));
}

void Statistikfenster::zurueckZumStart() {
    verlassen_ = true;
    if (startfenster_) startfenster_->show();
    hide();
    verlassen_ = false;
}

void Statistikfenster::weiterGedrueckt() {
    zurueckZumStart();
}

void Statistikfenster::weiterVerlassen() {
    zurueckZumStart();
}

bool Statistikfenster::eventFilter(QObject* o, QEvent* e) {
    // Hiding has only just been asked of the window manager: the frame is
    // still the one the player saw.
    if (o == startfenster_ && e->type() == QEvent::Hide) {
        startRahmen_ = startfenster_->frameGeometry();
        startRand_ = rahmenVon(*startfenster_);
    }
    if (o == weiter_ && e->type() == QEvent::FocusOut && !verlassen_ && isVisible()) {
        // Only the player moving the focus inside this window counts: Tab or
        // a click into the table. Hiding or leaving the window does not.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        const bool vomSpieler = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
                                grund == Qt::MouseFocusReason;
        const QWidget* neu = QApplication::focusWidget();
        if (vomSpieler && neu && neu != weiter_ && neu->window() == this) weiterVerlassen();
    }
    return QWidget::eventFilter(o, e);
}

void Statistikfenster::sageErgebnis() {
    if (!ergebnisSagen_ || !stat_ || !isVisible()) return;
    ergebnisSagen_ = false;
    ansage_->sage(ansagetext::ergebnis(*stat_, summe_->text()));
}

void Statistikfenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_E && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        stat_) {
        ansage_->sage(ansagetext::ergebnis(*stat_, summe_->text()));
        return;
    }
    QWidget::keyPressEvent(e);
}

void Statistikfenster::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        zeigeStat();
        // Said after the screen reader has announced the window and its
        // focus, so neither cuts the other.
        sageErgebnis();
    }
    QWidget::changeEvent(e);
}

void Statistikfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ergebnisSagen_ = true;
    // A desktop that does not make the new window active hears the results
    // all the same.
    QTimer::singleShot(1500, this, &Statistikfenster::sageErgebnis);
    zeigeStat();
    weiter_->setFocus(Qt::ActiveWindowFocusReason);
}

void Statistikfenster::closeEvent(QCloseEvent* e) {
    // Closed by its title bar, the window returns to the start window too;
    // otherwise no window would be left to go on with.
    e->accept();
    if (startfenster_) startfenster_->show();
}

}  // namespace kegelhatz
