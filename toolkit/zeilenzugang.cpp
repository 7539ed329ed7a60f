/*
 * Describes a QLineEdit to assistive technology as editable text. The accessible object keeps no
 * copy of the content: its methods ask the widget at the time of the call and make changes through
 * it. fabrik creates such an object for a line edit, and zeilenLesbar hands fabrik to
 * zugangErgaenzen.
 */
#include "zeilenzugang.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include "zugangsfabrik.h"

namespace kegelhatz {

namespace {

class Eingabezeile : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit Eingabezeile(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    // The unchecked cast relies on the constructor, which takes nothing but a QLineEdit.
    QLineEdit* zeile() const { return static_cast<QLineEdit*>(widget()); }

    // The caller gets a bare void*, so the cast to the exact base matters: with several base
    // classes, each one's part of the object can lie at a different address.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // The value is given out only in normal echo mode, so a password is not read aloud; name
        // and description still come from the base class.
        if (t == QAccessible::Value) return zeile()->echoMode() == QLineEdit::Normal ? zeile()->text() : QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !zeile()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = zeile()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // --- text ---
    QString text(int start, int ende) const override {
        if (zeile()->echoMode() != QLineEdit::Normal) return QString();
        // The end is exclusive: 2 and 5 give the three characters at 2, 3 and 4.
        return zeile()->text().mid(start, ende - start);
    }
    int characterCount() const override { return int(zeile()->text().size()); }
    // The one run: the text has no attributes.
    QString attributes(int, int* start, int* ende) const override {
        *start = 0;
        *ende = characterCount();
        return QString();
    }
    int cursorPosition() const override { return zeile()->cursorPosition(); }
    void setCursorPosition(int position) override { zeile()->setCursorPosition(position); }
    int selectionCount() const override { return zeile()->hasSelectedText() ? 1 : 0; }
    void selection(int i, int* start, int* ende) const override {
        *start = *ende = 0;
        // A line edit has at most one selection, so index 0 is the only valid one; otherwise both
        // ends stay 0.
        if (i != 0 || !zeile()->hasSelectedText()) return;
        *start = zeile()->selectionStart();
        *ende = *start + int(zeile()->selectedText().size());
    }
    // With room for one selection only, adding one replaces the one before.
    void addSelection(int start, int ende) override { setSelection(0, start, ende); }
    void removeSelection(int i) override {
        if (i == 0) zeile()->deselect();
    }
    void setSelection(int i, int start, int ende) override {
        if (i == 0) zeile()->setSelection(start, ende - start);
    }
    QRect characterRect(int offset) const override {
        const QFontMetrics fm(zeile()->font());
        const QString t = zeile()->text();
        // Where the cursor is drawn, the text's scrolling included.
        const QRect cursor = zeile()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Distance from the cursor to the character, negative to its left: with characters 8
        // pixels wide, the cursor at 5 and offset 2, it is 16 - 40 = -24.
        const int links = fm.horizontalAdvance(t.left(offset)) - fm.horizontalAdvance(t.left(zeile()->cursorPosition()));
        // Behind the last character there is nothing to measure, so that place is one pixel wide.
        const int breite = offset < t.size() ? fm.horizontalAdvance(t.at(offset)) : 1;
        const QRect r(cursor.center().x() + links, cursor.top(), breite, cursor.height());
        return QRect(zeile()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        return zeile()->cursorPositionAt(zeile()->mapFromGlobal(punkt));
    }
    // The line edit scrolls to keep its cursor visible, so moving the cursor brings the start into
    // view; the end is not used.
    void scrollToSubstring(int start, int) override { zeile()->setCursorPosition(start); }

    // --- editing ---
    void deleteText(int start, int ende) override {
        // setText replaces the whole content: it emits textChanged but not textEdited, and leaves
        // the cursor at the end. The same holds for the two methods below.
        zeile()->setText(zeile()->text().remove(start, ende - start));
    }
    void insertText(int offset, const QString& text) override {
        zeile()->setText(zeile()->text().insert(offset, text));
    }
    void replaceText(int start, int ende, const QString& text) override {
        zeile()->setText(zeile()->text().replace(start, ende - start, text));
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    // The object's real type decides, not the class name passed in, so classes derived from
    // QLineEdit are served too; for others the result is null.
    if (auto* e = qobject_cast<QLineEdit*>(o)) return new Eingabezeile(e);
    return nullptr;
}

}  // namespace

void zeilenLesbar() {
    zugangErgaenzen(fabrik);
}

}  // namespace kegelhatz
