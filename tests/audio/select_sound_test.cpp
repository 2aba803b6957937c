// The window on the real sound device: picking a tile makes "select" come out, while the
// music is off and nothing else sounds.
#include <QTest>

#include "audio/disk_output.h"
#include "audio/sdl_audio.h"
#include "ui/main_window_fixture.h"

#include <QFile>

namespace tavuri {
namespace {

SdlAudio::WaveBytes ShippedWaves() {
    SdlAudio::WaveBytes waves;
    for (const char* name : {"select", "done", "noway"}) {
        QFile file(QStringLiteral(":/%1.wav").arg(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        waves[name].assign(bytes.begin(), bytes.end());
    }
    return waves;
}

class SelectSoundTest : public MainWindowTest {};

TEST_F(SelectSoundTest, PickingATileSoundsSelect) {
    test::DiskOutput output(dir.Path());
    SdlAudio audio(ShippedWaves());
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nPlayMusic=0\r\n");
    Audio = &audio;
    Start();
    Game().RandomSolitaireGame1Click();
    ASSERT_TRUE(audio.WaitIdle(10000));
    QTest::qWait(200);
    EXPECT_EQ(output.LoudSamples(), 0); // no music, no effect yet

    const auto pair = FreePair();
    ASSERT_TRUE(pair);
    const auto before = output.Size();
    Click(pair->first);
    EXPECT_TRUE(test::WaitFor([&] { return output.LoudSamples(before) > 500; }, 5000));

    // With "Play sound effects" off a pick is silent.
    window->Command("PlaySounds")->trigger();
    EXPECT_FALSE(Game().Settings().PlaySounds);
    QTest::qWait(300); // the select sound is 45 ms long
    const auto after = output.Size();
    Click(pair->first);
    QTest::qWait(300);
    EXPECT_EQ(output.LoudSamples(after), 0);
}

} // namespace
} // namespace tavuri
