#include "namen.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace kegelhatz {

QString isoliert(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

QString ohneRichtungszeichen(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

QString linksNachRechts(const QString& text) {
    const bool rechtsNachLinks = std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                return false;
        }
    });
    return rechtsNachLinks ? QChar(0x200E) + text : text;
}

namespace {

// Where the n-th character ends (the whole text when it has fewer).
qsizetype endeNach(const QString& text, int n) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < n; ++i)
        if (f.toNextBoundary() < 0) return text.size();
    return f.position();
}

// A validator that cuts instead of refusing: a pasted long name is kept up
// to the limit, as QLineEdit's own maximum length does with code units.
class Zeichengrenze : public QValidator {
public:
    Zeichengrenze(int n, QObject* eltern) : QValidator(eltern), n_(n) {}

    State validate(QString& text, int& pos) const override {
        const qsizetype ende = endeNach(text, n_);
        if (ende < text.size()) {
            text.truncate(ende);
            pos = int(std::min<qsizetype>(pos, ende));
        }
        return Acceptable;
    }
    void fixup(QString& text) const override { text.truncate(endeNach(text, n_)); }

private:
    int n_;
};

}  // namespace

int zeichenzahl(const QString& text) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (f.toNextBoundary() >= 0) ++n;
    return n;
}

QString ersteZeichen(const QString& text, int n) {
    return text.left(endeNach(text, n));
}

void begrenzeZeichen(QLineEdit* edit, int n) {
    // The edit's own limit counts UTF-16 code units and would split a
    // surrogate pair; it stays at its (large) default.
    edit->setMaxLength(32767);
    edit->setValidator(new Zeichengrenze(n, edit));
}

}  // namespace kegelhatz
