// The rules of the game, one key away: F1 in any of the program's windows
// shows "Spielregeln", a scrollable text that screen readers read, closed by
// Escape. The text is app/spielregeln.md, the same the manual page carries.
#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>

class QTextEdit;

namespace kegelhatz {

// The rules text as shipped in the program (Markdown).
QString spielregelnText();

class Spielregeln : public QDialog {
    Q_OBJECT

public:
    explicit Spielregeln(QWidget* fenster);

    QTextEdit& text() { return *text_; }

private:
    QTextEdit* text_;
};

// Watches the key presses of the whole program: F1 in one of the windows it
// was given opens that window's rules (one per window, reused), and a window
// that is hidden takes its rules with it.
class Regelhilfe : public QObject {
    Q_OBJECT

public:
    explicit Regelhilfe(QObject* parent = nullptr);
    ~Regelhilfe() override;

    void fuer(QWidget* fenster);
    // The rules of that window, opened and brought to the front.
    Spielregeln* zeige(QWidget* fenster);

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QList<QPointer<QWidget>> fenster_;
};

}  // namespace kegelhatz
