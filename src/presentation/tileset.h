// The working tileset: the 42 faces and the tile back cut from the tileset picture, scaled to
// the tile size, with the 3-D sides, the mask cell, the optional romanized labels and the
// darkened and brightened copies used to mark tiles.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tavuri {

enum class TileMark : std::uint8_t { Selected, Lit };

// The options that shape the working tileset (the window's menus hold them).
struct TilesetOptions {
    bool StretchTileset = true;
    bool KeepRatio = true;
    bool ShowRomanized = true;
    bool CoolBackground = true;           // also shades the tiles' sides
    std::uint32_t BorderColor = 0x3C9EDC; // 0x00BBGGRR, the preferences' default
};

struct TileSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TileSize&, const TileSize&) = default;
};

// A cell of the 9 x 5 grid of the tileset (column 0..8, row 0..4).
struct TileCell {
    int Column = 0;
    int Row = 0;
    friend bool operator==(const TileCell&, const TileCell&) = default;
};

inline constexpr int TilesetColumns = 9;
inline constexpr int TilesetRows = 5;
inline constexpr int TileSide = 6; // the 3-D edge left of and below a face, in pixels
inline constexpr int BackFace = 43;
inline constexpr TileCell TileBackCell{7, 4};
inline constexpr TileCell MaskCell{8, 4};

// Composite pictures are recognised by this size alone; every other size is a 9 x 5 grid.
inline constexpr QSize CompositeTilesetSize{370, 568};

// The cell of face 1..43 (43 is the back of a tile); the back cell for any other number.
TileCell FaceCell(int face);
// The romanized label of face 1..42, empty for the back and any other number.
const char* RomanizedLabel(int face);

// The tile size for a tileset picture shown in a game picture, or nothing when the picture is
// too small to hold 9 x 5 faces. The width is always even.
std::optional<TileSize> ComputeTileSize(QSize tilesetPicture, QSize gamePicture,
                                        const TilesetOptions& options);

// A tileset picture as read from its file: the decoded picture and the file's bytes.
struct TilesetPictureFile {
    QImage Picture; // null when the file cannot be read
    std::string Bytes;
    bool Jpeg = false;
};

// Reads a tileset picture file: a name ending in ".jpg" (any case) is decoded as JPEG, any
// other as a Windows bitmap. Returns a null picture and a message when the file cannot be read
// or its picture is smaller than 9 x 5 pixels.
TilesetPictureFile ReadTilesetPictureFile(const std::string& path, std::string* error = nullptr);
QImage LoadTilesetPicture(const std::string& path, std::string* error = nullptr);
// The same from bytes already in memory.
QImage DecodeTilesetPicture(const std::string& bytes, bool jpeg, std::string* error = nullptr);

class Tileset {
public:
    // Called once per face built (43 steps), for a progress bar.
    using Progress = std::function<void(int facesDone)>;

    // The source picture (TilesetPicture); it changes only when a tileset is loaded.
    void SetPicture(const QImage& picture);
    // The same from its file. When the file is much smaller than the picture (a JPEG), the
    // picture is let go once the working tileset is built and decoded again for the next
    // rebuild: a large tileset picture would otherwise hold megabytes for a rare resize.
    void SetPicture(const TilesetPictureFile& file);
    QSize PictureSize() const { return pictureSize_; }

    // Rebuilds the working tileset from the picture for a game picture of the given size.
    // Returns false, and changes nothing, when the picture is smaller than 9 x 5 pixels or the
    // working pictures cannot be allocated.
    bool ChangeTexture(QSize gamePicture, const TilesetOptions& options,
                       const Progress& progress = {});

    // Draws the sides and the mask again (after a change of the border colour or of the side
    // shading).
    void ChangeBorders(const TilesetOptions& options);

    bool Ready() const { return !bitmap_.isNull(); }
    int TileWidth() const { return size_.Width; }
    int TileHeight() const { return size_.Height; }
    TileSize Size() const { return size_; }

    // 9 x 5 cells of (TileWidth + 6) x (TileHeight + 6) pixels: in each, the face at x 6.., the
    // left side at x 0..5 and the bottom side at y TileHeight.. (black where transparent).
    const QImage& TilesetBitmap() const { return bitmap_; }
    // One cell of the working tileset as a selected tile shows it (every channel x 0.78) or a
    // lit one (x 1.18, capped). Made when such a tile is drawn: only a few are marked at once,
    // and two marked copies of the whole tileset would cost as much memory as the tileset.
    QImage MarkedCell(TileCell cell, TileMark mark) const;
    QPoint CellOrigin(TileCell cell) const {
        return {(size_.Width + TileSide) * cell.Column, (size_.Height + TileSide) * cell.Row};
    }

    // Grows with every rebuild, so painters can drop what they derived from the old pictures.
    std::uint64_t Generation() const { return generation_; }

private:
    // Cuts, scales and places one face (thread-safe: it writes only the face's own cell).
    void BuildFace(const QImage& picture, int face, bool stretch, uchar* bits,
                   qsizetype bytesPerLine) const;
    void DrawLabels(const TilesetOptions& options);
    void DrawSides(const TilesetOptions& options);

    QImage picture_; // null while only the file's bytes are kept
    QSize pictureSize_;
    std::string fileBytes_;
    bool fileJpeg_ = false;
    QImage bitmap_;
    TileSize size_{};
    std::uint64_t generation_ = 0;
};

} // namespace tavuri
