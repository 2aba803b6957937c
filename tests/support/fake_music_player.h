// A sound device that plays nothing: it records what it was asked and hands out the events a
// test queues, as the real device reports a tune that ended or could not be loaded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "audio/audio_output.h"

namespace tavuri::test {

class FakeMusicPlayer : public AudioOutput {
public:
    struct PlayCall {
        std::string Path;
        bool Loop = false;
        bool Paused = false;
    };

    bool ModSupported() const override { return ModDecoder; }
    void Play(const std::string& path, bool loop, bool paused) override {
        Plays.push_back({path, loop, paused});
        Calls.push_back("Play " + path);
        playing_ = true;
        paused_ = paused;
    }
    void Stop() override {
        Calls.emplace_back("Stop");
        playing_ = paused_ = false;
    }
    void Pause() override {
        Calls.emplace_back("Pause");
        paused_ = playing_;
    }
    void Resume() override {
        Calls.emplace_back("Resume");
        paused_ = false;
    }
    bool Paused() const override { return paused_; }
    bool Playing() const override { return playing_; }
    MusicEvent TakeEvent() override {
        if (Events.empty()) return {};
        MusicEvent event = Events.front();
        Events.pop_front();
        return event;
    }
    void PlayWave(std::string_view name) override { Waves.emplace_back(name); }

    // The last tune started, or empty.
    std::string LastPath() const { return Plays.empty() ? std::string() : Plays.back().Path; }

    bool ModDecoder = true;
    std::deque<MusicEvent> Events;
    std::vector<PlayCall> Plays;
    std::vector<std::string> Calls;
    std::vector<std::string> Waves;

private:
    bool playing_ = false, paused_ = false;
};

} // namespace tavuri::test
