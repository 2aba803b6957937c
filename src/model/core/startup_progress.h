// How start-up steps report progress: a text for the splash window's label and steps of its
// progress bar (0..121). The splash window implements it; tests record it.
#pragma once

#include <string>

namespace tavuri {

inline constexpr int StartupProgressMaximum = 121;

class StartupProgress {
public:
    virtual ~StartupProgress() = default;
    virtual void Splashing(const std::string& text) = 0;
    virtual void Advance(int amount) = 0;
};

// For callers that show no progress.
class NoStartupProgress final : public StartupProgress {
public:
    void Splashing(const std::string&) override {}
    void Advance(int) override {}
};

} // namespace tavuri
