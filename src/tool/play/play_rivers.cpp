// tavuri-tool play rivers: the easy or hard board, pairs joined by tile numbers.
#include "tool/play/board_play.h"

namespace tavuri::tool {
namespace {

class RiversPlay final : public WithHardOption<BoardPlayGame> {
public:
    int Start(PlaySession& session, std::ostream&) override {
        session.Host.FourRivers(Hard ? Sender::RiversHard : Sender::RiversEasy);
        return 0;
    }

    // Rivers shuffles only at random: it has no winnable shuffle.
    MoveStatus Apply(PlaySession& session, const PlayMove& move) override {
        if (move.Name == "shuffle-winnable") return MoveStatus::Refused;
        return BoardPlayGame::Apply(session, move);
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        PrintBoardState(session.Host, out, true);
    }
};

} // namespace

std::unique_ptr<PlayGame> MakeRiversPlay() {
    return std::make_unique<RiversPlay>();
}

} // namespace tavuri::tool
