// The status line's ticker.
#include "core/status_line.h"

#include <algorithm>

namespace tavuri {

// Records the byte offset of every byte that is not a UTF-8 continuation byte (10xxxxxx), so each
// entry starts one character. StatusPos is set to the character count, so only the last character
// shows: "é!" gives Starts {0, 2} and StatusPos 2, which shows "!".
void StatusLine::Show(const std::string& text) {
    Message = text;
    Starts.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) Starts.push_back(i);
    StatusPos = static_cast<std::int32_t>(Starts.size());
}

std::string StatusLine::FromPosition() const {
    // A StatusPos of 0, as after an empty message, casts to a huge index and yields "".
    const auto index = static_cast<std::size_t>(StatusPos - 1);
    return index < Starts.size() ? Message.substr(Starts[index]) : std::string();
}

std::optional<std::string> StatusLine::Tick(bool coolStatus) {
    const auto length = static_cast<std::int32_t>(Starts.size());
    if (!StatusBounce) {
        if (StatusPos > 1) {
            // Without coolStatus the whole text appears on the first tick.
            StatusPos = coolStatus ? std::max(StatusPos - 1, 1) : 1;
            return FromPosition();
        }
        // Fully shown: the panel keeps the text, and later ticks have nothing to do.
        if (Message != " ") {
            Message.assign(1, ' ');
            Starts.assign(1, 0);
        }
        return std::nullopt;
    }
    const std::int32_t next = StatusPos + StatusStep;
    // At either end the step reverses and the position stays put for that tick. With 5 characters,
    // position 4 and step +1, next is 5, so the step becomes -1 and position 4 is shown again.
    // Position 5 (the last character alone) is never reached.
    if (next < 1 || next >= length)
        StatusStep = -StatusStep;
    else
        StatusPos = next;
    // Keeps the position at least 1 when the message has one character or none.
    StatusPos = std::max(StatusPos, 1);
    return FromPosition();
}

} // namespace tavuri
