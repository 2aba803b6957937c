// The layout editor through the controller: opening, adding and removing by clicks, the
// counts, the moves, and saving with its checks, questions and registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "layouts/layout_file.h"
#include "layouts/layout_texts.h"
#include "model/layouts/editor_fixture.h"
#include "platform/files.h"

namespace tavuri {
namespace {

using test::EditorTest;

// Save is refused here because a layout just created has no file yet.
TEST_F(EditorTest, CreateOpensAnEmptyEditorWithItsMenuAndPanel) {
    Tavuri.CreateLayout1Click();
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
    EXPECT_EQ(Tavuri.Layout().PlaceCount(), 0);
    EXPECT_EQ(Front.Menu, MenuBar::Editor);
    EXPECT_TRUE(Front.EditorPanelShown);
    EXPECT_FALSE(Front.EditorSaveEnabled);
    EXPECT_EQ(Front.EditorTitle, texts::NewLayoutTitle);
    // In every case in these tests the third count is what the tile count lacks of a multiple of
    // four: 1 tile gives 3, 2 give 2, 4 give 0, 6 give 2.
    EXPECT_EQ(Front.Counts, (EditorCounts{0, 0, 0}));
    EXPECT_FALSE(Front.Effects.PopupMenu);
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::Save)); // nothing to save to yet
}

TEST_F(EditorTest, EditShowsEveryPlaceOfTheCurrentLayout) {
    // A copy of the layout on show before editing, for comparison once the editor has opened it.
    const LayoutMap traditional = Tavuri.Layout();
    Tavuri.Editlayout1Click();
    EXPECT_EQ(Tavuri.Layout(), traditional);
    int onBoard = 0;
    // Each place of the layout must hold a tile on the board, so the count of tiles on board
    // equals the place count.
    for (int n = 1; n <= 144; ++n)
        onBoard += B().Place(n).OnBoard();
    EXPECT_EQ(onBoard, traditional.PlaceCount());
    EXPECT_EQ(Editor().TilesToPlace(), 144 - traditional.PlaceCount());
    EXPECT_EQ(B().TilesAtStart, 144);
    EXPECT_TRUE(Front.EditorSaveEnabled);
}

// An empty layout cannot be tried, and the refusal comes before Temporary.lay is written.
TEST_F(EditorTest, EmptyTryItIsRefusedAsNotPlayable) {
    Tavuri.CreateLayout1Click();
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::TryIt));
    EXPECT_EQ(Front.Messages.back(), texts::LayoutNotPlayable);
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
    EXPECT_FALSE(FileExists(LayoutPath("Temporary.lay")));
}

TEST_F(EditorTest, FreeTilesOfARowAndOfASquare) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> anchors; // board column, row on level 1
        int free;
    };
    // In a row of four only the two end tiles have an open side; in a two-by-two square every tile
    // has one.
    const Case cases[] = {{"row", {{10, 8}, {12, 8}, {14, 8}, {16, 8}}, 2},
                          {"square", {{10, 8}, {12, 8}, {10, 10}, {12, 10}}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tavuri.CreateLayout1Click();
        for (const auto& [col, row] : c.anchors)
            AddAt(col, row, 1);
        EXPECT_EQ(Editor().FreeTiles(), c.free);
        EXPECT_EQ(Front.Counts, (EditorCounts{4, c.free, 0}));
        EXPECT_EQ(Tavuri.Layout().PlaceCount(), 4);
    }
}

TEST_F(EditorTest, CountsFollowEachTileAndOverlapsAreRefused) {
    Tavuri.CreateLayout1Click();
    AddAt(10, 8, 1);
    EXPECT_EQ(Front.Counts, (EditorCounts{1, 1, 3}));
    AddAt(12, 8, 1);
    EXPECT_EQ(Front.Counts, (EditorCounts{2, 2, 2}));
    // Map coordinates are board coordinates less one on column and row, while the level stays as
    // it is.
    EXPECT_EQ(Tavuri.Layout().At(1, 7, 11), 1); // board (12, 8) is map row 7, column 11
    // Stacking levels 2 to 5 on the first tile makes a tower whose lower tiles are covered, so
    // only the top counts as free.
    for (int l = 2; l <= 5; ++l)
        AddAt(10, 8, l);
    // The tower's top and the right-hand tile are free.
    EXPECT_EQ(Front.Counts, (EditorCounts{6, 2, 2}));
    // On the top level nothing above shadows a place that overlaps the tower's top tile.
    AddAt(11, 8, 5);
    // The refused add leaves both the count at 6 and the map cell empty.
    EXPECT_EQ(Front.Counts.Tiles, 6);
    EXPECT_EQ(Tavuri.Layout().At(5, 7, 10), 0);
}

TEST_F(EditorTest, ACoveredTileIsRemovedOnlyOnceUncovered) {
    Tavuri.CreateLayout1Click();
    AddAt(10, 8, 1);
    AddAt(11, 9, 2); // covers a quarter of it
    ASSERT_EQ(Tavuri.Layout().PlaceCount(), 2);
    // A right click over the covered tile removes nothing: its map cell keeps its 1.
    RemoveAt(10, 8, 1);
    EXPECT_EQ(Tavuri.Layout().At(1, 7, 9), 1);
    // Removing the upper tile first uncovers the lower one, which then goes.
    RemoveAt(11, 9, 2);
    RemoveAt(10, 8, 1);
    EXPECT_EQ(Tavuri.Layout().PlaceCount(), 0);
    EXPECT_EQ(Front.Counts, (EditorCounts{0, 0, 0}));
    EXPECT_EQ(Editor().TilesToPlace(), 144);
}

TEST_F(EditorTest, MoveToLeftIsRefusedAtColumnZeroThenAllowed) {
    Tavuri.CreateLayout1Click();
    // Board column 1 is map column 0, the left edge, so a move left must be refused.
    AddAt(1, 8, 1); // map column 0
    const int tile = B().Cell(1, 8, 1);
    EXPECT_FALSE(Editor().Move(EditorMove::Left));
    EXPECT_EQ(Tavuri.Layout().At(1, 7, 0), 1);
    // A move shifts every place one map cell, and the board's tile moves with it, keeping its
    // number.
    EXPECT_TRUE(Editor().Move(EditorMove::Right));
    EXPECT_EQ(Tavuri.Layout().At(1, 7, 1), 1);
    EXPECT_EQ(B().Cell(2, 8, 1), tile); // the tile number stays with its tile
    EXPECT_EQ(B().Place(tile), (TilePosition{2, 8, 1}));
    EXPECT_TRUE(Editor().Move(EditorMove::Left));
    EXPECT_EQ(Tavuri.Layout().At(1, 7, 0), 1);
    EXPECT_EQ(B().Cell(2, 8, 1), 0);
}

TEST_F(EditorTest, EachMoveIsRefusedAtItsEdge) {
    struct Case {
        EditorMove move;
        int column, row; // map place that blocks it
    };
    // Column 32 and row 18 are the last anchors whose tiles, two cells wide and high, still fit on
    // the map.
    const Case cases[] = {{EditorMove::Left, 0, 5},
                          {EditorMove::Right, 32, 5},
                          {EditorMove::Top, 5, 0},
                          {EditorMove::Bottom, 5, 18}};
    for (const Case& c : cases) {
        Tavuri.CreateLayout1Click();
        AddAt(c.column + 1, c.row + 1, 1);
        const LayoutMap before = Tavuri.Layout();
        EXPECT_FALSE(Editor().Move(c.move)) << static_cast<int>(c.move);
        // A refused move changes no place.
        EXPECT_EQ(Tavuri.Layout(), before);
    }
}

TEST_F(EditorTest, APlaceWithoutRoomForItsTileIsNotOffered) {
    Tavuri.CreateLayout1Click();
    const BoardGeometry& g = Tavuri.Geometry();
    // Points over board column 34 and row 20 of level 1 would anchor a tile half off the map.
    for (const auto& [c, r] : {std::pair{34, 8}, std::pair{8, 20}}) {
        // The point lies 25 pixels into the place's box, over board column 34 (map 33) or row 20
        // (map 19), where the tile would run off the map.
        const int x = g.CoordX(c - 1, 0) - 6 + 25, y = g.CoordY(r - 1, 0) + 10;
        Tavuri.ButtonDown(MouseButton::Left, x, y);
    }
    EXPECT_EQ(Tavuri.Layout().PlaceCount(), 0);
}

TEST_F(EditorTest, TheGhostFollowsThePointer) {
    Tavuri.CreateLayout1Click();
    const BoardGeometry& g = Tavuri.Geometry();
    // Hover takes board-relative points, so the board origin is subtracted here, as AddAt does for
    // WhatAdd.
    const int x = g.CoordX(9, 0) - 6 + 20 - g.BoardOriginX, y = g.CoordY(7, 0) + 5 - g.BoardOriginY;
    Editor().Hover(x, y);
    ASSERT_TRUE(Editor().Ghost());
    const TilePosition first = *Editor().Ghost();
    EXPECT_EQ(Front.GhostRepaints, (std::vector<TilePosition>{first}));
    Editor().Hover(x + 1, y); // the same place: nothing repainted
    EXPECT_EQ(Front.GhostRepaints.size(), 1u);
    // Forty pixels on is another place: the old place is repainted to erase the ghost, then the
    // new one is painted.
    Editor().Hover(x + 40, y);
    ASSERT_TRUE(Editor().Ghost());
    EXPECT_EQ(Front.GhostRepaints, (std::vector<TilePosition>{first, first, *Editor().Ghost()}));
    // A point left of the board keeps the ghost where it was.
    Editor().Hover(-5, y); // outside the board: nothing changes
    EXPECT_TRUE(Editor().Ghost());
}

TEST_F(EditorTest, AnUnfinishedLayoutIsNotSaved) {
    Tavuri.CreateLayout1Click();
    AddAt(10, 8, 1);
    AddAt(12, 8, 1);
    AddAt(14, 8, 1);
    // Three tiles, not a multiple of four, cannot be dealt in pairs.
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::TryIt));
    EXPECT_EQ(Front.Messages.back(), texts::LayoutNotFinished);
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
}

TEST_F(EditorTest, TryItTwiceOverwritesTemporaryWithoutASecondItem) {
    Tavuri.CreateLayout1Click();
    BuildRow();
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::TryIt));
    const std::string path = LayoutPath("Temporary.lay");
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(Front.Messages.back(), texts::TemporarySaved);
    // The list grows from one entry to two, and the score category follows the new entry, its list
    // position counted from 1.
    ASSERT_EQ(Tavuri.Shared().LayoutCount(), 2);
    EXPECT_EQ(Tavuri.Shared().LayoutNames[1], "Temporary");
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 2);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(Front.Menu, MenuBar::Game);
    EXPECT_FALSE(Front.EditorPanelShown);

    // Editing the Temporary layout and trying it again rewrites the same file with eight places.
    Tavuri.Editlayout1Click();
    AddAt(10, 12, 1);
    AddAt(12, 12, 1);
    AddAt(14, 12, 1);
    AddAt(16, 12, 1);
    // Clearing first means the check below sees only the messages of the second try.
    Front.Messages.clear();
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::TryIt));
    EXPECT_EQ(Front.Messages, (std::vector<std::string>{texts::TemporarySaved}));
    EXPECT_EQ(Tavuri.Shared().LayoutCount(), 2);
    LayoutMap read;
    std::string title;
    ASSERT_TRUE(ReadLayFile(path, read, title).Ok());
    EXPECT_EQ(read.PlaceCount(), 8);
    EXPECT_EQ(title, texts::NewLayoutTitle);
}

TEST_F(EditorTest, SaveAfterEditingAnShpLayoutWritesBesideIt) {
    std::ofstream shp(LayoutPath("Shape.shp"), std::ios::binary);
    for (int i = 0; i < 144; ++i) {
        char line[16];
        // Each line is three filler characters, then column, row and level in hex: i = 17 gives
        // "abc020200". Sixteen places two cells apart fill each row, on nine rows.
        std::snprintf(line, sizeof line, "abc%02X%02X00\r\n", (i % 16) * 2, (i / 16) * 2);
        shp << line;
    }
    shp.close();
    // Listing the file makes it entry 2, the number LoadLayoutClick takes.
    Tavuri.Shared().LayoutNames.push_back("Shape.shp");
    Tavuri.LoadLayoutClick(2);
    ASSERT_EQ(Tavuri.Layout().PlaceCount(), 144);
    Tavuri.Editlayout1Click();
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::Save));
    // The saved name is the SHP name with ".lay" appended, and no new list entry is made.
    EXPECT_TRUE(FileExists(LayoutPath("Shape.shp.lay")));
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 2);
    EXPECT_EQ(Tavuri.Shared().LayoutCount(), 2);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
}

TEST_F(EditorTest, SaveAsOntoAnotherListedLayoutReplacesItWhenConfirmed) {
    // AddLayout gives the new entry's category; its two places let the test see whether the file
    // was overwritten.
    const int other = AddLayout("Other", test::MakeLayout({{1, 0, 0}, {1, 0, 2}}));
    Tavuri.CreateLayout1Click();
    BuildRow();
    Front.SaveFileAnswer = LayoutPath("Other.lay");

    // Answering No keeps the editor open and leaves Other.lay with its two places.
    Front.YesNoAnswer = false;
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::SaveAs));
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
    ASSERT_EQ(Front.Questions.size(), 1u);
    EXPECT_EQ(Front.Questions[0].first, texts::PleaseConfirm);
    EXPECT_EQ(Front.Questions[0].second,
              std::string(texts::FileExistsQuestion) + " " + LayoutPath("Other.lay") + " ?");
    LayoutMap read;
    std::string title;
    ASSERT_TRUE(ReadLayFile(LayoutPath("Other.lay"), read, title).Ok());
    EXPECT_EQ(read.PlaceCount(), 2);

    // Answering Yes overwrites Other.lay and selects its existing entry, which stays the last one,
    // so the list does not grow.
    Front.YesNoAnswer = true;
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::SaveAs));
    ASSERT_TRUE(ReadLayFile(LayoutPath("Other.lay"), read, title).Ok());
    EXPECT_EQ(read, Tavuri.Layout());
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, other);
    EXPECT_EQ(Tavuri.Shared().CheckedLayout, other);
    EXPECT_EQ(Tavuri.Shared().LayoutCount(), other);
    EXPECT_EQ(Front.SaveDialogs[0][0], texts::SaveLayoutCaption);
    EXPECT_EQ(Front.SaveDialogs[0][1], "LAY Layout files (*.lay)|*.lay");
}

TEST_F(EditorTest, ACancelledSaveDialogKeepsTheEditorAndThePath) {
    Tavuri.Editlayout1Click();
    const std::string before = Tavuri.Shared().CurrentLayoutPath;
    // An empty answer stands for a cancelled dialog.
    Front.SaveFileAnswer.reset();
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::SaveAs));
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
    EXPECT_EQ(Tavuri.Shared().CurrentLayoutPath, before);
}

TEST_F(EditorTest, AFailedWriteRegistersNothingAndLeavesTheOldFile) {
    // A directory where the file should go: the rename over it fails.
    std::filesystem::create_directories(LayoutPath("Blocked.lay"));
    Tavuri.CreateLayout1Click();
    BuildRow();
    Front.SaveFileAnswer = LayoutPath("Blocked.lay");
    // The write fails, so no entry is added and the layout menu is not updated.
    EXPECT_FALSE(Editor().SaveAndExit(EditorSave::SaveAs));
    EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
    EXPECT_EQ(Tavuri.Shared().LayoutCount(), 1);
    EXPECT_EQ(Front.LayoutMenuUpdates, 0);
    EXPECT_TRUE(std::filesystem::is_directory(LayoutPath("Blocked.lay")));
    ASSERT_FALSE(Front.Messages.empty());
    EXPECT_NE(Front.Messages.back().find(texts::LayoutNotWritten), std::string::npos);
}

// A line break pasted into the name would end the title's line in the file, which then reads as
// damaged: every way of saving refuses it before a file is chosen or written.
TEST_F(EditorTest, ANameTheFileCouldNotKeepIsRefusedAndNothingIsWritten) {
    AddLayout("Mine", test::MakeLayout({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}, {1, 0, 6}}));
    Tavuri.LoadLayoutClick(2);
    // The file's bytes before the attempts, to show each refused save leaves it untouched.
    const std::string before = *ReadWholeFile(LayoutPath("Mine.lay"));
    Tavuri.Editlayout1Click();
    // Sorted names, so the comparison does not depend on the order the directory lists them.
    const auto files = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path() / "Layouts"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> listed = files();
    // A Save As would have a file to go to, so only the name check can stop it before the dialog
    // opens.
    Front.SaveFileAnswer = LayoutPath("Other");
    for (const EditorSave kind : {EditorSave::Save, EditorSave::SaveAs, EditorSave::TryIt}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Cleared each time, so the one message expected belongs to this kind of save.
        Front.Clear();
        Editor().SetTitleText("Mine\r\nDeluxe");
        EXPECT_FALSE(Editor().SaveAndExit(kind));
        EXPECT_EQ(Tavuri.Mode(), GameMode::LayoutEditor);
        ASSERT_EQ(Front.Messages.size(), 1u);
        EXPECT_TRUE(Front.Messages[0].starts_with("Nothing was saved")) << Front.Messages[0];
        EXPECT_TRUE(Front.SaveDialogs.empty());
        EXPECT_EQ(*ReadWholeFile(LayoutPath("Mine.lay")), before);
        EXPECT_EQ(files(), listed);
        EXPECT_EQ(Tavuri.Shared().LayoutCount(), 2);
    }
    // The same layout under a name the file keeps is saved.
    Editor().SetTitleText("Mine Deluxe");
    // Save writes back to Mine.lay, the file the layout was loaded from.
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::Save));
    LayoutMap read;
    std::string title;
    ASSERT_TRUE(ReadLayFile(LayoutPath("Mine.lay"), read, title).Ok());
    EXPECT_EQ(title, "Mine Deluxe");
}

TEST_F(EditorTest, ANewLayoutGetsItsHallOfFameEntries) {
    Tavuri.CreateLayout1Click();
    BuildRow();
    // A chosen path without an extension gets ".lay" appended, and the list entry is the bare
    // name.
    Front.SaveFileAnswer = LayoutPath("My Own");
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::SaveAs));
    EXPECT_TRUE(FileExists(LayoutPath("My Own.lay")));
    EXPECT_EQ(Tavuri.Shared().LayoutNames.back(), "My Own");
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 2);
    // A new category has Hall of Fame entries, so a score of 100 can enter it.
    EXPECT_TRUE(Tavuri.HallOfFame().Qualifies(2, 100));
    EXPECT_GE(Front.LayoutMenuUpdates, 1);
}

TEST_F(EditorTest, ExitDropsTheEditsAndPlaysTheLayoutFromItsFile) {
    const LayoutMap traditional = Tavuri.Layout();
    Tavuri.Editlayout1Click();
    // The move changes only the editor's copy; Exit reloads the layout from its file, so the move
    // is lost.
    ASSERT_TRUE(Editor().Move(EditorMove::Bottom));
    Editor().Exit();
    EXPECT_EQ(Tavuri.Layout(), traditional);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(Front.Menu, MenuBar::Game);
    EXPECT_FALSE(Front.EditorPanelShown);
    EXPECT_EQ(B().TilesLeft, traditional.PlaceCount());
}

TEST_F(EditorTest, ALayoutBuiltByClicksIsSavedPlayedAndWon) {
    // Without the running clock, the end of the game is seen only at the Tick below.
    Tavuri.RunWithoutClock();
    Tavuri.CreateLayout1Click();
    // Two squares: every tile is free, so any deal can be won.
    for (const auto& [c, r] :
         {std::pair{6, 6}, {8, 6}, {6, 8}, {8, 8}, {14, 6}, {16, 6}, {14, 8}, {16, 8}})
        AddAt(c, r, 1);
    // Eight tiles, all free, lacking none of a multiple of four.
    ASSERT_EQ(Front.Counts, (EditorCounts{8, 8, 0}));
    Front.SaveFileAnswer = LayoutPath("Clicked");
    ASSERT_TRUE(Editor().SaveAndExit(EditorSave::SaveAs));
    LayoutMap read;
    std::string title;
    ASSERT_TRUE(ReadLayFile(LayoutPath("Clicked.lay"), read, title).Ok());
    EXPECT_EQ(read.PlaceCount(), 8);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(B().TilesLeft, 8);
    PlayToTheEnd();
    EXPECT_EQ(B().TilesLeft, 0);
    Tick(); // the clock's tick finds the board cleared
    EXPECT_EQ(Front.GameOvers.size(), 1u);
}

} // namespace
} // namespace tavuri
