// The game's entry: options, the splash window, then the main window until it closes.
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "ui/core/main_window.h"
#include "ui/core/splash_window.h"

namespace {

constexpr const char* ApplicationTitle = "Tavuri 8.42";

void PrintHelp() {
    std::printf("Usage: tavuri [FILE]\n"
                "A game of mahjong tiles: Solitaire alone or by two players.\n\n"
                "  FILE          a layout (.lay) to copy into the Layouts directory and play\n"
                "  --help        show this text and exit\n"
                "  --version     show the version and exit\n");
}

} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s\n", ApplicationTitle);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    tavuri::SplashWindow splash(QImage(QStringLiteral(":/splash.png")),
                                QString::fromLatin1(ApplicationTitle));
    splash.show();
    tavuri::MainWindow window;
    window.show();
    splash.close();
    return app.exec();
}
