// The sound device as the music rules see it: one tune at a time, MIDI or MOD. The audio layer
// implements it; loads may finish later on another thread, so the end of a tune and a tune
// that could not be played come back as events that the clock tick collects.
#pragma once

#include <string>

namespace tavuri {

enum class MusicEventKind { None, Finished, Failed };

struct MusicEvent {
    MusicEventKind Kind = MusicEventKind::None;
    std::string Path; // the tune it is about
};

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // Whether MOD files can be played at all (the decoder is there).
    virtual bool ModSupported() const = 0;
    // Stops what plays and starts the file from its beginning; a looping tune never finishes.
    // A tune started paused is loaded but silent until Resume.
    virtual void Play(const std::string& path, bool loop, bool paused) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool Paused() const = 0;
    // A tune was started and has neither been stopped nor finished.
    virtual bool Playing() const = 0;
    // The oldest event not yet taken about the tune last started; None when there is none.
    virtual MusicEvent TakeEvent() = 0;
};

// The device of a program without sound: it plays every tune silently and forever.
class SilentMusicPlayer : public MusicPlayer {
public:
    bool ModSupported() const override { return false; }
    void Play(const std::string&, bool, bool paused) override {
        playing_ = true;
        paused_ = paused;
    }
    void Stop() override { playing_ = paused_ = false; }
    void Pause() override { paused_ = playing_; }
    void Resume() override { paused_ = false; }
    bool Paused() const override { return paused_; }
    bool Playing() const override { return playing_; }
    MusicEvent TakeEvent() override { return {}; }

private:
    bool playing_ = false, paused_ = false;
};

} // namespace tavuri
