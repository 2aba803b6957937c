// tavuri-tool play memory: the easy or hard rectangle, tiles turned by number.
#include "tool/play/board_play.h"

namespace tavuri::tool {
namespace {

class MemoryPlay final : public WithHardOption<BoardPlayGame> {
public:
    int Start(PlaySession& session, std::ostream&) override {
        session.Host.Memory(Hard ? Sender::MemoryHard : Sender::MemoryEasy);
        return 0;
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        PrintBoardState(session.Host, out, false);
    }
};

} // namespace

std::unique_ptr<PlayGame> MakeMemoryPlay() {
    return std::make_unique<MemoryPlay>();
}

} // namespace tavuri::tool
