// tavuri-tool play hashira: the well stepped by the 12 ms timer, the arrow keys pressed between
// steps.
#include "games/hashira/hashira.h"
#include "tool/commands.h"
#include "tool/play/play_game.h"

namespace tavuri::tool {
namespace {

// Looks up the host's game for the Hashira mode with GameAs and dereferences the pointer it
// returns, so it is used only where the host holds that game.
Hashira& TheGame(TTavuri& host) {
    return *host.GameAs<Hashira>(GameMode::Hashira);
}

// Options set the start level, fall speed and chain animation, which Start hands to the game
// before starting it; moves then drive the host through its timer ticks and key events.
class HashiraPlay final : public PlayGame {
public:
    // Takes one of its three options with the value after it, leaving i on that value; any other
    // option is NotMine. Example: "--speed 2" at i leaves i one further and Speed at 2.
    OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                             std::string& why) override {
        const std::string& option = args[i];
        if (option != "--start-level" && option != "--speed" && option != "--chain")
            return OptionStatus::NotMine;
        // Every option here needs a value; without this check args[++i] would read past the end.
        if (i + 1 >= args.size()) {
            why = option + " needs a value";
            return OptionStatus::Bad;
        }
        const std::string& value = args[++i];
        if (option == "--start-level") {
            const std::optional<std::int32_t> level = ParseInt(value);
            // The level must parse as a whole number from 1 to LevelCount.
            if (!level || *level < 1 || *level > LevelCount) {
                why = "the start level must be 1 to 10";
                return OptionStatus::Bad;
            }
            StartLevel = *level;
        } else if (option == "--speed") {
            // The value is matched as text, so "1.0" or "0.50" is refused even though its number
            // is listed.
            static const std::pair<const char*, double> speeds[] = {
                {"0.5", 0.5}, {"1", 1}, {"2", 2}, {"3", 3}};
            bool known = false;
            for (const auto& [text, speed] : speeds)
                if (value == text) {
                    Speed = speed;
                    known = true;
                }
            if (!known) {
                why = "the speed must be 0.5, 1, 2 or 3";
                return OptionStatus::Bad;
            }
        } else {
            // Only the exact words on and off are taken; "ON" is refused.
            if (value != "on" && value != "off") {
                why = "--chain takes on or off";
                return OptionStatus::Bad;
            }
            Chain = value == "on";
        }
        return OptionStatus::Taken;
    }

    bool MoveIsWellFormed(const PlayMove&) const override { return true; }

    // The level, fall speed and chain setting go in before game.Start so the start uses them;
    // Running keeps the game so Result can read its final score later.
    int Start(PlaySession& session, std::ostream&) override {
        Hashira& game = TheGame(session.Host);
        Running = &game;
        game.StartatLevel11Click(StartLevel);
        game.FallSpeed(Speed);
        session.Host.Settings().AnimateChain = Chain;
        game.Start(Sender::Hashira);
        return 0;
    }

    MoveStatus Apply(PlaySession& session, const PlayMove& move) override {
        TTavuri& host = session.Host;
        // Once the host has left Hashira mode, every move is refused.
        if (host.Mode() != GameMode::Hashira) return MoveStatus::Refused;
        // Runs up to n timer ticks and stops early if the host leaves Hashira mode, at the end for
        // instance; an n of zero or less runs none.
        const auto steps = [&](std::int32_t n) {
            for (; n > 0 && host.Mode() == GameMode::Hashira; --n)
                host.Timer1timer();
        };
        // Holds the key down across n ticks, then releases it. Left, right and up hold for one
        // tick; "down 5" holds Down through five.
        const auto press = [&](Key key, std::int32_t n) {
            host.FormKeyDown(key, false);
            steps(n);
            host.FormKeyUp();
        };
        if (move.Name == "step")
            steps(*ParseInt(move.Args[0]));
        else if (move.Name == "left")
            press(Key::Left, 1);
        else if (move.Name == "right")
            press(Key::Right, 1);
        else if (move.Name == "up")
            press(Key::Up, 1);
        else if (move.Name == "down")
            press(Key::Down, *ParseInt(move.Args[0]));
        else
            return ApplyCommandMove(session, move);
        return MoveStatus::Done;
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        const Hashira& game = TheGame(session.Host);
        const HashiraWell& w = game.Well();
        const ColumnsTexts texts = game.Texts();
        // After the end the clock holds the hall's hundreds; the block keeps the score.
        const std::int32_t score = session.Front.Over() ? game.FinalScore() : texts.Score;
        // Phase, score, tiles removed, level, chain count and the three next pieces, one per line,
        // then one line for each tile.
        out << "phase " << w.HashiraPhase << "\nscore " << score << "\nremoved " << w.TilesRemoved
            << "\nlevel " << texts.Level << "\nchain " << w.ChainCount << "\nnext "
            << w.NextPiece[0] << ' ' << w.NextPiece[1] << ' ' << w.NextPiece[2] << "\n";
        // Tile records are numbered from 1 to HashiraTileCount; each prints X, Y widened to 64
        // bits, state and picture.
        for (std::int32_t n = 1; n <= w.HashiraTileCount; ++n) {
            const HashiraTile& t = w.Record(n);
            out << t.X << ' ' << static_cast<std::int64_t>(t.Y) << ' ' << t.State << ' '
                << t.Picture << "\n";
        }
    }

    // The score itself; the hall of fame would keep it in hundreds.
    std::int32_t Result(const TTavuri&, const GameOverLabels&) const override {
        // Running stays null until Start, so a result asked for before any start is 0.
        return Running != nullptr ? Running->FinalScore() : 0;
    }

private:
    // The defaults used when no option is given: level 1, speed 1, chain animation on.
    std::int32_t StartLevel = 1;
    double Speed = 1;
    bool Chain = true;
    // Set by Start; it points at the host's game and does not own it.
    const Hashira* Running = nullptr;
};

} // namespace

std::unique_ptr<PlayGame> MakeHashiraPlay() {
    return std::make_unique<HashiraPlay>();
}

} // namespace tavuri::tool
