// JPEG decoding: good pictures in every supported colour space, and every kind of bad file.
#include <gtest/gtest.h>

#include "platform/jpeg_decoder.h"
#include "support/jpeg_writer.h"
#include "support/test_paths.h"

#include <cstdlib>

namespace tavuri {
namespace {

using test::EncodeJpeg;
using test::JpegOptions;

// A smooth picture (JPEG keeps it within a few levels) with a different ramp per channel.
std::vector<std::uint8_t> Ramps(int width, int height, int components) {
    // Pixel (x, y) gets the values 3x, 4y and 200 - x - y, cut to 8 bits, one per channel. For
    // example, (10, 5) gives 30, 20 and 185. A single component uses only the first value.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < components; ++c) {
                pixels.push_back(std::uint8_t(c == 0 ? x * 3 : (c == 1 ? y * 4 : 200 - x - y)));
            }
        }
    }
    return pixels;
}

// Both vectors are assumed to have the same size, which the callers assert first. The bytes are
// promoted to int, so the subtraction does not wrap.
int MaxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// The offset of the frame header's height (two bytes, then two for the width).
std::size_t FrameSizeOffset(const std::string& jpeg) {
    // This looks for an FF C0 or FF C2 marker (baseline or progressive frame). The height follows
    // the two marker bytes, the two length bytes and the precision byte, at i + 5. The bound i + 9
    // keeps all four size bytes in range, and 0 means none was found.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        const auto m = std::uint8_t(jpeg[i + 1]);
        if (std::uint8_t(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) return i + 5;
    }
    return 0;
}

std::optional<RgbPicture> Decode(const std::string& bytes, std::string* error = nullptr) {
    return DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error);
}

// The same picture must decode from both encodings within 6 levels per byte.
TEST(JpegDecoder, DecodesRgbBaselineAndProgressive) {
    const auto pixels = Ramps(64, 40, 3);
    for (bool progressive : {false, true}) {
        std::string error;
        const auto picture = Decode(EncodeJpeg(64, 40, pixels, {JCS_RGB, 95, progressive}), &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->Width, 64);
        EXPECT_EQ(picture->Height, 40);
        ASSERT_EQ(picture->Pixels.size(), pixels.size());
        EXPECT_LE(MaxDifference(picture->Pixels, pixels), 6) << "progressive " << progressive;
    }
}

// A one-component picture decodes to three equal channels, and the red one stays within 4 levels
// of the source.
TEST(JpegDecoder, GreyBecomesEqualChannels) {
    const auto grey = Ramps(33, 17, 1);
    const auto picture = Decode(EncodeJpeg(33, 17, grey, {JCS_GRAYSCALE, 95}));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Pixels.size(), grey.size() * 3);
    std::vector<std::uint8_t> red;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        EXPECT_EQ(picture->Pixels[3 * i], picture->Pixels[3 * i + 1]);
        EXPECT_EQ(picture->Pixels[3 * i], picture->Pixels[3 * i + 2]);
        red.push_back(picture->Pixels[3 * i]);
    }
    EXPECT_LE(MaxDifference(red, grey), 4);
}

TEST(JpegDecoder, FileAndMemoryGiveTheSamePicture) {
    test::ScratchDir dir;
    const std::string bytes = EncodeJpeg(20, 30, Ramps(20, 30, 3));
    // Decoding from a file and from memory must give equal pixels.
    const auto fromFile = DecodeJpegFile(dir.Write("a.jpg", bytes));
    const auto fromMemory = Decode(bytes);
    ASSERT_TRUE(fromFile && fromMemory);
    EXPECT_EQ(fromFile->Pixels, fromMemory->Pixels);

    std::string error;
    EXPECT_FALSE(DecodeJpegFile(dir.File("missing.jpg"), &error));
    // The error for a missing file names that file.
    EXPECT_NE(error.find("missing.jpg"), std::string::npos) << error;
    EXPECT_FALSE(DecodeJpegFile(dir.Path().string(), &error)) << "a directory is no picture";
}

TEST(JpegDecoder, BadFilesAreErrorsWithAMessage) {
    const std::string good = EncodeJpeg(48, 32, Ramps(48, 32, 3));
    const std::size_t at = FrameSizeOffset(good);
    ASSERT_NE(at, 0u);
    // The copy keeps every byte of the good file except the frame's height and width, which are
    // rewritten big-endian.
    auto resized = [&](int width, int height) {
        std::string bytes = good;
        bytes[at] = char(height >> 8);
        bytes[at + 1] = char(height & 0xFF);
        bytes[at + 2] = char(width >> 8);
        bytes[at + 3] = char(width & 0xFF);
        return bytes;
    };
    std::string badMarker = good;
    badMarker[2] = char(0x12); // the byte after SOI must start a marker
    std::string garbage = good;
    // The second half is overwritten with i * 37, cut to a byte, up to but not including the final
    // two bytes of the file.
    for (std::size_t i = good.size() / 2; i < good.size() - 2; ++i)
        garbage[i] = char(i * 37);

    struct Case {
        const char* name;
        std::string bytes;
        const char* message; // part of the expected message, or empty for any
    };
    // Each case must fail with a non-empty message. An empty expected part matches any message,
    // since find("") is 0.
    const Case cases[] = {
        {"empty", "", "Empty"},
        {"not a JPEG", "BM\x36\0\0\0\0\0\0\0\x36\0\0\0", "Not a JPEG"},
        {"only the start marker", good.substr(0, 2), ""},
        {"cut in the header", good.substr(0, 100), ""},
        {"cut in the picture", good.substr(0, good.size() / 2), "Premature end"},
        {"end marker missing", good.substr(0, good.size() - 2), "Premature end"},
        {"huge header", resized(60000, 60000), "too large (60000 x 60000)"},
        {"just above the limit", resized(8193, 8192), "too large (8193 x 8192)"},
        {"zero width", resized(0, 32), ""},
        {"broken marker", badMarker, ""},
        {"garbage data", garbage, ""},
        {"CMYK", EncodeJpeg(16, 16, Ramps(16, 16, 4), {JCS_CMYK}), "colour space (CMYK)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Decode(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

// Every proper prefix of a good file, from empty to one byte short, must fail with a message, and
// the whole file must still decode.
TEST(JpegDecoder, EveryCutOfAFileIsAnError) {
    for (bool progressive : {false, true}) {
        const std::string good = EncodeJpeg(24, 16, Ramps(24, 16, 3), {JCS_RGB, 80, progressive});
        for (std::size_t length = 0; length < good.size(); ++length) {
            std::string error;
            EXPECT_FALSE(Decode(good.substr(0, length), &error)) << length;
            EXPECT_FALSE(error.empty()) << length;
        }
        EXPECT_TRUE(Decode(good));
    }
}

} // namespace
} // namespace tavuri
