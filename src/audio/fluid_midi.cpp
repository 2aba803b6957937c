// The synthesizer is made at the first MIDI tune and kept; each tune gets a player of its own,
// timed by the samples the mixer asks for, so a paused tune stands still.
#include "audio/fluid_midi.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/freed_memory.h"

namespace tavuri {

namespace {

// Debian's small General MIDI soundfont; without it FluidSynth's configured default.
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Voices sounding at once: a tune rarely needs more, and each voice costs memory.
constexpr int Polyphony = 64;

// The level the mixer's own MIDI back end gave the shipped tunes, so they sound as before.
constexpr double Gain = 1.2;

} // namespace

FluidMidi::FluidMidi(Finished finished) : finished_(std::move(finished)) {}

FluidMidi::~FluidMidi() {
    if (player_ != nullptr) delete_fluid_player(player_);
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool FluidMidi::MakeSynth() {
    if (synth_ != nullptr) return true;
    int rate = 44100, channels = 2;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return false;
    // The soundfont's gaps and the tunes' odd events are not the player's concern.
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", rate);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.polyphony", Polyphony);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_setnum(settings_, "synth.gain", Gain);
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    synth_ = new_fluid_synth(settings_);
    std::string font = SoundFont;
    if (!std::filesystem::exists(font)) {
        char* configured = nullptr;
        if (fluid_settings_dupstr(settings_, "synth.default-soundfont", &configured) == FLUID_OK &&
            configured != nullptr) {
            font = configured;
            fluid_free(configured);
        }
    }
    if (synth_ == nullptr || fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED) {
        if (synth_ != nullptr) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
        return false;
    }
    channels_ = channels;
    // Reading the soundfont leaves megabytes of freed buffers in this thread's heap.
    ReturnFreedMemory();
    return true;
}

bool FluidMidi::Play(const std::string& bytes, bool loop, bool paused) {
    Stop();
    if (!MakeSynth()) return false;
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr) return false;
    // The player copies the bytes. It reads them at its first step: one short step here, before
    // the mixer sees the synthesizer, tells whether it could. Only then may it loop, since a
    // player looping over bytes it cannot read tries them again forever.
    std::int16_t probe[2 * 64];
    if (fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK ||
        fluid_player_set_loop(player_, 1) != FLUID_OK || fluid_player_play(player_) != FLUID_OK ||
        fluid_synth_write_s16(synth_, 64, probe, 0, 2, probe, 1, 2) != FLUID_OK ||
        fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING ||
        (loop && fluid_player_set_loop(player_, -1) != FLUID_OK)) {
        Stop();
        return false;
    }
    loop_ = loop;
    ended_ = false;
    paused_ = paused;
    Mix_HookMusic(&FluidMidi::Feed, this);
    return true;
}

void FluidMidi::Stop() {
    if (player_ == nullptr) return;
    // Once unhooked, the mixer's thread no longer touches the player or the synthesizer.
    Mix_HookMusic(nullptr, nullptr);
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    // Silences what still rings and lets the samples of the tune's instruments go.
    fluid_synth_system_reset(synth_);
}

void FluidMidi::Feed(void* self, std::uint8_t* stream, int bytes) {
    auto& me = *static_cast<FluidMidi*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (me.paused_ || me.ended_) return;
    const int frames = bytes / (2 * me.channels_);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    if (me.channels_ >= 2) {
        fluid_synth_write_s16(me.synth_, frames, samples, 0, me.channels_, samples, 1,
                              me.channels_);
    } else {
        // A mono device gets the left half; the right one goes to a scratch buffer.
        std::vector<std::int16_t> right(static_cast<std::size_t>(frames));
        fluid_synth_write_s16(me.synth_, frames, samples, 0, 1, right.data(), 0, 1);
    }
    if (!me.loop_ && fluid_player_get_status(me.player_) == FLUID_PLAYER_DONE) {
        me.ended_ = true;
        if (me.finished_) me.finished_();
    }
}

} // namespace tavuri
