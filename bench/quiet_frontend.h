// A window that does nothing, for benchmarks that measure the controller's own work.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "core/silent_frontend.h"

namespace tavuri {

// The status texts are kept alive so that building them is measured too.
class QuietFrontend : public SilentFrontend {
public:
    void ShowStatusText(const std::string& text) override { benchmark::DoNotOptimize(text); }
    void ShowStatusFields(const StatusFields& f) override { benchmark::DoNotOptimize(f); }
};

} // namespace tavuri
