// The side panel: its vertical shift, the mascot picture chosen by the game's state, and the
// ten best drawn where they belong.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include "board/random.h"
#include "presentation/hall_panel_picture.h"
#include "presentation/named_font.h"

namespace tavuri {
namespace {

// Each row gives the height, the girls option, the current-tile option and the mode, with the
// shift HallPanelShift must return. At height 500 alone the expected shift runs from -20 (neither
// option, Welcome) to 90, so both options and the mode move the panel, and a shown current tile in
// Solitaire cuts 90 to 10.
TEST(HallPanel, ShiftFollowsTheHeightAndOptions) {
    struct Case {
        int height;
        bool girls, currentTile;
        GameMode mode;
        int want;
    };
    const Case cases[] = {
        {467, true, true, GameMode::Solitaire, 92},
        {568, false, false, GameMode::Welcome, 30},
        {500, true, false, GameMode::Solitaire, 90},
        {500, true, true, GameMode::Solitaire, 10}, // the current tile needs the room
        {500, true, true, GameMode::Welcome, 90},
        {500, true, false, GameMode::TwoPlayer, 20},
        {500, false, true, GameMode::Welcome, 10},
        {500, false, false, GameMode::Welcome, -20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HallPanelShift(c.height, c.girls, c.currentTile, c.mode), c.want)
            << c.height << " " << c.girls << c.currentTile << int(c.mode);
}

TEST(HallPanel, PictureFollowsTheGame) {
    struct Case {
        GameMode mode;
        int tilesLeft, moves, seconds;
        bool ombrel;
        int want;
    };
    // In Solitaire the moves left per tile left decide: 1/100 = 0.01 is below 3/144 ≈ 0.021 and
    // gives 11, 4/100 = 0.04 is within 7/144 ≈ 0.049 and gives 9, and 10/100 gives 10. Rivers
    // steps at 120 and 240 seconds, Slider goes by tiles left (61, 30 and 29 give 11, 9 and 10),
    // and with the ombrel flag set the indices are 12, 14 and 15.
    const Case cases[] = {
        {GameMode::Solitaire, 0, 0, 0, false, 9},
        {GameMode::Solitaire, 100, 1, 0, false, 11}, // 1/100 < 3/144
        {GameMode::Solitaire, 100, 4, 0, false, 9},  // 4/100 <= 7/144
        {GameMode::Solitaire, 100, 10, 0, false, 10},
        {GameMode::Rivers, 50, 3, 120, false, 7},
        {GameMode::Rivers, 50, 3, 121, false, 6},
        {GameMode::Rivers, 50, 3, 241, false, 8},
        {GameMode::Memory, 50, 3, 61, false, 6},
        {GameMode::Clicks, 0, 0, 0, false, 3},
        {GameMode::Slider, 61, 0, 0, false, 11},
        {GameMode::Slider, 30, 0, 0, false, 9},
        {GameMode::Slider, 29, 0, 0, false, 10},
        {GameMode::Welcome, 144, 0, 0, false, 1},
        {GameMode::Solitaire, 100, 10, 0, true, 14},
        {GameMode::Memory, 100, 10, 0, true, 15},
        {GameMode::Welcome, 100, 10, 0, true, 12},
    };
    // One generator serves every call. The table's indices are expected whatever it yields, while
    // Hashira below is held only to the range 16..18 over twenty calls.
    RandomGenerator random;
    for (const auto& c : cases) {
        HallPanelMood mood;
        mood.Mode = c.mode;
        mood.TilesLeft = c.tilesLeft;
        mood.MovesLeft = c.moves;
        mood.Seconds = c.seconds;
        mood.Ombrel = c.ombrel;
        EXPECT_EQ(HallPanelPictureIndex(mood, random), c.want) << int(c.mode) << " " << c.moves;
    }
    HallPanelMood hashira;
    hashira.Mode = GameMode::Hashira;
    for (int i = 0; i < 20; ++i) {
        const int index = HallPanelPictureIndex(hashira, random);
        EXPECT_GE(index, 16);
        EXPECT_LE(index, 18);
    }
}

TEST(HallPanel, EntriesAreDrawnInTheirRows) {
    int argc = 0;
    // Makes an application only when none exists yet, and deletes it at the end; otherwise the
    // pointer is null and deleting it does nothing.
    QGuiApplication* app = qApp ? nullptr : new QGuiApplication(argc, nullptr);
    HallPanelInput in;
    in.Height = 600; // shift 30
    in.Category = 3;
    // Every rank starts as the empty record and only rank 1 gets a name, so white text is expected
    // in rank 1's rows alone.
    in.Records.fill(HallRecord{std::string(EmptyHallRecord)});
    in.Records[0].Text = "Alice      75   40 31/12/99";
    const QImage panel = PaintHallPanel(in);
    ASSERT_EQ(panel.size(), QSize(92, 600));
    // Counts pure white pixels in rows top to bottom - 1 over the whole 92-pixel width.
    const auto whiteIn = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 92; ++x)
                n += panel.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    // Rank 1's name sits at y = 27 - 30 + 81 = 78; rank 2 is empty.
    EXPECT_GT(whiteIn(78, 92), 10);
    // Rank 2 sits one row of 27 pixels lower, at 105..118, and its empty record must leave no
    // white there.
    EXPECT_EQ(whiteIn(105, 119), 0);
    delete app;
}

TEST(HallPanel, ThePictureShowsOnlyWhereThePanelHasRoomForIt) {
    // Below the shifts 30 and 90 the picture would cover the ranks, the two-player strip or the
    // current tile.
    struct Case {
        int height;
        bool currentTile;
        GameMode mode;
        bool shown;
    };
    const Case cases[] = {
        {400, false, GameMode::Welcome, false},   // 92
        {467, false, GameMode::Solitaire, false}, // 92
        {500, false, GameMode::TwoPlayer, false}, // 20
        {500, true, GameMode::Solitaire, false},  // 10
        {500, false, GameMode::Welcome, true},    // 90
        {600, false, GameMode::TwoPlayer, true},  // 30
        {600, true, GameMode::Solitaire, true},   // 30
    };
    // Filled with the uncommon colour (1, 2, 3), so a panel pixel of that colour marks where the
    // picture was drawn.
    QImage picture(92, 166, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    for (const auto& c : cases) {
        HallPanelInput in;
        in.Height = c.height;
        in.ShowGirls = true;
        in.ShowCurrentTile = c.currentTile;
        in.Mode = c.mode;
        in.Picture = picture;
        in.Records.fill(HallRecord{std::string(EmptyHallRecord)});
        const QImage panel = PaintHallPanel(in);
        EXPECT_EQ(HallPanelShowsPicture(HallPanelShift(c.height, true, c.currentTile, c.mode)),
                  c.shown);
        // Samples the middle of the 92-pixel width, 10 rows above the bottom. The painting must
        // agree with HallPanelShowsPicture for the same shift.
        EXPECT_EQ(panel.pixel(46, c.height - 10) == qRgb(1, 2, 3), c.shown)
            << c.height << " " << int(c.mode);
    }
}

// The panel's title names a font few Linux systems have: it must then come out in a plain
// sans-serif face, not in whatever fontconfig offers for it (a calligraphic one where the URW
// fonts are installed).
TEST(HallPanel, ATitleFontThatIsMissingFallsBackToAPlainSans) {
    // QFontInfo reports the family actually matched, not the one asked for.
    const QFont font = NamedFont(QStringLiteral("Comic Sans MS"), 10);
    const QString family = QFontInfo(font).family();
    if (QFontDatabase::families().contains(QStringLiteral("Comic Sans MS")))
        EXPECT_EQ(family, QStringLiteral("Comic Sans MS"));
    else
        EXPECT_TRUE(family == QStringLiteral("DejaVu Sans") ||
                    family == QStringLiteral("Liberation Sans"))
            << family.toStdString();
}

} // namespace
} // namespace tavuri
