// A framed group of radio buttons with an optional caption, laid out in
// columns. Only a change made by the user is reported; setting the index
// from code is silent, as the game's handlers expect.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QRadioButton;
class QButtonGroup;

namespace kegelhatz {

class RadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);

    int columns() const { return spalten_; }
    void setColumns(int n);

    // 0-based; -1 when nothing is selected.
    int itemIndex() const;
    void setItemIndex(int i);

    // The button of item i, for layout checks and keyboard handling.
    QRadioButton* knopf(int i) const;

signals:
    // The user selected item `index` (by mouse or keyboard).
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void ordne();
    void setzeFokusvertreter();

    QString caption_;
    QStringList items_;
    int spalten_ = 1;
    QButtonGroup* gruppe_;
    std::vector<QRadioButton*> knoepfe_;
};

}  // namespace kegelhatz
