// Choosing, starting and pausing tunes, the random choice and the end-of-tune check.
#include "audio/music.h"

#include <algorithm>
#include <utility>

#include "core/tavuri.h"
#include "platform/directory_listing.h"
#include "platform/files.h"

namespace tavuri {

namespace {

// The random choice draws again for a tune it cannot start; this bounds a run of bad luck
// (the generator's full period reaches every tune long before).
constexpr int MaxRandomDraws = 100000;

bool IsMidiPath(const std::string& path) {
    return AsciiLower(path).ends_with(".mid");
}

} // namespace

Music::Music(TTavuri& owner) : Owner(owner) {}

void Music::SetTunes(std::vector<FoundFile> tunes, int midiNumber, bool modPlayerReady) {
    TuneList = std::move(tunes);
    Failed.assign(TuneList.size(), false);
    Number = std::clamp(midiNumber, 1, std::max(1, TuneCount()));
    ModReady = modPlayerReady;
}

bool Music::Unplayable(int number) const {
    return number >= 1 && number <= TuneCount() && Failed[static_cast<size_t>(number - 1)];
}

// A tune lies where the scan found it: the shipped Musics or the player's own.
std::string Music::TuneDir(int number) const {
    const std::string& found = TuneList[static_cast<size_t>(number - 1)].Directory;
    return found.empty() ? Owner.Shared().ProgramDir + "Musics/" : found;
}

std::string Music::TunePath(int number, const char* extension) const {
    const std::string dir = TuneDir(number);
    return dir +
           FindFileIgnoringCase(dir, TuneList[static_cast<size_t>(number - 1)].Name + extension);
}

std::string Music::MidiPath(int number) const {
    return TunePath(number, ".mid");
}

bool Music::OnlyMod(int number) const {
    return !FileExists(MidiPath(number)) && FileExists(TunePath(number, ".mod"));
}

void Music::LoadMidiClick(int number) {
    if (number < 1 || number > TuneCount()) return;
    std::string path = MidiPath(number);
    if (!FileExists(path)) {
        path = TunePath(number, ".mod");
        // Random play never starts a MOD file.
        if (FileExists(path) && Owner.Settings().RandomMusic) {
            RandomTune();
            return;
        }
    }
    Number = number;
    SelectedMusic(path);
}

void Music::RandomTune() {
    if (TuneList.empty()) return;
    // A tune the draw can never reach would keep it drawing: without one it can start, the
    // music stays as it is.
    bool anyCandidate = false;
    for (int n = 1; n <= TuneCount() && !anyCandidate; ++n)
        anyCandidate = !Unplayable(n) && !OnlyMod(n);
    if (!anyCandidate) {
        Owner.ShowStatus(Owner.GetMessage(texts::NoPlayableTune));
        return;
    }
    for (int draw = 0; draw < MaxRandomDraws; ++draw) {
        const int number = Owner.Generator().Random(TuneCount()) + 1;
        if (Unplayable(number) || OnlyMod(number)) continue;
        LoadMidiClick(number);
        return;
    }
}

void Music::SelectedMusic(const std::string& path) {
    if (!FileExists(path)) return;
    // Turning "Play music" on would start the current tune, which the lines below replace.
    Owner.Settings().PlayMusic = true;
    const bool paused = std::exchange(StartPaused, false);
    CurrentPath = path;
    if (IsMidiPath(path)) {
        Player->Play(path, false, paused);
        ModPlaying = false;
    } else if (ModReady) {
        Player->Play(path, true, paused);
        ModPlaying = true;
    } else {
        Player->Stop();
        ModPlaying = false;
    }
}

void Music::CallMusic() {
    // Without "Run music automatically at startup" the tune is loaded but silent until the
    // "Music" button is used, whichever player has it.
    StartPaused = !Owner.Settings().StartMusic;
    LoadMidiClick(Number);
    StartPaused = false;
}

void Music::CheckEnd() {
    const MusicEvent event = Player->TakeEvent();
    if (!Owner.Settings().PlayMusic || event.Kind == MusicEventKind::None) return;
    if (event.Path != CurrentPath) return;
    if (event.Kind == MusicEventKind::Failed) {
        SkipFailed(event.Path);
        return;
    }
    if (ModPlaying) return; // a MOD tune repeats by itself
    if (Owner.Settings().RandomMusic)
        RandomTune();
    else
        Player->Play(CurrentPath, false, false);
}

// A damaged tune is said on the status line and the next one plays: a random one, or the
// next in the menu's order.
void Music::SkipFailed(const std::string& path) {
    std::string name = path;
    for (int n = 1; n <= TuneCount(); ++n) {
        const FoundFile& tune = TuneList[static_cast<size_t>(n - 1)];
        if (path == TuneDir(n) + tune.FileName || (n == Number && path == MidiPath(n))) {
            Failed[static_cast<size_t>(n - 1)] = true;
            name = tune.Name;
        }
    }
    Owner.ShowStatus(Owner.GetMessage(texts::TuneUnplayable) + " " + name);
    Player->Stop();
    ModPlaying = false;
    if (Owner.Settings().RandomMusic) {
        RandomTune();
        return;
    }
    for (int k = 1; k < TuneCount(); ++k) {
        const int next = (Number - 1 + k) % TuneCount() + 1;
        if (Unplayable(next)) continue;
        LoadMidiClick(next);
        return;
    }
    Owner.ShowStatus(Owner.GetMessage(texts::NoPlayableTune));
}

void Music::PlayMusicClick() {
    Options& o = Owner.Settings();
    o.PlayMusic = !o.PlayMusic;
    if (!o.PlayMusic) {
        Player->Stop();
        return;
    }
    if (ModPlaying)
        Player->Play(CurrentPath, true, false);
    else
        LoadMidiClick(Number);
}

// The MOD player and the sequencer are one device here, so both pause and go on alike.
void Music::SetMusicClick() {
    if (Player->Paused())
        Player->Resume();
    else
        Player->Pause();
}

void Music::RandomMusicClick() {
    Options& o = Owner.Settings();
    o.RandomMusic = !o.RandomMusic;
    if (o.RandomMusic) RandomTune();
}

void Music::EnableMODClick() {
    Options& o = Owner.Settings();
    if (o.EnableMOD) {
        o.EnableMOD = false;
        Owner.Front().ShowMessage(Owner.GetMessage(texts::ModDisabled));
    } else if (Player->ModSupported()) {
        o.EnableMOD = true;
        Owner.Front().ShowMessage(Owner.GetMessage(texts::ModEnabled));
    } else {
        Owner.Front().ShowMessage(Owner.GetMessage(texts::ModMissing));
    }
}

void Music::Stop() {
    Player->Stop();
    ModPlaying = false;
}

} // namespace tavuri
