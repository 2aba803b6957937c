// Paints the shipped backgrounds and writes them as "<Caption>.jpg" into the given directory,
// with small PNG copies for a quick look when --preview DIR is given.
#include "scenes.h"

#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace tavuri::art;

// Caption doubles as the output file name and as the name matched against the command-line filter.
struct Scene {
    const char* Caption;
    Canvas (*Paint)(int, int);
};

const Scene Scenes[] = {
    {"Seashore", PaintSeashore},
    {"Bamboo Grove", PaintBambooGrove},
    {"Night Sky", PaintNightSky},
    {"Silk", PaintSilk},
};

constexpr int Width = 1920;
constexpr int Height = 1080;

// Reports the writer's error on stderr and returns false, leaving the caller to decide whether to
// continue.
bool Write(const QImage& image, const QString& path, const char* format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--preview DIR] [CAPTION...]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QString preview;
    std::vector<std::string> only;
    for (int i = 2; i < argc; ++i) {
        // A trailing "--preview" with no directory after it falls through and is treated as a
        // caption.
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
            preview = QString::fromLocal8Bit(argv[++i]);
        } else {
            only.emplace_back(argv[i]);
        }
    }
    bool ok = true;
    // The scene's index feeds the dither seed (1000 + n), so reordering the table changes every
    // picture's dither.
    for (std::uint32_t n = 0; n < std::size(Scenes); ++n) {
        const Scene& scene = Scenes[n];
        // Captions must match exactly, so "Bamboo Grove" has to be passed as one quoted argument;
        // an empty filter paints all scenes.
        if (!only.empty() && std::find(only.begin(), only.end(), scene.Caption) == only.end()) {
            continue;
        }
        std::printf("%s\n", scene.Caption);
        const QImage image = scene.Paint(Width, Height).ToImage(1000 + n);
        // Writes always go on after a failure, and the exit status becomes 1 if any write failed.
        ok &= Write(image, output + "/" + scene.Caption + ".jpg", "jpg", 90);
        if (!preview.isEmpty()) {
            // Previews are half size; quality -1 leaves the PNG writer at its default.
            ok &= Write(image.scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        preview + "/" + scene.Caption + ".png", "png", -1);
        }
    }
    return ok ? 0 : 1;
}
