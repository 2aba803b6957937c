// tavuri-tool render: the board of a deal drawn with the game's tileset, background and painter
// into a game picture of a chosen size, written as PNG.
#include "tool/render_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>

#include "board/geometry.h"
#include "core/data_paths.h"
#include "platform/files.h"
#include "presentation/background.h"
#include "presentation/board_renderer.h"
#include "presentation/board_view.h"
#include "presentation/tileset.h"
#include "tool/commands.h"

namespace tavuri::tool {
namespace {

constexpr const char* RenderUsage =
    "usage: tavuri-tool render FILE [--seed N] [--winnable] [--size WxH] [--tileset PICTURE]\n"
    "                   [--background PICTURE | --solid RRGGBB] [--no-shadows] -o OUT.png\n";

// The game picture is never larger than this in either direction.
constexpr int LargestSide = 16384;

struct RenderArgs {
    std::string Layout;
    std::optional<std::int32_t> Seed;
    bool Winnable = false;
    QSize Size{704, 468};
    std::string Tileset;
    std::string Background;
    std::optional<std::uint32_t> Solid; // 0x00BBGGRR
    bool Shadows = true;
    std::string Output;
};

std::optional<QSize> ParseSize(const std::string& s) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return std::nullopt;
    const std::optional<std::int32_t> w = ParseInt(s.substr(0, x));
    const std::optional<std::int32_t> h = ParseInt(s.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > LargestSide || *h > LargestSide) return std::nullopt;
    return QSize(*w, *h);
}

// "RRGGBB" as a colour value 0x00BBGGRR.
std::optional<std::uint32_t> ParseColor(const std::string& s) {
    if (s.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), rgb, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// Returns 0, or the exit status of a usage error (with the message on err).
int ParseArgs(const std::vector<std::string>& args, RenderArgs& a, std::ostream& err) {
    const auto usage = [&](const std::string& why) {
        err << "tavuri-tool render: " << why << "\n" << RenderUsage;
        return 1;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--winnable") {
            a.Winnable = true;
        } else if (arg == "--no-shadows") {
            a.Shadows = false;
        } else if (arg == "--seed" && hasValue) {
            a.Seed = ParseInt(args[++i]);
            if (!a.Seed) return usage("the seed must be a whole number");
        } else if (arg == "--size" && hasValue) {
            const std::optional<QSize> size = ParseSize(args[++i]);
            if (!size) return usage("the size must be WxH, each from 1 to 16384");
            a.Size = *size;
        } else if (arg == "--tileset" && hasValue) {
            a.Tileset = args[++i];
        } else if (arg == "--background" && hasValue) {
            a.Background = args[++i];
        } else if (arg == "--solid" && hasValue) {
            a.Solid = ParseColor(args[++i]);
            if (!a.Solid) return usage("the colour must be six hexadecimal digits RRGGBB");
        } else if (arg == "-o" && hasValue) {
            a.Output = args[++i];
        } else if (a.Layout.empty() && !arg.starts_with("-")) {
            a.Layout = arg;
        } else {
            return usage("unexpected argument " + arg);
        }
    }
    if (a.Layout.empty()) return usage("no layout file given");
    if (a.Output.empty()) return usage("no output file given (-o OUT.png)");
    if (!a.Background.empty() && a.Solid)
        return usage("--background and --solid exclude each other");
    return 0;
}

// The program's data directory, where the shipped tilesets and backgrounds lie: beside the
// tool, or the installed share directory.
std::filesystem::path ProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path dir = ec ? std::filesystem::current_path() : exe.parent_path();
    return FindProgramDir(dir.string()).ProgramDir;
}

// A shipped picture by caption: the first of the given extensions that exists.
std::string ShippedPicture(const std::string& dir, const std::string& caption,
                           std::initializer_list<const char*> extensions) {
    for (const char* ext : extensions) {
        const std::filesystem::path path = ProgramDir() / dir / (caption + ext);
        if (FileExists(path.string())) return path.string();
    }
    return {};
}

// The background as the game prepares it: a picture stretched over the game picture, the solid
// colour shaded into its gradient, or by default the "Seashore" entry (the solid default colour
// when that picture is not beside the program).
bool PrepareBackground(const RenderArgs& a, QImage& background, std::ostream& err) {
    constexpr bool stretch = true, gradient = true;
    std::string path = a.Background;
    if (a.Solid) {
        const std::uint32_t c = *a.Solid;
        background =
            SolidBackground(a.Size, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), gradient);
        return true;
    }
    if (path.empty()) {
        path = BackgroundEntryFile((ProgramDir() / "Backgrounds").string(), "Seashore");
        if (path.empty()) {
            background = SolidBackground(a.Size, QColor(0, 128, 128), gradient);
            return true;
        }
    }
    std::string error;
    switch (NouveauFond(path, a.Size, stretch, background, &error)) {
    case BackgroundResult::Done:
        return true;
    case BackgroundResult::AskForFile:
        err << "tavuri-tool render: " << path << ": no such file\n";
        return false;
    case BackgroundResult::Failed:
        break;
    }
    err << "tavuri-tool render: " << error << "\n";
    return false;
}

} // namespace

int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    RenderArgs a;
    if (const int status = ParseArgs(args, a, err); status != 0) return status;

    Board board;
    if (const int status = DealLayoutFile(a.Layout, a.Seed, a.Winnable, board, err); status != 0)
        return status;

    // The romanized labels are text, which needs the application's fonts.
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tavuri-tool";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    const std::string tilesetPath =
        a.Tileset.empty() ? ShippedPicture("Tilesets", "Ivory", {".bmp", ".jpg"}) : a.Tileset;
    if (tilesetPath.empty()) {
        err << "tavuri-tool render: no tileset given and the default \"Ivory\" is not beside the "
               "program\n";
        return 2;
    }
    std::string error;
    const QImage picture = LoadTilesetPicture(tilesetPath, &error);
    if (picture.isNull()) {
        err << "tavuri-tool render: " << tilesetPath << ": " << error << "\n";
        return 2;
    }

    // As the game starts with the preferences' defaults: stretched tiles in their ratio,
    // romanized labels, shaded sides in the default border colour, shadows, green pointer.
    const TilesetOptions options;
    Tileset tileset;
    tileset.SetPicture(picture);
    if (!tileset.ChangeTexture(a.Size, options)) {
        err << "tavuri-tool render: " << tilesetPath
            << ": the picture is too small for a tileset\n";
        return 2;
    }

    QImage background;
    if (!PrepareBackground(a, background, err)) return 2;

    BoardGeometry geometry;
    geometry.TileWidth = tileset.TileWidth();
    geometry.TileHeight = tileset.TileHeight();
    geometry.SetMargeHaute(GameMode::Solitaire, a.Size.width(), a.Size.height());
    BoardView view;
    view.Mode = GameMode::Solitaire;
    view.Shadows = a.Shadows;
    BoardRenderer renderer(board, geometry, tileset, view);
    renderer.Resize(a.Size);
    renderer.SetBackground(background);
    renderer.FullRedraw();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!renderer.BoardBitmap().save(&buffer, "PNG") ||
        !WriteFileAtomically(a.Output, std::string_view(png.constData(), png.size()))) {
        err << "tavuri-tool render: cannot write " << a.Output << "\n";
        return 2;
    }
    return 0;
}

} // namespace tavuri::tool
