// deal and layout-info: read a layout as the game does and print what the model makes of it.
#include "tool/commands.h"

#include <charconv>
#include <optional>

#include "board/board.h"
#include "board/deal.h"
#include "board/free_rule.h"
#include "board/random.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "tool/play/play_command.h"
#include "tool/solve_command.h"

namespace tavuri::tool {
namespace {

constexpr const char* Usage =
    "usage: tavuri-tool deal FILE [--seed N] [--winnable] [--vertical]\n"
    "       tavuri-tool layout-info FILE\n"
    "       tavuri-tool render FILE [--seed N] [--winnable] [--size WxH] [--tileset PICTURE]\n"
    "                   [--background PICTURE | --solid RRGGBB] [--no-shadows] -o OUT.png\n"
    "       tavuri-tool play GAME [OPTIONS] [MOVE ...]   (tavuri-tool play --help)\n"
    "       tavuri-tool solve FILE [--seed N | --seeds FIRST..LAST] [--winnable] [--vertical]\n"
    "                   [--budget NODES] [--moves A B [C D ...]]\n";

bool ReadLayout(const std::string& path, LayoutMap& map, std::string& title, std::string& tag,
                std::ostream& err) {
    const LayoutReadResult r = ReadLayoutFile(path, map, title);
    if (!r.Ok()) {
        err << r.Message << "\n";
        return false;
    }
    tag = IsShpPath(path) ? "shp" : r.Tag;
    return true;
}

// Parsing starts after the command word. The first word that does not begin with "--" is the file.
// A second such word, an unknown option, or "--seed" given as the last word falls through to the
// usage text with status 1.
int Deal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    std::optional<std::int32_t> seed;
    bool winnable = false, vertical = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // ParseInt must take the whole word, so "--seed 12x" or "--seed 99999999999" stops here
        // with status 1 before any file is read.
        if (args[i] == "--seed" && i + 1 < args.size()) {
            seed = ParseInt(args[++i]);
            if (!seed) {
                err << "tavuri-tool: the seed must be a whole number\n";
                return 1;
            }
        } else if (args[i] == "--winnable") {
            winnable = true;
        } else if (args[i] == "--vertical") {
            vertical = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            err << Usage;
            return 1;
        }
    }
    if (file.empty()) {
        err << Usage;
        return 1;
    }
    // A status from DealLayoutFile (2 for an unreadable layout) is passed on unchanged, and
    // nothing is written to out.
    Board board;
    if (const int status = DealLayoutFile(file, seed, winnable, board, err); status != 0)
        return status;
    // The free list and move count printed below are read after this call, under Solitaire rules
    // with the --vertical choice.
    IsItFree(board, GameMode::Solitaire, vertical);

    out << "tiles " << board.TilesAtStart << "\n";
    // The block is `tiles T`, one `n column row level` line for each tile 1..TilesAtStart, then
    // `free` with the list and `moves M`.
    for (int n = 1; n <= board.TilesAtStart; ++n) {
        const TilePosition p = board.Place(n);
        out << n << ' ' << p.Column << ' ' << p.Row << ' ' << p.Level << "\n";
    }
    out << "free";
    // FreeList is read from index 1 through FreeCount. Each entry goes through int so it prints as
    // a number.
    for (int k = 1; k <= board.FreeCount; ++k)
        out << ' ' << int(board.FreeList[k]);
    out << "\nmoves " << board.MovesLeft << "\n";
    return 0;
}

// Only `layout-info FILE` is accepted; any extra word is a usage error. The layout is placed on
// the board without a deal, so only places are counted.
int LayoutInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << Usage;
        return 1;
    }
    LayoutMap map;
    std::string title, tag;
    if (!ReadLayout(args[1], map, title, tag, err)) return 2;
    Board board;
    PutLayoutOnBoard(board, map);
    const int places = map.PlaceCount();
    out << "title " << title << "\n"
        << "format " << tag << "\n"
        << "places " << places << "\n"
        << "free " << CountFreePlaces(board) << "\n"
        << "winnable-count " << (places % 2 == 0 ? "yes" : "no") << "\n";
    return 0;
}

} // namespace

// The whole string must be consumed, and the value must fit in 32 bits. "", " 5", "+5", "7a" and
// "3000000000" all give none; "-12" gives -12.
std::optional<std::int32_t> ParseInt(const std::string& s) {
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A present seed marks the deal as specific, with its value as the game number; without one the
// number is 0.
int DealLayoutFile(const std::string& file, std::optional<std::int32_t> seed, bool winnable,
                   Board& board, std::ostream& err) {
    LayoutMap map;
    std::string title, tag;
    if (!ReadLayout(file, map, title, tag, err)) return 2;

    // As "Solitaire (Specific)" deals: the seed when it is positive, else the clock.
    RandomGenerator random;
    SystemTicks ticks;
    const bool specific = seed.has_value();
    const std::int32_t gameSeed = seed.value_or(0);
    // The board is cleared first in both branches, so nothing of an earlier deal stays.
    board.Clear();
    if (winnable) {
        // When CreateBoard reports false, only the fallback notice is written to err; the status
        // stays 0.
        if (!CreateBoard(board, map, random, ticks, specific, gameSeed))
            err << WinnableFallbackMessage << "\n";
    } else {
        // The generator is seeded after the layout is placed and before PlainDeal draws from it.
        PutLayoutOnBoard(board, map);
        SeedForDeal(random, ticks, specific, gameSeed);
        PlainDeal(board, random);
    }
    return 0;
}

// Dispatches on args[0]. `play --help` is answered here with the play usage on out and status 0.
// `render` needs the command handed in by the caller; without it the status is 1.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Command& render) {
    if (args.empty()) {
        err << Usage;
        return 1;
    }
    if (args[0] == "deal") return Deal(args, out, err);
    if (args[0] == "layout-info") return LayoutInfo(args, out, err);
    if (args[0] == "solve") return SolveCommand(args, out, err);
    if (args[0] == "play") {
        if (args.size() == 2 && args[1] == "--help") {
            out << PlayUsage;
            return 0;
        }
        return PlayCommand(args, out, err);
    }
    if (args[0] == "render") {
        if (render) return render(args, out, err);
        err << "tavuri-tool: render is not available: this tavuri-tool was built without Qt\n";
        return 1;
    }
    if (args[0] == "--help" || args[0] == "help") {
        out << Usage;
        return 0;
    }
    err << Usage;
    return 1;
}

} // namespace tavuri::tool
