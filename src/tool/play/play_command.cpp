// tavuri-tool play: reading the command line, the moves every game shares, and the loop that
// prints a state block after each move.
#include "tool/play/play_command.h"

#include <filesystem>
#include <map>

#include "persistence/saved_game.h"
#include "platform/files.h"
#include "tool/commands.h"
#include "tool/play/play_game.h"

namespace tavuri::tool {

const char* const PlayUsage =
    "usage: tavuri-tool play GAME [OPTIONS] [MOVE ...]\n"
    "       tavuri-tool play --load FILE.tav [MOVE ...]\n"
    "GAME: solitaire, rivers, memory, clicks, slider, hashira\n"
    "OPTIONS: --seed N; --layout FILE, --winnable, --vertical (solitaire); --hard (rivers,\n"
    "         memory, slider); --level easy|normal|hard (clicks); --start-level L,\n"
    "         --speed S, --chain on|off (hashira); --save FILE.tav\n"
    "MOVES: click N, pair A B (solitaire, rivers, memory); click C,R (clicks); click X,Y\n"
    "       (slider); back; restart; hint; shuffle; shuffle-winnable; tick N; step N; left;\n"
    "       right; up; down N (hashira)\n";

namespace {

// Every move the tool knows, with the number of words that follow its name.
const std::map<std::string, size_t>& MoveArity() {
    // The count is how many following words a move takes, whatever they hold: `pair 3 7` consumes
    // two, `back` none.
    static const std::map<std::string, size_t> arity = {
        {"click", 1},
        {"pair", 2},
        {"back", 0},
        {"restart", 0},
        {"hint", 0},
        {"shuffle", 0},
        {"tick", 1},
        {"step", 1},
        {"left", 0},
        {"right", 0},
        {"up", 0},
        {"down", 1},
        {"shuffle-winnable", 0},
    };
    return arity;
}

// Accepts a whole number 0 or above: "0" passes, "-1" does not.
bool IsCount(const std::string& word) {
    const std::optional<std::int32_t> n = ParseInt(word);
    return n && *n >= 0;
}

// Usage errors end with status 1 and the play usage; CannotLoad ends with 2 and only the reason.
int Usage(std::ostream& err, const std::string& why) {
    err << "tavuri-tool play: " << why << "\n" << PlayUsage;
    return 1;
}

int CannotLoad(std::ostream& err, const std::string& why) {
    err << "tavuri-tool play: " << why << "\n";
    return 2;
}

// The saved kind is turned into the name a typed GAME would give, and that name then chooses the
// plug-in.
const char* PlayNameOf(SavedKind kind) {
    switch (kind) {
    case SavedKind::Solitaire:
        return "solitaire";
    case SavedKind::Rivers:
        return "rivers";
    case SavedKind::Slider:
        return "slider";
    }
    return "";
}

// The game keeps its saves in Savegame beside Layouts: the directory above the saved game's
// plays the program's directory, where a Solitaire game's layout is looked for.
std::string ProgramDirOfSave(const std::string& path) {
    // For "/x/Savegame/a.tav" this gives "/x/". A bare "a.tav" gives an empty string, which is
    // left without a slash.
    std::string dir = std::filesystem::path(path).parent_path().parent_path().string();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

} // namespace

// Nothing is played outside a game mode. Each shared command runs only when the mode's effects
// allow it, and a disallowed one falls to Refused. `tick` is not gated.
MoveStatus ApplyCommandMove(PlaySession& session, const PlayMove& move) {
    TTavuri& host = session.Host;
    const ModeEffects& allowed = host.Effects();
    if (!IsGame(host.Mode())) return MoveStatus::Refused;
    if (move.Name == "back" && allowed.Back) {
        host.Back();
    } else if (move.Name == "restart" && allowed.Restart) {
        host.Restart();
    } else if (move.Name == "hint" && allowed.Hint) {
        // The state is copied before the hint, so a change in tiles, index or penalty shows that a
        // hint was given. A line is printed only when tile 1 is set.
        const PlayState before = host.Play();
        host.Hint();
        const PlayState& after = host.Play();
        const bool lit = after.HintTile1 != before.HintTile1 ||
                         after.HintTile2 != before.HintTile2 ||
                         after.HintIndex != before.HintIndex ||
                         after.Clock.PenaltySeconds != before.Clock.PenaltySeconds;
        if (lit && after.HintTile1 != 0)
            session.Out << "hint " << after.HintTile1 << ' ' << after.HintTile2 << "\n";
    } else if ((move.Name == "shuffle" || move.Name == "shuffle-winnable") && allowed.Shuffle) {
        Options& options = host.Settings();
        const bool kept = options.Shuffable;
        // Shuffable is set just for this call, true for `shuffle-winnable`, and restored
        // afterwards so the session's own setting holds for everything else.
        options.Shuffable = move.Name == "shuffle-winnable";
        host.Shuffle1Click();
        options.Shuffable = kept;
    } else if (move.Name == "tick") {
        // IsCount already checked the word, so the count is 0 or more; `tick 0` runs no tick.
        for (std::int32_t n = *ParseInt(move.Args[0]); n > 0; --n)
            host.Temps();
    } else {
        return MoveStatus::Refused;
    }
    return MoveStatus::Done;
}

int PlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) return Usage(err, "no game given");
    std::optional<SavedGame> loaded;
    std::string savePath;
    if (args[1] == "--load") {
        if (args.size() < 3) return Usage(err, "--load needs a saved game");
        // The file is read and checked before anything else: its kind says how moves read.
        const FileRead read = ReadFile(args[2], SavedGameFileLimit);
        if (read.Problem != FileProblem::None)
            return CannotLoad(err, FileProblemText(read.Problem, args[2]));
        SavedGameRead parsed = ParseSavedGame(*read.Bytes);
        if (!parsed.Game) return CannotLoad(err, parsed.Problem);
        loaded = std::move(parsed.Game);
    }
    // A loaded game's kind chooses the plug-in; otherwise args[1] does.
    const std::string name = loaded ? PlayNameOf(loaded->Kind) : args[1];
    std::unique_ptr<PlayGame> game = MakePlayGame(name);
    if (!game)
        return Usage(err, IsPlayGameName(name) ? name + " cannot be played by the tool yet"
                                               : "unknown game " + name);

    std::optional<std::int32_t> seed;
    // After `--load FILE` options are not read at all: the loop condition stops at once and moves
    // start at index 3. A following `--seed` is therefore an unknown move.
    size_t i = loaded ? 3 : 2;
    for (; !loaded && i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string& arg = args[i];
        if (arg == "--seed") {
            // The parsed seed is stored inside the condition. A missing or non-numeric value both
            // give the same usage error.
            if (i + 1 >= args.size() || !(seed = ParseInt(args[i + 1])))
                return Usage(err, "the seed must be a whole number");
            ++i;
            continue;
        }
        if (arg == "--save") {
            if (name != "solitaire" && name != "rivers" && name != "slider")
                return Usage(err, "--save is for solitaire, rivers and slider");
            if (i + 1 >= args.size()) return Usage(err, "--save needs a file");
            savePath = args[++i];
            continue;
        }
        std::string why;
        switch (game->ParseOption(args, i, why)) {
        case OptionStatus::Taken:
            continue;
        case OptionStatus::Bad:
            return Usage(err, why);
        case OptionStatus::NotMine:
            // The message names args[1], the game as typed.
            return Usage(err, "unknown option " + arg + " for " + args[1]);
        }
    }
    // CheckOptions runs only for a new game, since a loaded one took no options.
    if (const std::string why = loaded ? "" : game->CheckOptions(); !why.empty())
        return Usage(err, why);

    // All moves are read before anything is played, so a usage error prints nothing else.
    std::vector<PlayMove> moves;
    while (i < args.size()) {
        PlayMove move;
        move.Name = move.Text = args[i++];
        const auto arity = MoveArity().find(move.Name);
        if (arity == MoveArity().end()) return Usage(err, "unknown move " + move.Name);
        for (size_t k = 0; k < arity->second; ++k) {
            if (i >= args.size()) return Usage(err, "move " + move.Name + " needs more words");
            move.Args.push_back(args[i]);
            move.Text += " " + args[i++];
        }
        const bool counted = move.Name == "tick" || move.Name == "step" || move.Name == "down";
        // `tick`, `step` and `down` take a count of 0 or more. The game then judges the move's own
        // arguments.
        if ((counted && !IsCount(move.Args[0])) || !game->MoveIsWellFormed(move))
            return Usage(err, "bad move " + move.Text);
        moves.push_back(std::move(move));
    }

    PlaySession session(out, seed);
    session.Host.RunWithoutClock();
    // The tool keeps no hall of fame: a finished game enters nothing.
    session.Host.Settings().EnableHall = false;
    session.Host.Settings().Shuffable = false;
    // The lambda captures the game and the session by reference. It is called only while both are
    // alive, from inside moves played below.
    session.Front.ResultOf = [&](const GameOverLabels& labels) {
        return game->Result(session.Host, labels);
    };
    if (loaded) {
        // As the Load Game command does it, a Solitaire layout looked for beside the file.
        session.Host.Shared().Paths = DataPaths(ProgramDirOfSave(args[2]));
        session.Host.Shared().ProgramDir = session.Host.Shared().Paths.ProgramDir();
        if (const std::string why = session.Host.LoadSavedGame(*loaded); !why.empty())
            return CannotLoad(err, why);
    } else if (const int status = game->Start(session, err); status != 0) {
        return status;
    }
    game->PrintState(session, out);
    for (const PlayMove& move : moves) {
        out << "> " << move.Text << "\n";
        // Once the game-over window has opened, every later move is refused without being applied.
        // The state block is still printed after each move.
        if (session.Front.Over() || game->Apply(session, move) == MoveStatus::Refused) {
            out << "refused\n";
        } else {
            // What the next clock tick would find: a cleared board ends the game now.
            session.Host.WriteScore();
        }
        game->PrintState(session, out);
    }
    // Saving happens only after all moves. A failure gives status 2 even though the blocks were
    // already printed.
    if (!savePath.empty()) {
        if (const std::string why = session.Host.SaveGameFile(savePath); !why.empty())
            return CannotLoad(err, why);
    }
    return 0;
}

} // namespace tavuri::tool
