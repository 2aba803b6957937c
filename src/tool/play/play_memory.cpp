// tavuri-tool play memory: the easy or hard rectangle, tiles turned by number.
#include "tool/play/board_play.h"

namespace tavuri::tool {
namespace {

class MemoryPlay final : public BoardPlayGame {
public:
    OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                             std::string&) override {
        if (args[i] != "--hard") return OptionStatus::NotMine;
        Hard = true;
        return OptionStatus::Taken;
    }

    int Start(PlaySession& session, std::ostream&) override {
        session.Host.Memory(Hard ? Sender::MemoryHard : Sender::MemoryEasy);
        return 0;
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        PrintBoardState(session.Host, out, false);
    }

private:
    bool Hard = false;
};

} // namespace

std::unique_ptr<PlayGame> MakeMemoryPlay() {
    return std::make_unique<MemoryPlay>();
}

} // namespace tavuri::tool
