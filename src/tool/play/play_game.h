// tavuri-tool play: the session that drives one controller headless, and the small interface
// through which each game plugs its options, moves and state block into it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/tavuri.h"
#include "tool/play/play_frontend.h"
#include "tool/play/play_ticks.h"

namespace tavuri::tool {

// One move of the command line: its name, its arguments and the words as given.
struct PlayMove {
    std::string Name;
    std::vector<std::string> Args;
    std::string Text;
};

enum class MoveStatus { Done, Refused };

// The controller and what the tool wraps around it, for one run.
struct PlaySession {
    PlaySession(std::ostream& out, std::optional<std::int32_t> seed)
        : Out(out), Clock(seed), Front(out), Host(Front, Clock, "") {
        Front.Attach(Host);
    }
    std::ostream& Out;
    PlayTicks Clock;
    PlayFrontend Front;
    TTavuri Host;
};

enum class OptionStatus { Taken, NotMine, Bad };

class PlayGame {
public:
    virtual ~PlayGame() = default;

    // One of the game's own options at args[i] (it may take args[i + 1] too, advancing i).
    // Bad puts the reason into why.
    virtual OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                                     std::string& why) {
        (void)args, (void)i, (void)why;
        return OptionStatus::NotMine;
    }
    // Checks the options as a whole once all are read: the reason of a usage error, or "".
    virtual std::string CheckOptions() const { return {}; }
    // Whether a move with a known name has arguments this game understands; a move the game
    // knows nothing of passes, to be refused when it is played.
    virtual bool MoveIsWellFormed(const PlayMove& move) const = 0;

    // Starts the game; 0, or the exit status with the reason on err.
    virtual int Start(PlaySession& session, std::ostream& err) = 0;
    // Plays one move; Refused when the game's mode does not allow it (nothing changed).
    virtual MoveStatus Apply(PlaySession& session, const PlayMove& move) = 0;
    // The state block, recounted first as the clock tick would.
    virtual void PrintState(PlaySession& session, std::ostream& out) = 0;
    // The result that `over` reports, read when the end-of-game window opens.
    virtual std::int32_t Result(const TTavuri& host, const GameOverLabels& labels) const {
        (void)labels;
        return host.Play().Clock.TotalSeconds();
    }
};

// The `--hard` option of Rivers, Memory and Slider: the easy game unless it is given.
template <typename Base> class WithHardOption : public Base {
public:
    OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                             std::string&) override {
        if (args[i] != "--hard") return OptionStatus::NotMine;
        Hard = true;
        return OptionStatus::Taken;
    }

protected:
    bool Hard = false;
};

// Whether the name is one of the six games, and its plug-in (none for an unknown game or one
// not playable yet).
bool IsPlayGameName(const std::string& name);
std::unique_ptr<PlayGame> MakePlayGame(const std::string& name);

// The moves every game shares: the Back, Restart, Hint and Shuffle commands and the clock,
// gated as the window's commands are by the mode. Refused for a move none of them is.
MoveStatus ApplyCommandMove(PlaySession& session, const PlayMove& move);

} // namespace tavuri::tool
