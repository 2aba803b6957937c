// Solitaire's watch over whether the game can still be won: on each clock tick a changed
// position goes to the solver's worker thread, and its answer, once there, tells the player
// that the game was lost (and by which move) or gives a winning hint. Play never waits for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solver/win_checker.h"

namespace tavuri {

class TTavuri;

class WinWatch {
public:
    explicit WinWatch(TTavuri& host);
    ~WinWatch();

    // Each clock tick in Solitaire.
    void Tick();
    // "Winning hint": lights a pair that keeps the game winnable, with the hint's penalty; when
    // the answer is not there yet, as soon as it comes.
    void WinningHint();
    // The shuffle put the tiles in a new arrangement: the pairs before it lead elsewhere.
    void Shuffled();

    // For tests: the search the worker runs, and a wait for its answer (then used as a tick
    // would use it).
    void UseSolver(SolveFunction solve);
    void Settle();

private:
    void Refresh();
    void Hand();
    void Collect();
    void Use();
    void ShowWinningHint();
    std::string LostNotice() const;

    TTavuri& Host;
    SolveFunction SolveFn = WinChecker::DefaultSolve;
    std::unique_ptr<WinChecker> Checker; // made with the first position handed over
    std::string Seen;                    // the position the fields below are about
    bool Handed = false;
    std::uint64_t JobId = 0;
    std::vector<MoveRecord> HandedRemoved; // the way back handed with the position
    std::optional<CheckReport> Answer;
    bool HintWanted = false;
    bool Announced = false;
    int ArrangedAt = 0; // tiles removed when the arrangement was last made (deal, shuffle)
};

} // namespace tavuri
