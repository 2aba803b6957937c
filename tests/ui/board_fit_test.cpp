// Every shipped layout shows whole, with a margin, in the game picture of windows from
// 800 x 600 to 3840 x 2160: the tile size follows the picture, so a layout that fills the
// board grid's outer rows or columns is cut at the edge.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <sstream>

#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "support/test_paths.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/main_window_fixture.h"

namespace tavuri {
namespace {

// The smallest gap, in pixels, between any tile (sides included) and the picture's edge.
constexpr int Margin = 8;

struct WindowSize {
    int Width, Height;
    bool SidePanel;
};

std::ostream& operator<<(std::ostream& os, const WindowSize& s) {
    return os << s.Width << "x" << s.Height << (s.SidePanel ? "" : " without side panel");
}

class BoardFitTest : public MainWindowTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void ResizeTo(const WindowSize& s) {
        if (!s.SidePanel) window->Command("ShowHallFame")->trigger();
        window->showNormal();
        window->resize(s.Width, s.Height);
        WaitSettled();
    }
    void WaitSettled() {
        const auto settled = [this] {
            return !window->ResizePending() &&
                   window->BoardBitmap().size() == window->Picture()->size();
        };
        for (int i = 0; i < 200 && !settled(); ++i)
            QTest::qWait(5);
        ASSERT_TRUE(settled());
    }
    QAction* LayoutItem(const QString& name) {
        for (QAction* a : window->LayoutMenu()->actions())
            if (a->text() == name) return a;
        return nullptr;
    }
};

// The picture must differ from the welcome screen's plain background only inside the margin,
// and every tile's box (face, left and bottom sides) must lie inside it.
TEST_P(BoardFitTest, EveryShippedLayoutShowsWholeWithAMargin) {
    Start();
    ResizeTo(GetParam());
    ASSERT_EQ(Game().Mode(), GameMode::Welcome);
    window->TimerColumns().stop(); // the welcome animation would draw into the picture
    const QImage background = window->BoardBitmap().copy();
    const int gw = window->Picture()->width(), gh = window->Picture()->height();
    ASSERT_LE(std::abs(window->width() - GetParam().Width), 1);
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedLayoutsDir())) {
        const QString name = QString::fromStdString(entry.path().stem().string());
        QAction* item = LayoutItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
        WaitSettled();
        ASSERT_EQ(Game().Mode(), GameMode::Solitaire) << name.toStdString();
        ++layouts;
        const BoardGeometry& g = Game().Geometry();
        const Board& board = Game().TheBoard();
        QRect all;
        for (int t = 1; t <= TileCount; ++t) {
            const TilePosition p = board.Place(t);
            if (!p.OnBoard()) continue;
            const int x = g.CoordX(p.Column - 1, p.Level - 1), y = g.CoordY(p.Row - 1, p.Level - 1);
            all |= QRect(x - 6, y, g.TileWidth + 6, g.TileHeight + 6);
        }
        const QRect inside(Margin, Margin, gw - 2 * Margin, gh - 2 * Margin);
        EXPECT_TRUE(inside.contains(all))
            << name.toStdString() << ": tiles cover x " << all.left() << ".." << all.right()
            << ", y " << all.top() << ".." << all.bottom() << " of a " << gw << " x " << gh
            << " picture";
        const QImage& shown = window->BoardBitmap();
        ASSERT_EQ(shown.size(), background.size());
        EXPECT_NE(shown, background) << name.toStdString() << ": the board was drawn";
        int outside = 0;
        for (int y = 0; y < gh; ++y) {
            const bool band = y < Margin || y >= gh - Margin;
            for (int x = 0; x < gw; ++x) {
                if (!band && x == Margin) x = gw - Margin; // only the side bands
                outside += shown.pixel(x, y) != background.pixel(x, y);
            }
        }
        EXPECT_EQ(outside, 0) << name.toStdString() << ": pixels painted in the margin";
    }
    EXPECT_GE(layouts, 15);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardFitTest,
                         ::testing::Values(WindowSize{800, 600, true}, WindowSize{800, 600, false},
                                           WindowSize{1024, 768, true},
                                           WindowSize{1280, 1024, true},
                                           WindowSize{1366, 768, true},
                                           WindowSize{1920, 1080, true},
                                           WindowSize{3840, 2160, true}));

} // namespace
} // namespace tavuri
