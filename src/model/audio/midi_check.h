// A check that a Standard MIDI File can really be played before it is handed to the
// synthesizer, which takes almost any bytes and then plays silence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavuri {

// No tune is larger: a larger file is not read.
inline constexpr std::size_t LargestTune = 8 * 1024 * 1024;

// The header and every track chunk lie within the bytes, the timing is in ticks per beat, every
// event parses, and at least one note sounds.
bool IsPlayableMidi(std::string_view bytes);

// Whether the bytes begin as a MIDI file (a Standard MIDI File, or one in a RIFF "RMID"
// wrapping): such a file is a MIDI tune whatever its name says, and never a module.
bool StartsAsMidi(std::string_view bytes);

// The same for a file; a file that cannot be read, or is larger than any tune, fails.
bool IsPlayableMidiFile(const std::string& path);

} // namespace tavuri
