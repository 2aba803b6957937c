// The SDL2_mixer device on SDL's disk driver: shipped MIDI and MOD tunes really sound, a tune
// started paused stays silent until it goes on, the end of a tune and a damaged file are
// reported, and a machine without a sound device falls back to silence.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/disk_output.h"
#include "audio/midi_check.h"
#include "audio/sdl_audio.h"
#include "support/test_paths.h"

namespace tavuri::test {
namespace {

// Enough loud samples for about a twentieth of a second of stereo sound.
constexpr int Heard = 4000;

std::string Shipped(const std::string& file) {
    return (SourceDir() / "data" / "Musics" / file).string();
}

// Takes the device's events until one comes or the time is up.
MusicEvent NextEvent(SdlAudio& audio, int milliseconds) {
    MusicEvent event;
    WaitFor(
        [&] {
            event = audio.TakeEvent();
            return event.Kind != MusicEventKind::None;
        },
        milliseconds);
    return event;
}

class AudioDeviceTest : public ::testing::TestWithParam<const char*> {
protected:
    ScratchDir dir;
    DiskOutput output{dir.Path()};
};

TEST_P(AudioDeviceTest, AShippedTuneComesOutAsSound) {
    SdlAudio audio({});
    ASSERT_TRUE(audio.WaitIdle(10000));
    EXPECT_FALSE(audio.Silent());
    audio.Play(Shipped(GetParam()), false, false);
    EXPECT_TRUE(WaitFor([&] { return output.LoudSamples() > Heard; }, 10000));
    EXPECT_EQ(audio.TakeEvent().Kind, MusicEventKind::None);
}

TEST_P(AudioDeviceTest, ATuneStartedPausedIsSilentUntilItGoesOn) {
    SdlAudio audio({});
    ASSERT_TRUE(audio.WaitIdle(10000));
    audio.Play(Shipped(GetParam()), true, true);
    ASSERT_TRUE(audio.WaitIdle(10000));
    ASSERT_TRUE(WaitFor([&] { return output.Size() > 44100; }, 5000)); // a quarter second on
    EXPECT_EQ(output.LoudSamples(), 0);
    EXPECT_TRUE(audio.Paused());
    audio.Resume();
    EXPECT_TRUE(WaitFor([&] { return output.LoudSamples() > Heard; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(MidiAndMod, AudioDeviceTest,
                         ::testing::Values("Endless.mid", "Koi Drift.mod"));

// MIDI tunes play through a synthesizer of our own in the mixer's music stream, MOD tunes
// through the mixer itself: each must hand the stream over cleanly to the other.
TEST(AudioDevice, MidiAndModTunesTakeTurnsAndAStoppedTuneFallsSilent) {
    ScratchDir dir;
    DiskOutput output(dir.Path());
    SdlAudio audio({});
    for (const char* tune : {"Endless.mid", "Koi Drift.mod", "Endless.mid"}) {
        SCOPED_TRACE(tune);
        ASSERT_TRUE(audio.WaitIdle(10000));
        const auto from = output.Size();
        audio.Play(Shipped(tune), true, false);
        EXPECT_TRUE(WaitFor([&] { return output.LoudSamples(from) > Heard; }, 10000));
    }
    audio.Stop();
    ASSERT_TRUE(audio.WaitIdle(10000));
    // What the mixer had already made may still come out: two buffers.
    const auto quiet = output.Size() + 2 * 2048 * 4;
    ASSERT_TRUE(WaitFor([&] { return output.Size() > quiet + 44100; }, 5000));
    EXPECT_EQ(output.LoudSamples(quiet), 0);
}

TEST(AudioDevice, DamagedTunesAreReportedAndStopNothing) {
    ScratchDir dir;
    DiskOutput output(dir.Path());
    const std::string shipped = ReadFileBytes(Shipped("Night Market.mod"));
    const std::string cases[][2] = {
        {"garbage.mid", "this is no tune"},
        {"cut.mid", ReadFileBytes(Shipped("Endless.mid")).substr(0, 900)},
        {"garbage.mod", std::string(3000, '\x5A')},
        {"cut.mod", shipped.substr(0, 1200)},
        // A MIDI tune under a MOD name: the MOD decoder would play it as silence.
        {"midi.mod", ReadFileBytes(Shipped("Endless.mid"))},
    };
    SdlAudio audio({});
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        audio.Play(dir.Write(name, bytes), false, false);
        const MusicEvent event = NextEvent(audio, 10000);
        EXPECT_EQ(event.Kind, MusicEventKind::Failed);
        EXPECT_EQ(event.Path, dir.File(name));
        EXPECT_FALSE(audio.Playing());
    }
}

// Running status after a system-exclusive message: our check lets it by, the synthesizer's
// reader does not. Looping over a tune it cannot read, the synthesizer would try it again
// forever on the mixer's thread; the tune must fail instead, and the next one play.
TEST(AudioDevice, ALoopedTuneTheSynthesizerCannotReadFailsAndTheNextOnePlays) {
    ScratchDir dir;
    DiskOutput output(dir.Path());
    const std::string track{0,    '\x90', 0x3C, 0x40, 0,      '\xF0', 1, '\xF7',
                            0x60, 0x3C,   0,    0,    '\xFF', 0x2F,   0};
    const std::string bytes = std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14) + "MTrk" +
                              std::string("\0\0\0", 3) + static_cast<char>(track.size()) + track;
    ASSERT_TRUE(IsPlayableMidi(bytes));
    const std::string tune = dir.Write("sysex.mid", bytes);
    SdlAudio audio({});
    audio.Play(tune, true, false);
    const MusicEvent event = NextEvent(audio, 10000);
    EXPECT_EQ(event.Kind, MusicEventKind::Failed);
    EXPECT_EQ(event.Path, tune);
    ASSERT_TRUE(audio.WaitIdle(10000));
    const auto from = output.Size();
    audio.Play(Shipped("Endless.mid"), true, false);
    EXPECT_TRUE(WaitFor([&] { return output.LoudSamples(from) > Heard; }, 10000));
}

TEST(AudioDevice, TheEndOfATuneIsReportedButNotTheEndOfOneReplaced) {
    ScratchDir dir;
    DiskOutput output(dir.Path());
    // Half a second: one note.
    const std::string tune = dir.Write("short.mid", ShortMidi());
    SdlAudio audio({});
    audio.Play(tune, false, false);
    audio.Play(Shipped("Endless.mid"), false, false);
    audio.Stop();
    EXPECT_EQ(NextEvent(audio, 700).Kind, MusicEventKind::None);

    audio.Play(tune, false, false);
    const MusicEvent event = NextEvent(audio, 15000);
    EXPECT_EQ(event.Kind, MusicEventKind::Finished);
    EXPECT_EQ(event.Path, tune);
    EXPECT_FALSE(audio.Playing());
}

TEST(AudioDevice, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio({});
        ASSERT_TRUE(audio.WaitIdle(10000));
        EXPECT_TRUE(audio.Silent());
        audio.Play(Shipped("Endless.mid"), false, false);
        audio.PlayWave("select");
        EXPECT_TRUE(audio.WaitIdle(10000));
        EXPECT_TRUE(audio.Playing());
    }
    {
        SdlAudio again({});
        EXPECT_TRUE(again.WaitIdle(10000));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const auto first = said.find("no sound device");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no sound device", first + 1), std::string::npos) << said;
}

} // namespace
} // namespace tavuri::test
