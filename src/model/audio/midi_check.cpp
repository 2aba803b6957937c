// Walking a Standard MIDI File's chunks and events without playing them.
#include "audio/midi_check.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace tavuri {

namespace {

// A cursor over the bytes. Byte, BigEndian, VarLen and Skip return nothing or false rather than
// read past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - pos_; }
    std::optional<std::uint8_t> Byte() {
        if (AtEnd()) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    // Reads count bytes, most significant first: for example 00 00 00 06 gives 6.
    std::optional<std::uint32_t> BigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto b = Byte();
            if (!b) return std::nullopt;
            value = value << 8 | *b;
        }
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::optional<std::uint32_t> VarLen() {
        // Each byte gives its low seven bits, and a set top bit means another byte follows. For
        // example, 81 00 gives 1, then 1 << 7 | 0 = 128. A fourth byte that still has its top bit
        // set fails.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = Byte();
            if (!b) return std::nullopt;
            value = value << 7 | (*b & 0x7Fu);
            if ((*b & 0x80u) == 0) return value;
        }
        return std::nullopt;
    }
    bool Skip(std::size_t count) {
        // Comparing with Left, rather than adding count to pos_, keeps a huge length from wrapping
        // the position.
        if (count > Left()) return false;
        pos_ += count;
        return true;
    }
    std::string_view Take(std::size_t count) {
        // Near the end, substr gives fewer bytes than asked, so callers compare what they got.
        const std::string_view part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Parses one track's events; notes is set when a note-on with a velocity is met.
bool ReadTrack(std::string_view body, bool& notes) {
    // Each event is a delta time, then a status byte or, under running status, a first data byte.
    Reader r(body);
    std::uint8_t status = 0;
    while (!r.AtEnd()) {
        if (!r.VarLen()) return false;
        auto first = r.Byte();
        if (!first) return false;
        std::uint8_t b = *first;
        bool haveData = false;
        if (b < 0x80) {
            if (status == 0) return false; // running status with nothing to run on
            haveData = true;
        } else {
            // Only channel messages (0x80 to 0xEF) become the running status. Meta and system
            // exclusive events leave it as it was.
            status = b < 0xF0 ? b : status;
        }
        if (b == 0xFF) {
            const auto type = r.Byte();
            const auto length = r.VarLen();
            if (!type || !length || !r.Skip(*length)) return false;
            // Bytes after the end-of-track event are not read.
            if (*type == 0x2F) return true; // end of track
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            const auto length = r.VarLen();
            if (!length || !r.Skip(*length)) return false;
            continue;
        }
        if (b >= 0xF0) return false; // real-time and common messages do not belong in a file
        const std::uint8_t kind = status & 0xF0;
        // Program change and channel pressure carry one data byte, and the other channel messages
        // carry two. For example, 0xC5 takes one.
        const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        std::uint8_t data[2] = {0, 0};
        for (int i = 0; i < dataBytes; ++i) {
            if (i == 0 && haveData) {
                data[0] = b;
                continue;
            }
            const auto d = r.Byte();
            if (!d || *d >= 0x80) return false;
            data[i] = *d;
        }
        // A note-on with velocity 0 acts as a note-off, so it does not count as a sounding note.
        if (kind == 0x90 && data[1] > 0) notes = true;
    }
    return true;
}

} // namespace

bool IsPlayableMidi(std::string_view bytes) {
    Reader r(bytes);
    if (r.Take(4) != "MThd") return false;
    const auto headerLength = r.BigEndian(4);
    if (!headerLength || *headerLength < 6) return false;
    const auto format = r.BigEndian(2);
    const auto tracks = r.BigEndian(2);
    const auto division = r.BigEndian(2);
    if (!format || !tracks || !division || *format > 2 || *tracks == 0) return false;
    if (*division == 0 || (*division & 0x8000u) != 0) return false; // SMPTE time is not played
    // A header longer than six bytes has its extra bytes skipped.
    if (!r.Skip(*headerLength - 6)) return false;
    bool notes = false;
    // found counts only track chunks. Once the header's count is reached, any chunks after them
    // are not read. Running out of bytes first fails at the length check.
    for (std::uint32_t found = 0; found < *tracks;) {
        const std::string_view id = r.Take(4);
        const auto length = r.BigEndian(4);
        if (id.size() != 4 || !length || *length > r.Left()) return false;
        const std::string_view body = r.Take(*length);
        if (id != "MTrk") continue; // chunks of other kinds are skipped
        if (!ReadTrack(body, notes)) return false;
        ++found;
    }
    // Every track can parse and still the file fails if no note sounds.
    return notes;
}

bool StartsAsMidi(std::string_view bytes) {
    // The RIFF form puts a four-byte size after "RIFF", then "RMID" at offset 8.
    return bytes.starts_with("MThd") ||
           (bytes.starts_with("RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "RMID");
}

bool IsPlayableMidiFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes;
    // One byte beyond the limit is read so that a file larger than LargestTune can be told from
    // one of exactly that size.
    bytes.resize(LargestTune + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes.size() <= LargestTune && IsPlayableMidi(bytes);
}

} // namespace tavuri
