// tavuri-tool play solitaire: a deal of a layout file, played by tile numbers.
#include "layouts/layout_file.h"
#include "tool/play/board_play.h"

namespace tavuri::tool {
namespace {

// Options pick the layout file and the winnable and vertical settings; Start reads the layout and
// deals it.
class SolitairePlay final : public BoardPlayGame {
public:
    // --winnable and --vertical take no value; --layout takes the next argument and leaves i on
    // it.
    OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                             std::string& why) override {
        if (args[i] == "--winnable") {
            Winnable = true;
        } else if (args[i] == "--vertical") {
            Vertical = true;
        } else if (args[i] == "--layout") {
            if (i + 1 >= args.size()) {
                why = "--layout needs a file";
                return OptionStatus::Bad;
            }
            LayoutPath = args[++i];
        } else {
            return OptionStatus::NotMine;
        }
        return OptionStatus::Taken;
    }

    // An empty text means the options are complete; without a layout Start would have no file to
    // read.
    std::string CheckOptions() const override {
        return LayoutPath.empty() ? "solitaire needs --layout FILE" : "";
    }

    int Start(PlaySession& session, std::ostream& err) override {
        TTavuri& host = session.Host;
        std::string title;
        // Reads into the host's layout and fills title; a failure writes its message to err and
        // gives exit status 2.
        const LayoutReadResult read = ReadLayoutFile(LayoutPath, host.Layout(), title);
        if (!read.Ok()) {
            err << "tavuri-tool play: " << read.Message << "\n";
            return 2;
        }
        // Path, title and the two settings are stored before the deal so the deal uses them.
        host.Shared().CurrentLayoutPath = LayoutPath;
        host.Shared().CurrentLayoutTitle = title;
        host.Settings().Winnable = Winnable;
        host.Settings().Vertical = Vertical;
        // With --seed the numbered deal is made from that seed; without it, a random deal.
        if (session.Clock.Seed) {
            // The numbered deal, as "Solitaire (Specific)" deals it.
            host.Settings().RandomSeed1 = true;
            host.Shared().GameSeed = *session.Clock.Seed;
            host.BeginGame();
        } else {
            host.RandomSolitaireGame1Click();
        }
        return 0;
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        PrintBoardState(session.Host, out, true);
    }

private:
    std::string LayoutPath;
    bool Winnable = false, Vertical = false;
};

} // namespace

std::unique_ptr<PlayGame> MakeSolitairePlay() {
    return std::make_unique<SolitairePlay>();
}

} // namespace tavuri::tool
