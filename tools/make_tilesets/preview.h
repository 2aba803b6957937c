// Preview sheets that show the tilesets the way the game paints them: faces cut from the
// written files, scaled to a tile size, with the tile sides and transparency mask added.
#pragma once

#include "theme.h"

#include <QString>
#include <vector>

namespace tavuri::art {

// Writes preview_40x50.png, preview_80x100.png and preview_labels.png into `outDir` from
// the tileset files in `tilesetDir`. Returns false when a file cannot be read or written.
bool WritePreviews(const std::vector<Theme>& themes, const QString& tilesetDir,
                   const QString& outDir);

} // namespace tavuri::art
