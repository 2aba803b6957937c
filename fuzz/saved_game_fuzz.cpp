// libFuzzer target: any bytes read as a saved game give a checked game or a message, never a
// crash. A game that reads is written again and reads back the same, and a Solitaire game's
// layout always names a plain file of the Layouts directory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_scratch.h"
#include "persistence/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tavuri::SavedGameRead r = tavuri::ParseSavedGame(bytes);
    tavuri::fuzz::Reached();
    if (!r.Game) {
        if (r.Problem.empty() || r.Problem.size() > 1000) __builtin_trap();
        return 0;
    }
    const tavuri::SavedGame& game = *r.Game;
    if (!r.Problem.empty()) __builtin_trap();
    if (game.Kind == tavuri::SavedKind::Solitaire &&
        tavuri::LayoutFileOfLine(game.LayoutPath).empty())
        __builtin_trap();
    const tavuri::SavedBoard& b = game.Board;
    if (b.TilesLeft > b.TilesAtStart || b.TilesAtStart > 144) __builtin_trap();
    const tavuri::SavedGameRead again = tavuri::ParseSavedGame(tavuri::FormatSavedGame(game));
    if (!again.Game) __builtin_trap();
    const tavuri::SavedGame& back = *again.Game;
    if (back.Kind != game.Kind || back.LayoutPath != game.LayoutPath ||
        back.Board.Cells != b.Cells || !(back.Board.History == b.History) ||
        back.Board.ElapsedSeconds != b.ElapsedSeconds ||
        back.Board.PenaltySeconds != b.PenaltySeconds ||
        !(back.Slider.Board == game.Slider.Board) ||
        back.Slider.NextTiles != game.Slider.NextTiles || back.Slider.Score != game.Slider.Score)
        __builtin_trap();
    return 0;
}
