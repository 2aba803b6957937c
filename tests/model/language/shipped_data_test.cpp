// The shipped English language file, default favourites and tunes must be well formed: a bad
// line or a broken file here would show as missing texts or a silent start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/ini.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Lines are split on '\n' alone, so a line still carrying '\r' fails the printable check below:
// the file must use bare line feeds.
TEST(ShippedEnglish, EveryLineIsAKeyASectionOrAComment) {
    const std::string bytes = ReadBytes(test::SourceDir() / "data" / "Languages" / "English.txt");
    ASSERT_FALSE(bytes.empty());
    std::istringstream lines(bytes);
    std::string line, section;
    std::set<std::string> seen;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
        // Each byte must lie in 0x20 to 0x7E, so tabs, carriage returns and any byte of 0x80 or
        // above count as failures.
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "the file is plain ASCII, like its charset";
        // Blank lines and lines starting with ';' are skipped before any key rule is applied.
        if (line.empty() || line[0] == ';') continue;
        // A header line becomes the prefix of every following key, so one key may appear in two
        // sections but not twice in one.
        if (line[0] == '[') {
            section = line;
            continue;
        }
        // The key ends at the first '='; a value may hold further '=' signs.
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos);
        const std::string key = line.substr(0, equals);
        EXPECT_FALSE(key.empty());
        EXPECT_NE(key.front(), ' ');
        EXPECT_NE(key.back(), ' ') << "blanks around a key are dropped by the lookup";
        // Only the key is folded to lower case, so "Yes=" and "YES=" under one header collide,
        // while headers differing in case stay apart.
        EXPECT_TRUE(seen.insert(section + Lower(key)).second) << "a repeated key is never read";
    }
}

TEST(ShippedEnglish, MessagesAreTheirOwnKeysAndCaptionsArePaths) {
    Ini ini;
    ASSERT_TRUE(ini.Load((test::SourceDir() / "data" / "Languages" / "English.txt").string()));
    // The default of 1 makes a missing entry fail, since the file must state 0.
    EXPECT_EQ(ini.ReadInteger("Messages", "LanguageCharset", 1), 0);

    const auto messages = ini.SectionEntries("Messages");
    EXPECT_GT(messages.size(), 100u);
    // Every message except the charset entry must map to itself, text for text.
    for (const auto& e : messages) {
        if (e.Key != "LanguageCharset") {
            EXPECT_EQ(e.Value, e.Key) << "English keeps English";
        }
    }

    const std::set<std::string> windows = {"Tavuri",       "ChooseLayout", "ExtendedChoose",
                                           "GameOverForm", "HallWindow",   "HelpForm",
                                           "RandomWindow", "AboutBox"};
    const auto captions = ini.SectionEntries("Translations");
    EXPECT_GT(captions.size(), 200u);
    for (const auto& e : captions) {
        SCOPED_TRACE(e.Key);
        // Both dots are needed: "Tavuri.File1.Caption" gives window "Tavuri" from the first and
        // property "Caption" from the last; with one dot both name the same dot.
        const auto first = e.Key.find('.');
        const auto last = e.Key.rfind('.');
        ASSERT_NE(first, std::string::npos);
        EXPECT_TRUE(windows.count(e.Key.substr(0, first)));
        const std::string property = e.Key.substr(last + 1);
        EXPECT_TRUE(property == "Caption" || property == "Hint");
        EXPECT_FALSE(e.Value.empty()) << "an empty translation would be skipped";
    }
    EXPECT_EQ(ini.ReadString("Translations", "Tavuri.File1.Caption", ""), "&New");
    EXPECT_EQ(ini.ReadString("Messages", "SORRY, NO MORE MOVES !!", ""), "SORRY, NO MORE MOVES !!");
}

TEST(ShippedFavourites, AreTheThreeDefaultLayoutsWithWindowsLineEnds) {
    // An exact byte comparison, so bare line feeds, another order or a missing last line end all
    // fail.
    EXPECT_EQ(ReadBytes(test::SourceDir() / "data" / "Favelay.ini"),
              "Arena\r\nN for Nomera\r\nTraditional\r\n");
}

// Reads `bytes` bytes from `at`, most significant first: 00 00 00 06 gives 6. Callers check the
// length first.
std::uint32_t BigEndian(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Walks a Standard MIDI File's chunks and each track's events up to its end marker.
TEST(ShippedTunes, AreWholeStandardMidiFiles) {
    const auto dir = test::SourceDir() / "data" / "Musics";
    ASSERT_TRUE(std::filesystem::exists(dir / "Endless.mid")) << "start-up needs this tune";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".mid") continue; // the MOD tunes have tests of their own
        SCOPED_TRACE(entry.path().filename().string());
        const std::string b = ReadBytes(entry.path());
        // 14 bytes is the whole header chunk: 4 of tag, 4 of length, then 2 each of format, track
        // count and division.
        ASSERT_GE(b.size(), 14u);
        ASSERT_EQ(b.substr(0, 4), "MThd");
        EXPECT_EQ(BigEndian(b, 4, 4), 6u);
        EXPECT_EQ(BigEndian(b, 8, 2), 1u) << "format 1";
        const std::uint32_t tracks = BigEndian(b, 10, 2);
        std::size_t at = 14;
        std::uint32_t found = 0;
        // Each chunk needs 8 bytes of tag and length; a shorter remainder ends the walk and fails
        // the size check below.
        while (at + 8 <= b.size()) {
            ASSERT_EQ(b.substr(at, 4), "MTrk");
            // For example, a chunk at 14 declaring 100 bytes ends at 14 + 8 + 100 = 122.
            const std::size_t end = at + 8 + BigEndian(b, at + 4, 4);
            ASSERT_LE(end, b.size());
            std::size_t p = at + 8;
            // A byte of this chunk; reading past its end gives 0, so a bad length stops the walk.
            const auto byte = [&](std::size_t i) -> unsigned {
                return i < end ? static_cast<unsigned char>(b[i]) : 0u;
            };
            bool ended = false;
            while (p < end && !ended) {
                // A delta time is a variable-length number: bytes with the top bit set continue
                // it, and the step after this loop skips its last byte.
                while (byte(p) & 0x80)
                    ++p; // delta time
                ++p;
                const unsigned status = byte(p++);
                // A meta event is its kind byte, a variable-length data length, then that many
                // data bytes; kind 0x2F marks the track's end.
                if (status == 0xFF) {
                    const unsigned kind = byte(p++);
                    std::uint32_t length = 0;
                    do
                        length = (length << 7) | (byte(p) & 0x7F);
                    while (byte(p++) & 0x80);
                    p += length;
                    ended = kind == 0x2F;
                } else {
                    // A data byte here would mean running status, which these files must not use.
                    ASSERT_TRUE(status & 0x80) << "every event states its status";
                    const unsigned high = status >> 4;
                    // Program change (0xC_) and channel pressure (0xD_) carry one data byte; the
                    // other channel messages carry two.
                    p += (high == 0xC || high == 0xD) ? 1 : 2;
                }
            }
            EXPECT_TRUE(ended);
            EXPECT_EQ(p, end) << "the end marker closes the chunk";
            at = end;
            ++found;
        }
        // The last chunk must end exactly at the file's end, and the count of chunks must match
        // the header's track count.
        EXPECT_EQ(at, b.size());
        EXPECT_EQ(found, tracks);
    }
}

// A four-channel ProTracker file: 31 sample headers, the order table, "M.K.", the patterns the
// order names and the sample data, which together are exactly the file.
TEST(ShippedTunes, ModTunesAreWholeProTrackerFiles) {
    const auto dir = test::SourceDir() / "data" / "Musics";
    int mods = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".mod") continue;
        ++mods;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string b = ReadBytes(entry.path());
        // 1084 bytes is everything before the first pattern: title, 31 sample headers, song
        // length, order table and the "M.K." tag at 1080.
        ASSERT_GE(b.size(), 1084u);
        EXPECT_EQ(b.substr(1080, 4), "M.K.");
        std::size_t samples = 0;
        for (int s = 0; s < 31; ++s) {
            // Each sample header is 30 bytes from offset 20; its length, loop start and loop
            // length are counted in 2-byte words.
            const std::size_t at = 20 + 30 * static_cast<std::size_t>(s);
            const std::size_t words = BigEndian(b, at + 22, 2);
            EXPECT_LE(static_cast<unsigned char>(b[at + 25]), 64u) << "volume of sample " << s;
            const std::size_t loopEnd = BigEndian(b, at + 26, 2) + BigEndian(b, at + 28, 2);
            if (words > 0) {
                EXPECT_LE(loopEnd, words) << "loop of sample " << s;
            }
            samples += 2 * words;
        }
        const std::size_t songLength = static_cast<unsigned char>(b[950]);
        ASSERT_GE(songLength, 1u);
        std::size_t patterns = 0;
        for (std::size_t i = 0; i < 128; ++i)
            patterns = std::max<std::size_t>(patterns, static_cast<unsigned char>(b[952 + i]) + 1u);
        // Each four-channel pattern is 64 rows of 4 notes of 4 bytes, 1024 bytes.
        EXPECT_EQ(b.size(), 1084 + patterns * 1024 + samples);
    }
    EXPECT_GE(mods, 2);
}

} // namespace
} // namespace tavuri
