// How start-up steps report progress: a text for the splash window's label and steps of its
// progress bar (0..121). The splash window implements it; tests record it.
#pragma once

#include <string>

#include "language/language.h"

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

// Passes every text through the language file, so the splash speaks the player's language as
// soon as the preferences have named it (English until then).
class TranslatedProgress final : public StartupProgress {
public:
    TranslatedProgress(StartupProgress& shown, const Language& language)
        : shown_(shown), language_(language) {}
    void Splashing(const std::string& text) override {
        shown_.Splashing(language_.GetMessage(text));
    }
    void Advance(int amount) override { shown_.Advance(amount); }

private:
    StartupProgress& shown_;
    const Language& language_;
};

} // namespace tavuri
