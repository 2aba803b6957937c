// The games that tavuri-tool play knows, by the name on its command line. A game plugs in by
// defining its Make...Play in its own play_<game>.cpp and naming it here.
#include <map>

#include "tool/play/play_game.h"

namespace tavuri::tool {

std::unique_ptr<PlayGame> MakeSolitairePlay();
std::unique_ptr<PlayGame> MakeMemoryPlay();
std::unique_ptr<PlayGame> MakeSliderPlay();
std::unique_ptr<PlayGame> MakeClicksPlay();
std::unique_ptr<PlayGame> MakeRiversPlay();
std::unique_ptr<PlayGame> MakeHashiraPlay();

namespace {

using Maker = std::unique_ptr<PlayGame> (*)();

// A game whose plug-in is not written yet has none.
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers = {
        {"solitaire", MakeSolitairePlay},
        {"memory", MakeMemoryPlay},
        {"rivers", MakeRiversPlay},
        {"clicks", MakeClicksPlay},
        {"slider", MakeSliderPlay},
        {"hashira", MakeHashiraPlay},
    };
    return makers;
}

} // namespace

bool IsPlayGameName(const std::string& name) {
    return Makers().contains(name);
}

std::unique_ptr<PlayGame> MakePlayGame(const std::string& name) {
    const auto it = Makers().find(name);
    return it != Makers().end() && it->second != nullptr ? it->second() : nullptr;
}

} // namespace tavuri::tool
