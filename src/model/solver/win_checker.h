// Solves positions on a worker thread of its own, so that the game never waits: each new
// position replaces the one waiting and asks the running search to stop.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "board/board.h"
#include "board/move_history.h"
#include "solver/solver.h"

namespace tavuri {

struct CheckJob {
    std::uint64_t Id = 0;
    Board Position;
    bool Vertical = false;
    // The tiles removed since the arrangement was last made (deal or shuffle), oldest first,
    // two records per pair: the way back to find the move that lost the game.
    std::vector<MoveRecord> Removed;
};

struct CheckReport {
    std::uint64_t Id = 0;
    Verdict Now = Verdict::Unknown;
    std::vector<SolvePair> Pairs; // a winning sequence from the position, when winnable
    // When lost: the 0-based index among the job's pairs of the one that lost it; -1 when the
    // first position of Removed could not be won either (LostBefore) or the way back could not
    // be judged.
    int LosingPair = -1;
    bool LostBefore = false;
};

// The whole arrangement of tiles on the board and the rule: equal signatures, equal positions.
std::string PositionSignature(const Board& b, bool vertical);

using SolveFunction = std::function<SolveResult(const Board&, bool, const SolveLimits&)>;

class WinChecker {
public:
    explicit WinChecker(SolveFunction solve = DefaultSolve);
    ~WinChecker();
    WinChecker(const WinChecker&) = delete;
    WinChecker& operator=(const WinChecker&) = delete;

    // Never waits for the search: the job replaces any waiting one, and the running search
    // is asked to stop. The thread starts with the first job.
    void Submit(CheckJob job);
    // Drops the waiting job and stops the running one.
    void Cancel();
    // The report of the last finished job, once.
    std::optional<CheckReport> TakeReport();
    // For tests: blocks until no job is waiting or running.
    void WaitIdle();

    static SolveResult DefaultSolve(const Board& b, bool vertical, const SolveLimits& limits) {
        return Solve(b, vertical, limits);
    }

private:
    class Memory;

    void Work(std::stop_token stop);
    // Runs on the worker thread only, with the memory of verdicts it alone touches.
    CheckReport Check(const CheckJob& job, std::stop_token stop);
    // The verdict on a position, from memory when it was judged before (unless the winning
    // pairs are wanted).
    Verdict Judge(const Board& b, bool vertical, std::stop_token stop,
                  std::vector<SolvePair>* pairs);

    SolveFunction SolveFn;
    std::unique_ptr<Memory> Remembered;
    std::mutex Lock;
    std::condition_variable_any Changed;
    std::optional<CheckJob> Waiting;
    std::optional<CheckReport> Finished;
    std::stop_source Running;
    bool Busy = false;
    std::jthread Worker; // last: stopped and joined before the members it uses go
};

} // namespace tavuri
