// The watch's round on each tick: notice a new position, hand it over when an answer is
// wanted, and use the answer if it is still about the position on the board.
#include "board/win_watch.h"

#include "board/tile_set.h"
#include "core/tavuri.h"
#include "core/texts.h"

namespace tavuri {
namespace {

// "Bamboos 3", "Flowers", "Winds 2": what a pair of a match group is called in a notice.
std::string GroupName(const TTavuri& host, int g) {
    // Groups 0..26 are three suits of nine: group 11 is Bamboos 3, since 11 / 9 = 1 and 11 % 9 + 1
    // = 3. Group 27 is Flowers and 28 is Seasons. Groups 29..31 are Dragons 1..3, and 32 onwards
    // are Winds from 1.
    static const char* const suits[] = {texts::Craks, texts::Bamboos, texts::Dots};
    if (g < 27) return host.GetMessage(suits[g / 9]) + " " + std::to_string(g % 9 + 1);
    if (g == 27) return host.GetMessage(texts::Flowers);
    if (g == 28) return host.GetMessage(texts::Seasons);
    if (g < 32) return host.GetMessage(texts::Dragons) + " " + std::to_string(g - 28);
    return host.GetMessage(texts::Winds) + " " + std::to_string(g - 31);
}

} // namespace

WinWatch::WinWatch(TTavuri& host) : Host(host) {}

WinWatch::~WinWatch() = default;

// Refresh runs first so that an answer about an older position is dropped before Hand can submit
// the current one. Collect then picks up any report that has arrived.
void WinWatch::Tick() {
    Refresh();
    Hand();
    Collect();
}

// Positions are compared by signature. Any change forgets the handed job, the answer, the
// announcement and a waiting hint request.
void WinWatch::Refresh() {
    const Board& b = Host.TheBoard();
    std::string now = PositionSignature(b, Host.Settings().Vertical);
    if (now == Seen) return;
    Seen = std::move(now);
    Handed = false;
    Answer.reset();
    Announced = false;
    HintWanted = false;
    // Back past a shuffle (or a new game) leaves no way back beyond the tiles removed now.
    ArrangedAt = std::min(ArrangedAt, b.TilesAtStart - b.TilesLeft);
}

// When no answer is wanted, a job still running is cancelled, and Handed is cleared unless an
// answer is already kept. Otherwise a position is handed once only, never for an empty board or
// while a removal is pending.
void WinWatch::Hand() {
    const bool wanted = Host.Settings().TellWhenLost || HintWanted;
    if (!wanted) {
        if (Handed && !Answer && Checker) Checker->Cancel();
        if (!Answer) Handed = false;
        return;
    }
    const Board& b = Host.TheBoard();
    if (Handed || b.TilesLeft <= 0 || Host.Play().PendingRemoval) return;
    CheckJob job;
    job.Id = ++JobId;
    job.Position = b;
    job.Vertical = Host.Settings().Vertical;
    // Only the moves since the last arrangement go along. With ArrangedAt 10 and 20 tiles removed,
    // that is records 10..19.
    for (int k = ArrangedAt; k < b.TilesAtStart - b.TilesLeft; ++k)
        job.Removed.push_back(Host.Play().History.At(k));
    // A copy is kept because the job itself is moved to the checker, and LostNotice reads these
    // records later.
    HandedRemoved = job.Removed;
    if (!Checker) Checker = std::make_unique<WinChecker>(SolveFn);
    Checker->Submit(std::move(job));
    Handed = true;
}

// A report for an older job (Id not equal to JobId), or one that arrives while nothing is handed,
// is taken and thrown away.
void WinWatch::Collect() {
    if (!Checker) return;
    std::optional<CheckReport> r = Checker->TakeReport();
    if (!r || !Handed || r->Id != JobId) return;
    Answer = std::move(r);
    Use();
}

void WinWatch::Use() {
    if (HintWanted) {
        HintWanted = false;
        ShowWinningHint();
    }
    // Announced limits the lost notice to once per position.
    if (Host.Settings().TellWhenLost && Answer->Now == Verdict::NotWinnable && !Announced) {
        Announced = true;
        Host.ShowStatus(LostNotice());
    }
}

// An answer already kept is shown at once. Otherwise the request is noted and the position is
// handed now, without waiting for the next tick.
void WinWatch::WinningHint() {
    if (Host.TheBoard().TilesLeft <= 0) return;
    Refresh();
    if (Answer) {
        ShowWinningHint();
        return;
    }
    HintWanted = true;
    Host.ShowStatus(Host.GetMessage(texts::LookingForWinningMove));
    Hand();
}

void WinWatch::ShowWinningHint() {
    PlayState& play = Host.Play();
    switch (Answer->Now) {
    case Verdict::Winnable:
        if (Answer->Pairs.empty()) return;
        play.HintTile1 = Answer->Pairs.front().A;
        play.HintTile2 = Answer->Pairs.front().B;
        play.Clock.PenaltySeconds += 40;
        Host.FullRedraw();
        return;
    case Verdict::NotWinnable:
        Host.ShowStatus(Host.GetMessage(texts::NoWinningMove));
        return;
    case Verdict::Unknown:
        Host.ShowStatus(Host.GetMessage(texts::WinningMoveUnknown));
        return;
    }
}

// LosingPair counts pairs in HandedRemoved, with two records per pair. With 10 records, LosingPair
// 2 and ArrangedAt 10, the notice names move 10 / 2 + 2 + 1 = 8 and asks for 5 - 2 = 3 presses of
// Back.
std::string WinWatch::LostNotice() const {
    const int losing = Answer->LosingPair;
    if (losing >= 0 && static_cast<size_t>(2 * losing) < HandedRemoved.size()) {
        const int backs = static_cast<int>(HandedRemoved.size() / 2) - losing;
        const int tile = HandedRemoved[static_cast<size_t>(2 * losing)].Tile;
        std::string s =
            Host.GetMessage(texts::LostByMove) + " " + std::to_string(ArrangedAt / 2 + losing + 1) +
            " (" + GroupName(Host, MatchGroup(tile)) + ") " + Host.GetMessage(texts::LostIt) + " ";
        if (backs == 1) return s + Host.GetMessage(texts::PressBackOnce);
        return s + Host.GetMessage(texts::PressBack) + " " + std::to_string(backs) + " " +
               Host.GetMessage(texts::TimesToGoBack);
    }
    // The deal itself is blamed only when there has been no shuffle since the deal, that is when
    // ArrangedAt is 0.
    if (Answer->LostBefore && ArrangedAt == 0) return Host.GetMessage(texts::DealCannotBeWon);
    return Host.GetMessage(texts::GameCannotBeWon);
}

void WinWatch::Shuffled() {
    const Board& b = Host.TheBoard();
    ArrangedAt = b.TilesAtStart - b.TilesLeft;
}

// Dropping the checker means the next hand-over builds a new one with this search.
void WinWatch::UseSolver(SolveFunction solve) {
    Checker.reset();
    SolveFn = std::move(solve);
    Handed = false;
    Answer.reset();
}

// Waits for the worker to go idle, then takes its report as a tick would.
void WinWatch::Settle() {
    if (Checker) Checker->WaitIdle();
    Collect();
}

} // namespace tavuri
