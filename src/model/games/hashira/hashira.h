// Hashira: pieces of three tiles fall into a six-column well on the 12 ms timer; three or more
// equal pictures in a line vanish, the tiles above drop, and chains multiply the points.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "games/hashira/hashira_well.h"

namespace tavuri {

class TTavuri;

inline constexpr std::int32_t HashiraCategory = 1040;
inline constexpr std::int32_t LevelCount = 10; // start levels 1..10

// The three numbers of the side panel.
struct ColumnsTexts {
    std::int32_t Score = 0;
    std::int32_t Removed = 0; // since the start level's own count
    std::int32_t Level = 1;
};

class Hashira final : public Game {
public:
    explicit Hashira(TTavuri& host) : Host(host) {}

    // MahJonggColumnsClick: a new game, category 1040 when started by Hashira's own command.
    void Start(Sender sender) override;
    // DoColumns: one step of the 12 ms timer.
    void Step() override;
    // The well is no stacked board: the board's count of tiles never ends a game of Hashira.
    bool ClearedBoardEnds() const override { return false; }
    void CheckMatches();
    ColumnsTexts Texts() const;

    // The fall-speed items: 0.5, 1, 2 or 3; anything else counts as 1.
    void FallSpeed(double speed);
    double BaseFallSpeed() const { return BaseSpeed; }
    // The start-level menu: 1..10; anything else leaves the level as it was.
    void StartatLevel11Click(std::int32_t level);
    std::int32_t StartLevel() const { return ChosenLevel; }

    HashiraWell& Well() { return W; }
    const HashiraWell& Well() const { return W; }
    std::int32_t Score() const;
    // The score the last game ended with (the hall of fame then keeps it in hundreds).
    std::int32_t FinalScore() const { return EndScore; }

private:
    void ShowColumnsTexts();
    double SpeedFormula() const;
    void RemoveMatched();
    void DropTiles();
    void StackDroppingTiles();
    bool BringNewPiece();
    void FallPiece();
    bool ColumnOpenBeside(const HashiraTile& bottom, std::int32_t dx) const;
    void ScrollBackground();
    void EndGame();
    void AddScore(std::int32_t points);

    TTavuri& Host;
    HashiraWell W;
    double BaseSpeed = 1;
    std::int32_t ChosenLevel = 1;
    std::int32_t GameLevel = 1; // the start level of the running game
    std::int32_t EndScore = 0;
};

} // namespace tavuri
