// Reading a tileset picture: JPEG when the name ends in ".jpg", a Windows bitmap otherwise.
#include <algorithm>
#include <cctype>

#include "platform/files.h"
#include "presentation/picture_file.h"
#include "presentation/tileset.h"

namespace tavuri {
namespace {

bool EndsInJpg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".jpg";
}

} // namespace

QImage DecodeTilesetPicture(const std::string& bytes, bool jpeg, std::string* error) {
    if (jpeg)
        return PictureFromJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                               error);
    return PictureFromBitmap(bytes, error);
}

TilesetPictureFile ReadTilesetPictureFile(const std::string& path, std::string* error) {
    TilesetPictureFile file;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        if (error) *error = "Cannot read " + path;
        return file;
    }
    std::string fault;
    file.Jpeg = EndsInJpg(path);
    file.Picture = DecodeTilesetPicture(*bytes, file.Jpeg, &fault);
    if (file.Picture.isNull()) {
        if (error) *error = "Cannot read " + path + ": " + fault;
        return file;
    }
    // A picture without a pixel for each of the 9 x 5 faces cannot become a tileset; it is
    // refused here, so that the tileset in use stays and the player learns why.
    if (file.Picture.width() < TilesetColumns || file.Picture.height() < TilesetRows) {
        if (error)
            *error = "The tileset picture " + path + " is " + std::to_string(file.Picture.width()) +
                     " x " + std::to_string(file.Picture.height()) +
                     " pixels, too small to hold the 9 x 5 tile faces; the tileset stays as it "
                     "was.";
        file.Picture = QImage();
        return file;
    }
    file.Bytes = std::move(*bytes);
    return file;
}

QImage LoadTilesetPicture(const std::string& path, std::string* error) {
    return ReadTilesetPictureFile(path, error).Picture;
}

} // namespace tavuri
