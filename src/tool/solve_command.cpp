// tavuri-tool solve: deals as `deal` does, plays the given pairs and runs the solver; with
// --seeds, one summary line per deal of a range, for studies of a layout.
#include "tool/solve_command.h"

#include <ctime>
#include <optional>

#include "board/free_rule.h"
#include "board/tile_set.h"
#include "solver/solver.h"
#include "tool/commands.h"

namespace tavuri::tool {
namespace {

// Printed on err whenever the options are refused.
constexpr const char* SolveUsage =
    "usage: tavuri-tool solve FILE [--seed N | --seeds FIRST..LAST] [--winnable] [--vertical]\n"
    "                         [--budget NODES] [--moves A B [C D ...]]\n";

// Seed names one deal, Seeds an inclusive range of deals; Moves holds tile numbers taken two at a
// time as pairs.
struct SolveOptions {
    std::string File;
    std::optional<std::int32_t> Seed;
    std::optional<std::pair<std::int32_t, std::int32_t>> Seeds;
    bool Winnable = false, Vertical = false;
    std::uint64_t Budget = DefaultNodeBudget;
    std::vector<int> Moves;
};

// "FIRST..LAST" with FIRST at least 1 and LAST no smaller: "7..7" is one seed, "5..3" is refused.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseRange(const std::string& s) {
    const std::size_t dots = s.find("..");
    if (dots == std::string::npos) return std::nullopt;
    const auto first = ParseInt(s.substr(0, dots)), last = ParseInt(s.substr(dots + 2));
    if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
    return std::pair{*first, *last};
}

// Returns the options, or nothing after writing why to err.
std::optional<SolveOptions> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    SolveOptions o;
    bool ok = true;
    // The loop stops at the first bad argument, and the usage is printed once after it.
    for (size_t i = 1; i < args.size() && ok; ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue) {
            o.Seed = ParseInt(args[++i]);
            ok = o.Seed.has_value();
        } else if (a == "--seeds" && hasValue) {
            o.Seeds = ParseRange(args[++i]);
            ok = o.Seeds.has_value();
        } else if (a == "--budget" && hasValue) {
            const auto b = ParseInt(args[++i]);
            // The budget must be a positive whole number.
            ok = b && *b > 0;
            if (ok) o.Budget = static_cast<std::uint64_t>(*b);
        } else if (a == "--winnable") {
            o.Winnable = true;
        } else if (a == "--vertical") {
            o.Vertical = true;
        } else if (a == "--moves") {
            // Takes each following argument until one starts with "--"; one that does not parse is
            // kept as 0 but marks failure.
            for (; i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0; ++i) {
                const auto tile = ParseInt(args[i + 1]);
                ok = ok && tile.has_value();
                o.Moves.push_back(tile.value_or(0));
            }
            // Needs an even, non-zero count: "--moves 3 7 12" is refused.
            ok = ok && !o.Moves.empty() && o.Moves.size() % 2 == 0;
        } else if (o.File.empty() && a.rfind("--", 0) != 0) {
            o.File = a;
        } else {
            ok = false;
        }
    }
    // Accepted only with a file, and with --seeds never alongside --seed or --moves.
    if (ok && !o.File.empty() && !(o.Seeds && (o.Seed || !o.Moves.empty()))) return o;
    err << SolveUsage;
    return std::nullopt;
}

// The processor time this thread has used, in microseconds: the solver's own time, whatever
// else the machine is doing.
long long ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds summed as microseconds: 2 s and 500000 ns give 2000500.
    return static_cast<long long>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

// Plays pair (a, b) as a player could: two different free tiles of one group.
bool PlayPair(Board& board, bool vertical, int a, int b) {
    // A tile is free when its number is 1 to TileCount and the vertical or the plain rule of
    // Solitaire frees it.
    const auto free = [&](int n) {
        return n >= 1 && n <= TileCount &&
               (vertical ? Dispo_Vertical(board, GameMode::Solitaire, n)
                         : Dispo(board, GameMode::Solitaire, n));
    };
    // Refuses the same tile twice, a tile not free or tiles of different groups, leaving the board
    // as it was.
    if (a == b || !free(a) || !free(b) || MatchGroup(a) != MatchGroup(b)) return false;
    board.RemoveTile(a);
    board.RemoveTile(b);
    // The count of tiles left is lowered here, beside the two removals.
    board.TilesLeft -= 2;
    return true;
}

// Exit status 1 for a pair that cannot be played, the deal's own status if dealing fails, 0 after
// the solver's report.
int SolveOne(const SolveOptions& o, std::ostream& out, std::ostream& err) {
    Board board;
    if (const int status = DealLayoutFile(o.File, o.Seed, o.Winnable, board, err); status != 0)
        return status;
    // The message counts the pairs played before the failing one: failing at k = 4, the third
    // pair, reports "after 2 pairs".
    for (size_t k = 0; k + 1 < o.Moves.size(); k += 2)
        if (!PlayPair(board, o.Vertical, o.Moves[k], o.Moves[k + 1])) {
            err << "tavuri-tool solve: pair " << o.Moves[k] << ' ' << o.Moves[k + 1]
                << " cannot be played after " << k / 2 << " pairs\n";
            return 1;
        }
    SolveLimits limits;
    limits.NodeBudget = o.Budget;
    const SolveResult r = Solve(board, o.Vertical, limits);
    out << "winnable " << VerdictWord(r.Answer) << "\n";
    for (const SolvePair& p : r.Pairs)
        out << "pair " << int(p.A) << ' ' << int(p.B) << "\n";
    out << "nodes " << r.Nodes << "\n";
    return 0;
}

int SolveRange(const SolveOptions& o, std::ostream& out, std::ostream& err) {
    // Each seed gets a fresh board, and only the Solve call is timed.
    for (std::int32_t seed = o.Seeds->first; seed <= o.Seeds->second; ++seed) {
        Board board;
        if (const int status = DealLayoutFile(o.File, seed, o.Winnable, board, err); status != 0)
            return status;
        SolveLimits limits;
        limits.NodeBudget = o.Budget;
        const long long start = ThreadMicroseconds();
        const SolveResult r = Solve(board, o.Vertical, limits);
        out << "seed " << seed << " winnable " << VerdictWord(r.Answer) << " nodes " << r.Nodes
            << " microseconds " << ThreadMicroseconds() - start << "\n";
        if (seed == o.Seeds->second) break; // the last seed may be the largest number there is
    }
    return 0;
}

} // namespace

// Refused options give exit status 1; a seed range runs SolveRange, anything else SolveOne.
int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<SolveOptions> o = ParseOptions(args, err);
    if (!o) return 1;
    return o->Seeds ? SolveRange(*o, out, err) : SolveOne(*o, out, err);
}

} // namespace tavuri::tool
