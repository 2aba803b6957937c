// Clicks: a click removes a group of equal pieces joined by their sides, the rest falls and
// closes up towards the left; the result is the number of pieces left, the fewer the better.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "games/clicks/clicks_board.h"

namespace tavuri {

class TTavuri;

// Clicks' hall-of-fame categories; "normal" has the highest code.
inline constexpr std::int32_t ClicksEasyCategory = 1020;
inline constexpr std::int32_t ClicksHardCategory = 1021;
inline constexpr std::int32_t ClicksNormalCategory = 1022;

// The kinds of piece a category deals: 4, 5 or 6.
int ClicksKinds(std::int32_t category);

class ClicksGame final : public Game {
public:
    explicit ClicksGame(TTavuri& host) : Host(host) {}

    void Start(Sender sender) override; // MahJonggClicks
    void Click(std::int32_t x, std::int32_t y, MouseButton button) override;
    void CountMoves() override;
    bool GoBack() override;
    // A cleared board asks the give-up question like any board without a group.
    bool ClearedBoardEnds() const override { return false; }
    std::optional<bool> PieceUnder(std::int32_t x, std::int32_t y) const override;

    const ClicksBoard& Pieces() const { return PiecesBoard; }
    // The number of the last snapshot, 0 when no move can be undone.
    std::int32_t ClicksMoveCount() const { return static_cast<std::int32_t>(History.size()); }

    // Tests set up a board of their own; the counters follow it.
    void SetPieces(const ClicksBoard& board);

private:
    void Settle();
    void UpdateCounters();

    TTavuri& Host;
    ClicksBoard PiecesBoard;
    // One snapshot of the board before each move, oldest first. Every one is kept, so Back
    // reaches the dealt board however many moves were made (at most 108).
    std::vector<ClicksBoard> History;
};

} // namespace tavuri
