// Background pictures: fitting a picture to the game picture, and the solid colour's gradient.
#include "presentation/background.h"

#include "presentation/picture_file.h"
#include "presentation/picture_types.h"
#include "presentation/resample.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace tavuri {
namespace {

// a * b / d rounded to the nearest integer, halves away from zero (d is never 0 here).
int MulDiv(int a, int b, int d) {
    // Rounding example: MulDiv(3, 1, 2) gives product 3, quotient 1, remainder 1, twice 2 ≥ 2, so
    // 2; MulDiv(-3, 1, 2) gives quotient -1, remainder -1, and the signs differ, so -2.
    const std::int64_t product = std::int64_t(a) * b;
    std::int64_t quotient = product / d;
    const std::int64_t remainder = product % d;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice >= (d < 0 ? -std::int64_t(d) : std::int64_t(d))) {
        quotient += ((product < 0) != (d < 0)) ? -1 : 1;
    }
    return int(quotient);
}

// Copies the part of picture that falls inside target with its top-left corner at (x, y).
void Blit(const QImage& picture, QImage& target, int x, int y) {
    // A negative x or y skips that many picture columns or rows; the width also stops at the
    // target's right edge, e.g. a 100-wide picture at x = 200 in a 250-wide target copies 50
    // pixels. Three bytes per pixel assume both images are in PictureFormat.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int width = std::min(picture.width(), target.width() - x) - left;
    const int height = std::min(picture.height(), target.height() - y) - top;
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        std::memcpy(target.scanLine(y + top + row) + 3 * (x + left),
                    picture.constScanLine(top + row) + 3 * left, std::size_t(width) * 3);
    }
}

QImage BlackPicture(QSize size) {
    QImage picture(size, PictureFormat);
    picture.fill(Qt::black);
    return picture;
}

std::string FindIgnoringCase(const std::filesystem::path& directory, const std::string& name) {
    std::error_code ec;
    const auto exact = directory / name;
    // The exact name is tried first; only when it is missing are directory entries compared
    // lower-cased, and the first match in iteration order wins.
    if (std::filesystem::is_regular_file(exact, ec)) return exact.string();
    auto lower = [](std::string s) {
        for (auto& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string wanted = lower(name);
    // A directory that cannot be read, or an error while iterating, ends the scan and gives an
    // empty result.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && lower(it->path().filename().string()) == wanted) {
            return it->path().string();
        }
    }
    return {};
}

} // namespace

QImage FitBackground(QImage picture, QSize size, bool stretch) {
    QImage background = BlackPicture(size);
    // A null picture or a size that cannot be allocated leaves the background black, or null.
    if (background.isNull() || picture.isNull()) return background;
    if (stretch) {
        ResampleBitmap(picture, background, ResampleFilter::Triangle, 1.0f); // faults ignored
        return background;
    }
    if (picture.format() != PictureFormat) picture.convertTo(PictureFormat);
    const int w = picture.width();
    const int h = picture.height();
    // Tiles step by the picture's own size from (0, 0); Blit clips each copy, so a picture larger
    // than size is copied once, top-left part only.
    for (int y = 0; y < size.height(); y += h) {
        for (int x = 0; x < size.width(); x += w)
            Blit(picture, background, x, y);
    }
    return background;
}

QImage SolidBackground(QSize size, QColor colour, bool gradient) {
    QImage background(size, PictureFormat);
    if (background.isNull()) return background;
    constexpr int colours = 255;
    const int start[3] = {colour.red(), colour.green(), colour.blue()};
    const int height = size.height();
    const std::size_t stride = std::size_t(size.width()) * 3;
    // Band n covers rows MulDiv(n, height, 255) up to MulDiv(n + 1, height, 255); band 255 starts
    // at height and paints nothing. With height 510, band n is rows 2n and 2n + 1.
    for (int n = 0; n <= colours; ++n) {
        std::array<std::uint8_t, 3> value{};
        for (int c = 0; c < 3; ++c) {
            // Over 254 steps the colour falls to 0 at band 254; for a start of 200, band 127 gets
            // 200 + MulDiv(127, -200, 254) = 100.
            const int v = gradient ? start[c] + MulDiv(n, 0 - start[c], colours - 1) : start[c];
            value[c] = std::uint8_t(v & 0xFF);
        }
        const int first = std::max(0, MulDiv(n, height, colours));
        const int last = std::min(height, MulDiv(n + 1, height, colours)); // exclusive
        for (int y = first; y < last; ++y) {
            std::uint8_t* line = background.scanLine(y);
            // Only a band's first row is filled pixel by pixel; its other rows copy that row
            // whole.
            if (y == first) {
                for (std::size_t x = 0; x < stride; x += 3)
                    std::memcpy(line + x, value.data(), 3);
            } else {
                std::memcpy(line, background.constScanLine(first), stride);
            }
        }
    }
    return background;
}

BackgroundResult NouveauFond(const std::string& path, QSize size, bool stretch, QImage& background,
                             std::string* error) {
    std::error_code ec;
    // An empty path, a missing file or an error while testing for it all ask for a file rather
    // than failing.
    if (path.empty() || !std::filesystem::exists(path, ec)) return BackgroundResult::AskForFile;
    QImage picture = LoadPictureFile(path, error);
    // On a load failure the caller's background is not touched.
    if (picture.isNull()) return BackgroundResult::Failed;
    background = FitBackground(std::move(picture), size, stretch);
    return BackgroundResult::Done;
}

std::string BackgroundEntryFile(const std::string& directory, const std::string& caption) {
    // A ".jpg" file is preferred to a ".bmp" file of the same caption.
    for (const char* extension : {".jpg", ".bmp"}) {
        std::string found = FindIgnoringCase(directory, caption + extension);
        if (!found.empty()) return found;
    }
    return {};
}

BackgroundResult ReloadBackground(const BackgroundChoice& choice, QSize size, QImage& background,
                                  std::string* error) {
    switch (choice.Source) {
    case BackgroundSource::Solid:
        background = SolidBackground(size, choice.Colour, choice.Gradient);
        return BackgroundResult::Done;
    case BackgroundSource::FromDisk:
        return NouveauFond(choice.Path, size, choice.Stretch, background, error);
    case BackgroundSource::Entry:
        break;
    }
    // Entry leaves the switch and reaches here, where Path is the directory searched.
    const std::string file = BackgroundEntryFile(choice.Path, choice.Caption);
    if (file.empty()) return BackgroundResult::AskForFile;
    return NouveauFond(file, size, choice.Stretch, background, error);
}

bool ShowFond(const QImage& background, QImage& boardBitmap, GameMode mode) {
    if (mode == GameMode::Closing) return false;
    // The board picture is converted in place when needed; a background in another format is
    // converted into a temporary copy.
    if (boardBitmap.format() != PictureFormat) boardBitmap.convertTo(PictureFormat);
    if (background.format() == PictureFormat) {
        Blit(background, boardBitmap, 0, 0);
    } else {
        Blit(background.convertToFormat(PictureFormat), boardBitmap, 0, 0);
    }
    return true;
}

} // namespace tavuri
