// MIDI tunes on FluidSynth, fed into the mixer's music stream. One synthesizer serves every
// tune and loads the soundfont's samples only for the instruments a tune uses: the mixer's own
// MIDI back end built a new synthesizer with the whole soundfont in memory for each tune.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace tavuri {

class FluidMidi {
public:
    // Called on the mixer's thread when a tune that does not loop has played to its end.
    using Finished = std::function<void()>;

    explicit FluidMidi(Finished finished);
    ~FluidMidi();
    FluidMidi(const FluidMidi&) = delete;
    FluidMidi& operator=(const FluidMidi&) = delete;

    // Starts the tune, a Standard MIDI File's bytes, in place of any other (the mixer's device
    // must be open); false when the soundfont or the tune cannot be read.
    bool Play(const std::string& bytes, bool loop, bool paused);
    // Stops the tune and gives the mixer's music stream back to the mixer.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool Active() const { return player_ != nullptr; }

private:
    bool MakeSynth();
    static void Feed(void* self, std::uint8_t* stream, int bytes);

    Finished finished_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    int channels_ = 2;
    bool loop_ = false;
    bool ended_ = false; // mixer's thread only
    std::atomic<bool> paused_{false};
};

} // namespace tavuri
