// The game picture `Game`: shows the composed board picture and, over it, the short-lived
// overlays (the sliding tiles of a removal). Mouse events go to the window's handlers.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace tavuri {

class GamePicture : public QWidget {
    Q_OBJECT
public:
    explicit GamePicture(QWidget* parent = nullptr);

    // The picture shown; the widget keeps a shallow copy, so repaint after changing it.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // A picture drawn over the board at a position until cleared.
    struct Overlay {
        QImage Picture;
        QPoint Position;
    };
    void SetOverlays(std::vector<Overlay> overlays);
    void ClearOverlays();
    bool HasOverlays() const { return !overlays_.empty(); }

    std::function<void(QMouseEvent*)> OnPress;
    std::function<void(QMouseEvent*)> OnMove;
    std::function<void(QMouseEvent*)> OnRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::vector<Overlay> overlays_;
};

} // namespace tavuri
