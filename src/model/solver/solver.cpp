// A depth-first search over the sets of tiles left: moves that can never hurt are made without
// branching, positions where some group can no longer pair off (a pair that would have to go
// before itself, through what lies on what) are cut off, and lost positions are remembered.
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/blocker_table.h"
#include "solver/dead_set.h"

namespace tavuri {
namespace {

constexpr int GroupCount = TileCount / 4;

int GroupTile(int group, int k) {
    return group * 4 + k + 1;
}

// The three ways to pair four tiles: pairing p (1..3) pairs tile 0 with tile p and the
// other two with each other.
constexpr int PairingPartner[4][4] = {{0, 0, 0, 0}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};

// The pair of pairing p without tile 0.
constexpr int OtherFirst(int p) {
    return p == 1 ? 2 : 1;
}
constexpr int OtherSecond(int p) {
    return p == 3 ? 2 : 3;
}

struct State {
    TileBits Present, Free;
};

struct Move {
    std::uint8_t A, B;
    int Score;
    State After;
};

using MoveList = std::array<Move, GroupCount * 3>;

class Searcher {
public:
    Searcher(const BlockerTable& table, const SolveLimits& limits)
        : Table(table), Limits(limits),
          Dead(static_cast<std::size_t>(std::min<std::uint64_t>(limits.NodeBudget, 1u << 20))) {
        table.Start().ForEach([&](int n) { Weight[n] = table.Of(n).Under.Count(); });
        Lists.resize(static_cast<std::size_t>(table.Start().Count() / 2 + 1));
    }

    // Short searches first, each in another order and each longer than the one before, then
    // the rest of the budget: a search that went wrong early gives up soon and the next one
    // starts afresh, keeping what was proven lost.
    SolveResult Run() {
        SolveResult result;
        const State start{Table.Start(), Table.FreeTiles(Table.Start())};
        Outcome o = Outcome::Aborted;
        std::uint64_t attemptBudget = 150;
        for (Attempt = 0; o == Outcome::Aborted && Nodes < Limits.NodeBudget; ++Attempt) {
            if (Limits.Stop.stop_requested()) break;
            AttemptLimit =
                attemptBudget >= Limits.NodeBudget / 4 ? Limits.NodeBudget : Nodes + attemptBudget;
            attemptBudget *= 2;
            Path.clear();
            o = Visit(start);
        }
        result.Nodes = Nodes;
        result.Answer = o == Outcome::Won    ? Verdict::Winnable
                        : o == Outcome::Lost ? Verdict::NotWinnable
                                             : Verdict::Unknown;
        if (o == Outcome::Won) result.Pairs = Path;
        return result;
    }

private:
    enum class Outcome { Won, Lost, Aborted };

    // The tile that tile n must go with: the other one when two of its group are left, or
    // the one pairing p gives it while four are (0: not settled).
    static int Partner(const State& s, int n, int group = -1, int pairing = 0) {
        const int g = (n - 1) / 4, k = (n - 1) % 4;
        const unsigned m = s.Present.Group(g);
        if (std::popcount(m) == 2) return GroupTile(g, std::countr_zero(m & ~(1u << k)));
        return g == group ? GroupTile(g, PairingPartner[pairing][k]) : 0;
    }

    // Whether pair (a, b) would have to go before itself: something under it (however deep)
    // goes together with its partner, and so on, back to a or b. Group `group` is taken to be
    // paired by `pairing`.
    bool Loops(const State& s, int a, int b, int group = -1, int pairing = 0) const {
        TileBits after = (Table.Of(a).Under | Table.Of(b).Under) & s.Present, seen;
        for (;;) {
            if (after.Has(a) || after.Has(b)) return true;
            const TileBits fresh = after.Without(seen);
            if (fresh.Empty()) return false;
            seen |= fresh;
            fresh.ForEach([&](int t) {
                if (const int u = Partner(s, t, group, pairing)) {
                    after.Add(u);
                    after |= Table.Of(u).Under & s.Present;
                }
            });
        }
    }

    // A group that can no longer pair off: an odd count, a pair that must go before itself,
    // or four tiles whose every pairing does.
    bool Doomed(const State& s) const {
        for (int g = 0; g < GroupCount; ++g) {
            const unsigned m = s.Present.Group(g);
            const int count = std::popcount(m);
            if (count == 0) continue;
            if (count % 2 != 0) return true;
            if (count == 2) {
                if (Loops(s, GroupTile(g, std::countr_zero(m)),
                          GroupTile(g, std::countr_zero(m & (m - 1)))))
                    return true;
                continue;
            }
            bool some = false;
            for (int p = 1; p <= 3 && !some; ++p)
                some = !Loops(s, GroupTile(g, 0), GroupTile(g, p), g, p) &&
                       !Loops(s, GroupTile(g, OtherFirst(p)), GroupTile(g, OtherSecond(p)), g, p);
            if (!some) return true;
        }
        return false;
    }

    void Take(State& s, int a, int b) const {
        s.Present.Drop(a);
        s.Present.Drop(b);
        s.Free.Drop(a);
        s.Free.Drop(b);
        ((Table.Of(a).Affects | Table.Of(b).Affects) & s.Present).ForEach([&](int n) {
            if (!s.Free.Has(n) && Table.IsFree(n, s.Present)) s.Free.Add(n);
        });
    }

    void TakeAndRecord(State& s, int a, int b) {
        Take(s, a, b);
        Path.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
    }

    bool BlocksNothing(const State& s, int n) const {
        return !Table.Of(n).Affects.Meets(s.Present);
    }

    // Moves that never spoil a win: the last two tiles of a group when both are free; all four
    // when all are free; and, with three of four free and one of them in nobody's way, the
    // other two (the idle one can wait for the fourth as well as any).
    void MakeSafeMoves(State& s) {
        for (bool again = true; again;) {
            again = false;
            for (int g = 0; g < GroupCount; ++g) {
                const unsigned m = s.Present.Group(g);
                if (m == 0) continue;
                const unsigned f = s.Free.Group(g);
                const int present = std::popcount(m), free = std::popcount(f);
                int tiles[4], k = 0;
                for (unsigned bits = f; bits != 0; bits &= bits - 1)
                    tiles[k++] = GroupTile(g, std::countr_zero(bits));
                if (f == m && (present == 2 || present == 4)) {
                    TakeAndRecord(s, tiles[0], tiles[1]);
                    if (present == 4) TakeAndRecord(s, tiles[2], tiles[3]);
                    again = true;
                } else if (present == 4 && free == 3) {
                    for (int i = 0; i < 3; ++i)
                        if (BlocksNothing(s, tiles[i])) {
                            TakeAndRecord(s, tiles[(i + 1) % 3], tiles[(i + 2) % 3]);
                            again = true;
                            break;
                        }
                }
            }
        }
    }

    bool OutOfTime() {
        if (++Nodes > AttemptLimit) return true;
        return (Nodes & 1023) == 0 && Limits.Stop.stop_requested();
    }

    // The moves worth trying, best first: those that free the most tiles, then those that
    // clear tall stacks.
    int Moves(const State& s, MoveList& moves) const {
        int count = 0;
        const int freeBefore = s.Free.Count();
        for (int g = 0; g < GroupCount; ++g) {
            const unsigned f = s.Free.Group(g);
            if (std::popcount(f) < 2) continue;
            for (unsigned x = f; x != 0; x &= x - 1)
                for (unsigned y = x & (x - 1); y != 0; y &= y - 1) {
                    Move& mv = moves[static_cast<size_t>(count++)];
                    mv.A = static_cast<std::uint8_t>(GroupTile(g, std::countr_zero(x)));
                    mv.B = static_cast<std::uint8_t>(GroupTile(g, std::countr_zero(y)));
                    mv.After = s;
                    Take(mv.After, mv.A, mv.B);
                    const int freed = mv.After.Free.Count() - (freeBefore - 2);
                    mv.Score = freed * 16 + Weight[mv.A] + Weight[mv.B] + Shake(mv.A, mv.B);
                }
        }
        std::stable_sort(moves.begin(), moves.begin() + count,
                         [](const Move& a, const Move& b) { return a.Score > b.Score; });
        return count;
    }

    // Each attempt after the first reorders moves of nearly equal worth in its own way.
    int Shake(int a, int b) const {
        if (Attempt == 0) return 0;
        std::uint64_t h =
            (std::uint64_t(a) << 16 | std::uint64_t(b) << 8 | Attempt) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return static_cast<int>(h % 48);
    }

    Outcome Visit(State s) {
        const std::size_t mark = Path.size();
        MakeSafeMoves(s);
        if (s.Present.Empty()) return Outcome::Won;
        if (OutOfTime()) return Outcome::Aborted;
        SearchKey key;
        key.Present = s.Present;
        if (!Dead.Contains(key)) {
            if (!Doomed(s)) {
                // One list per depth, kept between visits: lists on the stack would make deep
                // searches heavy on a worker thread's stack.
                MoveList& moves =
                    Lists[static_cast<size_t>((Table.Start().Count() - s.Present.Count()) / 2)];
                const int count = Moves(s, moves);
                for (int i = 0; i < count; ++i) {
                    Path.push_back(
                        {moves[static_cast<size_t>(i)].A, moves[static_cast<size_t>(i)].B});
                    const Outcome o = Visit(moves[static_cast<size_t>(i)].After);
                    if (o != Outcome::Lost) return o;
                    Path.pop_back();
                }
            }
            Dead.Insert(key);
        }
        Path.resize(mark);
        return Outcome::Lost;
    }

    const BlockerTable& Table;
    const SolveLimits& Limits;
    DeadSet Dead;
    std::array<int, TileCount + 1> Weight{};
    std::vector<SolvePair> Path;
    std::vector<MoveList> Lists;
    std::uint64_t Nodes = 0;
    std::uint64_t AttemptLimit = 0;
    unsigned Attempt = 0;
};

} // namespace

SolveResult Solve(const Board& board, bool vertical, const SolveLimits& limits) {
    const BlockerTable table(board, vertical);
    return Searcher(table, limits).Run();
}

const char* VerdictWord(Verdict v) {
    switch (v) {
    case Verdict::Winnable:
        return "yes";
    case Verdict::NotWinnable:
        return "no";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

} // namespace tavuri
