// The chooser's enlarged view `TExtendedChoose`: every layout's preview at once, three in a row
// in a black scroll box; a click on one chooses it.
#pragma once

#include <QDialog>
#include <QImage>

#include <vector>

class QScrollArea;

namespace tavuri {

class TExtendedChoose : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Reduce, Chosen, Cancel };

    // The pictures are shown as they are (the chooser draws them once per opening).
    TExtendedChoose(const std::vector<QImage>& previews, QWidget* parent = nullptr);

    Outcome Result() const { return outcome_; }
    int ChosenIndex() const { return chosen_; } // 0-based entry of the chooser's list
    QScrollArea* Scroll() const { return scroll_; }
    // A click on picture d (0-based).
    void ScrollClick(int index);

private:
    Outcome outcome_ = Outcome::Cancel;
    int chosen_ = -1;
    QScrollArea* scroll_ = nullptr;
};

} // namespace tavuri
