// A window that shows nothing and answers every question with no: the base of the headless
// windows (the tool, the benchmarks), which override only the effects they care about.
#pragma once

#include "core/frontend.h"

namespace tavuri {

class SilentFrontend : public Frontend {
public:
    void PlayWave(std::string_view) override {}
    void FullRedraw() override {}
    void RedrawTile(int, TilePosition) override {}
    void ShowFond() override {}
    void ShowPanelHOF() override {}
    void ClearHover() override {}
    void PaintGameBox() override {}
    void ShowGamePanel() override {}
    void ShowStatusText(const std::string&) override {}
    void ShowStatusFields(const StatusFields&) override {}
    void ShowPlayerTimes(const PlayerTimes&) override {}
    void ApplyMode(const ModeEffects&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    void ShowMessage(const std::string&) override {}
    void ShowGameOver(const GameOverLabels&) override {}
    HallWindowOutcome ShowHallWindow(std::int32_t, bool) override { return {}; }
    std::optional<std::string> ShowRandomWindow(std::int32_t) override { return std::nullopt; }
    void AnimateRemoval(const RemovalAnimation&) override {}
    void AnimateRiverSlide(const RiverSlide&) override {}
    void CloseWindow() override {}
};

} // namespace tavuri
