// A line said to screen readers the moment something happens. Qt 6.4 has no
// announcement event, and Orca ignores changed names and texts of widgets
// without focus; what it speaks is a notification that becomes showing. So
// the announcer is an invisible widget of that role that is hidden, given
// the line as its text and shown again for every line.
#pragma once

#include <QLabel>

namespace kegelhatz {

class Ansage : public QLabel {
    Q_OBJECT

public:
    explicit Ansage(QWidget* eltern);

    // Says `zeile` now (also the same line again). An empty line says nothing.
    void sage(const QString& zeile);
};

}  // namespace kegelhatz
