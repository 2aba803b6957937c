// What the window asks of the sound device: the three sound effects and the music. The model's
// music rules see only the MusicPlayer part.
#pragma once

#include <string_view>

#include "audio/music_player.h"

namespace tavuri {

class AudioOutput : public MusicPlayer {
public:
    // Plays "select", "done" or "noway" and returns at once; a new effect replaces one that
    // still sounds.
    virtual void PlayWave(std::string_view name) = 0;
};

} // namespace tavuri
