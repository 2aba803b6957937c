// Reading and writing Tavuri.ini.
#include "core/preferences.h"

#include <algorithm>
#include <cmath>

#include "platform/file_lock.h"

namespace tavuri {

namespace {

// A flag of the key table: the key, the check mark that holds it and its default.
struct FlagKey {
    // The key's name in the preferences section.
    const char* Key;
    // A pointer to the Options member the key reads into and writes from.
    bool Options::*Mark;
    // The value used when the file lacks the key.
    bool Default;
};

// In the order of the table, which is the order a new file is written in.
constexpr FlagKey FlagKeys[] = {
    {"Invert", &Options::Invert, false},
    {"ShowMoves", &Options::Moves, true},
    {"PlayMusic", &Options::PlayMusic, true},
    {"PlaySounds", &Options::PlaySounds, true},
    {"SetRes800", &Options::Res800, false},
    {"StartDirectly", &Options::StartupGame, false},
    {"StartMusic", &Options::StartMusic, true},
    {"ShowHallOfFame", &Options::ShowHallFame, true},
    {"ShowFave", &Options::ShowFave, true},
    {"ShowNext", &Options::ShowNext, true},
    {"ShowToolbar", &Options::Toolbar1, true},
    {"ShowStatus", &Options::ShowTitle, true},
    {"ShowGirls", &Options::ShowGirls, false},
    {"FullScreen", &Options::FullScreen, false},
    {"CoolMenu", &Options::CoolMenu1, true},
    {"CoolMouse", &Options::CoolMouse, true},
    {"CoolStatus", &Options::CoolStatus, true},
    {"CoolToolbar", &Options::CoolToolbar, true},
    {"Gradient", &Options::CoolBackground, true},
    {"ShowTime", &Options::ShowTime, true},
    {"FlatButtons", &Options::FlatButtons, true},
    {"EnableHall", &Options::EnableHall, true},
    {"Shadows", &Options::Shadows, true},
    {"Vertical", &Options::Vertical, false},
    {"Winnable", &Options::Winnable, false},
    {"Shuffable", &Options::Shuffable, true},
    {"JokerAllow", &Options::JokerAllow, true},
    {"Animate", &Options::Animate, false},
    {"AnimateTiles", &Options::AnimateTiles, true},
    {"TileRivers", &Options::AnimateTileRivers, true},
    {"AnimatePause", &Options::AnimatePause, false},
    {"AnimateClicks", &Options::AnimateClicks, false},
    {"AnimateSlider", &Options::AnimateSlider, true},
    {"AnimateNext", &Options::AnimateNext, true},
    {"AnimateChain", &Options::AnimateChain, true},
    {"AnimateCursor", &Options::AnimateCursor, true},
    {"AnimateHashira", &Options::AnimateBackgroundHashira, true},
    {"StretchBackground", &Options::StretchBackground, true},
    {"StretchTileset", &Options::StretchTileset, true},
    {"KeepRatio", &Options::KeepRatio, true},
    {"PauseFocus", &Options::GoCheckPause, true},
    {"ShowTile", &Options::ShowCurrentTile, false},
    {"OnlyPossible", &Options::OnlyPossibleMoves, false},
    {"HighlightSlider", &Options::HighlightSlider, false},
    {"RandomMusic", &Options::RandomMusic, false},
    {"PreviewBack", &Options::PreviewBack, false},
    {"ShowRomanized", &Options::ShowRomanized, true},
    {"EnableMOD", &Options::EnableMOD, false},
    {"AutoSave", &Options::AutoSave, false},
    {"TellWhenLost", &Options::TellWhenLost, false},
};

// Every key read or written here lies in this one section.
constexpr const char* S = PreferencesSection;

// Font sizes outside this range cannot be drawn sensibly; such a value reads as the default.
constexpr std::int32_t SmallestFont = 4, LargestFont = 96;

} // namespace

// Splits the stored text into 16 entries "ColorA=" to "ColorP=", taking six characters each in
// turn; an empty text makes every entry white.
std::array<std::string, 16> CustomColorsFromText(const std::string& text) {
    std::array<std::string, 16> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name = std::string("Color") + static_cast<char>('A' + i) + "=";
        if (text.empty()) {
            entries[i] = name + "FFFFFF";
        } else {
            const std::size_t from = 6 * i;
            // A text shorter than 96 characters leaves the later entries with a name and no value:
            // 12 characters fill A and B only.
            entries[i] = name + (from < text.size() ? text.substr(from, 6) : std::string());
        }
    }
    return entries;
}

std::string CustomColorsToText(const std::array<std::string, 16>& entries) {
    std::string text;
    for (const auto& entry : entries)
        if (entry.size() > 7) text += entry.substr(7, 6);
    return text;
}

// A stored 0 reads as 0.5; any other value is taken as it is.
double FallSpeedFromStored(std::int32_t stored) {
    return stored == 0 ? 0.5 : stored;
}

std::int32_t StoredFallSpeed(double speed) {
    // Truncation toward zero stores 0.5 as 0, which FallSpeedFromStored reads back as 0.5; 2.7
    // stores as 2.
    return static_cast<std::int32_t>(std::trunc(speed));
}

void PreferencesFile::Read(const std::string& path, const std::string& title, int screenWidth,
                           int screenHeight, Preferences& prefs, Options& options) {
    // Save writes to this path later.
    path_ = path;
    // A non-empty problem text means the file could not be read, and Save then refuses to write,
    // so the file on disk is never replaced by defaults.
    problem_ =
        file_.LoadOwnFile(path_, "The preferences are left as they are there; this "
                                 "session uses the defaults and will not save its settings.");
    // Starts from the defaults, so a key missing from the file leaves its default in place.
    prefs = Preferences{};

    // Current is true only when the stored version equals this title; a missing key reads as the
    // title and so also counts as current.
    prefs.Current = file_.ReadString(S, "CurrentVersion", title) == title;
    prefs.Launches = file_.ReadInteger(S, "Launches", 0);
    // The launch count stops at INT32_MAX rather than overflowing, and is saved at once, before
    // any other setting is read.
    if (prefs.Launches < INT32_MAX) ++prefs.Launches;
    file_.WriteInteger(S, "Launches", prefs.Launches);
    Save();

    prefs.Highlight = file_.ReadInteger(S, "Highlight", 3);
    // A Highlight outside 0 to 4 falls back to 3.
    if (prefs.Highlight < 0 || prefs.Highlight > 4) prefs.Highlight = 3;
    // Each flag of the table reads into its Options member through the member pointer, with the
    // table's default when the key is absent.
    for (const auto& flag : FlagKeys)
        options.*flag.Mark = file_.ReadBool(S, flag.Key, flag.Default);
    prefs.PlayerName = file_.ReadString(S, "CurrentPlayer1", "Player1");
    prefs.ColorBackground = file_.ReadInteger(S, "ColorBackground", 8421376);
    ResourceChoices& r = prefs.Resources;
    r.Background = file_.ReadInteger(S, "Background", -1);
    r.ScoreCategory = file_.ReadInteger(S, "BoardNumber", -1);
    r.LastLayoutNumber = file_.ReadInteger(S, "LastBoard", 1);
    r.MidiNumber = file_.ReadInteger(S, "MidiNumber", -1);
    r.Tileset = file_.ReadInteger(S, "Tileset", -1);
    r.BackgroundName = file_.ReadString(S, "BackgroundName", "");
    r.TilesetName = file_.ReadString(S, "TilesetName", "");
    r.LastLoadedTileset = file_.ReadString(S, "LastLoadedTileset", "");
    r.LastLoadedBackground = file_.ReadString(S, "LastLoadedBackground", "");
    r.Language = file_.ReadString(S, "Language", "");
    prefs.StartLevel = file_.ReadInteger(S, "StartLevel", 1);
    prefs.BorderColor = file_.ReadInteger(S, "BorderColor", DefaultBorderColor);
    prefs.QuickSaved = file_.ReadBool(S, "QuickSaved", false);
    prefs.Ombrel = file_.ReadBool(S, "Ombrel", false);
    prefs.SpeedFall = file_.ReadInteger(S, "SpeedFall", 1);
    prefs.RandomSeed = file_.ReadInteger(S, "RandomSeed", 0);
    prefs.CustomColors = CustomColorsFromText(file_.ReadString(S, "CustomColors", ""));

    // The default window is at most 800 by 600 less 24: a 1024 by 768 screen gives 800 by 576, and
    // a 640 by 480 screen gives 640 by 456.
    const std::int32_t defaultWidth = std::min(800, screenWidth);
    const std::int32_t defaultHeight = std::min(600, screenHeight) - 24;
    prefs.Bounds = {0, 0, defaultWidth, defaultHeight};
    // Stored window bounds are used only for a current file; otherwise the defaults above stay.
    if (prefs.Current) {
        prefs.Bounds.Left = file_.ReadInteger(S, "XPos", 0);
        prefs.Bounds.Top = file_.ReadInteger(S, "YPos", 0);
        prefs.Bounds.Width = file_.ReadInteger(S, "WPos", defaultWidth);
        prefs.Bounds.Height = file_.ReadInteger(S, "HPos", defaultHeight);
    } else {
        // A new set of resource files must not be mismatched with stale choices.
        r.Background = -1;
        r.MidiNumber = -1;
        r.Tileset = -1;
        r.BackgroundName.clear();
        r.TilesetName.clear();
        r.LastLoadedTileset.clear();
        r.LastLoadedBackground.clear();
        // Automatic Quicksave is switched off whenever the file is not current.
        options.AutoSave = false;
    }
    // PreviousRes defaults to the present screen width.
    prefs.PreviousRes = file_.ReadInteger(S, "PreviousRes", screenWidth);
    prefs.Maximize = file_.ReadBool(S, "Maximize", true);

    MainFont& font = prefs.Font;
    font.Charset = file_.ReadInteger(S, "FontCharset", 1);
    font.Color = file_.ReadInteger(S, "FontColor", 0);
    font.Name = file_.ReadString(S, "FontName", "Arial");
    font.Size = file_.ReadInteger(S, "FontSize", 10);
    // A font size outside 4 to 96 falls back to 10.
    if (font.Size < SmallestFont || font.Size > LargestFont) font.Size = 10;
    font.Bold = file_.ReadBool(S, "FontBold", false);
    font.Italic = file_.ReadBool(S, "FontItalic", false);
}

// Writes every key back into the loaded file and saves it; the result is Save's. Ombrel and
// Launches are not written here, so their values already in the file stay.
bool PreferencesFile::Write(const std::string& title, const Preferences& prefs,
                            const Options& options) {
    file_.WriteString(S, "CurrentVersion", title);
    file_.WriteInteger(S, "Highlight", prefs.Highlight);
    // Only the first four table entries go here; the rest follow the resource choices, splitting
    // the table's order around them.
    for (std::size_t i = 0; i < 4; ++i)
        file_.WriteBool(S, FlagKeys[i].Key, options.*FlagKeys[i].Mark);
    file_.WriteString(S, "CurrentPlayer1", prefs.PlayerName);
    file_.WriteInteger(S, "ColorBackground", prefs.ColorBackground);
    const ResourceChoices& r = prefs.Resources;
    file_.WriteInteger(S, "Background", r.Background);
    file_.WriteInteger(S, "BoardNumber", r.ScoreCategory);
    file_.WriteInteger(S, "LastBoard", r.LastLayoutNumber);
    file_.WriteInteger(S, "MidiNumber", r.MidiNumber);
    file_.WriteInteger(S, "Tileset", r.Tileset);
    file_.WriteString(S, "BackgroundName", r.BackgroundName);
    file_.WriteString(S, "TilesetName", r.TilesetName);
    file_.WriteString(S, "LastLoadedTileset", r.LastLoadedTileset);
    file_.WriteString(S, "LastLoadedBackground", r.LastLoadedBackground);
    for (std::size_t i = 4; i < std::size(FlagKeys); ++i)
        file_.WriteBool(S, FlagKeys[i].Key, options.*FlagKeys[i].Mark);
    file_.WriteInteger(S, "StartLevel", prefs.StartLevel);
    file_.WriteInteger(S, "BorderColor", prefs.BorderColor);
    file_.WriteBool(S, "QuickSaved", prefs.QuickSaved);
    file_.WriteInteger(S, "SpeedFall", prefs.SpeedFall);
    file_.WriteInteger(S, "RandomSeed", prefs.RandomSeed);
    file_.WriteString(S, "CustomColors", CustomColorsToText(prefs.CustomColors));
    file_.WriteInteger(S, "XPos", prefs.Bounds.Left);
    file_.WriteInteger(S, "YPos", prefs.Bounds.Top);
    file_.WriteInteger(S, "WPos", prefs.Bounds.Width);
    file_.WriteInteger(S, "HPos", prefs.Bounds.Height);
    file_.WriteInteger(S, "PreviousRes", prefs.PreviousRes);
    file_.WriteBool(S, "Maximize", prefs.Maximize);
    // An empty language is not written, so a language already in the file is kept.
    if (!r.Language.empty()) file_.WriteString(S, "Language", r.Language);
    file_.WriteInteger(S, "FontCharset", prefs.Font.Charset);
    file_.WriteInteger(S, "FontColor", prefs.Font.Color);
    file_.WriteString(S, "FontName", prefs.Font.Name);
    file_.WriteInteger(S, "FontSize", prefs.Font.Size);
    file_.WriteBool(S, "FontBold", prefs.Font.Bold);
    file_.WriteBool(S, "FontItalic", prefs.Font.Italic);
    return Save();
}

// The write problem is cleared first, so it describes only this attempt.
bool PreferencesFile::Save() {
    writeProblem_.clear();
    if (!problem_.empty()) return false; // never over a file that could not be read
    const FileLock lock(path_);          // one running copy writes at a time
    if (file_.Save(path_)) return true;
    // Set only when a readable file failed to save; a file that could not be read leaves it empty.
    writeProblem_ = "The preferences could not be written to \"" + path_ + "\".";
    return false;
}

// Like the other single-key writers, it saves at once and returns false when Save writes nothing.
bool PreferencesFile::WriteLanguage(const std::string& caption) {
    file_.WriteString(S, "Language", caption);
    return Save();
}

bool PreferencesFile::WriteMaximize(bool on) {
    file_.WriteBool(S, "Maximize", on);
    return Save();
}

bool PreferencesFile::WriteOmbrel(bool on) {
    file_.WriteBool(S, "Ombrel", on);
    return Save();
}

} // namespace tavuri
