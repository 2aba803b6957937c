// The music rules: which tune starts, the random choice and its draws, the end of a tune, tunes
// that cannot be played, pausing, and the options that go with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music.h"
#include "support/controller_fixture.h"
#include "support/fake_music_player.h"

namespace tavuri::test {
namespace {

// The generator's step, written out again here: RandSeed := RandSeed * 134775813 + 1, the
// draw is the high half of RandSeed * n.
struct ReferenceGenerator {
    // Unsigned 32-bit, so the multiply-and-add wraps modulo 2^32 as the step requires; it is also
    // the state the test compares at the end.
    std::uint32_t Seed;
    // Returns 0..n-1 from the high 32 bits of the 64-bit product. For example, if the new Seed
    // were 2^31, Random(5) gives (2^31 * 5) >> 32 = 2.
    int Random(int n) {
        Seed = Seed * 134775813u + 1u;
        return static_cast<int>(
            (static_cast<std::uint64_t>(Seed) * static_cast<std::uint32_t>(n)) >> 32);
    }
};

// Player is a fake that records each Play (path, loop, paused) and each call by name, and hands
// the music code whatever Events a test queues. The tests read what the music code asked of it.
class MusicTest : public ControllerTest {
protected:
    // Puts these files into Musics and lists them as the start-up scan would.
    void Tunes(const std::vector<std::string>& files, int midiNumber = 1, bool modReady = true) {
        std::filesystem::create_directories(Dir.Path() / "Musics");
        std::vector<FoundFile> found;
        for (const std::string& file : files) {
            Dir.Write("Musics/" + file, "tune");
            found.push_back(
                {file.substr(0, file.size() - 4), file, Dir.Path().string() + "/Musics/"});
        }
        music().SetPlayer(Player);
        music().SetTunes(found, midiNumber, modReady);
    }
    Music& music() { return Tavuri.TheMusic(); }
    // Built the same way as the folder given to SetTunes, so it compares equal to the paths the
    // player receives.
    std::string TunePath(const std::string& file) { return Dir.File("Musics/" + file); }
    Options& options() { return Tavuri.Settings(); }

    FakeMusicPlayer Player;
};

// The number is a 1-based index into the list, so 2 is B.mid. A choice plays at once even though
// PlayMusic was off.
TEST_F(MusicTest, ChoosingATuneChecksItAndStartsItAtOnce) {
    Tunes({"A.mid", "B.mid", "C.mod"});
    options().PlayMusic = false;
    music().LoadMidiClick(2);
    EXPECT_EQ(music().MidiNumber(), 2);
    ASSERT_EQ(Player.Plays.size(), 1u);
    EXPECT_EQ(Player.Plays[0].Path, TunePath("B.mid"));
    EXPECT_FALSE(Player.Plays[0].Loop); // a MIDI tune's end is handled by the tick
    EXPECT_TRUE(options().PlayMusic);   // choosing a tune turns the music on
    EXPECT_FALSE(music().ModTunePlaying());

    music().LoadMidiClick(3);
    EXPECT_EQ(music().MidiNumber(), 3);
    EXPECT_EQ(Player.LastPath(), TunePath("C.mod"));
    EXPECT_TRUE(Player.Plays.back().Loop); // a MOD tune repeats by itself
    EXPECT_TRUE(music().ModTunePlaying());
}

// A tune the player added to their own Musics plays from there, and a damaged one there is
// recognised as the tune that failed.
TEST_F(MusicTest, APlayersOwnTunePlaysFromWhereItWasFound) {
    Tunes({"A.mid"});
    const std::filesystem::path own = Dir.Path() / "own" / "Musics";
    std::filesystem::create_directories(own);
    Dir.Write("own/Musics/Mine.mid", "tune");
    Dir.Write("own/Musics/Other.mod", "tune");
    const std::string ownDir = own.string() + "/";
    // Replaces the list with entries from two folders. Each entry carries its own folder, and the
    // played path is that folder plus the file name.
    music().SetTunes({{"A", "A.mid", Dir.Path().string() + "/Musics/"},
                      {"Mine", "Mine.mid", ownDir},
                      {"Other", "Other.mod", ownDir}},
                     1, true);
    music().LoadMidiClick(2);
    EXPECT_EQ(music().MidiNumber(), 2);
    EXPECT_EQ(Player.LastPath(), ownDir + "Mine.mid");
    music().LoadMidiClick(3);
    EXPECT_EQ(Player.LastPath(), ownDir + "Other.mod");
    EXPECT_TRUE(music().ModTunePlaying());

    // CheckEnd handles the queued event without a tick. The failed path is matched to tune 3 only.
    Player.Events.push_back({MusicEventKind::Failed, ownDir + "Other.mod"});
    music().CheckEnd();
    EXPECT_TRUE(music().Unplayable(3));
    EXPECT_FALSE(music().Unplayable(2));
}

// With modReady false, choosing the MOD tune moves the number and stops the MIDI tune, but adds no
// Play.
TEST_F(MusicTest, WithoutTheModPlayerAModTunePlaysNothing) {
    Tunes({"A.mid", "C.mod"}, 1, false);
    music().LoadMidiClick(1);
    music().LoadMidiClick(2);
    EXPECT_EQ(music().MidiNumber(), 2);
    EXPECT_EQ(Player.Plays.size(), 1u);
    EXPECT_EQ(Player.Calls.back(), "Stop");
    EXPECT_FALSE(music().ModTunePlaying());
}

TEST_F(MusicTest, ATuneThatHasDisappearedPlaysNothingButStaysChecked) {
    Tunes({"A.mid", "B.mid"});
    // The file goes after the list was built, so only the check at choice time can notice it.
    std::filesystem::remove(TunePath("B.mid"));
    music().LoadMidiClick(2);
    EXPECT_EQ(music().MidiNumber(), 2);
    EXPECT_TRUE(Player.Calls.empty());
}

// The random choice takes one draw of Random(tunes) per try, and draws again for a tune that
// exists only as MOD, so the draws shared with the deals follow one another as written.
TEST_F(MusicTest, RandomChoiceDrawsFromTheOneGeneratorInOrder) {
    // Tunes 2, 3 and 5 exist only as MOD, so some seeds need more than one draw before a MIDI tune
    // comes up.
    const std::vector<std::string> files = {"A.mid", "B.mod", "C.mod", "D.mid", "E.mod"};
    for (const std::uint32_t seed : {1u, 77u, 123456789u, 0xDEADBEEFu}) {
        SCOPED_TRACE(seed);
        // Tunes does not clear the fake, so each seed starts from an empty Plays list.
        Player.Plays.clear();
        Tunes(files);
        options().RandomMusic = false;
        Tavuri.Generator().RandSeed = seed;
        ReferenceGenerator reference{seed};
        int expected = 0;
        // Mirrors the choice: one Random(5) per try, mapped 0..4 to tunes 1..5, repeated while the
        // pick ends in .mod.
        do
            expected = reference.Random(5) + 1;
        while (files[static_cast<size_t>(expected - 1)].ends_with(".mod"));

        music().RandomMusicClick();
        EXPECT_TRUE(options().RandomMusic);
        EXPECT_EQ(music().MidiNumber(), expected);
        EXPECT_EQ(Player.LastPath(), TunePath(files[static_cast<size_t>(expected - 1)]));
        EXPECT_EQ(Tavuri.Generator().RandSeed, reference.Seed); // no draw more, none fewer
    }
}

// With RandomMusic on, choosing the MOD-only tune 2 makes the code draw Random(3) until the pick
// is not 2.
TEST_F(MusicTest, PickingAModOnlyTuneWithRandomMusicPicksAnotherAtRandom) {
    Tunes({"A.mid", "B.mod", "C.mid"});
    options().RandomMusic = true;
    Tavuri.Generator().RandSeed = 42;
    ReferenceGenerator reference{42};
    int expected = 0;
    do
        expected = reference.Random(3) + 1;
    while (expected == 2);
    music().LoadMidiClick(2);
    EXPECT_EQ(music().MidiNumber(), expected);
    EXPECT_NE(Player.LastPath(), TunePath("B.mod"));
}

// Every tune is MOD-only, so the code gives up before any draw. The seed stays at 5, nothing
// plays, and the status says so.
TEST_F(MusicTest, RandomChoiceWithNoTuneItCanStartGivesUpWithoutDrawing) {
    Tunes({"A.mod", "B.mod"});
    options().RandomMusic = true;
    Tavuri.Generator().RandSeed = 5;
    music().LoadMidiClick(1);
    EXPECT_EQ(Tavuri.Generator().RandSeed, 5u);
    EXPECT_TRUE(Player.Plays.empty());
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::NoPlayableTune);
}

// A Finished event for the current MIDI tune restarts it on the tick. With RandomMusic on, exactly
// one Random(3) picks the next tune, which may be the same one.
TEST_F(MusicTest, AMidiTuneThatEndsStartsAgainOrIsFollowedByARandomOne) {
    Tunes({"A.mid", "B.mid", "C.mid"});
    music().LoadMidiClick(2);
    Player.Events.push_back({MusicEventKind::Finished, TunePath("B.mid")});
    Tick();
    ASSERT_EQ(Player.Plays.size(), 2u);
    EXPECT_EQ(Player.Plays[1].Path, TunePath("B.mid"));
    EXPECT_EQ(music().MidiNumber(), 2);

    options().RandomMusic = true;
    Tavuri.Generator().RandSeed = 9;
    ReferenceGenerator reference{9};
    const int expected = reference.Random(3) + 1;
    Player.Events.push_back({MusicEventKind::Finished, TunePath("B.mid")});
    Tick();
    EXPECT_EQ(music().MidiNumber(), expected);
    EXPECT_EQ(Player.Plays.size(), 3u);
}

// The first event names a tune that is not playing; the second comes while the music is off. Both
// are still consumed, as the empty queue shows, and neither starts a Play.
TEST_F(MusicTest, EventsAboutAnotherTuneOrWithTheMusicOffAreIgnored) {
    Tunes({"A.mid", "B.mid"});
    music().LoadMidiClick(1);
    Player.Events.push_back({MusicEventKind::Finished, TunePath("B.mid")});
    Tick();
    options().PlayMusic = false;
    Player.Events.push_back({MusicEventKind::Finished, TunePath("A.mid")});
    Tick();
    EXPECT_EQ(Player.Plays.size(), 1u);
    EXPECT_TRUE(Player.Events.empty());
}

// A MOD tune loops by itself, so its Finished event adds no Play.
TEST_F(MusicTest, AModTuneThatReportsItsEndIsLeftToRepeatByItself) {
    Tunes({"A.mod"});
    music().LoadMidiClick(1);
    Player.Events.push_back({MusicEventKind::Finished, TunePath("A.mod")});
    Tick();
    EXPECT_EQ(Player.Plays.size(), 1u);
}

// A Failed event marks the tune, names it in the status and moves on to the next number, here 3.
TEST_F(MusicTest, ADamagedTuneIsSaidAndTheNextOnePlays) {
    Tunes({"A.mid", "B.mid", "C.mod"});
    music().LoadMidiClick(2);
    Player.Events.push_back({MusicEventKind::Failed, TunePath("B.mid")});
    Tick();
    EXPECT_TRUE(music().Unplayable(2));
    EXPECT_EQ(Tavuri.Status().StatusMessage(), std::string(texts::TuneUnplayable) + " B");
    EXPECT_EQ(music().MidiNumber(), 3);
    EXPECT_EQ(Player.LastPath(), TunePath("C.mod"));

    // With every tune damaged the search ends, and says so.
    Player.Events.push_back({MusicEventKind::Failed, TunePath("C.mod")});
    // After the last tune the search wraps round to tune 1.
    Tick();
    EXPECT_EQ(music().MidiNumber(), 1);
    Player.Events.push_back({MusicEventKind::Failed, TunePath("A.mid")});
    // All three tunes are now unplayable, so the search stops with a Stop call and the message.
    Tick();
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::NoPlayableTune);
    EXPECT_EQ(Player.Calls.back(), "Stop");
}

// Each failure is followed by a random pick among the tunes not yet failed.
TEST_F(MusicTest, RandomChoicePassesOverDamagedTunes) {
    Tunes({"A.mid", "B.mid", "C.mid"});
    options().RandomMusic = true;
    music().LoadMidiClick(1);
    Player.Events.push_back({MusicEventKind::Failed, TunePath("A.mid")});
    Tick();
    // LastPath fails whichever tune the random pick started, leaving a single playable tune.
    Player.Events.push_back({MusicEventKind::Failed, Player.LastPath()});
    Tick();
    // Only one tune is left: every random choice from now on is that one.
    const int left = music().MidiNumber();
    EXPECT_FALSE(music().Unplayable(left));
    for (int i = 0; i < 5; ++i) {
        music().RandomTune();
        EXPECT_EQ(music().MidiNumber(), left);
    }
}

// Tunes(..., 2) makes B.mod current. Without StartMusic, CallMusic still issues one Play, but
// paused, and SetMusicClick flips the pause either way.
TEST_F(MusicTest, WithoutRunAtStartupTheTuneIsLoadedSilentUntilTheMusicButton) {
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start);
        Player.Plays.clear();
        Tunes({"A.mid", "B.mod"}, 2);
        options().StartMusic = start;
        music().CallMusic();
        ASSERT_EQ(Player.Plays.size(), 1u);
        EXPECT_EQ(Player.Plays[0].Path, TunePath("B.mod"));
        EXPECT_EQ(Player.Plays[0].Paused, !start);
        EXPECT_EQ(Player.Paused(), !start);
        music().SetMusicClick();
        EXPECT_EQ(Player.Paused(), start);
        // A tune chosen later starts at once.
        music().LoadMidiClick(1);
        EXPECT_FALSE(Player.Plays.back().Paused);
    }
}

// Turning the music off stops the player. Turning it on issues a new Play of the current tune, and
// a MOD tune keeps its Loop flag.
TEST_F(MusicTest, PlayMusicStopsAndStartsTheCurrentTune) {
    Tunes({"A.mid", "B.mod"}, 1);
    music().LoadMidiClick(1);
    music().PlayMusicClick();
    EXPECT_FALSE(options().PlayMusic);
    EXPECT_EQ(Player.Calls.back(), "Stop");
    music().PlayMusicClick();
    EXPECT_TRUE(options().PlayMusic);
    EXPECT_EQ(Player.LastPath(), TunePath("A.mid"));
    EXPECT_EQ(Player.Plays.size(), 2u);

    music().LoadMidiClick(2);
    music().PlayMusicClick();
    music().PlayMusicClick();
    EXPECT_EQ(Player.LastPath(), TunePath("B.mod"));
    EXPECT_TRUE(Player.Plays.back().Loop);
}

// EnableMOD turns on only when the decoder exists, while turning it off always works. Each case
// shows exactly one message. ModPlayerReady stays false because Tunes passed modReady false.
TEST_F(MusicTest, EnablingTheModPlayerOnlySaysItTakesEffectAfterARestart) {
    struct Case {
        bool Enabled, Decoder, EnabledAfter;
        const char* Message;
    };
    for (const Case c :
         {Case{true, true, false, texts::ModDisabled}, Case{false, true, true, texts::ModEnabled},
          Case{false, false, false, texts::ModMissing}}) {
        Tunes({"A.mid", "B.mod"}, 1, false);
        Player.ModDecoder = c.Decoder;
        options().EnableMOD = c.Enabled;
        Front.Messages.clear();
        music().EnableMODClick();
        EXPECT_EQ(options().EnableMOD, c.EnabledAfter);
        ASSERT_EQ(Front.Messages.size(), 1u);
        EXPECT_EQ(Front.Messages[0], c.Message);
        EXPECT_FALSE(music().ModPlayerReady()); // nothing changes before the next start
    }
}

// Sound effects go to Front, gated only by PlaySounds. The single player call is the Play from
// LoadMidiClick.
TEST_F(MusicTest, SoundEffectsFollowTheirOptionAndLeaveTheMusicAlone) {
    Tunes({"A.mid"});
    music().LoadMidiClick(1);
    for (const bool on : {true, false}) {
        options().PlaySounds = on;
        Front.Sounds.clear();
        Tavuri.Sound("select");
        EXPECT_EQ(Front.Sounds.size(), on ? 1u : 0u);
    }
    EXPECT_EQ(Player.Calls.size(), 1u);
}

} // namespace
} // namespace tavuri::test
