#include "radiogroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <algorithm>

namespace kegelhatz {

namespace {

// A small circle close to its text lets short items fit narrow groups such
// as the game window's " autom. ". A style, not a style sheet: a style sheet
// on the group would keep its items from inheriting the group's font and
// colours.
class Knopfstil : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        switch (m) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
            return 2;
        default:
            return QProxyStyle::pixelMetric(m, o, w);
        }
    }
};

// One for all groups; it lives as long as the application.
QStyle* knopfstil() {
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new Knopfstil;
        stil->setParent(qApp);
    }
    return stil;
}

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent), gruppe_(new QButtonGroup(this)) {
    gruppe_->setExclusive(true);
    // idClicked comes from a click or a key press only, never from setChecked.
    connect(gruppe_, &QButtonGroup::idClicked, this, [this](int id) {
        setzeFokusvertreter();
        emit clicked(id);
    });
    setFocusPolicy(Qt::TabFocus);
}

void RadioGroup::setCaption(const QString& text) {
    caption_ = text;
    ordne();
    update();
}

void RadioGroup::setItems(const QStringList& items) {
    const int alt = itemIndex();
    for (QRadioButton* k : knoepfe_) delete k;
    knoepfe_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* k = new QRadioButton(items_[i], this);
        k->setObjectName(QStringLiteral("item%1").arg(i));
        k->setStyle(knopfstil());
        gruppe_->addButton(k, i);
        knoepfe_.push_back(k);
    }
    ordne();
    setItemIndex(alt < int(knoepfe_.size()) ? alt : -1);
}

void RadioGroup::setColumns(int n) {
    spalten_ = std::max(1, n);
    ordne();
}

int RadioGroup::itemIndex() const {
    return gruppe_->checkedId();
}

void RadioGroup::setItemIndex(int i) {
    if (i >= 0 && i < int(knoepfe_.size())) {
        knoepfe_[size_t(i)]->setChecked(true);
    } else if (QAbstractButton* k = gruppe_->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        gruppe_->setExclusive(false);
        k->setChecked(false);
        gruppe_->setExclusive(true);
    }
    setzeFokusvertreter();
}

QRadioButton* RadioGroup::knopf(int i) const {
    return i >= 0 && i < int(knoepfe_.size()) ? knoepfe_[size_t(i)] : nullptr;
}

// Tab into the group lands on the selected item, as in any radio group.
void RadioGroup::setzeFokusvertreter() {
    QWidget* ziel = gruppe_->checkedButton();
    if (!ziel && !knoepfe_.empty()) ziel = knoepfe_.front();
    setFocusProxy(ziel);
}

// Items fill the space below the caption line in columns of equal width,
// top to bottom, then left to right.
void RadioGroup::ordne() {
    if (knoepfe_.empty()) return;
    const int n = int(knoepfe_.size());
    const int proSpalte = (n + spalten_ - 1) / spalten_;
    const int textHoehe = fontMetrics().height();
    const int oben = caption_.isEmpty() ? 2 : textHoehe;
    const int frei = std::max(0, height() - oben - 2);
    const int knopfHoehe = frei / proSpalte;
    const int rand = oben + (frei % proSpalte) / 2;
    const int knopfBreite = (width() - 6) / spalten_;
    for (int i = 0; i < n; ++i) {
        const int spalte = i / proSpalte;
        const int zeile = i % proSpalte;
        knoepfe_[size_t(i)]->setGeometry(4 + spalte * knopfBreite, rand + zeile * knopfHoehe,
                                         knopfBreite, knopfHoehe);
    }
}

void RadioGroup::resizeEvent(QResizeEvent*) {
    ordne();
}

void RadioGroup::changeEvent(QEvent* e) {
    // The items inherit the group's font; the caption line's height with it.
    if (e->type() == QEvent::FontChange) ordne();
    QWidget::changeEvent(e);
}

void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int textHoehe = fontMetrics().height();
    // The frame runs through the middle of the caption line.
    const int rahmenOben = caption_.isEmpty() ? 0 : textHoehe / 2;
    // An etched frame: a dark line with a light one inside and below it.
    const QRect r(0, rahmenOben, width() - 2, height() - rahmenOben - 2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.translated(1, 1));

    if (!caption_.isEmpty()) {
        const int textBreite = fontMetrics().horizontalAdvance(caption_);
        const QRect textFeld(8, 0, textBreite, textHoehe);
        p.fillRect(textFeld, palette().color(backgroundRole()));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
        p.drawText(textFeld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    }
}

}  // namespace kegelhatz
