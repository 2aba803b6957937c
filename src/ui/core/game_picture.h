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

    // The picture shown: the board picture or the background. The widget only points at it
    // (a copy would make every later change of the picture copy it whole).
    void SetSource(const QImage* picture);
    const QImage* Source() const { return source_; }
    // What the screen shows: the source with the overlays over it.
    QImage Shown() const;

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
    std::function<void()> OnLeave; // the pointer left the picture
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage* source_ = nullptr;
    std::vector<Overlay> overlays_;
};

} // namespace tavuri
