// The controller over a scratch program directory with helpers for saved games: the file
// dialogs answered, the board's places, a hinted pair removed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "board/tile_set.h"
#include "games/slider/slider.h"
#include "support/controller_fixture.h"

namespace tavuri::test {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data line of a written file (its last line), as it stands in the file.
inline std::string DataLine(const std::string& bytes) {
    const size_t end = bytes.rfind("\r\n");
    const size_t start = bytes.rfind("\r\n", end - 1) + 2;
    return bytes.substr(start, end - start);
}

class SavedGamesTest : public ControllerTest {
protected:
    SavedGamesTest() {
        Tavuri.Settings().AnimateTileRivers = false;
        Tavuri.Settings().ShowGirls = false;
    }

    std::string SavePath(const std::string& name) const {
        return (Dir.Path() / "Savegame" / name).string();
    }
    // Save Game with the dialog answering path.
    void SaveAs(const std::string& path) {
        Front.FileAnswer = path;
        Tavuri.SaveGameClick(SaveSender::Menu);
    }
    void LoadFrom(const std::string& path) {
        Front.FileAnswer = path;
        Tavuri.LoadGameClick(SaveSender::Menu);
    }

    std::map<int, TilePosition> Places() const {
        std::map<int, TilePosition> places;
        for (int n = 1; n <= TileCount; ++n)
            if (Tavuri.TheBoard().Place(n).OnBoard()) places[n] = Tavuri.TheBoard().Place(n);
        return places;
    }

    // Removes a pair the hint finds (Solitaire and Rivers).
    void RemoveHintedPair() {
        Tick();
        Tavuri.Hint();
        const int a = Tavuri.Play().HintTile1, b = Tavuri.Play().HintTile2;
        ASSERT_NE(a, 0) << "no pair left to hint";
        ClickTile(a);
        ClickTile(b);
        ASSERT_FALSE(Tavuri.TheBoard().Place(a).OnBoard());
    }

    Slider& TheSlider() { return *Tavuri.GameAs<Slider>(GameMode::Slider); }
};

} // namespace tavuri::test
