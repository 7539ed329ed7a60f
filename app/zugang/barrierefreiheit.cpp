#include "barrierefreiheit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "namen.h"
#include "radiogroup.h"
#include "shape.h"
#include "zeichenflaeche.h"
#include "zugangsfabrik.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace {

// The roles windows gave their widgets (see alsFenster …); an entry goes
// with its widget.
struct Rolle {
    enum { fenster, brett, regler } art;
    std::function<QString()> text;
    std::function<int()> wert;
    std::function<void(int)> setze;
};

QHash<const QObject*, Rolle>& rollen() {
    static QHash<const QObject*, Rolle> r;
    return r;
}

void merkeRolle(QWidget* w, Rolle rolle) {
    if (!rollen().contains(w))
        QObject::connect(w, &QObject::destroyed, [](QObject* o) { rollen().remove(o); });
    rollen().insert(w, rolle);
}

// The board: named by the window, described by the head of the position
// (whose turn, the throw), and the whole position as text so a screen reader
// can go through it line by line.
//
// The text has no caret of its own on the screen: a screen reader's "read
// all" starts from its caret and leaves it where it stopped, so every
// reading starts at the top again. For flat review, which finds a text's
// lines by their places on the screen, the lines lie one below the other
// over the board, each character a column of the longest line.
class Brett : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    Brett(QWidget* w, std::function<QString()> text)
        : QAccessibleWidget(w, QAccessible::Canvas), text_(std::move(text)) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- the text: the description, read only ---
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int von, int bis) const override { return inhalt().mid(von, bis - von); }
    int characterCount() const override { return int(inhalt().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* von, int* bis) const override { *von = *bis = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override {
        const Raster r = raster();
        if (offset < 0 || offset >= r.zeichen.size()) return QRect();
        const QPoint z = r.zeichen[offset];
        return QRect(r.oben + QPoint(z.x() * r.breite, z.y() * r.hoehe), QSize(r.breite, r.hoehe));
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        const Raster r = raster();
        const QPoint rel = punkt - r.oben;
        if (rel.x() < 0 || rel.y() < 0) return -1;
        const QPoint z(rel.x() / r.breite, rel.y() / r.hoehe);
        const qsizetype i = r.zeichen.indexOf(z);
        return i < 0 ? -1 : int(i);
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* von, int* bis) const override {
        *von = 0;
        *bis = characterCount();
        return QString();
    }

private:
    // Each character's column and line, and the size of one cell on the
    // screen.
    struct Raster {
        QList<QPoint> zeichen;
        QPoint oben;
        int breite = 1;
        int hoehe = 1;
    };
    Raster raster() const {
        Raster r;
        const QString t = inhalt();
        int spalte = 0, zeile = 0, laengste = 1;
        for (QChar c : t) {
            r.zeichen << QPoint(spalte, zeile);
            if (c == QLatin1Char('\n')) {
                ++zeile;
                spalte = 0;
            } else {
                laengste = std::max(laengste, ++spalte);
            }
        }
        const QWidget* w = widget();
        r.oben = w->mapToGlobal(QPoint(0, 0));
        r.breite = std::max(1, w->width() / laengste);
        r.hoehe = std::max(1, w->height() / (zeile + 1));
        return r;
    }
    QString inhalt() const { return text_ ? text_() : QString(); }
    std::function<QString()> text_;
};

// The speed slider's knob: a slider from 0 to 100 in steps of 5.
class Regler : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    Regler(QWidget* w, std::function<int()> wert, std::function<void(int)> setze)
        : QAccessibleWidget(w, QAccessible::Slider), wert_(std::move(wert)), setze_(std::move(setze)) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return wert_(); }
    void setCurrentValue(const QVariant& wert) override { setze_(wert.toInt()); }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 5; }

private:
    std::function<int()> wert_;
    std::function<void(int)> setze_;
};

// A radio group is named by its caption unless it has a name of its own.
class Gruppe : public QAccessibleWidget {
public:
    explicit Gruppe(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<RadioGroup*>(widget())->caption().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// An item of a radio group. Qt's own interface toggles a radio button for a
// screen reader's action, which checks it without the click the game's
// handlers answer to ("halb" would show, but the game would not know); here
// the action is the click a key or the mouse makes.
class Gruppenknopf : public QAccessibleWidget {
public:
    explicit Gruppenknopf(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return knopf()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = knopf()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{toggleAction(), pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) return;
        if (name == toggleAction() || name == pressAction()) knopf()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QRadioButton* knopf() const { return static_cast<QRadioButton*>(widget()); }
};

// A message box is an alert, named by its message (without the marks that
// keep names apart on the screen).
class Meldungsbox : public QAccessibleWidget {
public:
    explicit Meldungsbox(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<QMessageBox*>(widget());
        // The name the box was given says its text in a spoken form.
        if (t == QAccessible::Name)
            return box->accessibleName().isEmpty() ? ohneRichtungszeichen(box->text()) : box->accessibleName();
        if (t == QAccessible::Description) return box->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A line edit that the Tab key enters selects all its text before Qt
// reports the focus, so a screen reader hears the selection first ("ROT
// ausgewählt") and then the field with its text again. Here the field takes
// the focus as it would for a click, without the selection, and selects its
// text right after Qt has reported the focus: the reader finds the text
// selected as it reads the field, once, and the selection is the one it
// already knows.
class FokusVorAuswahl : public QObject {
public:
    explicit FokusVorAuswahl(QLineEdit* feld) : QObject(feld), feld_(feld) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != feld_ || e->type() != QEvent::FocusIn || !QAccessible::isActive()) return false;
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // The reasons for which a line edit selects all its text.
        if (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason && grund != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
        feld_->event(&ohneAuswahl);
        QTimer::singleShot(0, feld_, [f = feld_] {
            if (f->hasFocus() && !f->hasSelectedText()) f->selectAll();
        });
        return true;
    }

private:
    QLineEdit* feld_;
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    const auto rolle = rollen().constFind(w);
    if (rolle != rollen().cend()) {
        switch (rolle->art) {
            case Rolle::fenster:
                return new QAccessibleWidget(w, QAccessible::Window);
            case Rolle::brett:
                return new Brett(w, rolle->text);
            case Rolle::regler:
                return new Regler(w, rolle->wert, rolle->setze);
        }
    }
    // The other surfaces show a picture; frames, the rail and the dividing
    // bar only decorate.
    if (qobject_cast<Zeichenflaeche*>(w)) return new QAccessibleWidget(w, QAccessible::Graphic);
    if (qobject_cast<Shape*>(w)) return new QAccessibleWidget(w, QAccessible::Separator);
    if (qobject_cast<RadioGroup*>(w)) return new Gruppe(w);
    if (qobject_cast<QRadioButton*>(w) && qobject_cast<RadioGroup*>(w->parentWidget()))
        return new Gruppenknopf(w);
    if (qobject_cast<QMessageBox*>(w)) return new Meldungsbox(w);
    return nullptr;
}

}  // namespace

namespace barrierefrei {

void einrichten() { zugangErgaenzen(fabrik); }

void alsFenster(QWidget* fenster, const QString& gesprochen) {
    einrichten();
    merkeRolle(fenster, {Rolle::fenster, {}, {}, {}});
    fenster->setAccessibleName(gesprochen);
}

void alsBrett(QWidget* brett, std::function<QString()> text) {
    einrichten();
    merkeRolle(brett, {Rolle::brett, std::move(text), {}, {}});
}

void alsRegler(QWidget* klotz, std::function<int()> wert, std::function<void(int)> setze) {
    einrichten();
    merkeRolle(klotz, {Rolle::regler, {}, std::move(wert), std::move(setze)});
}


}  // namespace barrierefrei

using barrierefrei::benenne;
using barrierefrei::beschreibe;

void benenneStartfenster(const Startfensterteile& teile) {
    const QStringList art = {QStringLiteral("Mensch"), QStringLiteral("Computer"),
                             QStringLiteral("kein Spieler")};
    for (size_t i = 0; i < teile.namen.size(); ++i) {
        const QString farbe = zugang::farbwort(uint8_t(i + 1));
        benenne(teile.namen[i], QStringLiteral("Name %1").arg(farbe));
        teile.namen[i]->installEventFilter(new FokusVorAuswahl(teile.namen[i]));
        beschreibe(teile.namen[i],
                   QStringLiteral("Name des Spielers %1, höchstens 10 Zeichen").arg(farbe));
        RadioGroup* g = teile.arten[i];
        benenne(g, QStringLiteral("Spieler %1").arg(farbe));
        beschreibe(g, QStringLiteral("Mensch, Computer oder kein Spieler"));
        for (int j = 0; j < art.size(); ++j)
            if (QRadioButton* k = g->knopf(j)) benenne(k, art[j]);
    }
    beschreibe(teile.ok, QStringLiteral("Spiel beginnen"));
    beschreibe(teile.ende, QStringLiteral("Programm beenden"));
}

void benenneStatistik(const Statistikteile& teile) {
    benenne(teile.tabelle, QStringLiteral("Statistik des Spiels"));
    beschreibe(teile.tabelle,
               QStringLiteral("Je Spieler Platz, Gegner raus, selbst raus, Sechser"));
    beschreibe(teile.weiter, QStringLiteral("Zurück zum Startfenster"));
}

}  // namespace kegelhatz
