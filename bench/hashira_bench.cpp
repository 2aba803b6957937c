// One step of Hashira's 12 ms timer on a crowded well (75 tiles), the well's picture painted
// with the scrolling background and the tiles, as the window does on every step.
#include <benchmark/benchmark.h>

#include <QImage>

#include "core/tavuri.h"
#include "games/hashira/hashira.h"
#include "platform/ticks.h"
#include "presentation/hashira_picture.h"
#include "quiet_frontend.h"

namespace {

using namespace tavuri;

class WellFrontend final : public QuietFrontend {
public:
    WellFrontend() {
        const QString resources = QStringLiteral(TAVURI_SOURCE_DIR "/resources/");
        Art =
            PrepareWellArt(LoadClicko(resources + "clicko"), LoadDigitaux(resources + "digitaux"));
        Background = QImage(704, 468, QImage::Format_RGB32);
        for (int y = 0; y < Background.height(); ++y)
            for (int x = 0; x < Background.width(); ++x)
                Background.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    void PaintGameBox() override {
        PaintWell(Well, *State, {true, true}, Background, Art);
        benchmark::DoNotOptimize(Well.constBits());
    }

    const HashiraWell* State = nullptr;
    WellArt Art;
    QImage Background;
    QImage Well;
};

void BM_DoColumnsStep75Tiles(benchmark::State& state) {
    ManualTicks ticks;
    WellFrontend front;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    Hashira& hashira = *tavuri.GameAs<Hashira>(GameMode::Hashira);
    hashira.Start(Sender::Hashira);
    HashiraWell& well = hashira.Well();
    front.State = &well;
    // Five full columns, four of them with three more tiles resting above the well, nothing
    // lining up (pictures step by 1 along a row, by 2 down a column): 72 tiles, and the piece
    // falling in column 2.
    for (int column : {0, 1, 3, 4, 5})
        for (int row = 11; row >= (column == 5 ? 0 : -3); --row)
            well.Append({32 * column, 32.0 * row, TileNormal, ((column + 2 * row) % 6 + 6) % 6});
    for (int k = 0; k < 3; ++k)
        well.Append({64, 32.0 * k + 100.5, TileNormal, k});
    well.HashiraPhase = PhaseFalling;
    if (well.HashiraTileCount != 75) state.SkipWithError("not 75 tiles");
    const HashiraWell start = well;
    for (auto _ : state) {
        tavuri.Timer1timer();
        if (well.HashiraPhase != PhaseFalling) well = start; // landed: fall again
    }
    if (tavuri.Mode() != GameMode::Hashira) state.SkipWithError("the game ended");
}
BENCHMARK(BM_DoColumnsStep75Tiles)->Unit(benchmark::kMicrosecond);

} // namespace
