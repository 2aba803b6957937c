// Sound effects and music on SDL2_mixer: MIDI through our FluidSynth player in the mixer's music
// stream, MOD through the mixer's ModPlug decoder. One worker thread makes every mixer call, so
// opening the device and loading a tune (the soundfont at the first MIDI tune) never hold up the
// window.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_output.h"
#include "audio/fluid_midi.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tavuri {

class SdlAudio final : public AudioOutput {
public:
    using WaveBytes = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

    // waves: each effect's WAV file by its name. The device opens on the worker at once; when no
    // sound card answers, SDL's dummy driver takes over and stderr says so once.
    explicit SdlAudio(WaveBytes waves);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether the mixer can decode MOD files (asked without opening the device).
    static bool ModDecoderPresent();
    // Waits until the device is open and what was asked before has been done; false on timeout.
    bool WaitIdle(int milliseconds);
    bool Open() const { return open_; }
    // The device is the dummy driver: everything plays, nothing is heard.
    bool Silent() const { return silent_; }

    void PlayWave(std::string_view name) override;

    bool ModSupported() const override;
    void Play(const std::string& path, bool loop, bool paused) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    bool Paused() const override { return paused_; }
    bool Playing() const override { return playing_; }
    MusicEvent TakeEvent() override;

private:
    void Post(std::function<void()> job);
    void Run();
    void OpenDevice();
    void CloseDevice();
    void HaltMusic();
    static void MusicFinished();

    // Worker only
    WaveBytes waveBytes_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    _Mix_Music* music_ = nullptr;
    FluidMidi midi_{&SdlAudio::MusicFinished};
    bool hintedDummy_ = false;

    // Shared with the worker and the mixer's thread. Every request to the music has a number;
    // the end of a tune and a failed load are reported with the number of the request they
    // belong to, so what a later request replaced is never reported.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool quit_ = false;
    std::atomic<bool> open_{false};
    std::atomic<bool> silent_{false};
    std::atomic<std::uint64_t> activeRequest_{0};   // the tune the mixer plays
    std::atomic<std::uint64_t> finishedRequest_{0}; // set by the mixer when a tune ends
    std::atomic<std::uint64_t> failedRequest_{0};

    // Window thread only
    std::uint64_t request_ = 0;
    std::uint64_t reported_ = 0;
    std::string path_;
    bool playing_ = false;
    bool paused_ = false;

    std::thread worker_; // last: starts once everything above exists
};

} // namespace tavuri
