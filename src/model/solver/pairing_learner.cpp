// The learning search over pairings: choose a pairing, clear, and when tiles are left, find the
// knot that holds them and write it down as a rule; a choice whose every way ends in rules gives
// a rule of its own, made from theirs.
#include "solver/pairing_learner.h"

#include <bit>
#include <cassert>
#include <cstdlib>

namespace tavuri {
namespace {

// Whether what a rule says of one group holds for the ways still open to it.
bool Holds(std::uint8_t open, std::uint8_t ways) {
    // A literal holds when every way still open to its group is among `ways`. E.g. open 0b011
    // holds against 0b011 or 0b111 but not against 0b001. When all literals of a rule hold, the
    // position is lost.
    return (open & ~ways) == 0;
}

} // namespace

PairingLearner::PairingLearner(const BlockerTable& table, const TileBits& present,
                               const OpenPairings& open)
    : Table(table), Present(present), PresentFree(table.FreeTiles(present)) {
    for (int g = 0; g < GroupCount; ++g) {
        const unsigned m = present.Group(g);
        const int count = CountBits4(m);
        // Only groups with four tiles are ever decided. The rest get AllPairings, which Learn
        // never writes as a literal.
        Root[static_cast<size_t>(g)] = count == 4 ? open[static_cast<size_t>(g)] : AllPairings;
        // With two tiles left the pair is forced. It is stored both ways in Fixed, so Partner
        // answers without looking at the ways.
        if (count == 2) {
            const int x = GroupTile(g, std::countr_zero(m));
            const int y = GroupTile(g, std::countr_zero(m & (m - 1)));
            Fixed[static_cast<size_t>(x)] = static_cast<std::uint8_t>(y);
            Fixed[static_cast<size_t>(y)] = static_cast<std::uint8_t>(x);
        } else if (count == 4) {
            // Deeply covered groups first, until conflicts say otherwise.
            for (int k = 0; k < 4; ++k)
                Activity[static_cast<size_t>(g)] += 1e-3 * Table.Of(GroupTile(g, k)).Over.Count();
        }
        // A group with an odd number of tiles can never pair off.
        if (count % 2 != 0 || Root[static_cast<size_t>(g)] == 0) Lost = true;
    }
}

// Gives 0 while a four-tile group still has more than one pairing open. E.g. ways 0b100 is pairing
// 3, so the group's tile k=1 gets the tile at PairingPartner[3][1] = 2.
int PairingLearner::Partner(int tile, const Ways& ways) const {
    if (const int p = Fixed[static_cast<size_t>(tile)]; p != 0) return p;
    const int g = (tile - 1) / 4;
    const unsigned w = ways[static_cast<size_t>(g)];
    if (!Settled(w) || CountBits4(Present.Group(g)) != 4) return 0;
    return GroupTile(g, PairingPartner[std::countr_zero(w) + 1][(tile - 1) % 4]);
}

// The free rule's test turned round, counting only tiles in `set` as present: covered, or held on
// both sides.
bool PairingLearner::BlockedIn(int tile, const TileBits& set) const {
    const TileLinks& l = Table.Of(tile);
    if (l.CoverStuck || l.Cover.Meets(set)) return true;
    return (l.SideAStuck || l.SideA.Meets(set)) && (l.SideBStuck || l.SideB.Meets(set));
}

// A smallest part of the tiles left that holds itself: every tile in it is blocked by others
// in it, or goes with a partner that is. The fewer its tiles, the more positions its rule
// speaks for.
TileBits PairingLearner::Knot(const TileBits& stuck, const Ways& ways) const {
    // Drops the tiles of `check` that could leave first, then those that this lets go, until
    // what is left holds itself.
    const auto close = [&](TileBits t, TileBits check) {
        while (!check.Empty()) {
            TileBits next;
            check.ForEach([&](int x) {
                // A tile stays while it is blocked within t, or while its known partner is in t
                // and blocked there; otherwise it could leave, so it is dropped.
                if (!t.Has(x) || BlockedIn(x, t)) return;
                const int p = Partner(x, ways);
                if (p != 0 && t.Has(p) && BlockedIn(p, t)) return;
                t.Drop(x);
                // Tiles that x blocked, their partners, and its own partner may now go too.
                (Table.Of(x).Affects & t).ForEach([&](int y) {
                    next.Add(y);
                    if (const int q = Partner(y, ways)) next.Add(q);
                });
                if (p != 0) next.Add(p);
            });
            check = next & t;
        }
        return t;
    };
    // First shrinks the whole stuck set to the part that holds itself. Then, for each tile still
    // in the knot, it tries the knot without it, rechecking only the tiles that removal touches.
    TileBits knot = close(stuck, stuck);
    stuck.ForEach([&](int u) {
        if (!knot.Has(u)) return;
        TileBits smaller = knot, check = Table.Of(u).Affects;
        smaller.Drop(u);
        check.ForEach([&](int y) {
            if (const int q = Partner(y, ways)) check.Add(q);
        });
        if (const int p = Partner(u, ways)) check.Add(p);
        smaller = close(smaller, check & smaller);
        // An empty result means u is needed, so the knot keeps it.
        if (!smaller.Empty()) knot = smaller;
    });
    return knot;
}

// Plays the given ways greedily in rounds. Every free tile whose partner is free leaves with it. A
// tile whose partner is still open leaves alone, as if some partner would suit. True when nothing
// is left; otherwise it writes a rule into `knot`.
bool PairingLearner::Clear(const Ways& ways, Rule& knot) {
    TileBits left = Present, free = PresentFree;
    Clearing.clear();
    std::uint8_t round = 0;
    for (;;) {
        TileBits gone;
        free.ForEach([&](int x) {
            if (gone.Has(x)) return;
            const int p = Partner(x, ways);
            if (p == 0) {
                gone.Add(x);
                // Only played pairs go into Clearing, so it is a full order of play only once
                // every group is settled.
                Round[static_cast<size_t>(x)] = round;
            } else if (free.Has(p)) {
                gone.Add(x);
                gone.Add(p);
                Round[static_cast<size_t>(x)] = Round[static_cast<size_t>(p)] = round;
                Clearing.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(p)});
            }
        });
        if (gone.Empty()) break;
        left = left.Without(gone);
        free = free.Without(gone);
        // Only the neighbours of the tiles gone can have come free.
        TileBits near;
        gone.ForEach([&](int x) { near |= Table.Of(x).Affects; });
        (near & left).Without(free).ForEach([&](int y) {
            if (Table.IsFree(y, left)) free.Add(y);
        });
        // Round is a byte: counting stops at 254 so that 255 can mark tiles never cleared.
        if (round < 254) ++round;
    }
    if (left.Empty()) return true;
    left.ForEach([&](int x) { Round[static_cast<size_t>(x)] = 255; });

    const TileBits t = Knot(left, ways);
    knot.fill(AllPairings);
    for (int g = 0; g < GroupCount; ++g) {
        const std::uint8_t root = Root[static_cast<size_t>(g)];
        // A group whose root is settled keeps that pairing for the whole search, so the rule needs
        // no literal for it.
        if (CountBits4(Present.Group(g)) != 4 || Settled(root)) continue;
        unsigned in = 0;
        for (int k = 0; k < 4; ++k)
            if (t.Has(GroupTile(g, k))) in |= 1u << k;
        if (in == 0) continue;
        std::uint8_t allowed = 0;
        // Pairing p is allowed when, under it, each knot tile of the group still holds itself in
        // the knot: blocked there, or paired with a knot tile that is. Under such pairings the
        // same knot forms again.
        for (int p = 1; p <= 3; ++p) {
            if (!(root & 1u << (p - 1))) continue;
            bool holds = true;
            for (int k = 0; k < 4 && holds; ++k) {
                if (!(in >> k & 1)) continue;
                const int x = GroupTile(g, k), y = GroupTile(g, PairingPartner[p][k]);
                holds = BlockedIn(x, t) || (t.Has(y) && BlockedIn(y, t));
            }
            if (holds) allowed = static_cast<std::uint8_t>(allowed | 1u << (p - 1));
        }
        // When every root pairing is allowed the group adds nothing and stays AllPairings.
        if (!Holds(root, allowed)) knot[static_cast<size_t>(g)] = allowed;
    }
    return false;
}

std::uint32_t PairingLearner::End(std::uint32_t r) const {
    // Rules are stored flat: rule r owns Literals from Starts[r] up to End(r), and the last rule
    // runs to the end.
    return r + 1 < Starts.size() ? Starts[r + 1] : static_cast<std::uint32_t>(Literals.size());
}

void PairingLearner::RuleOf(std::uint32_t r, Rule& rule) const {
    rule.fill(AllPairings);
    for (std::uint32_t k = Starts[r]; k < End(r); ++k)
        rule[Literals[k].Group] = Literals[k].Ways;
}

// The unit step for one rule. It changes nothing when some literal can never hold, or when two or
// more do not hold yet. It returns false when all literals hold. When exactly one does not hold,
// its ways are struck so that it never can.
bool PairingLearner::Apply(std::uint32_t r, State& s, int depth, std::vector<Removal>& trail,
                           std::vector<std::uint8_t>& queue) const {
    int open = -1, count = 0;
    for (std::uint32_t k = Starts[r]; k < End(r); ++k) {
        const Literal& l = Literals[k];
        const std::uint8_t w = s.Open[l.Group];
        if ((w & l.Ways) == 0) return true; // can never hold here
        if (!Holds(w, l.Ways)) {
            if (++count > 1) return true;
            open = static_cast<int>(k);
        }
    }
    // A rule with no literals also ends here, so an empty learned rule is a conflict at every
    // visit.
    if (count == 0) return false;
    const Literal& l = Literals[static_cast<size_t>(open)];
    std::uint8_t& w = s.Open[l.Group];
    // The trail records only the ways actually removed, with rule r as their reason, for Lift.
    trail.push_back({l.Group, static_cast<std::uint8_t>(w & l.Ways), r});
    w = static_cast<std::uint8_t>(w & ~l.Ways);
    s.Depth[l.Group] = static_cast<std::uint8_t>(depth);
    queue.push_back(l.Group);
    return true;
}

// Watches the literals that do not hold, or failing that, those that came to hold last: the
// first to stop holding when the search goes back up.
void PairingLearner::Watch(std::uint32_t r, const State& s) {
    std::uint32_t best[2] = {Starts[r], Starts[r]};
    int rank[2] = {-1, -1};
    for (std::uint32_t k = Starts[r]; k < End(r); ++k) {
        const Literal& l = Literals[k];
        // A literal that does not hold ranks 1000, above any depth, so it is watched first. A
        // holding literal ranks by the depth at which its group was last narrowed.
        const int v = Holds(s.Open[l.Group], l.Ways) ? s.Depth[l.Group] : 1000;
        if (v > rank[0]) {
            best[1] = best[0];
            rank[1] = rank[0];
            best[0] = k;
            rank[0] = v;
        } else if (v > rank[1]) {
            best[1] = k;
            rank[1] = v;
        }
    }
    // A one-literal rule watches that literal twice and is listed only once.
    if (rank[1] < 0) best[1] = best[0];
    Watches[r] = {best[0], best[1]};
    Watchers[Literals[best[0]].Group].push_back(r);
    if (best[1] != best[0]) Watchers[Literals[best[1]].Group].push_back(r);
}

// A rule needs attention only when one of its two watched literals comes to hold. The watch then
// moves to a literal that does not hold. Failing that, the other watch decides: a conflict if it
// holds too, nothing if it can never hold, else its ways are struck and its group queued.
bool PairingLearner::Propagate(State& s, int depth, std::vector<Removal>& trail,
                               std::vector<std::uint8_t>& queue, std::uint32_t& conflict) {
    while (!queue.empty()) {
        const std::uint8_t h = queue.back();
        queue.pop_back();
        std::vector<std::uint32_t>& list = Watchers[h];
        for (size_t i = 0; i < list.size();) {
            const std::uint32_t r = list[i];
            auto& w = Watches[r];
            const int side = Literals[w[0]].Group == h ? 0 : 1;
            const Literal& mine = Literals[w[side]];
            if (!Holds(s.Open[h], mine.Ways)) {
                ++i;
                continue;
            }
            // Another literal that does not hold takes over the watch.
            bool moved = false;
            // The condition skips one-literal rules, whose watch has nowhere to move.
            for (std::uint32_t k = Starts[r]; k < End(r) && w[0] != w[1]; ++k) {
                if (k == w[0] || k == w[1]) continue;
                const Literal& l = Literals[k];
                if (Holds(s.Open[l.Group], l.Ways)) continue;
                w[static_cast<size_t>(side)] = k;
                Watchers[l.Group].push_back(r);
                // Swap-and-pop removes the rule from this list without advancing i, so the rule
                // swapped in is examined next.
                list[i] = list.back();
                list.pop_back();
                moved = true;
                break;
            }
            if (moved) continue;
            ++i;
            const Literal& other = Literals[w[1 - side]];
            const std::uint8_t o = s.Open[other.Group];
            if (Holds(o, other.Ways)) {
                conflict = r;
                return false;
            }
            if ((o & other.Ways) == 0) continue;
            trail.push_back({other.Group, static_cast<std::uint8_t>(o & other.Ways), r});
            s.Open[other.Group] = static_cast<std::uint8_t>(o & ~other.Ways);
            s.Depth[other.Group] = static_cast<std::uint8_t>(depth);
            queue.push_back(other.Group);
        }
    }
    return true;
}

// At the root, every learned rule is applied at depth 0 until a full sweep strikes nothing. Then
// all watch lists are rebuilt against this state.
bool PairingLearner::Restart(State& s, std::vector<Removal>& trail, std::uint32_t& conflict) {
    std::vector<std::uint8_t> queue;
    const auto rules = static_cast<std::uint32_t>(Starts.size());
    for (bool again = true; again;) {
        again = false;
        for (std::uint32_t r = 0; r < rules; ++r) {
            const size_t before = trail.size();
            if (!Apply(r, s, 0, trail, queue)) {
                conflict = r;
                return false;
            }
            again = again || trail.size() != before;
        }
    }
    for (auto& list : Watchers)
        list.clear();
    for (std::uint32_t r = 0; r < rules; ++r)
        Watch(r, s);
    return true;
}

// Makes a rule that holds at the end of a visit hold where the visit began: each way the visit
// struck was struck by a rule of its own, which joins in.
void PairingLearner::Lift(Rule& rule, const Ways& entry, const std::vector<Removal>& trail) const {
    for (size_t i = trail.size(); i-- > 0;) {
        const Removal& r = trail[i];
        // A strike matters only if it removed ways this rule's condition excludes. Such a strike
        // is resolved: its reason's literal widens the group's condition, and the reason's other
        // literals join by intersection. Going from the end resolves later strikes before the ones
        // that led to them.
        if ((r.Ways & ~rule[r.Group]) == 0) continue;
        const std::uint32_t end = End(r.Reason);
        std::uint8_t own = AllPairings;
        Rule other;
        other.fill(AllPairings);
        for (std::uint32_t k = Starts[r.Reason]; k < end; ++k) {
            const Literal& l = Literals[k];
            if (l.Group == r.Group)
                own = l.Ways;
            else
                other[l.Group] = l.Ways;
        }
        for (int g = 0; g < GroupCount; ++g)
            rule[static_cast<size_t>(g)] &= other[static_cast<size_t>(g)];
        rule[r.Group] |= own;
    }
    for (int g = 0; g < GroupCount; ++g) {
        auto& w = rule[static_cast<size_t>(g)];
        // A literal that the root already satisfies holds throughout the search, so it is dropped.
        if (Holds(Root[static_cast<size_t>(g)], w)) w = AllPairings;
        assert(Holds(entry[static_cast<size_t>(g)], w));
    }
    (void)entry;
}

// Bumps each group the rule names, so Choose prefers groups in recent conflicts.
std::uint32_t PairingLearner::Learn(const Rule& rule, const State& s) {
    Starts.push_back(static_cast<std::uint32_t>(Literals.size()));
    for (int g = 0; g < GroupCount; ++g) {
        const std::uint8_t w = rule[static_cast<size_t>(g)];
        if (w == AllPairings) continue;
        Literals.push_back({static_cast<std::uint8_t>(g), w});
        Activity[static_cast<size_t>(g)] += Bump;
    }
    Watches.emplace_back();
    const auto r = static_cast<std::uint32_t>(Starts.size() - 1);
    // An empty rule gets no watch; only Apply, through Restart or the caller, ever sees it.
    if (Literals.size() > Starts.back()) Watch(r, s);
    // The bump grows 5% per rule, so newer conflicts weigh more. Past 1e100, all activities and
    // the bump are scaled down together, which keeps their order.
    Bump *= 1.05;
    if (Bump > 1e100) {
        for (double& a : Activity)
            a *= 1e-100;
        Bump *= 1e-100;
    }
    return r;
}

int PairingLearner::Choose(const Ways& ways) const {
    int best = -1;
    for (int g = 0; g < GroupCount; ++g) {
        // Gives -1 once every four-tile group is settled. On a tie, the lower group wins.
        if (Settled(ways[static_cast<size_t>(g)]) || CountBits4(Present.Group(g)) != 4) continue;
        if (best < 0 || Activity[static_cast<size_t>(g)] > Activity[static_cast<size_t>(best)])
            best = g;
    }
    return best;
}

// Depth-first search on its own copy of the state. The root first re-applies every rule; a child
// starts by propagating its decided group. On failure, `why` holds at `entry`, so it rules out the
// parent's choice.
PairingLearner::Step PairingLearner::Visit(State s, Rule& why, int depth, int decided) {
    const Ways entry = s.Open;
    std::vector<Removal> trail;
    std::vector<std::uint8_t> queue;
    std::uint32_t conflict = 0;
    bool ok = true;
    if (decided < 0)
        ok = Restart(s, trail, conflict);
    else
        queue.push_back(static_cast<std::uint8_t>(decided));
    for (;;) {
        if (!ok || !Propagate(s, depth, trail, queue, conflict)) {
            RuleOf(conflict, why);
            Lift(why, entry, trail);
            return Step::Failed;
        }
        // NodeCount carries over between Runs and Limit is set from it, so each Run gets its own
        // budget. The stop token is read every 256 nodes.
        if (++NodeCount > Limit || ((NodeCount & 255) == 0 && Stop->stop_requested()))
            return Step::Aborted;
        if (!Clear(s.Open, why)) {
            Learn(why, s);
            Lift(why, entry, trail);
            return Step::Failed;
        }
        const int g = Choose(s.Open);
        // Every group is settled and the clearing emptied the board, so Clearing is a full order
        // of play.
        if (g < 0) {
            Win = Clearing;
            return Step::Won;
        }
        // The pairing whose pairs left the board closest together in the clearing just made.
        const auto ug = static_cast<size_t>(g);
        // Rounds 0,3,1,3 for tiles k=0..3 cost 10, 2 and 10 under pairings 1, 2 and 3, so pairing
        // 2 is tried first.
        int best = 0, bestCost = 0;
        for (int p = 1; p <= 3; ++p) {
            if (!(s.Open[ug] & 1u << (p - 1))) continue;
            // Each pair counted from both its tiles.
            int cost = 0;
            for (int k = 0; k < 4; ++k)
                cost += std::abs(Round[static_cast<size_t>(GroupTile(g, k))] -
                                 Round[static_cast<size_t>(GroupTile(g, PairingPartner[p][k]))]);
            // The strict comparison keeps the lowest pairing on a tie.
            if (best == 0 || cost < bestCost) {
                best = p;
                bestCost = cost;
            }
        }
        State child = s;
        child.Open[ug] = static_cast<std::uint8_t>(1u << (best - 1));
        child.Depth[ug] = static_cast<std::uint8_t>(depth + 1);
        Rule childWhy;
        const Step step = Visit(child, childWhy, depth + 1, g);
        if (step != Step::Failed) return step;
        // Holds here but for the choice just undone: it strikes that, or more.
        conflict = Learn(childWhy, s);
        // Strikes the failed choice. If every literal already holds here, it reports a conflict
        // instead, and the next pass fails this visit with that rule.
        ok = Apply(conflict, s, depth, trail, queue);
    }
}

// Learned rules persist between calls, so a Run after Unknown resumes with them. A failure at the
// root is final and sets Lost.
PairingLearner::Outcome PairingLearner::Run(std::uint64_t budget, const std::stop_token& stop) {
    if (Lost) return Outcome::Lost;
    Limit = NodeCount + budget;
    Stop = &stop;
    Rule why;
    State top{Root, {}};
    switch (Visit(top, why, 0, -1)) {
    case Step::Won:
        return Outcome::Won;
    case Step::Failed:
        Lost = true;
        return Outcome::Lost;
    case Step::Aborted:
        break;
    }
    return Outcome::Unknown;
}

} // namespace tavuri
