/*
 * Builds labels and buttons from a name, text, place and font, and gives a window its fixed setup.
 * Both label makers choose just the label's class and hand the rest to richteEin, so a change
 * there reaches both. The new widgets get `eltern` as their parent, which then owns them.
 */
#include "bauteile.h"

#include <QLabel>
#include <QPushButton>

#include "farbe.h"
#include "schrift.h"
#include "kontrastlabel.h"

namespace kegelhatz {

void richteFensterEin(QWidget* fenster, const char* name, const QString& titel, QSize groesse) {
    fenster->setObjectName(QLatin1String(name));
    fenster->setWindowTitle(titel);
    fenster->setFont(schrift(11));
    fenster->setFixedSize(groesse);
}

namespace {
QLabel* richteEin(QLabel* l, const char* name, const QString& text, QRect ort, const QFont& schrift,
                  uint32_t farbe) {
    l->setObjectName(QLatin1String(name));
    // Names typed by the players are shown as typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(schrift);
    if (farbe != keineFarbe) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, alsQColor(farbe));
        l->setPalette(pal);
    }
    l->setText(text);
    // The size hint depends on font and text, so both must be set before this. A place of 40x13
    // with a hint of 55x12 becomes 55x13, its top left corner unchanged.
    l->setGeometry(QRect(ort.topLeft(), ort.size().expandedTo(l->sizeHint())));
    return l;
}
}  // namespace

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QFont& schrift, uint32_t farbe) {
    // A colour of its own may be too light for the window's grey.
    QLabel* l = farbe != keineFarbe ? new Kontrastlabel(eltern) : new QLabel(eltern);
    return richteEin(l, name, text, ort, schrift, farbe);
}

QLabel* neuesKontrastlabel(QWidget* eltern, const char* name, const QString& text, QRect ort,
                           const QFont& schrift) {
    return richteEin(new Kontrastlabel(eltern), name, text, ort, schrift, keineFarbe);
}

// The label may also shrink below the size it was created with; its top left corner stays.
void beschrifte(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                        const QFont& schrift) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    k->setFont(schrift);
    // Unlike a label, the button keeps exactly this size, even if its text needs more.
    k->setGeometry(ort);
    // A plain window's push button answers Space only; Enter as well here.
    k->setAutoDefault(true);
    return k;
}

}  // namespace kegelhatz
