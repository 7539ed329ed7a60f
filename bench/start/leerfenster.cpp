// bench_leerfenster: the yardstick for the game's start-up. A bare Qt window
// of the start window's size and place, nothing in it.
//
//   bench_leerfenster [--quit-when-shown] [--mit-text]
//
// With --quit-when-shown it ends as soon as its window has been painted once,
// so `time` alone can measure it. --mit-text puts one label in it: the first
// text shown makes Qt set up its fonts, a large part of any window's start.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

class Leerfenster : public QWidget {
public:
    explicit Leerfenster(bool beendenWennGezeigt) : beenden_(beendenWennGezeigt) {}

protected:
    bool event(QEvent* e) override {
        const bool r = QWidget::event(e);
        // After the first paint has been handed over; a zero timer lets the
        // backing store flush first.
        if (e->type() == QEvent::Paint && beenden_) {
            beenden_ = false;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return r;
    }

private:
    bool beenden_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    Leerfenster w(args.contains(QStringLiteral("--quit-when-shown")));
    if (args.contains(QStringLiteral("--mit-text"))) {
        auto* l = new QLabel(QStringLiteral("Name"), &w);
        l->move(64, 8);
    }
    w.setWindowTitle(QStringLiteral("Leerfenster"));
    w.setFixedSize(417, 175);
    w.move(235, 342);
    w.show();
    return QApplication::exec();
}
