// The splash window `TSplash` shown while the game starts: a picture with the version, the
// label `Loading` and the progress bar `ProgressBar` (0..121).
#pragma once

#include <QImage>
#include <QWidget>

#include "core/startup_progress.h"

class QLabel;
class QProgressBar;

namespace tavuri {

class SplashWindow : public QWidget, public StartupProgress {
    Q_OBJECT
public:
    // title: the application title; "v" and the part after its first space are drawn on the
    // picture at (228, 138).
    SplashWindow(const QImage& picture, const QString& title, QWidget* parent = nullptr);

    void Splashing(const std::string& text) override;
    void Advance(int amount) override;

    QLabel* Label() const { return label_; }
    QProgressBar* Bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QLabel* label_;
    QProgressBar* bar_;
};

// The picture shown when the built-in one is missing: a plain panel with the title.
QImage PlainSplashPicture(const QString& title);

} // namespace tavuri
