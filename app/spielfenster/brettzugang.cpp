// What assistive technology sees of the game: the board as an object whose
// description and text say the position in words, the speed slider as a
// slider with its value, the radio groups named by their captions, the
// turn piece and the die face by what they show, and message boxes as
// alerts. Every change is announced with the matching event.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "radiogroup.h"
#include "shape.h"
#include "tform1.h"
#include "zeichenflaeche.h"
#include "zugang.h"
#include "zugangstexte.h"

namespace kegelhatz {

namespace {

const QString brettname = QStringLiteral("Spielbrett");

TForm1* fensterVon(QWidget* w) {
    return w ? qobject_cast<TForm1*>(w->window()) : nullptr;
}

// The board: its description is the whole position, also offered as text so
// a screen reader can go through it line by line.
class Brett : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Brett(QWidget* w) : QAccessibleWidget(w, QAccessible::Canvas) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return inhalt();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return brettname;
        return QAccessibleWidget::text(t);
    }

    // --- the text: the description, read only ---
    QString text(int von, int bis) const override { return inhalt().mid(von, bis - von); }
    int characterCount() const override { return int(inhalt().size()); }
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override { cursor_ = position; }
    void selection(int, int* von, int* bis) const override { *von = *bis = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* von, int* bis) const override {
        *von = 0;
        *bis = characterCount();
        return QString();
    }

private:
    QString inhalt() const {
        const TForm1* f = fensterVon(widget());
        return f ? zugang::brett(f->spiel()) : QString();
    }
    int cursor_ = 0;
};

// The speed slider's knob: a slider from 0 to 100 in steps of 5.
class Regler : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Regler(QWidget* w) : QAccessibleWidget(w, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override {
        TForm1* f = fensterVon(widget());
        return f ? f->zugang().tempo() : 0;
    }
    void setCurrentValue(const QVariant& wert) override {
        if (TForm1* f = fensterVon(widget())) f->zugang().setzeTempo(wert.toInt());
    }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 5; }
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
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return knopf()->text();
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

// A message box is an alert, named by its message.
class Meldungsbox : public QAccessibleWidget {
public:
    explicit Meldungsbox(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<QMessageBox*>(widget());
        if (t == QAccessible::Name) return box->text();
        if (t == QAccessible::Description) return box->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (qobject_cast<Zeichenflaeche*>(w)) {
        if (w->objectName() == QLatin1String("DrawGrid1") && fensterVon(w)) return new Brett(w);
        return new QAccessibleWidget(w, QAccessible::Graphic);
    }
    if (qobject_cast<Shape*>(w)) {
        if (w->objectName() == QLatin1String("klotz") && fensterVon(w)) return new Regler(w);
        // Frames, the rail and the dividing bar only decorate.
        return new QAccessibleWidget(w, QAccessible::Separator);
    }
    if (qobject_cast<RadioGroup*>(w)) return new Gruppe(w);
    if (qobject_cast<QRadioButton*>(w) && qobject_cast<RadioGroup*>(w->parentWidget()))
        return new Gruppenknopf(w);
    if (qobject_cast<QMessageBox*>(w)) return new Meldungsbox(w);
    // The three windows are plain widgets; they are windows to a reader.
    static const QStringList fenster = {QStringLiteral("Form1"), QStringLiteral("Form2"),
                                        QStringLiteral("Form3")};
    if (w->isWindow() && fenster.contains(w->objectName()))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

// Sets a name or description only when it really changed: Qt announces
// every setting as a change.
void benenne(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void beschreibe(QWidget* w, const QString& text) {
    if (w->accessibleDescription() != text) w->setAccessibleDescription(text);
}

const QString wahlhilfe = QStringLiteral(
    "Kegel wählen: Tasten 1 bis 4, oder auf dem Spielbrett Pfeiltasten und Leertaste");

}  // namespace

void Zugang::einrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void Zugang::benenne() {
    TForm1& f = form_;
    beschreibe(&f, QStringLiteral("Tasten: 1 bis 4 wählen bei SETZEN einen Kegel, auf dem Spielbrett "
                                  "auch Pfeiltasten und Leertaste; + und − ändern das Tempo"));
    beschreibe(f.stopbutton_, QStringLiteral("Beendet das Spiel"));
    beschreibe(f.wuerfeln_, QStringLiteral("Würfelt für den Spieler am Zug"));
    beschreibe(f.auto_, QStringLiteral(
        "Automatisch würfeln: aus, halb (nur für den Computer) oder voll"));
    beschreibe(f.kommentar_, QStringLiteral("Ton beim Hinauswerfen eines Kegels"));
    beschreibe(f.klotz_, QStringLiteral("Schneller mit der Taste +, langsamer mit der Taste −, "
                                        "in Schritten von 5"));
    beschreibe(f.drawGrid2_, QStringLiteral("Kegel des Spielers am Zug"));
    beschreibe(f.drawGrid3_, QStringLiteral("Würfel"));
    kegelhatz::benenne(f.drawGrid1_, brettname);
    kegelhatz::benenne(f.shape5_, QStringLiteral("Rahmen des Spielbretts"));
    kegelhatz::benenne(f.shape4_, QStringLiteral("Rahmen des Kegels am Zug"));
    kegelhatz::benenne(f.shape3_, QStringLiteral("Trennlinie"));
    kegelhatz::benenne(f.spur_, QStringLiteral("Schiene des Tempo-Reglers"));
    kegelhatz::benenne(rahmen_, QStringLiteral("Tastaturcursor"));
    melde();
}

void Zugang::melde() {
    TForm1& f = form_;
    const Spiel& s = f.spiel();
    kegelhatz::benenne(f.drawGrid3_, zugang::wurf(s));
    const QString amZug = zugang::amZug(s);
    kegelhatz::benenne(f.drawGrid2_, amZug);
    kegelhatz::benenne(f.aktiverspieler_, amZug);
    kegelhatz::benenne(f.next_, zugang::geworfenVon(s));
    beschreibe(f.tipsetzen_, zugang::waehlbar(s).empty() ? QString() : wahlhilfe);

    const uint8_t k = cursorFigur();
    kegelhatz::benenne(f.drawGrid1_, k != 0 ? brettname + QStringLiteral(", ") + zugang::zug(s, k)
                                             : brettname);
    const QString neu = zugang::brett(s);
    if (neu != beschreibung_) {
        QAccessibleEvent d(f.drawGrid1_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&d);
        QAccessibleTextUpdateEvent t(f.drawGrid1_, 0, beschreibung_, neu);
        QAccessible::updateAccessibility(&t);
        beschreibung_ = neu;
    }

    const int p = tempo();
    kegelhatz::benenne(f.klotz_, zugang::tempo(p));
    if (p != tempoGemeldet_) {
        tempoGemeldet_ = p;
        QAccessibleValueChangeEvent v(f.klotz_, p);
        QAccessible::updateAccessibility(&v);
    }
}

void benenneStartfenster(QWidget* form2) {
    Zugang::einrichten();
    for (int i = 1; i <= 4; ++i) {
        const QString farbe = zugang::farbwort(uint8_t(i));
        if (auto* e = form2->findChild<QLineEdit*>(QStringLiteral("name%1").arg(i))) {
            benenne(e, QStringLiteral("Name %1").arg(farbe));
            beschreibe(e, QStringLiteral("Name des Spielers %1, höchstens 10 Zeichen").arg(farbe));
        }
        if (auto* g = form2->findChild<RadioGroup*>(QStringLiteral("radio%1").arg(i))) {
            benenne(g, QStringLiteral("Spieler %1").arg(farbe));
            beschreibe(g, QStringLiteral("Mensch, Computer oder kein Spieler"));
            const QStringList art = {QStringLiteral("Mensch"), QStringLiteral("Computer"),
                                     QStringLiteral("kein Spieler")};
            for (int j = 0; j < art.size(); ++j)
                if (QRadioButton* k = g->knopf(j)) benenne(k, art[j]);
        }
    }
    if (auto* ok = form2->findChild<QPushButton*>(QStringLiteral("ok")))
        beschreibe(ok, QStringLiteral("Spiel beginnen"));
    if (auto* ende = form2->findChild<QPushButton*>(QStringLiteral("cancel")))
        beschreibe(ende, QStringLiteral("Programm beenden"));
}

void benenneStatistik(QWidget* form3) {
    Zugang::einrichten();
    if (auto* t = form3->findChild<QTableWidget*>(QStringLiteral("StringGrid1"))) {
        benenne(t, QStringLiteral("Statistik des Spiels"));
        beschreibe(t, QStringLiteral("Je Spieler: Platz, Gegner raus, selbst raus, Sechser"));
    }
    if (auto* b = form3->findChild<QPushButton*>(QStringLiteral("Button1")))
        beschreibe(b, QStringLiteral("Zurück zum Startfenster"));
}

}  // namespace kegelhatz
