// The other games in the main window: their menu items, pictures and boxes, played with the
// mouse and keys, and the tool replaying what the window does.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <map>
#include <sstream>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "games/clicks/clicks.h"
#include "games/clicks/clicks_geometry.h"
#include "games/hashira/hashira.h"
#include "games/rivers/river_paths.h"
#include "games/slider/slider.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "presentation/tileset.h"
#include "support/test_paths.h"
#include "tool/commands.h"
#include "tool/play/board_play.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/hashira_panels.h"
#include "ui/games/slider_panels.h"
#include "ui/language/plain_text.h"
#include "ui/main_window_fixture.h"
#include "ui/persistence/hall_box.h"
#include "ui/persistence/hall_window.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

TEST_F(MainWindowTest, RiversFromItsItemsAndPictureWithTheSlideOnShow) {
    Start();
    // Each item starts its own size: hard gives 144 tiles, EasyRivers1 gives 84, the second
    // welcome picture gives 144 under category 1001, and easy gives category 1000.
    QAction* easy = window->Command("NewArcadeMahjonggGame1");
    QAction* hard = window->Command("MahJonggRiversNewGameHard1");
    ASSERT_TRUE(easy && hard);
    EXPECT_EQ(easy->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(hard->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_TRUE(window->Command("AnimateTileRivers")->isChecked());
    hard->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Rivers);
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 144);
    EXPECT_TRUE(window->Command("GiveHint")->isEnabled());
    // Stopping returns to the welcome screen, so each start below begins from there.
    window->Command("Stoppe")->trigger();
    window->Command("EasyRivers1")->trigger();
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 84);
    window->Command("Stoppe")->trigger();
    window->Welcome()->GamePicture(2)->click();
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 144);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1001);
    // The easy item is triggered straight from a running game, without stopping it first.
    easy->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1000);

    // The block is centred with room for paths: columns 2 and 32, rows 1 and 19 on screen.
    const BoardGeometry& g = Game().Geometry();
    // CoordX and CoordY take zero-based columns and rows, so screen column 2 is index 1; TileSide
    // is the room left beside the outer tiles for a path.
    EXPECT_GE(g.CoordX(2 - 1, 0) - TileSide, 0);
    EXPECT_LE(g.CoordX(32 - 1, 0) + g.TileWidth, window->Picture()->width());
    EXPECT_GE(g.CoordY(1 - 1, 0), 0);
    EXPECT_LE(g.CoordY(19 - 1, 0) + g.TileHeight + TileSide, window->Picture()->height());

    // A joined pair whose first pick must slide: the slide shows on screen, then both go.
    Game().Temps();
    const Board& board = Game().TheBoard();
    int a = 0, b = 0;
    // Looks inside each run of four numbers (1-4, 5-8, up to 81-84) for two reachable tiles more
    // than two cells apart by column plus row distance, so the way between them is long enough for
    // a slide to show.
    for (int g1 = 1; g1 < 84 && a == 0; g1 += 4)
        for (int i = g1; i < g1 + 4 && a == 0; ++i)
            for (int j = g1; j < g1 + 4; ++j)
                if (i != j && CanBeReached(board, i, j) &&
                    std::abs(board.Place(i).Column - board.Place(j).Column) +
                            std::abs(board.Place(i).Row - board.Place(j).Row) >
                        2) {
                    a = i;
                    b = j;
                    // The break only leaves the innermost loop; the `a == 0` conditions end the
                    // two outer ones.
                    break;
                }
    ASSERT_NE(a, 0) << "no pair with a way between in this deal";
    // Taken before the clicks, so the frame shown 60 ms later can be compared with it.
    const QImage before = window->Picture()->Shown();
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(a));
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(b));
    EXPECT_TRUE(window->RemovalAnimating());
    QTest::qWait(60);
    EXPECT_NE(window->Picture()->Shown(), before) << "the slide is under way";
    // Waits at most 300 times 10 ms, three seconds, for the slide to end.
    for (int i = 0; i < 300 && window->RemovalAnimating(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(window->RemovalAnimating());
    EXPECT_FALSE(board.Place(a).OnBoard());
    EXPECT_FALSE(board.Place(b).OnBoard());
    // The 84 dealt tiles less the removed pair leave 82.
    EXPECT_EQ(board.TilesLeft, 82);
    // The small repaints left the same picture as painting everything again.
    const QImage shown = window->Picture()->Shown().convertToFormat(QImage::Format_RGB888);
    window->FullRedraw();
    EXPECT_EQ(shown, window->BoardBitmap().convertToFormat(QImage::Format_RGB888));
}

TEST_F(MainWindowTest, ClicksIsPaintedAndPlayedOnTheGamePicture) {
    Start();
    // BitBtn13 starts the hard game, category 1021; BitBtn7 and BitBtn10 only have to exist.
    QPushButton* hard = window->Welcome()->findChild<QPushButton*>("BitBtn13");
    ASSERT_NE(hard, nullptr);
    EXPECT_NE(window->Welcome()->findChild<QPushButton*>("BitBtn7"), nullptr);
    EXPECT_NE(window->Welcome()->findChild<QPushButton*>("BitBtn10"), nullptr);
    hard->click();
    ASSERT_EQ(Game().Mode(), GameMode::Clicks);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1021);
    EXPECT_TRUE(window->Command("Undo1")->isEnabled());
    EXPECT_TRUE(window->Command("Restart1")->isEnabled());
    EXPECT_FALSE(window->Command("GiveHint")->isEnabled());
    EXPECT_FALSE(window->Command("Shuffle1")->isEnabled());

    // Every piece is painted where its cell is: a point of its face shows its picture.
    auto& clicks = dynamic_cast<ClicksGame&>(Game().GameFor(GameMode::Clicks));
    const QSize size = window->Picture()->size();
    const ClicksArea area = ClicksArea::In(size.width(), size.height());
    const ClickoList pieces = LoadClicko();
    // A point 9 across and 3 down from the cell's picture corner, which matches pixel (9, 3) of
    // the piece's own image.
    const auto onFace = [&](int c, int r) {
        return QPoint(area.PictureX(c) + 6 + 3, area.PictureY(r) + 3);
    };
    // Samples every fifth column and every fourth row rather than every cell.
    for (int c = 0; c < ClicksColumns; c += 5)
        for (int r = 0; r < ClicksRows; r += 4) {
            // Pieces are numbered from 1, while the picture list is indexed from 0.
            const QImage& piece = pieces[static_cast<size_t>(clicks.Pieces().At(c, r) - 1)];
            EXPECT_EQ(window->BoardBitmap().pixel(onFace(c, r)), piece.pixel(9, 3))
                << c << "," << r;
        }

    // A click on a group's cell removes it; Back puts it back.
    const ClicksBoard dealt = clicks.Pieces();
    QPoint cell;
    for (int c = 0; c < ClicksColumns && cell.isNull(); ++c)
        for (int r = 0; r < ClicksRows && cell.isNull(); ++r)
            if (HasEqualNeighbour(dealt, c, r))
                cell = QPoint(area.Left + 32 * c + 48, area.Top + 32 * r + 48);
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(clicks.ClicksMoveCount(), 1);
    EXPECT_LT(clicks.Pieces().Pieces(), 216);
    window->Command("Undo1")->trigger();
    // Back must restore the exact dealt board, not only its piece count.
    EXPECT_EQ(clicks.Pieces(), dealt);

    // "Animate Falling Tiles in Clicks" is an option of its own.
    QAction* animate = window->Command("AnimateClicks");
    ASSERT_NE(animate, nullptr);
    animate->trigger();
    // The setting is compared with the check state, so it passes whichever way the trigger toggled
    // it.
    EXPECT_EQ(Game().Settings().AnimateClicks, animate->isChecked());
}

TEST_F(MainWindowTest, SliderIsPlayedOnItsOwnBoxes) {
    Start();
    SliderPanels* panels = window->Slider();
    EXPECT_FALSE(panels->Box()->isVisible());
    QPushButton* easy = window->Welcome()->findChild<QPushButton*>("Slider");
    ASSERT_NE(easy, nullptr);
    easy->click();
    ASSERT_EQ(Game().Mode(), GameMode::Slider);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1030);
    EXPECT_FALSE(window->Welcome()->isVisible());
    EXPECT_TRUE(panels->Box()->isVisible());
    EXPECT_TRUE(panels->Next()->isVisible());
    EXPECT_TRUE(panels->Score()->isVisible());
    EXPECT_EQ(panels->Score()->text(), "0");
    // The boxes sit where the game picture's size puts them.
    const QSize size = window->Picture()->size();
    // Centres a 469-pixel-wide area and rounds its left edge down to an even value: for a width of
    // 800, (331 / 2) is 165, and 165 % 2 leaves 164.
    const int left = (size.width() - 469) / 2 - (size.width() - 469) / 2 % 2;
    // For a height of 600, the top is (600 - 320) / 2, which is 140.
    const int top = (size.height() - 320) / 2;
    EXPECT_EQ(panels->Box()->geometry(), QRect(left, top, 320, 320));
    EXPECT_EQ(panels->Next()->pos(), QPoint(left + 384, top + 36));
    EXPECT_EQ(panels->Score()->pos(), QPoint(left + 364, top + 220));
    EXPECT_FALSE(window->Command("Undo1")->isEnabled());

    // A click on a tile of the box picks it, and the picture shows it inverted.
    auto& slider = dynamic_cast<Slider&>(Game().GameFor(GameMode::Slider));
    SliderCell tile;
    // Scans the one-based 9 by 9 cells column by column and takes the first tile found.
    for (int x = 1; x <= 9 && tile.None(); ++x)
        for (int y = 1; y <= 9 && tile.None(); ++y)
            if (slider.Board().Cell(x, y) != 0) tile = {x, y};
    // Cells are 32 pixels apart, starting 16 pixels across and 13 down in the box; adding 16 gives
    // the cell's centre.
    const QPoint centre(16 + 32 * (tile.X - 1) + 16, 13 + 32 * (tile.Y - 1) + 16);
    // copy() keeps a separate snapshot, so repainting the board picture cannot change it.
    const QImage before = panels->BoardPicture().copy();
    QTest::mouseClick(panels->Box(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(slider.Selection(), tile);
    EXPECT_NE(panels->BoardPicture(), before);

    // Moving it to an empty neighbour enables Back.
    SliderCell target;
    // Tries right, left, down and up, in that order, and keeps the first inside cell that is
    // empty.
    for (const SliderCell c : {SliderCell{tile.X + 1, tile.Y}, SliderCell{tile.X - 1, tile.Y},
                               SliderCell{tile.X, tile.Y + 1}, SliderCell{tile.X, tile.Y - 1}})
        if (target.None() && SliderBoard::Inside(c.X, c.Y) && slider.Board().Cell(c) == 0)
            target = c;
    ASSERT_FALSE(target.None());
    Game().Settings().AnimateNext = false;
    QTest::mouseClick(panels->Box(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(16 + 32 * (target.X - 1) + 16, 13 + 32 * (target.Y - 1) + 16));
    EXPECT_TRUE(slider.Selection().None());
    EXPECT_TRUE(window->Command("Undo1")->isEnabled());
    window->Command("Undo1")->trigger();
    EXPECT_FALSE(window->Command("Undo1")->isEnabled());
    EXPECT_EQ(slider.Board().TileCount(), 5);

    window->Command("Stoppe")->trigger();
    EXPECT_FALSE(panels->Box()->isVisible());
    EXPECT_TRUE(window->Welcome()->isVisible());
}

TEST_F(MainWindowTest, TheHallOfFameListsAndLaunchesSlider) {
    Start();
    QStringList items;
    // Runs inside the hall-of-fame window, before the answerer would close it.
    QTimer::singleShot(0, [&items] {
        auto* hall = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(hall, nullptr);
        auto* combo = hall->findChild<QComboBox*>("LayoutComboBox");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        combo->setCurrentIndex(static_cast<int>(items.indexOf("Slider (Hard)")));
        hall->findChild<QPushButton*>("BitBtn2")->click();
    });
    window->Command("Halloffame1")->trigger();
    EXPECT_EQ(items.mid(items.size() - 3),
              (QStringList{"Slider (Easy)", "Slider (Hard)", "Hashira"}));
    EXPECT_EQ(Game().Mode(), GameMode::Slider);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1031);
    EXPECT_FALSE(Game().Settings().JokerAllow);
}

// A Hashira game that ends well opens the hall of fame on Hashira's own table, with the new
// entry; every game's table is in the list, in the hall of fame's order.
TEST_F(MainWindowTest, AHashiraResultOpensTheHashiraTable) {
    Start();
    window->Command("MahJonggColumns")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Hashira);
    // With the step timer stopped, only the explicit Timer1timer call below advances the game.
    window->TimerColumns().stop();
    HashiraWell& well = Game().GameAs<Hashira>(GameMode::Hashira)->Well();
    well = HashiraWell{};
    // Stacks twelve tiles at x 64, from y 352 up to 0, with pictures alternating 3 and 4, so that
    // column is full to its top and the next piece ends the game.
    for (int row = 11; row >= 0; --row)
        well.Append({64, 32.0 * row, TileNormal, 3 + row % 2});
    well.HashiraPhase = PhaseNewPiece;
    Game().Play().Clock.ElapsedSeconds = 4321;
    QStringList items;
    QString shown, firstName;
    int selected = 0;
    // The game-over window comes first, then the hall of fame.
    answers.WhileOpen = [&] {
        answers.WhileOpen = [&] {
            auto* hall = qobject_cast<HallWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(hall, nullptr);
            for (int i = 0; i < hall->CategoryList()->count(); ++i)
                items << hall->CategoryList()->itemText(i);
            shown = hall->CategoryList()->currentText();
            selected = hall->SelectedCategory();
            firstName = hall->Table()->item(0, 1)->text();
        };
    };
    Game().Timer1timer();
    EXPECT_TRUE(answers.Saw("HallWindow"));
    EXPECT_EQ(shown, "Hashira");
    EXPECT_EQ(selected, 1040);
    // The new entry carries the player's name padded to eight characters.
    EXPECT_EQ(firstName, "Player1 ");
    EXPECT_EQ(Game().HallOfFame().Records(1040)[0].Value(), 43);
    // Only the last ten entries are checked, as the layout categories come first.
    ASSERT_GE(items.size(), 10);
    EXPECT_EQ(items.mid(items.size() - 10),
              (QStringList{"Rivers (Easy)", "Rivers (Hard)", "Memory (Easy)", "Memory (Hard)",
                           "Clicks (Easy)", "Clicks (Normal)", "Clicks (Hard)", "Slider (Easy)",
                           "Slider (Hard)", "Hashira"}));
}

// After a game, "Play Same Game Again" describes the game it starts, whatever the pointer
// last passed over.
TEST_F(MainWindowTest, PlaySameGameAgainDescribesTheGameItStarts) {
    Start();
    window->Command("MahJonggClicksNormal1")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Clicks);
    window->Command("Stoppe")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Welcome);
    auto* description = window->Welcome()->findChild<QLabel*>("Label7");
    ASSERT_NE(description, nullptr);
    // After a Clicks game, "Play Same Game Again" shows the tooltip of the fourth welcome picture.
    const QString clicks = ToolTipText(window->Welcome()->GamePicture(4));
    EXPECT_EQ(description->text(), clicks);
    // The pointer over another picture shows that one; back on the button, the game it starts.
    QTest::mouseMove(window->Welcome()->GamePicture(2));
    // The Enter event is also sent by hand, so the description changes whether or not the pointer
    // move produced one.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window->Welcome()->GamePicture(2), &enter);
    EXPECT_NE(description->text(), clicks);
    QApplication::sendEvent(window->Welcome()->SameGame(), &enter);
    EXPECT_EQ(description->text(), clicks);
}

// "Easy Memory (32 tiles)" and "Hard Memory (60 tiles)" start the two sizes, as the Rivers
// items do; "Show Next Tiles" answers Ctrl+N.
TEST_F(MainWindowTest, TheMemoryItemsAndTheNextTilesKey) {
    Start();
    // Activating the window lets the key click below reach its shortcuts.
    window->activateWindow();
    const std::pair<const char*, int> items[] = {{"EasyMemory1", 1010}, {"HardMemory1", 1011}};
    for (const auto& [item, category] : items) {
        ASSERT_NE(window->Command(item), nullptr) << item;
        window->Command(item)->trigger();
        EXPECT_EQ(Game().Mode(), GameMode::Memory) << item;
        EXPECT_EQ(Game().Shared().ScoreCategory, category) << item;
        window->Command("Stoppe")->trigger();
    }
    const bool shown = window->Command("ShowNext")->isChecked();
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    // Ctrl+N flips Show Next whichever state it started in.
    EXPECT_NE(window->Command("ShowNext")->isChecked(), shown);
}

// Memory from the New menu, its shortcuts and the welcome picture; a tile turned by a click on
// its back shows its face; "New game" plays the same size again.
TEST_F(MainWindowTest, MemoryStartsFromItsMenuItemsAndTheWelcomePicture) {
    Start();
    EXPECT_EQ(window->Command("MahJonggMemoryNewGame1")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(window->Command("MahJonggMemoryNewGameHard1")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F4));
    QToolButton* picture = window->Welcome()->GamePicture(3);
    ASSERT_TRUE(picture->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(picture, &enter);
    EXPECT_EQ(window->Welcome()->Description()->text(),
              "Memory game - Play a Concentration game !");

    picture->click();
    ASSERT_EQ(Game().Mode(), GameMode::Memory);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1010);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 32);
    for (const char* name : {"Undo1", "GiveHint", "Shuffle1", "Restart1"})
        EXPECT_FALSE(window->Command(name)->isEnabled()) << name;
    EXPECT_TRUE(window->Command("Pause1")->isEnabled());

    // Tiles 1 and 5 have different faces; face down they look alike.
    const auto face = [this](int tile) {
        const QPoint at = Centre(tile);
        return window->BoardBitmap().copy(at.x() - 8, at.y() - 8, 16, 16);
    };
    EXPECT_EQ(face(1), face(5));
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(1));
    EXPECT_EQ(Game().Play().Selected1, 1);
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(5));
    EXPECT_EQ(Game().Play().Selected2, 5);
    EXPECT_NE(face(1), face(5)) << "both turned up";

    window->Command("MahJonggMemoryNewGameHard1")->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1011);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 60);
    // "Play Same Game Again" repeats the hard size just played, not the easy one.
    window->Command("LastPlayedGame1")->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1011);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 60);
}

// The state blocks of `tavuri-tool play` output, without the effect lines.
std::vector<std::string> PlayBlocks(const std::string& output) {
    // Block 0 collects the state printed before the first move; each "> " line opens the next
    // block.
    std::vector<std::string> blocks(1);
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> ")) {
            blocks.emplace_back();
            continue;
        }
        // Effect lines are dropped, so a block holds only the state that PrintBoardState writes
        // for the window. For example, "a", "> click 3", "sound x" and "b" give the blocks "a\n"
        // and "b\n".
        const bool effect = line.starts_with("sound ") || line.starts_with("hint ") ||
                            line.starts_with("message ") || line.starts_with("over ") ||
                            line == "hidden" || line == "refused";
        if (!effect) blocks.back() += line + "\n";
    }
    return blocks;
}

std::string RunPlay(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    // A non-zero exit fails the test and shows the tool's error stream, but the output is still
    // returned.
    EXPECT_EQ(tool::Run(args, out, err), 0) << err.str();
    return out.str();
}

// The tool and the window, given the same clicks on the same numbered deal, pass through the
// same states: the window clicked by pixel on the tile faces, the tool by tile numbers.
TEST_F(MainWindowTest, ToolPlayReproducesTheWindowMoveByMove) {
    const std::string layout =
        (test::SourceDir() / "data" / "Layouts" / "Traditional.lay").string();
    std::vector<std::string> args = {"play", "solitaire", "--layout", layout, "--seed", "7"};

    // The moves come from the tool's own blocks: a blocked tile, a covered one, a mismatch and
    // a cancel first, then pairs of free tiles, each chosen from the block before it.
    std::map<std::array<int, 3>, int> tileAt;
    std::vector<int> blocked, free;
    {
        // In the first block, a "free" line lists the free tiles, and a line starting with a digit
        // gives a tile number and its three coordinates.
        std::istringstream in(PlayBlocks(RunPlay(args))[0]);
        std::map<int, std::array<int, 3>> places;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first == "free") {
                for (int n; words >> n;)
                    free.push_back(n);
            } else if (std::isdigit(static_cast<unsigned char>(first[0]))) {
                std::array<int, 3> p{};
                words >> p[0] >> p[1] >> p[2];
                places[std::stoi(first)] = p;
                tileAt[p] = std::stoi(first);
            }
        }
        for (const auto& [n, p] : places)
            if (std::find(free.begin(), free.end(), n) == free.end()) blocked.push_back(n);
    }
    int covered = 0, visibleBlocked = 0;
    for (int n : blocked) {
        const auto it = std::find_if(tileAt.begin(), tileAt.end(),
                                     [n](const auto& e) { return e.second == n; });
        const auto& p = it->first;
        // A tile with another one directly above it is covered; a blocked one on layer 1 with
        // nothing above it is blocked from the side only.
        if (tileAt.contains({p[0], p[1], p[2] + 1}))
            covered = n;
        else if (p[2] == 1 && visibleBlocked == 0)
            visibleBlocked = n;
    }
    ASSERT_NE(covered, 0);
    ASSERT_NE(visibleBlocked, 0);
    int otherGroup = 0;
    for (int n : free)
        if (MatchGroup(n) != MatchGroup(free[0])) otherGroup = n;
    ASSERT_NE(otherGroup, 0);
    // Clicks a blocked tile and a covered one, then a mismatched pair, then a click on the second
    // tile of the pair, which cancels it.
    for (int n : {visibleBlocked, covered})
        args.insert(args.end(), {"click", std::to_string(n)});
    args.insert(args.end(), {"pair", std::to_string(free[0]), std::to_string(otherGroup), "click",
                             std::to_string(otherGroup)});
    // Each round reruns the tool from the start with every move so far and reads the last block.
    // adjacent_find only finds matching tiles that sit next to each other in the free list, so the
    // loop may stop before 12 pairs.
    for (int round = 0; round < 12; ++round) {
        const std::vector<std::string> blocks = PlayBlocks(RunPlay(args));
        std::istringstream in(blocks.back());
        std::vector<int> nowFree;
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("free")) {
                std::istringstream words(line.substr(4));
                for (int n; words >> n;)
                    nowFree.push_back(n);
            }
        const auto pair = std::adjacent_find(nowFree.begin(), nowFree.end(), [](int a, int b) {
            return MatchGroup(a) == MatchGroup(b);
        });
        if (pair == nowFree.end()) break;
        args.insert(args.end(), {"pair", std::to_string(*pair), std::to_string(*(pair + 1))});
    }
    const std::vector<std::string> toolBlocks = PlayBlocks(RunPlay(args));
    // Blocks are the start plus one per move: 1 + 4 opening moves + the pairs, so at least 10
    // means at least five pairs were found.
    ASSERT_GE(toolBlocks.size(), 10u);

    Start();
    // The same seed, 7, and the same layout as the tool, so both deal the same board.
    Game().Settings().RandomSeed1 = true;
    Game().Shared().GameSeed = 7;
    Game().LoadLayoutClick(window->Catalogue().LayoutNumber("Traditional"));
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    const auto windowBlock = [this] {
        std::ostringstream out;
        tool::PrintBoardState(Game(), out, true);
        return out.str();
    };
    const auto clickFace = [this](const std::string& number) {
        const auto at = tool::TileFacePoint(Game(), std::stoi(number));
        // A tile with no face point on screen gets no click.
        if (!at) return;
        QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(at->first, at->second));
        // Ending the removal animation before printing makes the window's state settled, as the
        // tool's is.
        window->FinishRemovalAnimation();
    };
    EXPECT_EQ(windowBlock(), toolBlocks[0]);
    size_t block = 1;
    // The index starts after the six fixed arguments, "play" through "7"; "click n" takes two
    // arguments and "pair a b" three, and each one makes one block.
    for (size_t i = 6; i < args.size(); ++block) {
        const bool pair = args[i] == "pair";
        clickFace(args[i + 1]);
        if (pair) clickFace(args[i + 2]);
        i += pair ? 3 : 2;
        ASSERT_LT(block, toolBlocks.size());
        EXPECT_EQ(windowBlock(), toolBlocks[block]) << "after move " << block;
    }
    // Every block the tool printed must have been matched by a window move.
    EXPECT_EQ(block, toolBlocks.size());
    EXPECT_LT(Game().TheBoard().TilesLeft, 144);
}

// Hashira takes the arrow keys before any control: each press that a step sees moves or rotates
// the piece once, a held down arrow falls fast through the keyboard's repeat (whose releases
// are ignored), and a real release ends the fast fall.
TEST_F(MainWindowTest, HashiraPlaysWithRealKeyEvents) {
    Start();
    auto* hashiraButton = window->Welcome()->findChild<QPushButton*>("Column");
    ASSERT_NE(hashiraButton, nullptr);
    EXPECT_EQ(window->Welcome()->findChild<QPushButton*>("StartLevel")->text(), "Level 1");
    hashiraButton->click();
    ASSERT_EQ(Game().Mode(), GameMode::Hashira);
    // The step timer runs whatever the animation setting says.
    EXPECT_TRUE(window->TimerColumns().isActive()) << "whatever the screens' animation says";
    auto* panels = static_cast<HashiraPanels*>(window->Box("HashiraPanels"));
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->isVisible());
    EXPECT_EQ(panels->Label("Level")->text(), "1");
    window->TimerColumns().stop(); // the test takes the steps itself
    HashiraWell& well = Game().GameAs<Hashira>(GameMode::Hashira)->Well();
    well = HashiraWell{};
    // After one step, the three pictures of the next piece are in the well, and Record(3) is the
    // bottom tile.
    well.NextPiece = {0, 1, 2};
    Game().Timer1timer();
    ASSERT_EQ(well.HashiraTileCount, 3);
    const auto bottom = [&well]() -> const HashiraTile& { return well.Record(3); };
    EXPECT_FALSE(panels->WellPicture().isNull()) << "the step painted the well";

    // A focused control would take the arrows itself; the filter gets them first.
    auto* edit = new QLineEdit(QStringLiteral("ab"), window.get());
    edit->show();
    edit->setFocus();
    edit->setCursorPosition(2);
    const auto send = [&edit](QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(edit, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Left);
    Game().Timer1timer();
    // One left press moves the piece from x 64 to 32, one 32-pixel column; the second step must
    // not move it again.
    EXPECT_EQ(bottom().X, 32);
    Game().Timer1timer();
    EXPECT_EQ(bottom().X, 32) << "one move per press";
    // The repeat's release is ignored, so the repeated press counts as a new press and moves the
    // piece to 0.
    send(QEvent::KeyRelease, Qt::Key_Left, true);
    send(QEvent::KeyPress, Qt::Key_Left, true);
    Game().Timer1timer();
    EXPECT_EQ(bottom().X, 0) << "the repeated press moves again";
    send(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 2) << "the control never saw the arrows";

    // One Up press rotates the three pictures once among the records.
    send(QEvent::KeyPress, Qt::Key_Up);
    Game().Timer1timer();
    send(QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(well.Record(1).Picture, 2);
    EXPECT_EQ(well.Record(2).Picture, 0);
    EXPECT_EQ(well.Record(3).Picture, 1);

    // The normal fall per step, against 8 for each step of a fast fall.
    const double slow = 0.4;
    double y = bottom().Y;
    send(QEvent::KeyPress, Qt::Key_Down);
    Game().Timer1timer();
    EXPECT_DOUBLE_EQ(bottom().Y, y + 8);
    send(QEvent::KeyRelease, Qt::Key_Down, true);
    send(QEvent::KeyPress, Qt::Key_Down, true);
    Game().Timer1timer();
    EXPECT_DOUBLE_EQ(bottom().Y, y + 16) << "held through the keyboard's repeat";
    send(QEvent::KeyRelease, Qt::Key_Down);
    Game().Timer1timer();
    // After the real release, the next step falls the slow 0.4 only.
    EXPECT_DOUBLE_EQ(bottom().Y, y + 16 + slow) << "the release ends the fast fall";

    // Column 2 full to its top: the next piece ends the game.
    for (int row = 11; row >= 0; --row)
        well.Append({64, 32.0 * row, TileNormal, 3 + row % 2});
    well.HashiraPhase = PhaseNewPiece;
    Game().Timer1timer();
    EXPECT_TRUE(answers.Saw("GameOverForm"));
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    EXPECT_FALSE(panels->isVisible());
    send(QEvent::KeyPress, Qt::Key_Left);
    // With the game over, the left arrow reaches the edit and moves its cursor from 2 to 1.
    EXPECT_EQ(edit->cursorPosition(), 1) << "the filter is gone with the game";
    delete edit;
}

// The welcome screen's controls keep the keyboard focus when the screen hides for a game; the
// keys of a player who then pauses or plays must not press them.
TEST_F(MainWindowTest, KeysNeverReachTheHiddenWelcomeScreen) {
    Start();
    window->activateWindow();
    const std::pair<const char*, GameMode> games[] = {{"RandomSolitaireGame1", GameMode::Solitaire},
                                                      {"NewArcadeMahjonggGame1", GameMode::Rivers},
                                                      {"MahJonggMemoryNewGame1", GameMode::Memory},
                                                      {"MahJonggClicksNormal1", GameMode::Clicks},
                                                      {"MahJonggSlider1", GameMode::Slider}};
    for (const auto& [command, mode] : games) {
        ASSERT_EQ(Game().Mode(), GameMode::Welcome) << command;
        // The welcome picture gets the focus before each start, so it keeps the focus while
        // hidden.
        window->Welcome()->SolitairePicture()->setFocus();
        window->Command(command)->trigger();
        ASSERT_EQ(Game().Mode(), mode) << command;
        // Space and Return would press a focused button, which would start another game and change
        // the mode.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(window->windowHandle(), key);
        EXPECT_EQ(Game().Mode(), mode) << command << " while playing";
        window->Command("Pause1")->trigger();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(window->windowHandle(), key);
        // While paused, the keys must leave the game paused, not start another game.
        EXPECT_EQ(Game().Mode(), GameMode::Paused) << command << " while paused";
        window->Command("Pause1")->trigger();
        EXPECT_EQ(Game().Mode(), mode) << command;
        window->Command("Stoppe")->trigger();
    }
}

} // namespace
} // namespace tavuri
