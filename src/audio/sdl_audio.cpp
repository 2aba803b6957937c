// The SDL2_mixer device: its worker thread, the fall-back to the dummy driver and the requests
// numbered so that a finished or failed tune is reported only while it is still wanted.
#include "audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

#include "audio/midi_check.h"
#include "platform/directory_listing.h"
#include "platform/files.h"

namespace tavuri {

namespace {

// The mixer's end-of-tune hook takes no argument: it reaches the one device through this.
std::atomic<SdlAudio*> TheDevice{nullptr};
std::atomic<bool> SilenceSaid{false};

// The effects take one channel, so a new one cuts the one before.
constexpr int EffectChannel = 0;

// The first bytes of a file (fewer when it is shorter); nothing when it cannot be read.
std::optional<std::string> ReadFileHead(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(count, '\0');
    in.read(head.data(), static_cast<std::streamsize>(count));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

} // namespace

SdlAudio::SdlAudio(WaveBytes waves) : waveBytes_(std::move(waves)) {
    SdlAudio* none = nullptr;
    TheDevice.compare_exchange_strong(none, this);
    worker_ = std::thread([this] { Run(); });
}

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
    SdlAudio* self = this;
    TheDevice.compare_exchange_strong(self, nullptr);
}

bool SdlAudio::ModDecoderPresent() {
    static const bool present = (Mix_Init(MIX_INIT_MOD) & MIX_INIT_MOD) != 0;
    return present;
}

bool SdlAudio::ModSupported() const {
    return ModDecoderPresent();
}

void SdlAudio::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool SdlAudio::WaitIdle(int milliseconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return open_ && jobs_.empty() && !busy_; });
}

void SdlAudio::Run() {
    OpenDevice();
    std::unique_lock lock(mutex_);
    for (;;) {
        idle_.notify_all();
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (quit_) break;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
    }
    lock.unlock();
    CloseDevice();
}

void SdlAudio::OpenDevice() {
    // SIGTERM and SIGHUP close the window; SDL would turn them into a quit event that nobody
    // here reads, and the program would ignore them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Mix_Init(MIX_INIT_MOD);
    const auto open = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    bool opened = open();
    if (!opened) {
        const std::string why = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        hintedDummy_ = true;
        opened = open();
        if (!SilenceSaid.exchange(true))
            std::fprintf(stderr, "tavuri: no sound device could be opened (%s); playing silently\n",
                         why.c_str());
        silent_ = true;
    }
    if (opened) {
        Mix_AllocateChannels(2);
        Mix_HookMusicFinished(&SdlAudio::MusicFinished);
        for (const auto& [name, bytes] : waveBytes_) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) chunks_[name] = chunk;
        }
    }
    std::lock_guard lock(mutex_);
    open_ = true; // even when nothing opened: requests are then taken and dropped
}

void SdlAudio::CloseDevice() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    HaltMusic();
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (hintedDummy_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// Runs on the mixer's thread (or inside a halt): it only notes which request ended.
void SdlAudio::MusicFinished() {
    if (SdlAudio* device = TheDevice.load())
        device->finishedRequest_.store(device->activeRequest_.load());
}

void SdlAudio::HaltMusic() {
    midi_.Stop();
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::PlayWave(std::string_view name) {
    // A click made while the device still opens is not played late.
    if (!open_) return;
    Post([this, key = std::string(name)] {
        if (const auto it = chunks_.find(key); it != chunks_.end())
            Mix_PlayChannel(EffectChannel, it->second, 0);
    });
}

void SdlAudio::Play(const std::string& path, bool loop, bool paused) {
    const std::uint64_t request = ++request_;
    path_ = path;
    playing_ = true;
    paused_ = paused;
    Post([this, request, path, loop, paused] {
        HaltMusic();
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
        // The synthesizer takes a damaged MIDI file and plays silence: such a file fails here.
        const bool midi = AsciiLower(path).ends_with(".mid");
        if (midi) {
            // The bytes checked are the bytes played.
            const std::optional<std::string> bytes = ReadWholeFile(path, LargestTune);
            if (bytes && IsPlayableMidi(*bytes) && midi_.Play(*bytes, loop, paused))
                activeRequest_ = request;
            else
                failedRequest_ = request;
            return;
        }
        // The mixer picks the MOD decoder by the name alone, and that decoder plays a MIDI file
        // as silence: a file that is a MIDI tune inside fails as a MOD tune.
        if (const std::optional<std::string> head = ReadFileHead(path, 12);
            !head || StartsAsMidi(*head)) {
            failedRequest_ = request;
            return;
        }
        music_ = Mix_LoadMUS(path.c_str());
        if (music_ == nullptr) {
            failedRequest_ = request;
            return;
        }
        activeRequest_ = request;
        const int started = Mix_PlayMusic(music_, loop ? -1 : 1);
        if (started == 0 && paused) Mix_PauseMusic();
        if (started != 0) failedRequest_ = request;
    });
}

void SdlAudio::Stop() {
    const std::uint64_t request = ++request_;
    playing_ = paused_ = false;
    Post([this, request] {
        HaltMusic();
        activeRequest_ = request;
    });
}

void SdlAudio::Pause() {
    if (!playing_) return;
    paused_ = true;
    Post([this] {
        midi_.Pause();
        Mix_PauseMusic();
    });
}

void SdlAudio::Resume() {
    paused_ = false;
    Post([this] {
        midi_.Resume();
        Mix_ResumeMusic();
    });
}

MusicEvent SdlAudio::TakeEvent() {
    if (reported_ == request_ || !playing_) return {};
    MusicEventKind kind = MusicEventKind::None;
    if (failedRequest_ == request_)
        kind = MusicEventKind::Failed;
    else if (finishedRequest_ == request_)
        kind = MusicEventKind::Finished;
    if (kind == MusicEventKind::None) return {};
    reported_ = request_;
    playing_ = paused_ = false;
    return {kind, path_};
}

} // namespace tavuri
