// A depth-first search over the sets of tiles left. Moves that can never spoil a win are made
// without branching, pairings that no win can use are struck off (a position where a group has
// none left is lost, and a group with one left has its pairs settled), and lost positions are
// remembered. A pair tried and lost is never played by a win, so its pairing is struck for the
// moves tried after it. A deal that resists shares its time with the learning search over
// pairings, which proves most hard deals lost, and finds some wins, far sooner.
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "solver/blocker_table.h"
#include "solver/dead_set.h"
#include "solver/pairing_check.h"
#include "solver/pairing_learner.h"

namespace tavuri {
namespace {

struct State {
    TileBits Present, Free;
    OpenPairings Open;
    // Tiles whose partners became known since the pairings were last checked: new facts that
    // may rule out pairs near them.
    TileBits News;
};

struct Move {
    std::uint8_t A, B;
    int Score;
};

using MoveList = std::array<Move, GroupCount * 6>;

// How deep in the search the pairings are checked again.
constexpr std::size_t CheckedLevels = 8;

// The nodes after which the start position's pairings are probed one by one.
constexpr std::uint64_t ProbeAfter = 5000;

// The lost positions remembered at most: about 48 MB.
constexpr std::uint64_t DeadSetSize = 1u << 21;

// The nodes of the shortest attempt.
constexpr std::uint64_t AttemptUnit = 1000;

// The learning search over pairings starts with the probe and then gets as much time as the
// move search. One of its positions costs about as much as this many of the move search's.
constexpr std::uint64_t LearnerCost = 50;
// The positions of its shortest run.
constexpr std::uint64_t LearnerUnit = 64;

// The deep search in the first order starts once the short ones have looked at this many
// positions (most wins are found before), and then gets twice their nodes.
constexpr std::uint64_t DeepAfter = 300'000;
constexpr std::uint64_t DeepShare = 2;

// The i-th term (from 1) of the Luby sequence: 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
std::uint64_t Luby(std::uint64_t i) {
    for (;;) {
        int k = 1;
        while ((std::uint64_t{1} << k) - 1 < i)
            ++k;
        if (i == (std::uint64_t{1} << k) - 1) return std::uint64_t{1} << (k - 1);
        i -= (std::uint64_t{1} << (k - 1)) - 1;
    }
}

class Searcher {
public:
    Searcher(const BlockerTable& table, const SolveLimits& limits)
        : Table(table), Check(table), Limits(limits),
          Dead(static_cast<std::size_t>(std::min<std::uint64_t>(limits.NodeBudget, DeadSetSize))) {
        table.Start().ForEach([&](int n) { Weight[n] = table.Of(n).Under.Count(); });
        Lists.resize(static_cast<std::size_t>(table.Start().Count() / 2 + 1));
        Proofs.resize(Lists.size() + 1);
    }

    // Two kinds of attempt take turns. Short searches, each in another order, with lengths
    // that follow the Luby sequence (1 1 2 1 1 2 4 1 1 2 ...) times a small unit: a search that
    // went wrong early gives up soon and the next one starts afresh, which finds most wins.
    // And one deep search in the first order, begun again with twice the length each time:
    // proving a deal lost takes one long search, and each new start passes quickly over what
    // the last one proved. All of them keep what was proven lost.
    SolveResult Run() {
        SolveResult result;
        State start{Table.Start(), Table.FreeTiles(Table.Start()), {}, Table.Start()};
        start.Open.fill(AllPairings);
        Outcome o = Outcome::Aborted;
        std::optional<PairingLearner> learner;
        std::uint64_t lubySpent = 0, deepSpent = 0, deepLength = AttemptUnit;
        unsigned lubyStep = 0, learnerStep = 0;
        const auto spent = [&] { return Nodes + (learner ? learner->Nodes() * LearnerCost : 0); };
        while (o == Outcome::Aborted && spent() < Limits.NodeBudget) {
            if (Limits.Stop.stop_requested()) break;
            // A deal that resists the first attempts gets the dearer check once, and the
            // learning search.
            if (!learner && Nodes >= ProbeAfter) {
                if (!Check.Probe(start.Present, start.Open)) {
                    o = Outcome::Lost;
                    break;
                }
                learner.emplace(Table, start.Present, start.Open);
            }
            if (learner && learner->Nodes() * LearnerCost < Nodes - ProbeAfter) {
                const std::uint64_t room = (Limits.NodeBudget - spent()) / LearnerCost + 1;
                switch (learner->Run(std::min(Luby(++learnerStep) * LearnerUnit, room), Limits.Stop)) {
                case PairingLearner::Outcome::Won:
                    Path = learner->Pairs();
                    o = Outcome::Won;
                    break;
                case PairingLearner::Outcome::Lost:
                    o = Outcome::Lost;
                    break;
                case PairingLearner::Outcome::Unknown:
                    break;
                }
                continue;
            }
            const bool deep = lubySpent >= DeepAfter && deepSpent < DeepShare * lubySpent;
            std::uint64_t length;
            if (deep) {
                deepLength *= 2;
                length = deepLength;
                Order = 0;
            } else {
                ++lubyStep;
                length = Luby(lubyStep) * AttemptUnit;
                Order = lubyStep - 1;
            }
            AttemptLimit = Nodes + std::min(Limits.NodeBudget - spent(), length);
            const std::uint64_t before = Nodes;
            Path.clear();
            o = Visit(start);
            (deep ? deepSpent : lubySpent) += Nodes - before;
        }
        result.Nodes = Nodes + (learner ? learner->Nodes() : 0);
        result.Answer = o == Outcome::Won    ? Verdict::Winnable
                        : o == Outcome::Lost ? Verdict::NotWinnable
                                             : Verdict::Unknown;
        if (o == Outcome::Won) result.Pairs = Path;
        return result;
    }

private:
    enum class Outcome { Won, Lost, Aborted };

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

    // Moves that never spoil a win, because every win can be reordered to begin with them:
    // the last two tiles of a group when both are free; all four when all are free; a pair
    // that every win plays, once both of its tiles are free; and, with three of four free and
    // one of them in nobody's way, the other two (the idle one can wait for the fourth as well
    // as any).
    void MakeSafeMoves(State& s) {
        for (bool again = true; again;) {
            again = false;
            // Every safe move needs two free tiles of its group.
            const TileBits snapshot = s.Free;
            snapshot.ForEachGroupWithTwo([&](int g) {
                const unsigned m = s.Present.Group(g);
                const unsigned f = s.Free.Group(g);
                const int present = CountBits4(m), free = CountBits4(f);
                if (f == m && (present == 2 || present == 4)) {
                    int tiles[4], k = 0;
                    for (unsigned bits = f; bits != 0; bits &= bits - 1)
                        tiles[k++] = GroupTile(g, std::countr_zero(bits));
                    TakeAndRecord(s, tiles[0], tiles[1]);
                    if (present == 4) TakeAndRecord(s, tiles[2], tiles[3]);
                    again = true;
                    return;
                }
                if (present != 4) return;
                const unsigned open = s.Open[static_cast<size_t>(g)];
                if (Settled(open)) {
                    const int p = std::countr_zero(open) + 1;
                    const unsigned first = 1u | 1u << p;
                    const unsigned pair = (f & first) == first                   ? first
                                          : (f & (15u ^ first)) == (15u ^ first) ? 15u ^ first
                                                                                 : 0u;
                    if (pair != 0) {
                        TakeAndRecord(s, GroupTile(g, std::countr_zero(pair)),
                                      GroupTile(g, 3 - std::countl_zero(pair << 28)));
                        again = true;
                    }
                } else if (free == 3) {
                    for (int i = 0; i < 4; ++i) {
                        if (!(f >> i & 1) || !BlocksNothing(s, GroupTile(g, i))) continue;
                        const unsigned rest = f & ~(1u << i);
                        const int j = std::countr_zero(rest), k = 3 - std::countl_zero(rest << 28);
                        if (!(open & 1u << (PairingOf(j, k) - 1))) continue;
                        TakeAndRecord(s, GroupTile(g, j), GroupTile(g, k));
                        s.News.Add(GroupTile(g, i));
                        s.News.Add(GroupTile(g, 6 - i - j - k));
                        again = true;
                        break;
                    }
                }
            });
        }
    }

    // Safe moves and the pairing check, until neither finds anything more. False when the
    // position is lost. The proofs of the position's pairings go to Proofs[level], starting
    // from those of Proofs[from].
    bool Settle(State& s, std::size_t level, std::size_t& from) {
        for (;;) {
            MakeSafeMoves(s);
            if (s.News.Empty() || s.Present.Empty()) return true;
            // Near the top of the search a branch cut off saves the most; deeper down the
            // check costs more than it saves, and the facts wait for the next check.
            if (level > CheckedLevels) return true;
            if (Dead.Contains(s.Present)) return false;
            const OpenPairings was = s.Open;
            const TileBits news = s.News;
            s.News = TileBits{};
            if (from != level) {
                Proofs[level] = Proofs[from];
                from = level;
            }
            if (!Check.Settle(s.Present, s.Open, news, level == 0, Proofs[level])) {
                Dead.Insert(s.Present);
                return false;
            }
            if (s.Open == was) return true;
        }
    }

    bool OutOfTime() {
        if (++Nodes > AttemptLimit) return true;
        return (Nodes & 1023) == 0 && Limits.Stop.stop_requested();
    }

    // How many tiles removing pair (a, b) would free.
    int Frees(const State& s, int a, int b) const {
        TileBits left = s.Present;
        left.Drop(a);
        left.Drop(b);
        int freed = 0;
        ((Table.Of(a).Affects | Table.Of(b).Affects) & left).ForEach([&](int n) {
            if (!s.Free.Has(n) && Table.IsFree(n, left)) ++freed;
        });
        return freed;
    }

    // The moves worth trying, best first: those that free the most tiles, then those that
    // clear tall stacks. Pairs that no win can play are left out.
    int Moves(const State& s, MoveList& moves) const {
        int count = 0;
        s.Free.ForEachGroupWithTwo([&](int g) {
            const unsigned f = s.Free.Group(g);
            const bool four = CountBits4(s.Present.Group(g)) == 4;
            for (unsigned x = f; x != 0; x &= x - 1)
                for (unsigned y = x & (x - 1); y != 0; y &= y - 1) {
                    const int j = std::countr_zero(x), k = std::countr_zero(y);
                    if (four && !(s.Open[static_cast<size_t>(g)] & 1u << (PairingOf(j, k) - 1)))
                        continue;
                    Move& mv = moves[static_cast<size_t>(count++)];
                    mv.A = static_cast<std::uint8_t>(GroupTile(g, j));
                    mv.B = static_cast<std::uint8_t>(GroupTile(g, k));
                    mv.Score =
                        Frees(s, mv.A, mv.B) * 16 + Weight[mv.A] + Weight[mv.B] + Shake(mv.A, mv.B);
                }
        });
        std::stable_sort(moves.begin(), moves.begin() + count,
                         [](const Move& a, const Move& b) { return a.Score > b.Score; });
        return count;
    }

    // Each short attempt after the first orders the moves mostly at random, in its own way: a deal
    // that the usual order gets wrong is often easy in another.
    int Shake(int a, int b) const {
        if (Order == 0) return 0;
        std::uint64_t h =
            (std::uint64_t(a) << 48 | std::uint64_t(b) << 40 | Order) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return static_cast<int>(h % 400);
    }

    Outcome Visit(State s, std::size_t level = 0, std::size_t from = 0) {
        const std::size_t mark = Path.size();
        if (!Settle(s, level, from)) {
            Path.resize(mark);
            return Outcome::Lost;
        }
        if (s.Present.Empty()) return Outcome::Won;
        if (OutOfTime()) return Outcome::Aborted;
        if (!Dead.Contains(s.Present)) {
            // One list per depth, kept between visits: lists on the stack would make deep
            // searches heavy on a worker thread's stack.
            MoveList& moves =
                Lists[static_cast<size_t>((Table.Start().Count() - s.Present.Count()) / 2)];
            const int count = Moves(s, moves);
            for (int i = 0; i < count; ++i) {
                const Move& mv = moves[static_cast<size_t>(i)];
                const int g = (mv.A - 1) / 4;
                const bool four = CountBits4(s.Present.Group(g)) == 4;
                const auto pairing = static_cast<std::uint8_t>(
                    1u << (PairingOf((mv.A - 1) % 4, (mv.B - 1) % 4) - 1));
                std::uint8_t& open = s.Open[static_cast<size_t>(g)];
                // Struck by a sibling tried before.
                if (four && !(open & pairing)) continue;
                State next = s;
                Take(next, mv.A, mv.B);
                // Two of four going settles how the group pairs off.
                const unsigned rest = next.Present.Group(g);
                if (CountBits4(rest) == 2 && !Settled(s.Open[static_cast<size_t>(g)])) {
                    next.News.Add(GroupTile(g, std::countr_zero(rest)));
                    next.News.Add(GroupTile(g, 3 - std::countl_zero(rest << 28)));
                }
                Path.push_back({mv.A, mv.B});
                const Outcome o = Visit(next, level + 1, from);
                if (o != Outcome::Lost) return o;
                Path.pop_back();
                // A win that paired these two could remove them first, as both are free now
                // and taking tiles away never blocks another: so no win pairs them. The moves
                // left to try, and all below them, keep that.
                if (four) {
                    open = static_cast<std::uint8_t>(open & ~pairing);
                    if (open == 0) break;
                    // Settled pairs are news for the checks below the moves left.
                    if (Settled(open))
                        for (int k = 0; k < 4; ++k)
                            s.News.Add(GroupTile(g, k));
                }
            }
            // A position with no move at all is seen again at once; the table keeps room for
            // dearer proofs.
            if (count > 0) Dead.Insert(s.Present);
        }
        Path.resize(mark);
        return Outcome::Lost;
    }

    const BlockerTable& Table;
    const PairingCheck Check;
    const SolveLimits& Limits;
    DeadSet Dead;
    std::array<int, TileCount + 1> Weight{};
    std::vector<SolvePair> Path;
    std::vector<MoveList> Lists;
    std::vector<PairingProofs> Proofs; // by depth of the search
    std::uint64_t Nodes = 0;
    std::uint64_t AttemptLimit = 0;
    unsigned Order = 0; // 0: the usual order; each other number shakes it in its own way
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
