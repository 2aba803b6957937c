// Hashira's well box `HashiraBox` (198 x 369) and its side panel `ColumnsPanel` with the next
// piece `NextPic`, the score `ColumnsScore`, the tiles removed `BlocksRemoved` and the `Level`.
#pragma once

#include <QImage>

#include <array>
#include <functional>

#include "presentation/hashira_picture.h"
#include "ui/games/game_box.h"

class QLabel;

namespace tavuri {

class TTavuri;

class HashiraPanels final : public GameBox {
public:
    static constexpr int BlockWidth = 295, BlockHeight = 392; // the box and the panel together
    static constexpr int PanelWidth = BlockWidth - WellWidth;

    // clicko: the pieces the window loaded; background: the prepared background the well
    // scrolls through.
    HashiraPanels(TTavuri& game, const ClickoList& clicko,
                  std::function<const QImage&()> background, QWidget* parent = nullptr);

    bool ShownIn(const ModeEffects& effects) const override { return effects.HashiraPanels; }
    void Place(QSize picture) override;
    void PaintBox() override;
    void ShowPanel() override;

    const QImage& WellPicture() const { return well_; }
    QLabel* Label(const char* name) const;

private:
    TTavuri& game_;
    std::function<const QImage&()> background_;
    const ClickoList& clicko_;
    WellArt art_;
    QImage well_;
    QImage background32_; // the background in the well's format
    qint64 backgroundKey_ = 0;
    QWidget* box_;
    QLabel* nextPic_;
    QLabel* score_;
    QLabel* removed_;
    QLabel* level_;
    std::array<std::int32_t, 3> shownNext_{-1, -1, -1};
    bool shownWithNext_ = false;
};

} // namespace tavuri
