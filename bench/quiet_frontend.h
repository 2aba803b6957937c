// A window that does nothing, for benchmarks that measure the controller's own work.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/frontend.h"

namespace tavuri {

// A window that does nothing: the tick's own cost is measured.
class QuietFrontend : public Frontend {
public:
    void PlayWave(std::string_view) override {}
    void FullRedraw() override {}
    void RedrawTile(int, TilePosition) override {}
    void ShowFond() override {}
    void ShowPanelHOF() override {}
    void ClearHover() override {}
    void PaintGameBox() override {}
    void ShowGamePanel() override {}
    void ShowStatusText(const std::string& text) override { benchmark::DoNotOptimize(text); }
    void ShowStatusFields(const StatusFields& f) override { benchmark::DoNotOptimize(f); }
    void ShowPlayerTimes(const PlayerTimes&) override {}
    void ApplyMode(const ModeEffects&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    bool AskOkCancel(const std::string&, const std::string&) override { return false; }
    void ShowMessage(const std::string&) override {}
    void ShowGameOver(const GameOverLabels&) override {}
    HallWindowOutcome ShowHallWindow(std::int32_t, bool) override { return {}; }
    std::optional<std::string> ShowRandomWindow(std::int32_t) override { return {}; }
    void AnimateRemoval(const RemovalAnimation&) override {}
    void AnimateRiverSlide(const RiverSlide&) override {}
    void CloseWindow() override {}
};

} // namespace tavuri
