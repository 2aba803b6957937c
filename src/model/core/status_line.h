// The status line's text panel: a message revealed from its end one character per tick, or
// slid back and forth while no move is left. Positions count characters, not UTF-8 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavuri {

class StatusLine {
public:
    // ShowStatus: only the last character would show until the ticks reveal the rest.
    void Show(const std::string& text);

    // One tick of the 50 ms timer. Returns the text the panel shows now, when it changed.
    std::optional<std::string> Tick(bool coolStatus);

    // Makes the message slide back and forth, starting towards its end.
    void StartBounce() {
        StatusStep = +1;
        StatusBounce = true;
    }

    const std::string& StatusMessage() const { return Message; }
    std::int32_t StatusPos = 0;
    bool StatusBounce = false;
    std::int32_t StatusStep = 1;

private:
    std::string FromPosition() const;

    std::string Message;
    std::vector<std::size_t> Starts; // byte offset of each character
};

} // namespace tavuri
