// libFuzzer target: any bytes given to the MIDI file check never crash it or read past them,
// and a file that passes still passes with bytes added after its last track.
#include "audio/midi_check.h"
#include "fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool playable = tavuri::IsPlayableMidi(bytes);
    tavuri::fuzz::Reached();
    if (playable && !tavuri::IsPlayableMidi(bytes + "trailing")) __builtin_trap();
    return 0;
}
