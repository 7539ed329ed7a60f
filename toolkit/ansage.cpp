#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kegelhatz {

namespace {

class Benachrichtigung : public QAccessibleWidget {
public:
    explicit Benachrichtigung(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    if (auto* a = qobject_cast<Ansage*>(o)) return new Benachrichtigung(a);
    return nullptr;
}

}  // namespace

Ansage::Ansage(QWidget* eltern) : QLabel(eltern) {
    // Installed with the first announcer, when the application exists, and
    // before anything asks for this widget's interface (Qt keeps the first).
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
    setObjectName(QStringLiteral("ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing a sighted player sees: no size, no text drawn.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Ansage::sage(const QString& zeile) {
    if (zeile.isEmpty()) return;
    hide();
    setText(zeile);
    show();
}

}  // namespace kegelhatz
