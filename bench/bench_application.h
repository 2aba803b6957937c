// The application object that text layout and text drawing need in the benchmarks; made once,
// off screen unless a platform is set, and kept until the process ends.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace tavuri::bench {

inline void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tavuri_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace tavuri::bench
