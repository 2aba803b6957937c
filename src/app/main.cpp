// The game's entry: options, the splash window, then the main window until it closes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "audio/sdl_audio.h"
#include "core/data_paths.h"
#include "platform/ticks.h"
#include "ui/core/autoplay.h"
#include "ui/core/main_window.h"
#include "ui/core/signal_closer.h"
#include "ui/core/splash_window.h"
#include "ui/language/plain_text.h"

namespace {

void PrintHelp() {
    std::printf("Usage: tavuri [FILE]\n"
                "Tile games on the 144 tiles of a mahjong set: Solitaire alone or by two "
                "players.\n\n"
                "  FILE          a layout (.lay) to copy into the Layouts directory and play\n"
                "  --            what follows is a FILE even if it starts with '-'\n"
                "  --help        show this text and exit\n"
                "  --version     show the version and exit\n\n"
                "Qt's own options (-platform, -style, -qwindowtitle, ...) are passed to Qt.\n");
}

// The options that QApplication and its platform plugins read (and take out of argv): whether a
// value follows as the next argument, and whether one may follow an '=' instead
// ("-style=Fusion"). They are left to Qt rather than refused; Qt accepts "--x" for "-x".
struct QtOption {
    std::string_view Name;
    bool TakesValue;
    bool TakesEquals;
};
constexpr QtOption QtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"geometry", true, false},
    {"qwindowtitle", true, false},
    {"title", true, false},
    {"qwindowicon", true, false},
    {"icon", true, false},
    {"session", true, false},
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
    {"testability", false, false},
};

// How many argv entries the Qt option at arg takes (1 or 2), or 0 when it is none of Qt's or its
// value is missing.
int QtOptionLength(std::string_view arg, bool valueFollows) {
    if (!arg.starts_with("-")) return 0;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    for (const QtOption& option : QtOptions) {
        if (option.Name != name) continue;
        if (equals != std::string_view::npos) return option.TakesEquals ? 1 : 0;
        if (!option.TakesValue) return option.TakesEquals ? 0 : 1;
        return valueFollows ? 2 : 0;
    }
    return 0;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The environment that places the player's files; without HOME, the account's home directory.
tavuri::PlayerEnvironment ReadPlayerEnvironment() {
    tavuri::PlayerEnvironment env{Variable("HOME"), Variable("XDG_CONFIG_HOME"),
                                  Variable("XDG_DATA_HOME")};
    if (env.Home.empty())
        if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir)
            env.Home = account->pw_dir;
    return env;
}

// The three sound effects built into the program.
tavuri::SdlAudio::WaveBytes BuiltInWaves() {
    tavuri::SdlAudio::WaveBytes waves;
    for (const char* name : {"select", "done", "noway"}) {
        QFile file(QStringLiteral(":/%1.wav").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        waves[name].assign(bytes.begin(), bytes.end());
    }
    return waves;
}

} // namespace

int main(int argc, char* argv[]) {
    std::string firstArgument;
    bool optionsEnded = false;
    // Qt sees only its own options, so a file named after one of them (after "--") stays ours.
    std::vector<char*> qtArgv{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            PrintHelp();
            return 0;
        }
        if (!optionsEnded && arg == "--version") {
            std::printf("%s\n", tavuri::ApplicationTitle);
            return 0;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (const int length = optionsEnded ? 0 : QtOptionLength(arg, i + 1 < argc); length > 0) {
            qtArgv.insert(qtArgv.end(), argv + i, argv + i + length);
            i += length - 1;
            continue;
        }
        if (!optionsEnded && arg.starts_with("-") && arg != "-") {
            std::fprintf(stderr, "tavuri: unknown option '%s'\nTry 'tavuri --help'.\n", argv[i]);
            return 2;
        }
        if (firstArgument.empty()) firstArgument = arg;
    }
    // Start-up decodes and resamples large pictures once. A fixed threshold keeps such buffers
    // in their own mappings, so freeing them gives the memory back instead of leaving the heap
    // grown to their size (glibc otherwise raises the threshold after the first big free).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    // The name is the X11 window class that the menu entry's StartupWMClass names, so it stays
    // the same across versions; the title with the version is what windows and boxes show.
    QApplication::setApplicationName(QStringLiteral("tavuri"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(tavuri::ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavuri.Tavuri"));
    // The shipped data lies beside the program or in the installed share directory; what the
    // game writes goes beside it when that directory is writable, else to the player's.
    const tavuri::DataPaths paths = tavuri::DataPaths::For(
        tavuri::FindProgramDir(QCoreApplication::applicationDirPath().toStdString()),
        ReadPlayerEnvironment());
    if (!firstArgument.empty())
        firstArgument =
            QDir().absoluteFilePath(QString::fromStdString(firstArgument)).toStdString();
    QDir::setCurrent(QString::fromStdString(paths.ProgramDir()));

    auto splashWindow = std::make_unique<tavuri::SplashWindow>(
        QImage(QStringLiteral(":/bitmaps/50.png")), QString::fromLatin1(tavuri::ApplicationTitle));
    tavuri::SplashWindow& splash = *splashWindow;
    splash.show();
    QCoreApplication::processEvents();
    tavuri::SystemTicks ticks;
    // The sound device opens on its own thread while the window is built.
    tavuri::SdlAudio audio(BuiltInWaves());
    tavuri::MainWindow window(paths, ticks);
    window.UseAudio(audio);
    // Whole-program tests let the game play itself through the window (see autoplay.h); it
    // answers the dialogs of start-up too.
    std::unique_ptr<tavuri::Autoplay> autoplay;
    if (!Variable("TAVURI_AUTOPLAY").empty())
        autoplay = std::make_unique<tavuri::Autoplay>(window, stdout);
    // SIGTERM and SIGHUP are heard from here on, the start-up's dialogs included; the window
    // is closed (and writes what its close box writes) once it has read what it would write.
    tavuri::SignalCloser signalCloser(&window, true, false);
    if (!window.Init(firstArgument, splash)) {
        // Said on stderr for a terminal, and in a box for a desktop launch.
        std::fprintf(stderr, "%s\n", window.StartError().c_str());
        splash.close();
        tavuri::ShowPlainMessage(nullptr, QMessageBox::Critical,
                                 QString::fromLatin1(tavuri::ApplicationTitle),
                                 QString::fromStdString(window.StartError()));
        return 1;
    }
    signalCloser.Ready();
    if (signalCloser.Arrived()) return 0;
    window.FormShow(splash);
    window.ShowAsStored();
    splash.close();
    // Gone for good: its picture and its window's buffer would otherwise stay for the whole run.
    splashWindow.reset();
    return app.exec();
}
