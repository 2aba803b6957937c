// The background music: the tunes found in Musics, the chosen one (MidiNumber), starting,
// pausing and the random choice, and what happens when a tune ends or cannot be played. The
// menu marks follow its state: the window reads them back after each command and tick.
#pragma once

#include <string>
#include <vector>

#include "audio/music_player.h"
#include "core/resource_catalogue.h"

namespace tavuri {

class TTavuri;

namespace texts {
inline constexpr const char* ModDisabled =
    "MOD music disabled. You need to restart before changes are applied.";
inline constexpr const char* ModEnabled =
    "MOD music enabled. You need to restart before changes are applied.";
// The MOD player is the mixer's own decoder here, not a library beside the program.
inline constexpr const char* ModMissing =
    "Can't find the MOD music decoder (the ModPlug support of SDL2_mixer). Please install "
    "libmodplug1 and retry.";
inline constexpr const char* TuneUnplayable = "This tune cannot be played:";
inline constexpr const char* NoPlayableTune = "No tune can be played.";
} // namespace texts

class Music {
public:
    explicit Music(TTavuri& owner);

    // The device; a silent one until the window gives the real one.
    void SetPlayer(MusicPlayer& player) { Player = &player; }
    MusicPlayer& Device() { return *Player; }

    // The tunes found at start-up, the settled stored choice (1..tunes) and whether MOD files
    // are handed to the MOD player.
    void SetTunes(std::vector<FoundFile> tunes, int midiNumber, bool modPlayerReady);
    const std::vector<FoundFile>& Tunes() const { return TuneList; }
    int TuneCount() const { return static_cast<int>(TuneList.size()); }
    int MidiNumber() const { return Number; } // the tune whose item is checked
    bool ModPlayerReady() const { return ModReady; }
    bool ModTunePlaying() const { return ModPlaying; }
    // Tunes that failed to load: the random choice passes them over.
    bool Unplayable(int number) const;

    void LoadMidiClick(int number); // a tune item of the Music menu
    void RandomTune();              // the random tune entry
    void SelectedMusic(const std::string& path);
    void CallMusic(); // at start-up, when "Play music" is checked
    void CheckEnd();  // every clock tick: the end of a tune, a tune that failed
    void PlayMusicClick();
    void SetMusicClick(); // the toolbar's "Music": pause or go on
    void RandomMusicClick();
    void EnableMODClick();
    void Stop(); // at exit

private:
    std::string TuneDir(int number) const; // the directory the tune was found in
    std::string TunePath(int number, const char* extension) const;
    std::string MidiPath(int number) const; // where the tune's .mid would be
    bool OnlyMod(int number) const;         // no .mid, but a .mod
    void SkipFailed(const std::string& path);

    TTavuri& Owner;
    SilentMusicPlayer Silent;
    MusicPlayer* Player = &Silent;
    std::vector<FoundFile> TuneList;
    std::vector<bool> Failed; // by tune number - 1
    int Number = 1;
    bool ModReady = false;
    bool ModPlaying = false;
    bool StartPaused = false;
    std::string CurrentPath;
};

} // namespace tavuri
