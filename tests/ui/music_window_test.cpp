// The window's Music menu, sound options and "Music" button over a recording sound device.
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

#include "audio/music.h"
#include "core/resource_catalogue.h"
#include "platform/ini.h"
#include "support/fake_music_player.h"
#include "ui/main_window_fixture.h"

namespace tavuri {
namespace {

// Each test writes its own preferences file, installs the fake player as the sound device and then
// starts the window. The Music menu's actions are read by position: index 0 is RandomMusic, index
// 1 is a separator, and the tunes start at index 2.
class MusicWindowTest : public MainWindowTest {
protected:
    // The preferences are appended after the section header and the Language line, so they land in
    // the Tavuri section and each one must end with its own line break.
    void StartWith(const std::string& preferences) {
        dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\n" + preferences);
        // The fake player has to be installed before Start(), or the window would open over some
        // other sound device.
        Audio = &Player;
        Start();
    }
    // The shipped tunes of these extensions, sorted as the menu lists them.
    std::vector<std::string> ShippedTunes(std::initializer_list<const char*> extensions) {
        std::vector<std::string> names;
        // The directory is walked in no set order, so the names are sorted afterwards. The
        // extension match is exact, so a file ending in ".MID" would not count as a ".mid" tune.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "Musics"))
            for (const char* extension : extensions)
                if (entry.path().extension() == extension) names.push_back(entry.path().stem());
        std::sort(names.begin(), names.end(), LessIgnoringCase);
        return names;
    }
    std::vector<QAction*> Items() const {
        const QList<QAction*> items = window->MusicMenu()->actions();
        return {items.begin(), items.end()};
    }
    // Gives the 1-based tune number of the one checked tune item (menu index i counts as i - 1).
    // It gives 0 when no tune is checked and -1 when more than one is. RandomMusic at index 0 is
    // never counted. For example, if only items[4] is checked, the result is 3.
    int Checked() const {
        const auto items = Items();
        int checked = 0;
        for (int i = 2; i < static_cast<int>(items.size()); ++i)
            if (items[static_cast<size_t>(i)]->isChecked()) checked = checked == 0 ? i - 1 : -1;
        return checked;
    }

    test::FakeMusicPlayer Player;
};

TEST_F(MusicWindowTest, TheMenuListsTheMidiTunesAfterRandomMusicWithEndlessChecked) {
    StartWith("");
    const auto items = Items();
    const std::vector<std::string> tunes = ShippedTunes({".mid"});
    ASSERT_EQ(items.size(), tunes.size() + 2);
    EXPECT_EQ(items[0]->objectName(), "RandomMusic");
    EXPECT_TRUE(items[1]->isSeparator());
    for (std::size_t i = 0; i < tunes.size(); ++i)
        EXPECT_EQ(items[i + 2]->text().toStdString(), tunes[i]);
    // The position in the sorted list plus one uses the same numbering as Checked(). If Endless
    // were missing, this would give tunes.size() + 1, which no item can match.
    const int endless =
        static_cast<int>(std::find(tunes.begin(), tunes.end(), "Endless") - tunes.begin() + 1);
    EXPECT_EQ(Checked(), endless);
    // The music starts with the window, from the music directory.
    ASSERT_EQ(Player.Plays.size(), 1u);
    EXPECT_EQ(std::filesystem::path(Player.Plays[0].Path).filename(), "Endless.mid");
    EXPECT_FALSE(Player.Plays[0].Paused);
}

TEST_F(MusicWindowTest, ChoosingATuneMovesTheCheckAndStartsIt) {
    StartWith("");
    const auto items = Items();
    // items[4] is the third tune, so both the check mark and the game's MidiNumber should read 3.
    items[4]->trigger();
    EXPECT_EQ(Checked(), 3);
    EXPECT_EQ(std::filesystem::path(Player.LastPath()).stem().string(),
              items[4]->text().toStdString());
    EXPECT_EQ(Game().TheMusic().MidiNumber(), 3);
}

TEST_F(MusicWindowTest, TheMusicButtonIsEnabledExactlyWhilePlayMusicIsChecked) {
    StartWith("");
    QToolButton* button = window->ToolButton("SetMusic");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Pause music");
    EXPECT_TRUE(button->isEnabled());
    // Unchecking PlayMusic stops the player outright and greys out the button; pausing is a
    // separate action, done through the button.
    window->Command("PlayMusic")->trigger();
    EXPECT_FALSE(window->Command("PlayMusic")->isChecked());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Player.Calls.back(), "Stop");
    window->Command("PlayMusic")->trigger();
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(Player.Paused());
    button->click();
    EXPECT_FALSE(Player.Paused());
}

TEST_F(MusicWindowTest, WithoutRunAtStartupTheMusicWaitsForTheButton) {
    // With StartMusic off, the tune is still loaded once at start, but it is left paused.
    StartWith("StartMusic=0\r\n");
    ASSERT_EQ(Player.Plays.size(), 1u);
    EXPECT_TRUE(Player.Plays[0].Paused);
    window->ToolButton("SetMusic")->click();
    EXPECT_FALSE(Player.Paused());
}

TEST_F(MusicWindowTest, WithPlayMusicOffNothingStartsAndTheButtonIsOff) {
    StartWith("PlayMusic=0\r\n");
    EXPECT_TRUE(Player.Plays.empty());
    EXPECT_FALSE(window->ToolButton("SetMusic")->isEnabled());
    // Choosing a tune turns the music on.
    Items()[2]->trigger();
    EXPECT_TRUE(window->Command("PlayMusic")->isChecked());
    EXPECT_TRUE(window->ToolButton("SetMusic")->isEnabled());
}

TEST_F(MusicWindowTest, ModTunesAreListedOnlyWhenEnabledAndTheDecoderIsThere) {
    for (const bool decoder : {true, false}) {
        SCOPED_TRACE(decoder);
        // The player is reset on each round because Plays and Calls keep growing. Resetting the
        // window at the end of the loop lets the next StartWith build a fresh one.
        Player = test::FakeMusicPlayer{};
        Player.ModDecoder = decoder;
        StartWith("EnableMOD=1\r\nPlayMusic=0\r\n");
        // Without the decoder, the mod tunes are left out even though EnableMOD stays checked.
        const auto tunes = decoder ? ShippedTunes({".mid", ".mod"}) : ShippedTunes({".mid"});
        EXPECT_EQ(Items().size(), tunes.size() + 2);
        EXPECT_TRUE(window->Command("EnableMOD")->isChecked());
        window.reset();
    }
}

TEST_F(MusicWindowTest, TheRandomChoiceAndTheEndOfATuneShowInTheMarks) {
    StartWith("");
    window->Command("RandomMusic")->trigger();
    EXPECT_TRUE(window->Command("RandomMusic")->isChecked());
    const int chosen = Checked();
    EXPECT_EQ(chosen, Game().TheMusic().MidiNumber());
    // The tune ends: another random one starts, and its item takes the check mark at the tick.
    const std::string before = Player.LastPath();
    const std::size_t plays = Player.Plays.size();
    // Reports that the current tune has ended. The loop below then waits at most 100 × 10 ms = 1 s
    // for the next play to appear.
    Player.Events.push_back({MusicEventKind::Finished, before});
    for (int i = 0; i < 100 && Player.Plays.size() == plays; ++i)
        QTest::qWait(10); // the 50 ms timer runs the check
    EXPECT_EQ(Player.Plays.size(), plays + 1);
    EXPECT_EQ(Checked(), Game().TheMusic().MidiNumber());
}

TEST_F(MusicWindowTest, TheChosenTuneIsStoredAtExit) {
    StartWith("");
    // Items()[3] is the second tune, so the stored MidiNumber is 2.
    Items()[3]->trigger();
    window->close();
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "MidiNumber", -1), 2);
}

} // namespace
} // namespace tavuri
