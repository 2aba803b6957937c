// The worker thread behind WinChecker, and the way back through the pairs removed to the move
// that lost the game.
#include "solver/win_checker.h"

#include <string>
#include <unordered_map>

#include "board/tile_set.h"

namespace tavuri {
namespace {

// Puts a removed tile back where the record says, if that place is still empty.
bool PutBack(Board& b, const MoveRecord& r) {
    const TilePosition p = r.Place;
    if (r.Tile < 1 || r.Tile > TileCount || b.Place(r.Tile).OnBoard()) return false;
    if (!Board::InPlayingArea(p.Column, p.Row, p.Level) || b.Cell(p.Column, p.Row, p.Level) != 0)
        return false;
    b.PutTile(r.Tile, p);
    return true;
}

} // namespace

// The signature is one letter for the rule followed by three bytes (column, row, level) for each
// tile number from 1 to TileCount in turn, so it has 1 + 3 × TileCount characters, and it tells
// apart two boards that differ only in which numbered tile sits where.
std::string PositionSignature(const Board& b, bool vertical) {
    std::string s(1, vertical ? 'v' : 's');
    for (int n = 1; n <= TileCount; ++n) {
        const TilePosition p = b.Place(n);
        s += static_cast<char>(p.Column);
        s += static_cast<char>(p.Row);
        s += static_cast<char>(p.Level);
    }
    return s;
}

class WinChecker::Memory {
public:
    std::optional<Verdict> Find(const std::string& key) const {
        const auto it = Known.find(key);
        if (it == Known.end()) return std::nullopt;
        return it->second;
    }
    void Keep(const std::string& key, Verdict v) {
        if (v == Verdict::Unknown) return;
        // When 4096 verdicts are held, the whole map is emptied before the new one goes in;
        // nothing is evicted one at a time.
        if (Known.size() >= 4096) Known.clear();
        Known[key] = v;
    }

private:
    std::unordered_map<std::string, Verdict> Known;
};

WinChecker::WinChecker(SolveFunction solve)
    : SolveFn(std::move(solve)), Remembered(std::make_unique<Memory>()) {}

// Cancel fires the running search's stop token first so Check returns soon, then the jthread's own
// stop request wakes the wait in Work so that join can finish.
WinChecker::~WinChecker() {
    Cancel();
    if (Worker.joinable()) {
        Worker.request_stop();
        Worker.join();
    }
}

void WinChecker::Submit(CheckJob job) {
    {
        std::lock_guard lock(Lock);
        Waiting = std::move(job);
        // This stops only the current search: Work gives each job a fresh stop_source, so the
        // request never reaches the job stored just above.
        Running.request_stop();
        // The worker starts under the lock with the first Submit, so at most one thread is ever
        // created.
        if (!Worker.joinable()) Worker = std::jthread([this](std::stop_token s) { Work(s); });
    }
    Changed.notify_all();
}

void WinChecker::Cancel() {
    {
        std::lock_guard lock(Lock);
        Waiting.reset();
        Running.request_stop();
    }
    Changed.notify_all();
}

std::optional<CheckReport> WinChecker::TakeReport() {
    std::lock_guard lock(Lock);
    // Moving out and resetting hands each report over once; later calls get nullopt until another
    // job finishes.
    std::optional<CheckReport> r = std::move(Finished);
    Finished.reset();
    return r;
}

void WinChecker::WaitIdle() {
    std::unique_lock lock(Lock);
    Changed.wait(lock, [this] { return !Waiting && !Busy; });
}

void WinChecker::Work(std::stop_token stop) {
    std::unique_lock lock(Lock);
    for (;;) {
        // This wakes when a job waits or a stop is requested; stop is tested first so the
        // destructor ends the loop even with a job still waiting.
        Changed.wait(lock, stop, [this] { return Waiting.has_value(); });
        if (stop.stop_requested()) return;
        const CheckJob job = std::move(*Waiting);
        Waiting.reset();
        Running = std::stop_source{};
        const std::stop_token token = Running.get_token();
        Busy = true;
        // The lock is released for the whole search so Submit, Cancel and TakeReport never wait on
        // it.
        lock.unlock();
        CheckReport report = Check(job, token);
        lock.lock();
        Busy = false;
        // A search that was asked to stop belongs to a position that is gone.
        if (!token.stop_requested()) Finished = std::move(report);
        Changed.notify_all();
    }
}

Verdict WinChecker::Judge(const Board& b, bool vertical, std::stop_token stop,
                          std::vector<SolvePair>* pairs) {
    // Positions seen again (the way back after each move) are answered from memory.
    const std::string key = PositionSignature(b, vertical);
    // Memory holds verdicts only, so a caller that wants pairs always runs the solver, although
    // the verdict is still stored at the end.
    if (!pairs)
        if (const auto known = Remembered->Find(key)) return *known;
    SolveLimits limits;
    limits.Stop = std::move(stop);
    SolveResult r = SolveFn(b, vertical, limits);
    // A stopped search is not remembered, and Keep drops Unknown too, so memory holds only
    // verdicts a full search reached.
    if (!limits.Stop.stop_requested()) Remembered->Keep(key, r.Answer);
    if (pairs) *pairs = std::move(r.Pairs);
    return r.Answer;
}

CheckReport WinChecker::Check(const CheckJob& job, std::stop_token stop) {
    CheckReport r;
    r.Id = job.Id;
    r.Now = Judge(job.Position, job.Vertical, stop, &r.Pairs);
    if (r.Now != Verdict::NotWinnable) return r;
    Board b = job.Position;
    // Pair k is records 2k and 2k + 1, undone newest first; with 6 records k runs 2, 1, 0, putting
    // back records 4 and 5, then 2 and 3, then 0 and 1.
    for (int k = static_cast<int>(job.Removed.size() / 2) - 1; k >= 0; --k) {
        const auto i = static_cast<size_t>(2 * k);
        // A stop or a record that cannot be put back ends the way back with LosingPair -1 and
        // LostBefore false.
        if (stop.stop_requested() || !PutBack(b, job.Removed[i]) || !PutBack(b, job.Removed[i + 1]))
            return r;
        const Verdict before = Judge(b, job.Vertical, stop, nullptr);
        // The first position found winnable going backwards is the one just before pair k, so
        // removing pair k lost the game.
        if (before == Verdict::Winnable) {
            r.LosingPair = k;
            return r;
        }
        if (before == Verdict::Unknown) return r;
    }
    // Every position back to the first of Removed was lost as well.
    r.LostBefore = true;
    return r;
}

} // namespace tavuri
