// The tool's window: it prints the effects a move causes as lines (`sound NAME`,
// `message TEXT`, `over RESULT`), answers every question with yes, and ends the removal slide
// at once, since nothing is drawn.
#pragma once

#include <functional>
#include <ostream>

#include "core/silent_frontend.h"

namespace tavuri {
class TTavuri;
}

namespace tavuri::tool {

class PlayFrontend final : public SilentFrontend {
public:
    explicit PlayFrontend(std::ostream& out) : Out(out) {}
    void Attach(TTavuri& host) { Host = &host; }

    // Gives the result printed with `over` when the end-of-game window opens.
    std::function<std::int32_t(const GameOverLabels&)> ResultOf;
    bool Over() const { return GameOverSeen; }

    void PlayWave(std::string_view name) override;
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
    bool AskOkCancel(const std::string&, const std::string&) override { return true; }
    void ShowMessage(const std::string& text) override;
    void ShowGameOver(const GameOverLabels& labels) override;
    void AnimateRemoval(const RemovalAnimation& animation) override;
    void AnimateRiverSlide(const RiverSlide& slide) override;

private:
    std::ostream& Out;
    TTavuri* Host = nullptr;
    bool GameOverSeen = false;
};

} // namespace tavuri::tool
