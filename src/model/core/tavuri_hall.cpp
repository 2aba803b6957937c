// The controller's side of the hall of fame: reading and writing the table, whether a finished
// game's result qualifies, and entering it.
#include "core/tavuri.h"
#include "core/texts.h"
#include "platform/ticks.h"

namespace tavuri {

void TTavuri::ReadHallOfFame() {
    Hall.Load(Vars.Paths.HallOfFamePath(), Vars.LayoutNames);
    if (!Hall.LoadProblem().empty()) Window.ShowMessage(Hall.LoadProblem());
}

bool TTavuri::WriteHallOfFame() {
    if (!Hall.Save()) return HallFailureTold;
    HallFailureTold = false;
    return true;
}

bool TTavuri::SaveHallOfFame() {
    if (Hall.Save()) {
        HallFailureTold = false;
        return true;
    }
    // A file that could not be read was reported once at start; it stays as it is. A failure
    // is said once: the saves that retry it until the next result would only repeat it.
    if (Hall.LoadProblem().empty() && !HallFailureTold) {
        Window.ShowMessage(GetMessage(texts::HallNotWritten) + " " + Vars.Paths.HallOfFamePath() +
                           ".");
        HallFailureTold = true;
    }
    return false;
}

bool TTavuri::ResultQualifies() const {
    return Hall.Qualifies(Vars.ScoreCategory, PlayData.Clock.TotalSeconds());
}

// The table is written at once, so a crash later in the run loses no record.
void TTavuri::EnterHallOfFame() {
    const GameClock& clock = PlayData.Clock;
    Hall.AddHall(Vars.ScoreCategory, clock.TotalSeconds(),
                 PlayData.HallDetail.value_or(clock.PenaltySeconds), Vars.PlayerName,
                 TicksRef.TodayText());
    HallFailureTold = false; // a new result that cannot be kept is news
    SaveHallOfFame();
}

} // namespace tavuri
