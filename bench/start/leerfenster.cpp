// bench_leerfenster: the yardstick for the game's start-up. A bare Qt window
// of the start window's size and place, nothing in it.
//
//   bench_leerfenster [--quit-when-shown]
//
// With --quit-when-shown it ends as soon as its window has been painted once,
// so `time` alone can measure it.
#include <QApplication>
#include <QEvent>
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
    const bool beenden = QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown"));
    Leerfenster w(beenden);
    w.setWindowTitle(QStringLiteral("Leerfenster"));
    w.setFixedSize(417, 175);
    w.move(235, 342);
    w.show();
    return QApplication::exec();
}
