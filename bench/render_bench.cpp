// Tileset preparation and board painting at 1920 x 1080: ChangeTexture, FullRedraw, RedrawTile.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench_application.h"
#include "board/deal.h"
#include "board/free_rule.h"
#include "board/geometry.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "presentation/board_renderer.h"
#include "presentation/picture_types.h"
#include "presentation/tileset.h"

namespace {

using namespace tavuri;

constexpr QSize GamePicture{1920, 1080};

using bench::EnsureApplication;

// The shipped default tileset when it is there, else a grid picture of 120 x 150 faces.
QImage TilesetPicture() {
    for (const char* name : {"/data/Tilesets/Ivory.bmp", "/data/Tilesets/Ivory.jpg"}) {
        const QImage picture = LoadTilesetPicture(std::string(TAVURI_SOURCE_DIR) + name);
        if (!picture.isNull()) return picture;
    }
    QImage picture(9 * 120, 5 * 150, PictureFormat);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(200 + x % 40, 190 + y % 50, (x * y) % 256));
    return picture;
}

void BM_ChangeTexture(benchmark::State& state) {
    EnsureApplication();
    Tileset tileset;
    tileset.SetPicture(TilesetPicture());
    const TilesetOptions options; // the preferences' defaults: stretched, labelled, shaded
    for (auto _ : state) {
        tileset.ChangeTexture(GamePicture, options);
        benchmark::DoNotOptimize(tileset.TilesetBitmap().constBits());
    }
    state.counters["tile_w"] = tileset.TileWidth();
    state.counters["tile_h"] = tileset.TileHeight();
}
// Faces are built on two threads: wall-clock time is the figure that counts.
BENCHMARK(BM_ChangeTexture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A full Traditional deal in a 1920 x 1080 game picture with shadows.
struct Scene {
    Scene() {
        EnsureApplication();
        tileset.SetPicture(TilesetPicture());
        tileset.ChangeTexture(GamePicture, TilesetOptions{});
        geometry.TileWidth = tileset.TileWidth();
        geometry.TileHeight = tileset.TileHeight();
        geometry.SetMargeHaute(GameMode::Solitaire, GamePicture.width(), GamePicture.height());
        LayoutMap map;
        std::string title;
        ReadLayFile(std::string(TAVURI_SOURCE_DIR) + "/data/Layouts/Traditional.lay", map, title);
        PutLayoutOnBoard(board, map);
        RandomGenerator random;
        ManualTicks ticks;
        SeedForDeal(random, ticks, true, 1234);
        PlainDeal(board, random);
        QImage background(GamePicture, PictureFormat);
        background.fill(qRgb(0, 128, 128));
        renderer.Resize(GamePicture);
        renderer.SetBackground(background);
        view.Shadows = true;
        renderer.FullRedraw();
    }
    Board board;
    BoardGeometry geometry;
    Tileset tileset;
    BoardView view;
    BoardRenderer renderer{board, geometry, tileset, view};
};

void BM_FullRedraw(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.renderer.FullRedraw();
        benchmark::DoNotOptimize(scene.renderer.BoardBitmap().constBits());
    }
    state.counters["tiles"] = scene.board.TilesLeft;
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_RedrawTile(benchmark::State& state) {
    Scene scene;
    IsItFree(scene.board, GameMode::Solitaire, false);
    // A free tile in the middle of the heap, selected and deselected in turn.
    const int tile = scene.board.FreeList[scene.board.FreeCount / 2];
    bool selected = false;
    for (auto _ : state) {
        selected = !selected;
        scene.view.Selected1 = selected ? static_cast<std::uint8_t>(tile) : 0;
        scene.renderer.RedrawTile(tile);
        benchmark::DoNotOptimize(scene.renderer.BoardBitmap().constBits());
    }
}
BENCHMARK(BM_RedrawTile)->Unit(benchmark::kMicrosecond);

} // namespace
