// The MIDI file check: every shipped tune passes, damaged and empty files fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/midi_check.h"
#include "support/test_paths.h"

namespace tavuri::test {
namespace {

// Reads the whole file as raw bytes in binary mode, so embedded zero bytes and line-end bytes
// reach the check unchanged.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A format-0 file with one track of the given events (delta times included).
std::string OneTrack(const std::string& events, std::uint16_t division = 96) {
    // Starts with the fixed 12 header bytes, then the division as two bytes, high byte first. For
    // the default 96 that is 0x00 then 0x60; for 0xE728 it is 0xE7 then 0x28.
    std::string file = std::string("MThd\0\0\0\6\0\0\0\1", 12);
    file += static_cast<char>(division >> 8);
    file += static_cast<char>(division & 0xFF);
    file += "MTrk";
    const std::size_t n = events.size();
    // Writes the event length as four bytes, high byte first. For 12 bytes of events, shifts 24,
    // 16 and 8 give 0 and shift 0 gives 12, so the length reads 00 00 00 0C.
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>((n >> shift) & 0xFF);
    return file + events;
}

// Both pieces begin with their own zero delta time. They are built with an explicit length so the
// embedded zero bytes are kept.
const std::string Note = std::string("\x00\x90\x3C\x40\x60\x80\x3C\x00", 8);
const std::string End = std::string("\x00\xFF\x2F\x00", 4);

// Only .mid files are checked. The count at the end keeps a wrong or empty directory from passing
// with no tune tested.
TEST(MidiCheck, EveryShippedTunePasses) {
    int tunes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "data" / "Musics")) {
        if (entry.path().extension() != ".mid") continue;
        ++tunes;
        EXPECT_TRUE(IsPlayableMidiFile(entry.path().string())) << entry.path();
    }
    EXPECT_GE(tunes, 5);
}

// The cut cases are taken from a real shipped tune, so only the truncation makes them unplayable.
TEST(MidiCheck, DamagedOrSilentFilesFail) {
    const std::string shipped = ReadAll(SourceDir() / "data" / "Musics" / "Endless.mid");
    const struct {
        const char* What;
        std::string Bytes;
        bool Playable;
    } cases[] = {
        {"a small file of ours", OneTrack(Note + End), true},
        {"running status", OneTrack(std::string("\x00\x90\x3C\x40\x60\x3C\x00", 7) + End), true},
        {"not MIDI at all", "hello", false},
        {"empty", "", false},
        {"header only", shipped.substr(0, 14), false},
        {"cut in the middle", shipped.substr(0, shipped.size() / 2), false},
        {"no note", OneTrack(End), false},
        {"notes of no loudness", OneTrack(std::string("\x00\x90\x3C\x00", 4) + End), false},
        {"running status before any status", OneTrack(std::string("\x00\x3C\x40", 3) + End), false},
        {"SMPTE timing", OneTrack(Note + End, 0xE728), false},
        {"a delta time that never ends", OneTrack(std::string("\xFF\xFF\xFF\xFF\x7F", 5)), false},
        {"a meta event longer than its track", OneTrack(std::string("\x00\xFF\x01\x7F", 4)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlayableMidi(c.Bytes), c.Playable) << c.What;
    // A path that does not exist must give false.
    EXPECT_FALSE(IsPlayableMidiFile((SourceDir() / "no such tune.mid").string()));
}

} // namespace
} // namespace tavuri::test
