// The side panel `HofBox` at the right of the board: shows the painted hall-of-fame picture.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tavuri {

class HallBox : public QWidget {
    Q_OBJECT
public:
    explicit HallBox(QWidget* parent = nullptr);

    // `RedrawHOF`: shows the painted panel.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

} // namespace tavuri
