#include "spielregeln.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "fensterlage.h"
#include "objektnamen.h"
#include "schrift.h"

namespace kegelhatz {

namespace {

// Markdown arrives without room between paragraphs; a little space makes the
// sections easy to tell apart.
void gibRaum(QTextDocument& dokument) {
    QTextCursor cursor(&dokument);
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (f.headingLevel() > 0) {
            f.setTopMargin(10);
            f.setBottomMargin(4);
        } else {
            f.setBottomMargin(b.textList() ? 3 : 8);
        }
        cursor.setPosition(b.position());
        cursor.setBlockFormat(f);
    }
}

}  // namespace

QString spielregelnText() {
    QFile f(QStringLiteral(":/kegelhatz/spielregeln.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

Spielregeln::Spielregeln(QWidget* fenster) : QDialog(fenster), text_(new QTextEdit(this)) {
    setObjectName(QLatin1String(objektname::regeln::fenster));
    setWindowTitle(QStringLiteral("Spielregeln"));
    text_->setObjectName(QLatin1String(objektname::regeln::text));
    text_->setAccessibleName(QStringLiteral("Spielregeln"));
    // A read-only text field rather than a text browser: screen readers
    // meet a browser's text as a label, a read-only field as text to read
    // line by line.
    text_->setReadOnly(true);
    // Larger than the windows' labels: this is text to read at length.
    text_->setFont(schrift(14));
    // A caret lets keyboard and screen-reader users go through the text line
    // by line and word by word.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setMarkdown(spielregelnText());
    gibRaum(*text_->document());
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_);
    spalte->addWidget(knoepfe);
    // Room for a screenful of rules; the rest scrolls.
    resize(560, 520);
    halteImSchirm(this);
    text_->setFocus();
}

Regelhilfe::Regelhilfe(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

Regelhilfe::~Regelhilfe() {
    qApp->removeEventFilter(this);
}

void Regelhilfe::fuer(QWidget* fenster) {
    fenster_.append(fenster);
}

Spielregeln* Regelhilfe::zeige(QWidget* fenster) {
    auto* regeln = fenster->findChild<Spielregeln*>(QString(), Qt::FindDirectChildrenOnly);
    if (!regeln) regeln = new Spielregeln(fenster);
    if (regeln->isVisible()) {
        // Already open, perhaps behind its window: to the front.
        regeln->raise();
        regeln->activateWindow();
    } else {
        regeln->show();
    }
    regeln->text().setFocus();
    return regeln;
}

bool Regelhilfe::eventFilter(QObject* objekt, QEvent* e) {
    // Every event of the program passes here; only two kinds matter.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget) return false;
    QWidget* fenster = widget->window();
    if (std::none_of(fenster_.cbegin(), fenster_.cend(),
                     [fenster](const QPointer<QWidget>& f) { return f == fenster; }))
        return false;
    if (e->type() == QEvent::Hide) {
        if (widget == fenster)
            if (auto* regeln =
                    fenster->findChild<Spielregeln*>(QString(), Qt::FindDirectChildrenOnly))
                regeln->hide();
        return false;
    }
    const auto* taste = static_cast<QKeyEvent*>(e);
    if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier) return false;
    zeige(fenster);
    return true;
}

}  // namespace kegelhatz
