// tavuri-tool play --save and --load: for each kind of game, a game saved after some moves and
// loaded again plays on exactly as the game played on without saving; damaged files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "layouts/layout_file.h"
#include "support/test_paths.h"
#include "support/tool_run.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;
using test::Lines;
using test::RunTool;
using Args = std::vector<std::string>;

Args Join(Args a, const Args& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last state block of a run: the lines after the last "> MOVE" and its effect lines.
std::vector<std::string> LastBlock(const std::string& out) {
    std::vector<std::string> block;
    for (const std::string& line : Lines(out)) {
        // Each move line starts a new block, so only the lines after the last move survive.
        if (line.starts_with("> ")) {
            block.clear();
            continue;
        }
        if (line.starts_with("sound ") || line.starts_with("message ") || line == "refused" ||
            line == "hidden" || line.starts_with("hint "))
            continue;
        block.push_back(line);
    }
    return block;
}

// The first state block of a run (before any move).
std::vector<std::string> FirstBlock(const std::string& out) {
    std::vector<std::string> block;
    for (const std::string& line : Lines(out)) {
        if (line.starts_with("> ")) break;
        block.push_back(line);
    }
    return block;
}

// Pairs that the hint finds one after another from the game `start` + `played`, as moves.
Args HintedPairs(const Args& start, Args played, int pairs) {
    Args moves;
    for (int k = 0; k < pairs; ++k) {
        // Replays the whole game so far and asks for a hint, so k pairs cost k runs.
        const test::ToolOutput o = RunTool(Join(Join(start, played), {"hint"}));
        EXPECT_EQ(o.status, 0) << o.err;
        std::string a, b;
        for (const std::string& line : Lines(o.out))
            if (line.starts_with("hint ")) {
                // A hint line reads "hint A B": A runs from index 5 to the next space and B is the
                // rest; if several hint lines appear, the last one wins.
                const size_t space = line.find(' ', 5);
                a = line.substr(5, space - 5);
                b = line.substr(space + 1);
            }
        EXPECT_FALSE(a.empty()) << "no hint";
        // The pair goes into played too, so the next hint comes from the position after it.
        for (Args* list : {&moves, &played})
            list->insert(list->end(), {"pair", a, b});
    }
    return moves;
}

class ToolSaves : public ::testing::Test {
protected:
    ToolSaves() {
        // The save records its layout as Layouts\Traditional.lay (checked in SolitaireRoundTrip),
        // so a copy of the shipped layout sits in a Layouts folder beside Savegame.
        fs::create_directories(Dir.Path() / "Layouts");
        fs::create_directories(Dir.Path() / "Savegame");
        fs::copy_file(test::ShippedLayout("Traditional"),
                      Dir.Path() / "Layouts" / "Traditional.lay");
    }
    std::string Layout() const { return (Dir.Path() / "Layouts" / "Traditional.lay").string(); }
    std::string Save(const std::string& name) const {
        return (Dir.Path() / "Savegame" / name).string();
    }

    // Plays `start` + before, saving; loads and plays after; and plays start + before + after
    // in one go. The loaded game starts where the saved one stopped and ends as the other.
    void RoundTrip(const Args& start, const Args& before, const Args& after,
                   const std::string& file) {
        // --save goes between the start options and the moves, so the file holds the game as it
        // stands after the moves in before.
        const test::ToolOutput saved = RunTool(Join(Join(start, {"--save", Save(file)}), before));
        ASSERT_EQ(saved.status, 0) << saved.err;
        ASSERT_TRUE(fs::exists(Save(file)));
        const test::ToolOutput loaded = RunTool(Join({"play", "--load", Save(file)}, after));
        ASSERT_EQ(loaded.status, 0) << loaded.err;
        const test::ToolOutput straight = RunTool(Join(Join(start, before), after));
        ASSERT_EQ(straight.status, 0) << straight.err;

        // atSave and atLoad are the states at the save and at the loaded game's start; end and
        // endStraight are the two final states.
        std::vector<std::string> atSave = LastBlock(saved.out), atLoad = FirstBlock(loaded.out);
        std::vector<std::string> end = LastBlock(loaded.out), endStraight = LastBlock(straight.out);
        // Slider's one-level Back is not part of a saved game, nor is a pick.
        for (auto* block : {&atSave, &atLoad, &end, &endStraight})
            std::erase_if(*block, [](const std::string& l) { return l.starts_with("back "); });
        // A pick is dropped only at the save point, where a loaded game is not expected to keep
        // it; picks made later must still match.
        for (auto* block : {&atSave, &atLoad})
            std::erase_if(*block, [](const std::string& l) { return l.starts_with("selected "); });
        EXPECT_EQ(atLoad, atSave);
        EXPECT_EQ(end, endStraight);
        // Guards against moves after loading that leave the state as it was, which would make the
        // equality above prove nothing.
        EXPECT_NE(end, atLoad) << "the moves after loading changed nothing";
        // For a slider save, the loaded game must show no pick and no Back at its start, whatever
        // the saved run showed.
        if (file == "slider.tav") {
            EXPECT_EQ(Lines(loaded.out)[11], "selected 0,0");
            EXPECT_EQ(Lines(loaded.out)[12], "back no");
        }
    }

    test::ScratchDir Dir;
};

TEST_F(ToolSaves, SolitaireRoundTrip) {
    const Args start = {"play", "solitaire", "--layout", Layout(), "--seed", "321"};
    const Args before = HintedPairs(start, {}, 3);
    const Args after = HintedPairs(start, before, 2);
    RoundTrip(start, before, Join(after, {"click", "1"}), "solitaire.tav");
    std::ifstream in(Save("solitaire.tav"), std::ios::binary);
    std::string line;
    std::getline(in, line);
    // getline keeps the \r of the CRLF endings; the header holds the format version, the game kind
    // and the layout's relative path with a backslash.
    EXPECT_EQ(line, "Tavuri 8.0\r");
    std::getline(in, line);
    EXPECT_EQ(line, "Solitaire\r");
    std::getline(in, line);
    EXPECT_EQ(line, "Layouts\\Traditional.lay\r");
}

TEST_F(ToolSaves, RiversRoundTripWithBackIntoTheSavedMoves) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard);
        Args start = {"play", "rivers", "--seed", "77"};
        if (hard) start.push_back("--hard");
        const Args before = HintedPairs(start, {}, 3);
        const Args after = HintedPairs(start, before, 1);
        // One pair after loading, then two Backs: the second Back undoes a pair made before the
        // save, so the save must carry that undo history.
        RoundTrip(start, before, Join(after, {"back", "back", "restart"}), "rivers.tav");
    }
}

TEST_F(ToolSaves, SliderRoundTrip) {
    const Args start = {"play", "slider", "--seed", "5"};
    // Moves that draw new tiles before the save; after it, picks and a tick, which draw none.
    const Args before = {"click", "1,1", "click", "5,5", "click", "9,9", "click", "2,2"};
    const test::ToolOutput o = RunTool(Join(start, before));
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> board = LastBlock(o.out);
    std::string tile;
    // Scans the first nine state lines as board rows and turns the first nonzero cell into a
    // 1-based "x,y" click.
    for (int y = 0; y < 9 && tile.empty(); ++y)
        for (int x = 0; x < 9 && tile.empty(); ++x)
            if (board[static_cast<size_t>(y)][static_cast<size_t>(x)] != '0')
                tile = std::to_string(x + 1) + "," + std::to_string(y + 1);
    RoundTrip(start, before, {"tick", "3", "click", tile}, "slider.tav");
}

TEST_F(ToolSaves, DamagedOrMissingFilesAreRefusedWithStatusTwo) {
    // A fresh Rivers game saved with no moves is the base that every damaged file is built from.
    ASSERT_EQ(RunTool({"play", "rivers", "--seed", "3", "--save", Save("good.tav")}).status, 0);
    std::ifstream in(Save("good.tav"), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string letter = good;
    // Overwrites one byte, 3 past the first 20, leaving the length unchanged.
    letter[20 + 3] = static_cast<char>(240 - 'Z');
    // Each file keeps most of the good bytes: cut at 900 bytes, an older version string over the
    // first 10 bytes, the changed byte, an unknown kind, or a Solitaire header naming a layout
    // that does not exist.
    const std::pair<std::string, std::string> files[] = {
        {"truncated.tav", good.substr(0, 900)},
        {"old.tav", "Tavuri 6.0" + good.substr(10)},
        {"letter.tav", letter},
        {"kind.tav", "Tavuri 8.0\r\nUnknown\r\n" + good.substr(20)},
        {"layout.tav", "Tavuri 8.0\r\nSolitaire\r\nLayouts\\Gone.lay\r\n" + good.substr(20)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::ofstream(Save(name), std::ios::binary) << bytes;
        const test::ToolOutput o = RunTool({"play", "--load", Save(name), "tick", "1"});
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err, "");
    }
    const test::ToolOutput missing = RunTool({"play", "--load", Save("none.tav")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err, "");
}

TEST_F(ToolSaves, UsageErrors) {
    // Each is a usage error: --load or --save with no file, or --save for memory or hashira.
    for (const Args& args :
         {Args{"play", "--load"}, Args{"play", "memory", "--save", "x.tav"},
          Args{"play", "rivers", "--save"}, Args{"play", "hashira", "--save", "x.tav"}}) {
        const test::ToolOutput o = RunTool(args);
        EXPECT_EQ(o.status, 1) << args[1];
        EXPECT_EQ(o.out, "");
    }
    // The moves of a loaded game are read as its kind's moves before anything is played.
    ASSERT_EQ(RunTool({"play", "slider", "--seed", "1", "--save", Save("s.tav")}).status, 0);
    // A pair is a known move word but is refused in a slider game; find equal to rfind means
    // exactly one refused line.
    const test::ToolOutput o = RunTool({"play", "--load", Save("s.tav"), "pair", "1", "2"});
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("refused"), std::string::npos);
    EXPECT_EQ(o.out.find("refused"), o.out.rfind("refused"));
    // A click that cannot be read as the loaded kind's move is a usage error, and nothing is
    // printed.
    const test::ToolOutput bad = RunTool({"play", "--load", Save("s.tav"), "click", "7"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
}

TEST_F(ToolSaves, AGameThatHasEndedIsNotSaved) {
    LayoutMap map;
    // A layout with just two places, so the one hinted pair ends the game.
    map.Set(1, 0, 0, 1);
    map.Set(1, 0, 3, 1);
    const std::string two = (Dir.Path() / "Layouts" / "Two.lay").string();
    ASSERT_TRUE(WriteLayFile(two, "Two", map));
    const Args start = {"play", "solitaire", "--layout", two, "--seed", "1"};
    const Args pair = HintedPairs(start, {}, 1);
    const test::ToolOutput o = RunTool(Join(Join(start, {"--save", Save("ended.tav")}), pair));
    // The moves still play and print over, but the save is refused with status 2 and no file is
    // left.
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.out.find("over "), std::string::npos);
    EXPECT_EQ(o.err, "tavuri-tool play: This game cannot be saved.\n");
    EXPECT_FALSE(fs::exists(Save("ended.tav")));
}

} // namespace
} // namespace tavuri
