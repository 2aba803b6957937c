// A Frontend that records every call for assertions and answers dialogs as a test scripts.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/frontend.h"

namespace tavuri::test {

// Every override records its call in its own field. Many also add a text line to Log, so a test
// can check what happened and in which order. The dialog methods return the scripted answers at
// the bottom of the class.
class RecordingFrontend : public Frontend {
public:
    void PlayWave(std::string_view name) override {
        Sounds.emplace_back(name);
        Log.push_back("PlayWave " + std::string(name));
    }
    void FullRedraw() override {
        ++FullRedraws;
        Log.emplace_back("FullRedraw");
    }
    // Only the tile number is recorded; the position is dropped.
    void RedrawTile(int tile, TilePosition) override {
        RedrawnTiles.push_back(tile);
        Log.push_back("RedrawTile " + std::to_string(tile));
    }
    void RedrawAreaNow(int left, int top, int width, int height) override {
        AreasShown.push_back({left, top, width, height});
        Log.emplace_back("RedrawAreaNow");
    }
    void ShowFond() override {
        ++Fonds;
        Log.emplace_back("ShowFond");
    }
    void ShowPanelHOF() override {
        ++Panels;
        Log.emplace_back("ShowPanelHOF");
    }
    void ClearHover() override {
        ++HoverClears;
        Log.emplace_back("ClearHover");
    }
    void PaintGameBox() override { ++BoxPaints; }
    void ShowGamePanel() override { ++GamePanels; }
    void ShowStatusText(const std::string& text) override {
        StatusText = text;
        StatusTexts.push_back(text);
    }
    void ShowStatusFields(const StatusFields& fields) override { Fields = fields; }
    void ShowPlayerTimes(const PlayerTimes& times) override { Players.push_back(times); }
    // The mode is logged as its integer value.
    void ApplyMode(const ModeEffects& effects) override {
        Effects = effects;
        Log.push_back("ApplyMode " + std::to_string(static_cast<int>(effects.Mode)));
    }
    // Yes/no and OK/cancel questions go into the one Questions list in the order they were asked,
    // but each kind returns its own answer field.
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        Questions.emplace_back(caption, text);
        Log.push_back("AskYesNo " + caption);
        return YesNoAnswer;
    }
    bool AskOkCancel(const std::string& caption, const std::string& text) override {
        Questions.emplace_back(caption, text);
        Log.push_back("AskOkCancel " + caption);
        return OkCancelAnswer;
    }
    void ShowMessage(const std::string& text) override {
        Messages.push_back(text);
        Log.push_back("ShowMessage " + text);
    }
    // The hook runs inside the call, after the call has been recorded. A test can therefore act
    // while the modal window would still be open.
    void ShowGameOver(const GameOverLabels& labels) override {
        GameOvers.push_back(labels);
        Log.push_back("ShowGameOver " + labels.FinalTime);
        if (WhileGameOverShown) WhileGameOverShown();
    }
    // The call is recorded, then logged, then the hook runs, and finally HallAnswer is returned.
    HallWindowOutcome ShowHallWindow(std::int32_t category, bool openedFromGame) override {
        HallWindows.emplace_back(category, openedFromGame);
        Log.push_back("ShowHallWindow " + std::to_string(category));
        if (WhileHallWindowShown) WhileHallWindowShown();
        return HallAnswer;
    }
    // This call adds nothing to Log; only SeedWindows shows that it happened.
    std::optional<std::string> ShowRandomWindow(std::int32_t gameSeed) override {
        SeedWindows.push_back(gameSeed);
        return SeedAnswer;
    }
    void AnimateRemoval(const RemovalAnimation& animation) override {
        Animations.push_back(animation);
        Log.emplace_back("AnimateRemoval");
    }
    void AnimateRiverSlide(const RiverSlide& slide) override {
        Slides.push_back(slide);
        Log.emplace_back("AnimateRiverSlide");
    }
    void CloseWindow() override { ++CloseRequests; }
    // Any bar other than Editor is logged as "SetMenu VO".
    void SetMenu(MenuBar bar) override {
        Menu = bar;
        Log.push_back(bar == MenuBar::Editor ? "SetMenu EditorMenu" : "SetMenu VO");
    }
    void ShowEditorPanel(bool visible, bool saveEnabled, const std::string& title) override {
        EditorPanelShown = visible;
        EditorSaveEnabled = saveEnabled;
        EditorTitle = title;
    }
    void ShowEditorCounts(const EditorCounts& counts) override { Counts = counts; }
    void RedrawGhost(TilePosition place) override { GhostRepaints.push_back(place); }
    std::optional<std::string> AskSaveFile(const std::string& caption, const std::string& filter,
                                           const std::string& directory) override {
        SaveDialogs.push_back({caption, filter, directory});
        return SaveFileAnswer;
    }
    void LayoutsChanged() override { ++LayoutMenuUpdates; }
    // The log line tells save from open by request.Save. The hook runs before FileAnswer is
    // returned, as if the dialog were still open.
    std::optional<std::string> AskFileName(const FileDialogRequest& request) override {
        FileDialogs.push_back(request);
        Log.push_back(std::string(request.Save ? "SaveDialog " : "OpenDialog ") + request.Title);
        if (WhileFileDialogOpen) WhileFileDialogOpen();
        return FileAnswer;
    }
    std::function<void()> WhileFileDialogOpen;
    void ShowGameBoxes(bool shown) override {
        BoxesShown.push_back(shown);
        Log.push_back(shown ? "ShowGameBoxes" : "HideGameBoxes");
    }

    // This counts whole Log entries that match exactly. After two full redraws,
    // Count("FullRedraw") is 2. Entries that carry an argument, such as "RedrawTile 5", must be
    // given in full.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : Log)
            n += e == entry;
        return n;
    }
    // Only the log, sounds, redrawn tiles, shown areas, messages, questions and the four counters
    // are reset. All other records and the scripted answers keep their values.
    void Clear() {
        Log.clear();
        Sounds.clear();
        RedrawnTiles.clear();
        AreasShown.clear();
        Messages.clear();
        Questions.clear();
        FullRedraws = Fonds = Panels = HoverClears = 0;
    }

    std::vector<std::string> Log;
    std::vector<std::string> Sounds;
    std::vector<int> RedrawnTiles;
    std::vector<std::array<int, 4>> AreasShown; // left, top, width, height
    // CloseRequests is not reset by Clear().
    int FullRedraws = 0, Fonds = 0, Panels = 0, HoverClears = 0, CloseRequests = 0;
    int BoxPaints = 0, GamePanels = 0;
    std::string StatusText;
    std::vector<std::string> StatusTexts;
    StatusFields Fields;
    std::vector<PlayerTimes> Players;
    ModeEffects Effects;
    std::vector<std::string> Messages;
    std::vector<std::pair<std::string, std::string>> Questions;
    std::vector<GameOverLabels> GameOvers;
    std::vector<std::pair<std::int32_t, bool>> HallWindows;
    std::vector<std::int32_t> SeedWindows;
    std::vector<RemovalAnimation> Animations;
    std::vector<RiverSlide> Slides;
    std::vector<FileDialogRequest> FileDialogs;
    std::vector<bool> BoxesShown; // each call: shown (true) or hidden

    // The menu reads Game until SetMenu is first called.
    MenuBar Menu = MenuBar::Game;
    bool EditorPanelShown = false, EditorSaveEnabled = false;
    std::string EditorTitle;
    EditorCounts Counts;
    std::vector<TilePosition> GhostRepaints;
    std::vector<std::array<std::string, 3>> SaveDialogs; // caption, filter, directory
    int LayoutMenuUpdates = 0;

    // Scripted answers.
    std::optional<std::string> SaveFileAnswer; // the save dialog's path; nothing: cancelled
    // These default to true, so an unscripted test always answers yes or OK.
    bool YesNoAnswer = true;
    bool OkCancelAnswer = true;
    // HallAnswer is default-constructed until a test sets it.
    HallWindowOutcome HallAnswer;
    // SeedAnswer is empty by default, so ShowRandomWindow returns nothing until a test sets it.
    std::optional<std::string> SeedAnswer;
    std::optional<std::string> FileAnswer;      // the file dialogs' choice; nothing is a cancel
    std::function<void()> WhileGameOverShown;   // runs inside the modal end-of-game window
    std::function<void()> WhileHallWindowShown; // runs inside the modal hall-of-fame window
};

} // namespace tavuri::test
