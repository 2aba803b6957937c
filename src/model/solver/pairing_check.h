// Proofs that a position is lost, from the order in which its tiles must leave the board: what
// lies on a tile goes first, a tile held on both sides waits for one side to clear, and the two
// tiles of a pair go together. A pair that would have to go before itself can never be played.
#pragma once

#include <array>
#include <cstdint>

#include "solver/blocker_table.h"
#include "solver/tile_bits.h"

namespace tavuri {

inline constexpr int GroupCount = TileCount / 4;

inline int GroupTile(int group, int k) {
    return group * 4 + k + 1;
}

// The three ways to pair the four tiles of a group: pairing p (1..3) pairs tile 0 with tile p
// and the other two with each other. PairingPartner[p][k] is the partner of tile k.
inline constexpr int PairingPartner[4][4] = {
    {0, 0, 0, 0}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};

// The pairing (1..3) that puts tiles j and k (0..3, different) of a group together.
inline int PairingOf(int j, int k) {
    return j == 0 ? k : k == 0 ? j : 6 - j - k;
}

// For each group with four tiles left, the pairings (bit p - 1 for pairing p) that some win
// may still use. What no win from a position can use, no win from a later position can use.
using OpenPairings = std::array<std::uint8_t, GroupCount>;
inline constexpr std::uint8_t AllPairings = 7;

// Whether one pairing is left open: the group's pairs are settled.
inline bool Settled(unsigned open) {
    return open != 0 && (open & (open - 1)) == 0;
}

// For each group, the tiles that the last proof about each of its pairs looked at (index 0 for
// the pair of a group with two tiles left, p for pairing p). A new fact about tiles that a
// proof never looked at cannot change its outcome, and neither can fewer tiles on the board.
using PairingProofs = std::array<std::array<TileBits, 4>, GroupCount>;

class PairingCheck {
public:
    explicit PairingCheck(const BlockerTable& table) : Table(table) {}

    // Strikes from `open` the pairings that no win from `present` can use, until nothing more
    // follows. False when some group is left without a way to pair off: the position is lost.
    // Proves again only what `news` (the tiles whose partners became known since `open` was
    // last settled) may change, or everything when `all`; `proofs` keeps what each proof saw.
    bool Settle(const TileBits& present, OpenPairings& open, const TileBits& news, bool all,
                PairingProofs& proofs) const;

    // Settle, then tries each open pairing of each group on its own and strikes those that
    // lead Settle to a contradiction; again while that strikes anything. Dearer than Settle,
    // for positions that resist. False when the position is lost.
    bool Probe(const TileBits& present, OpenPairings& open) const;

    // Whether pair (a, b) may still be played, with the tiles' partners as far as known
    // (0: not known). Fills `before` with tiles that must leave the board first, and adds to
    // `seen` every tile the proof looked at.
    bool PairCanGo(const TileBits& present, const std::array<std::uint8_t, TileCount + 1>& partner,
                   int a, int b, TileBits& before, TileBits& seen) const;

private:
    const BlockerTable& Table;
};

} // namespace tavuri
