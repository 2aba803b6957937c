// A second way to decide a position, for those the move search finds hard: a search over how
// each group pairs off that learns from every dead end. With every pairing chosen, clearing
// greedily decides the position; with some chosen, clearing the rest as if any partner would do
// still finds the knots of tiles that hold each other for good. Each knot, and each choice that
// led only to knots, becomes a rule over pairings ("never these together"), so what was proven
// once is never searched again, wherever it comes back.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "solver/blocker_table.h"
#include "solver/pairing_check.h"
#include "solver/solver.h"

namespace tavuri {

class PairingLearner {
public:
    enum class Outcome : std::uint8_t { Won, Lost, Unknown };

    // `open`: the pairings that some win from `present` may use (from the pairing check).
    PairingLearner(const BlockerTable& table, const TileBits& present, const OpenPairings& open);

    // Searches for up to `budget` more nodes, keeping what earlier calls learnt; each call
    // starts again from the top, in the light of it.
    Outcome Run(std::uint64_t budget, const std::stop_token& stop);

    // The pairs of the win, in order, after Run returned Won.
    const std::vector<SolvePair>& Pairs() const { return Win; }
    std::uint64_t Nodes() const { return NodeCount; }

private:
    // "Group Group pairs off in one of the ways of Ways."
    struct Literal {
        std::uint8_t Group, Ways;
    };
    // A rule: the literals can never all hold together. By group, AllPairings where the rule
    // says nothing of a group.
    using Rule = std::array<std::uint8_t, GroupCount>;
    using Ways = std::array<std::uint8_t, GroupCount>;
    // The ways still open to each group, and the depth at which each group's last changed.
    struct State {
        Ways Open;
        std::array<std::uint8_t, GroupCount> Depth;
    };
    struct Removal {
        std::uint8_t Group, Ways;
        std::uint32_t Reason;
    };
    enum class Step : std::uint8_t { Won, Failed, Aborted };

    Step Visit(State s, Rule& why, int depth, int decided);
    // Applies the rules that the changed groups in `queue` make binding, until none is left.
    bool Propagate(State& s, int depth, std::vector<Removal>& trail, std::vector<std::uint8_t>& queue,
                   std::uint32_t& conflict);
    // Applies rule r if it binds. False when every literal of it holds.
    bool Apply(std::uint32_t r, State& s, int depth, std::vector<Removal>& trail,
               std::vector<std::uint8_t>& queue) const;
    // Every rule checked at the top, and the watches set afresh.
    bool Restart(State& s, std::vector<Removal>& trail, std::uint32_t& conflict);
    void Watch(std::uint32_t r, const State& s);
    std::uint32_t End(std::uint32_t r) const;
    void RuleOf(std::uint32_t r, Rule& rule) const;
    // Clears greedily; false with the knot's rule in `knot` when tiles are left.
    bool Clear(const Ways& ways, Rule& knot);
    void Lift(Rule& rule, const Ways& entry, const std::vector<Removal>& trail) const;
    std::uint32_t Learn(const Rule& rule, const State& s);
    int Choose(const Ways& ways) const;
    int Partner(int tile, const Ways& ways) const;
    bool BlockedIn(int tile, const TileBits& set) const;
    TileBits Knot(const TileBits& stuck, const Ways& ways) const;

    const BlockerTable& Table;
    TileBits Present, PresentFree;
    Ways Root{};                           // the pairings some win may use, by group
    std::array<std::uint8_t, TileCount + 1> Fixed{}; // partners known from the start
    std::vector<Literal> Literals;         // every rule's literals, one rule after another
    std::vector<std::uint32_t> Starts;     // where each rule's literals begin
    // Each rule watches two of its literals that do not hold (where it can): it can only bind
    // when one of them comes to hold. By group, the rules watching it.
    std::vector<std::array<std::uint32_t, 2>> Watches;
    std::array<std::vector<std::uint32_t>, GroupCount> Watchers;
    std::array<double, GroupCount> Activity{};
    double Bump = 1;
    std::array<std::uint8_t, TileCount + 1> Round{}; // when each tile left in the last clearing
    std::vector<SolvePair> Clearing, Win;
    std::uint64_t NodeCount = 0, Limit = 0;
    const std::stop_token* Stop = nullptr;
    bool Lost = false;
};

} // namespace tavuri
