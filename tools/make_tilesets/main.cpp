// make_tilesets: draws the shipped tilesets into data/Tilesets and the built-in pictures into
// resources/, and optionally preview sheets to look at them the way the game shows them.
//
// Rerun after changing the art (needs qt6-base-dev, fonts-arphic-ukai and fonts-liberation):
//     cmake -S tools/make_tilesets -B build/tools -G Ninja && cmake --build build/tools
//     build/tools/make_tilesets [--root REPO] [--preview DIR]
// or configure the whole project with -DTAVURI_TOOLS=ON. REPO defaults to this checkout;
// previews are for looking only and are not committed.
#include "builtin_pictures.h"
#include "glyphs.h"
#include "preview.h"
#include "tileset_files.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

using namespace tavuri::art;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString root = QStringLiteral(TAVURI_SOURCE_ROOT);
    QString previewDir;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc) {
            root = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc) {
            previewDir = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: make_tilesets [--root REPO] [--preview DIR]\n");
            return 1;
        }
    }
    if (!LoadGlyphFonts()) return 2;
    const QString tilesets = QDir(root).filePath("data/Tilesets");
    QDir().mkpath(tilesets);
    const std::vector<Theme> themes = AllThemes();
    for (const Theme& t : themes) {
        QString path = WriteTileset(t, tilesets);
        if (path.isEmpty()) return 2;
        std::printf("wrote %s\n", qPrintable(QDir(root).relativeFilePath(path)));
    }
    if (!WriteBuiltinPictures(QDir(root).filePath("resources"))) return 2;
    std::printf("wrote resources/filled.bmp, 2.bmp, HAND.png, HAND2.png\n");
    if (!previewDir.isEmpty()) {
        if (!WritePreviews(themes, tilesets, previewDir)) return 2;
        std::printf("wrote previews to %s\n", qPrintable(previewDir));
    }
    return 0;
}
