// The order proofs: for one pair, the tiles that must go before it and those that cannot, grown
// until they meet (the pair can never be played) or nothing more follows.
#include "solver/pairing_check.h"

#include <bit>
#include <cstddef>

namespace tavuri {

using Partners = std::array<std::uint8_t, TileCount + 1>;

bool PairingCheck::PairCanGo(const TileBits& present, const Partners& partner, int a, int b,
                             TileBits& before, TileBits& seen) const {
    // `after`: tiles that leave with the pair or later. `before`: tiles that leave earlier.
    TileBits after, newAfter, newBefore, sideWatch;
    before = TileBits{};
    newAfter.Add(a);
    newAfter.Add(b);
    newAfter |= Table.Of(a).Under | Table.Of(b).Under;
    newAfter &= present;
    newBefore = (Table.Of(a).Over | Table.Of(b).Over) & present;
    for (;;) {
        while (!newAfter.Empty() || !newBefore.Empty()) {
            // A tile under one that stays stays too, and so does its partner; a tile on one
            // that goes goes too, and so does its partner. Each tile comes in with everything
            // under it (or on it), so only partners and side neighbours are left to follow.
            after |= newAfter;
            TileBits grow;
            newAfter.ForEach([&](int v) {
                sideWatch |= Table.Of(v).SideOf;
                if (const int p = partner[v]; p != 0 && !after.Has(p)) {
                    grow.Add(p);
                    grow |= Table.Of(p).Under;
                }
            });
            newAfter = (grow & present).Without(after);

            before |= newBefore;
            TileBits growBefore;
            newBefore.ForEach([&](int u) {
                if (const int p = partner[u]; p != 0 && !before.Has(p)) {
                    growBefore.Add(p);
                    growBefore |= Table.Of(p).Over;
                }
            });
            newBefore = (growBefore & present).Without(before);
            if (before.Meets(after) || before.Meets(newAfter) || newBefore.Meets(after))
                return false;
        }

        // A tile that leaves before the pair, or with it, and whose one side holds a tile that
        // is still there then, needs its other side gone first.
        bool stuck = false;
        TileBits movers = before;
        movers.Add(a);
        movers.Add(b);
        movers.ForEach([&](int u) {
            if (stuck) return;
            const TileLinks& l = Table.Of(u);
            TileBits stays = after;
            if (const int p = partner[u]) stays.Add(p);
            const bool heldA = l.SideAStuck || l.SideA.Meets(stays);
            const bool heldB = l.SideBStuck || l.SideB.Meets(stays);
            if (l.CoverStuck || (heldA && heldB)) {
                stuck = true;
            } else if (heldA || heldB) {
                (heldA ? l.SideB : l.SideA).ForEach([&](int w) {
                    newBefore.Add(w);
                    newBefore |= Table.Of(w).Over;
                });
            }
        });
        if (stuck) return false;
        newBefore = (newBefore & present).Without(before);

        // A tile held on both sides by tiles that stay can only leave after the pair.
        (sideWatch & present).Without(after).ForEach([&](int x) {
            const TileLinks& l = Table.Of(x);
            if ((l.SideAStuck || l.SideA.Meets(after)) && (l.SideBStuck || l.SideB.Meets(after))) {
                newAfter.Add(x);
                newAfter |= l.Under;
            }
        });
        sideWatch = TileBits{};
        if (newAfter.Empty() && newBefore.Empty()) {
            seen |= after | before;
            return true;
        }
        if (newBefore.Meets(after) || before.Meets(newAfter)) return false;
    }
}

bool PairingCheck::Settle(const TileBits& present, OpenPairings& open, const TileBits& news,
                          bool all, PairingProofs& proofs) const {
    Partners partner{};
    const auto setPairing = [&](int g, int p) {
        for (int k = 0; k < 4; ++k)
            partner[static_cast<size_t>(GroupTile(g, k))] =
                static_cast<std::uint8_t>(p == 0 ? 0 : GroupTile(g, PairingPartner[p][k]));
    };
    const auto pairingOfMask = [](unsigned m) { return m == 1 ? 1 : m == 2 ? 2 : 3; };

    for (int g = 0; g < GroupCount; ++g) {
        const unsigned m = present.Group(g);
        const int count = CountBits4(m);
        if (count % 2 != 0) return false;
        if (count == 2) {
            const int x = GroupTile(g, std::countr_zero(m));
            const int y = GroupTile(g, std::countr_zero(m & (m - 1)));
            partner[static_cast<size_t>(x)] = static_cast<std::uint8_t>(y);
            partner[static_cast<size_t>(y)] = static_cast<std::uint8_t>(x);
        } else if (count == 4 && Settled(open[static_cast<size_t>(g)])) {
            setPairing(g, pairingOfMask(open[static_cast<size_t>(g)]));
        }
    }

    TileBits before1, before2, pending = news & present;
    while (all || !pending.Empty()) {
        TileBits next;
        for (int g = 0; g < GroupCount; ++g) {
            const unsigned m = present.Group(g);
            const int count = CountBits4(m);
            auto& proof = proofs[static_cast<size_t>(g)];
            if (count == 2) {
                const int x = GroupTile(g, std::countr_zero(m));
                // A pair left by a split has no proof of its own yet.
                if (!all && proof[0].Has(x) && !proof[0].Meets(pending)) continue;
                proof[0] = TileBits{};
                if (!PairCanGo(present, partner, x, partner[static_cast<size_t>(x)], before1,
                               proof[0]))
                    return false;
                continue;
            }
            if (count != 4) continue;
            std::uint8_t& o = open[static_cast<size_t>(g)];
            const bool wasSettled = Settled(o);
            for (int p = 1; p <= 3; ++p) {
                if (!(o & (1u << (p - 1)))) continue;
                if (!all && !proof[static_cast<size_t>(p)].Meets(pending)) continue;
                setPairing(g, p);
                const int a1 = GroupTile(g, 0), b1 = GroupTile(g, p);
                const int a2 = GroupTile(g, p == 1 ? 2 : 1), b2 = GroupTile(g, p == 3 ? 2 : 3);
                TileBits& seen = proof[static_cast<size_t>(p)];
                seen = TileBits{};
                bool ok = PairCanGo(present, partner, a1, b1, before1, seen) &&
                          PairCanGo(present, partner, a2, b2, before2, seen);
                // Each of the two pairs would have to go before the other.
                if (ok && (before1.Has(a2) || before1.Has(b2)) &&
                    (before2.Has(a1) || before2.Has(b1)))
                    ok = false;
                if (!ok) o = static_cast<std::uint8_t>(o & ~(1u << (p - 1)));
            }
            if (o == 0) return false;
            setPairing(g, Settled(o) ? pairingOfMask(o) : 0);
            // A pairing settled now is a new fact for the proofs that looked at its tiles.
            if (Settled(o) && !wasSettled)
                for (int k = 0; k < 4; ++k)
                    next.Add(GroupTile(g, k));
        }
        all = false;
        pending = next;
    }
    return true;
}

bool PairingCheck::Probe(const TileBits& present, OpenPairings& open) const {
    PairingProofs proofs{}, trial;
    if (!Settle(present, open, present, true, proofs)) return false;
    for (bool again = true; again;) {
        again = false;
        for (int g = 0; g < GroupCount; ++g) {
            std::uint8_t& o = open[static_cast<size_t>(g)];
            if (CountBits4(present.Group(g)) != 4 || (o & (o - 1)) == 0) continue;
            TileBits group;
            for (int k = 0; k < 4; ++k)
                group.Add(GroupTile(g, k));
            for (int p = 1; p <= 3; ++p) {
                if (!(o & (1u << (p - 1)))) continue;
                OpenPairings tried = open;
                tried[static_cast<size_t>(g)] = static_cast<std::uint8_t>(1u << (p - 1));
                trial = proofs;
                if (Settle(present, tried, group, false, trial)) continue;
                o = static_cast<std::uint8_t>(o & ~(1u << (p - 1)));
                again = true;
            }
            if (o == 0) return false;
        }
        // What was struck is a new fact for every proof.
        if (again && !Settle(present, open, present, true, proofs)) return false;
    }
    return true;
}

} // namespace tavuri
