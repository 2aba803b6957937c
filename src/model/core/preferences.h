// The preferences file Tavuri.ini: every key read with its default at start-up and written back
// at exit, the rule that drops stale choices after a version change, and the custom colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/options.h"
#include "core/resource_catalogue.h"
#include "platform/ini.h"

namespace tavuri {

// Honey-gold tile sides (red 0xDC, green 0x9E, blue 0x3C, as 0x00BBGGRR): darker than the light
// faces and lighter than the dark ones, so the levels of every shipped tileset stand apart.
inline constexpr std::int32_t DefaultBorderColor = 0x3C9EDC;

inline constexpr const char* PreferencesFileName = "Tavuri.ini";
inline constexpr const char* PreferencesSection = "Tavuri";

// The window's main font.
struct MainFont {
    std::int32_t Charset = 1;
    std::int32_t Color = 0; // 0x00BBGGRR
    std::string Name = "Arial";
    std::int32_t Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const MainFont&, const MainFont&) = default;
};

struct WindowBounds {
    std::int32_t Left = 0, Top = 0, Width = 800, Height = 576;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// Everything the file holds besides the option check marks (which live in Options).
struct Preferences {
    bool Current = true; // CurrentVersion named this program (or was missing)
    std::int32_t Launches = 0;
    std::int32_t Highlight = 3; // 0 none, 1 red, 2 coloured tile, 3 green, 4 blue
    std::int32_t ColorBackground = 8421376;
    std::int32_t BorderColor = DefaultBorderColor;
    ResourceChoices Resources; // tune, pictures, language, layout numbers, last loaded pictures
    std::string PlayerName = "Player1";
    std::int32_t RandomSeed = 0;
    bool QuickSaved = false;
    bool Ombrel = false;
    std::int32_t SpeedFall = 1; // the fall speed truncated; 0 stands for 0.5
    std::int32_t StartLevel = 1;
    // The colour dialog's entries "ColorA=FFFFFF" .. "ColorP=FFFFFF".
    std::array<std::string, 16> CustomColors;
    WindowBounds Bounds;
    std::int32_t PreviousRes = 800; // the screen width at the last exit
    bool Maximize = true;
    MainFont Font;
};

// The sixteen colour-dialog entries from the stored text, and back.
std::array<std::string, 16> CustomColorsFromText(const std::string& text);
std::string CustomColorsToText(const std::array<std::string, 16>& entries);

// The fall speed of the stored integer (0 gives 0.5), and the integer stored for a speed.
double FallSpeedFromStored(std::int32_t stored);
std::int32_t StoredFallSpeed(double speed);

class PreferencesFile {
public:
    // Reads the file at path (a missing or damaged file gives the defaults), counts this
    // start in Launches and writes that at once. A file that exists but cannot be read (or is
    // far too large) gives the defaults and is never written over; Problem() says why. title is the
    // application title, which the file remembers as CurrentVersion; the screen size gives the
    // default window bounds.
    void Read(const std::string& path, const std::string& title, int screenWidth, int screenHeight,
              Preferences& prefs, Options& options);
    // Writes every key (all but Launches and Ombrel), CurrentVersion first, the font last.
    // Language is left alone when empty. False when the file could not be written.
    bool Write(const std::string& title, const Preferences& prefs, const Options& options);
    // The keys written at other moments than the exit.
    bool WriteLanguage(const std::string& caption);
    bool WriteOmbrel(bool on);
    bool WriteMaximize(bool on);

    const std::string& Path() const { return path_; }
    // Why the file could not be read, for the player; empty when it was (or did not exist).
    const std::string& Problem() const { return problem_; }
    // Why the last write failed (the Launches count at start included); empty when it did not.
    const std::string& WriteProblem() const { return writeProblem_; }

private:
    bool Save();

    std::string path_;
    std::string problem_;
    std::string writeProblem_;
    Ini file_;
};

} // namespace tavuri
