// What SDL's disk driver wrote: the sound device's output read back from its file, so a test
// can tell sound from silence.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace tavuri::test {

class DiskOutput {
public:
    // Points SDL's disk driver at a file of this directory; call before the device opens.
    explicit DiskOutput(const std::filesystem::path& dir) : path_((dir / "out.raw").string()) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    // Bytes written so far.
    std::uintmax_t Size() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        return error ? 0 : size;
    }
    // 16-bit samples from byte offset `from` on that are clearly above silence.
    int LoudSamples(std::uintmax_t from = 0) const {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t{1}));
        int loud = 0;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            if (sample > 64 || sample < -64) ++loud;
        return loud;
    }

private:
    std::string path_;
};

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A MIDI file of one half-second note.
inline std::string ShortMidi() {
    return std::string("MThd\0\0\0\6\0\0\0\1\0\x60"
                       "MTrk\0\0\0\x0C"
                       "\0\x90\x3C\x60\x60\x80\x3C\0\0\xFF\x2F\0",
                       14 + 8 + 12);
}

// Waits up to the time given for the condition, checking every 20 ms.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace tavuri::test
