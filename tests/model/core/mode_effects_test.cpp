// What each mode enables, as the window applies it.
#include <gtest/gtest.h>

#include "core/mode_effects.h"

namespace tavuri {
namespace {

// ModeRow pairs a mode with its expected ten-character flag string. The characters follow the
// order in the comment below, which is the order FlagsOf writes them in.
struct ModeRow {
    GameMode Mode;
    // Back, Hint, Pause, Shuffle, Restart, Stop, SaveGame, TimerColumns, Welcome, Popup
    const char* Flags;
};

// FlagsOf packs the ten booleans into one '0'/'1' string, so a single EXPECT_EQ per mode shows
// which position differs. The order of the list must match the comment in ModeRow.
std::string FlagsOf(const ModeEffects& e) {
    std::string s;
    for (bool b : {e.Back, e.Hint, e.Pause, e.Shuffle, e.Restart, e.Stop, e.SaveGame,
                   e.TimerColumns, e.WelcomeVisible, e.PopupMenu})
        s += b ? '1' : '0';
    return s;
}

TEST(ModeEffects, CommandsByMode) {
    // Every row uses an empty context. Reading Solitaire's "1111111001": Back through SaveGame are
    // on, TimerColumns and Welcome are off, and Popup is on.
    const ModeRow rows[] = {
        {GameMode::Starting, "0000000001"},       {GameMode::Solitaire, "1111111001"},
        {GameMode::TwoPlayer, "1011010001"},      {GameMode::Rivers, "1111111001"},
        {GameMode::Memory, "0010010001"},         {GameMode::Clicks, "1010110001"},
        {GameMode::Slider, "0010011001"},         {GameMode::Hashira, "0010010101"},
        {GameMode::LayoutEditor, "0000000000"},   {GameMode::Welcome, "0000000111"},
        {GameMode::Paused, "0010000101"},         {GameMode::Inactive, "0000000001"},
        {GameMode::GameOverScreen, "0000000001"}, {GameMode::Closing, "0000000001"},
    };
    // The mode is printed as its integer value, so a failure names the row it came from.
    for (const auto& row : rows)
        EXPECT_EQ(FlagsOf(ModeEffectsFor(row.Mode, {})), row.Flags)
            << "mode " << static_cast<int>(row.Mode);
}

// PlaySameGameAgain in Welcome depends on the context, not on the mode alone. It is off with an
// empty context and on once the context says a game was played.
TEST(ModeEffects, PanelsAndStickyWelcomeButton) {
    EXPECT_TRUE(ModeEffectsFor(GameMode::Hashira, {}).HashiraPanels);
    EXPECT_FALSE(ModeEffectsFor(GameMode::Hashira, {}).SliderPanels);
    EXPECT_TRUE(ModeEffectsFor(GameMode::Slider, {}).SliderPanels);
    EXPECT_FALSE(ModeEffectsFor(GameMode::Welcome, {}).PlaySameGameAgain);
    EXPECT_TRUE(ModeEffectsFor(GameMode::Solitaire, {}).PlaySameGameAgain);
    ModeContext played;
    played.PlaySameGameAgain = true;
    EXPECT_TRUE(ModeEffectsFor(GameMode::Welcome, played).PlaySameGameAgain);
}

TEST(ModeEffects, WelcomeHiddenDuringFirstShowAndSliderUndo) {
    ModeContext first;
    first.FirstShow = true;
    // FirstShow hides the welcome panel even though the Welcome row shows it with an empty
    // context.
    EXPECT_FALSE(ModeEffectsFor(GameMode::Welcome, first).WelcomeVisible);
    ModeContext undo;
    undo.SliderUndoAvailable = true;
    // Slider undo turns on Back, although Slider's row has Back off with an empty context.
    EXPECT_TRUE(ModeEffectsFor(GameMode::Slider, undo).Back);
    EXPECT_FALSE(ModeEffectsFor(GameMode::Clicks, {}).Hint);
}

} // namespace
} // namespace tavuri
