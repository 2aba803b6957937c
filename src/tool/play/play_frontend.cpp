// Effect lines of tavuri-tool play.
#include "tool/play/play_frontend.h"

#include "core/tavuri.h"

namespace tavuri::tool {

void PlayFrontend::PlayWave(std::string_view name) {
    Out << "sound " << name << "\n";
}

void PlayFrontend::ShowMessage(const std::string& text) {
    Out << "message " << text << "\n";
}

void PlayFrontend::ShowGameOver(const GameOverLabels& labels) {
    GameOverSeen = true;
    Out << "over " << (ResultOf ? ResultOf(labels) : 0) << "\n";
}

// The tool shows no animation: a removal or a slide ends at once.
void PlayFrontend::AnimateRemoval(const RemovalAnimation&) {
    if (Host != nullptr) Host->RemovalAnimationDone();
}

void PlayFrontend::AnimateRiverSlide(const RiverSlide&) {
    if (Host != nullptr) Host->RemovalAnimationDone();
}

} // namespace tavuri::tool
