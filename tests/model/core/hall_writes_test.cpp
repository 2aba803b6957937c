// When the controller writes the hall of fame: a write that fails is told once per result, not
// at every retry, and an exit with nothing new leaves the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "core/texts.h"
#include "persistence/hall_of_fame.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ControllerTest;

class HallWrites : public ControllerTest {
protected:
    // Wins a two-tile game on layout after ms of play.
    void Win(int layout, int ms) {
        Tavuri.LoadLayoutClick(layout);
        Wait(ms);
        ClickTile(1);
        ClickTile(2);
        Tick();
    }
    long FailureMessages() const {
        return std::count_if(
            Front.Messages.begin(), Front.Messages.end(),
            [](const std::string& m) { return m.starts_with(texts::HallNotWritten); });
    }
};

TEST_F(HallWrites, AFailedWriteIsToldOncePerResult) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    const int layout = Tavuri.Shared().LayoutCount();
    // The file's place cannot be written (a link into a folder that is not there), even by root.
    std::filesystem::create_symlink(Dir.Path() / "gone" / HallFileName, Dir.File(HallFileName));
    Tavuri.ReadHallOfFame();
    ASSERT_TRUE(Tavuri.HallOfFame().LoadProblem().empty());

    Win(layout, 2'000);
    ASSERT_EQ(Tavuri.HallOfFame().HallRank(), 1);
    EXPECT_EQ(FailureMessages(), 1) << "entering the result and closing the window both write";
    EXPECT_TRUE(Tavuri.WriteHallOfFame()) << "the exit has nothing new to tell";
    EXPECT_EQ(FailureMessages(), 1);

    Win(layout, 1'000);
    ASSERT_EQ(Tavuri.HallOfFame().HallRank(), 1);
    EXPECT_EQ(FailureMessages(), 2) << "a second result that cannot be kept is told again";
}

TEST_F(HallWrites, AWriteThatWorksAgainEndsTheSilence) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    const int layout = Tavuri.Shared().LayoutCount();
    const std::filesystem::path gone = Dir.Path() / "gone";
    std::filesystem::create_symlink(gone / HallFileName, Dir.File(HallFileName));
    Tavuri.ReadHallOfFame();
    Win(layout, 2'000);
    ASSERT_EQ(FailureMessages(), 1);
    // The folder comes back: the exit writes the result that could not be kept before.
    std::filesystem::create_directories(gone);
    EXPECT_TRUE(Tavuri.WriteHallOfFame());
    HallTable back;
    back.Load(Dir.File(HallFileName), Tavuri.Shared().LayoutNames);
    EXPECT_FALSE(back.Records(layout)[0].IsEmpty());
    // It goes again, and the winner's name is changed: that failure is news.
    std::filesystem::remove_all(gone);
    Tavuri.HallOfFame().SetEntryName(layout, 1, "Renamed");
    EXPECT_FALSE(Tavuri.WriteHallOfFame());
}

TEST_F(HallWrites, AnExitWritesOnlyWhatTheFileLacks) {
    const std::string path = Dir.File(HallFileName);
    // Every write replaces the file by a new one: its inode tells whether one happened.
    const auto inode = [&path] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto session = [this] {
        Tavuri.ReadHallOfFame();
        return Tavuri.WriteHallOfFame();
    };
    // A first start has no file: the exit writes the games' tables, empty.
    ASSERT_TRUE(session());
    Ini first;
    ASSERT_TRUE(first.Load(path));
    for (const char* section : {"Rivers", "Memory2", "Clicks3", "Slider2", "Columns"})
        EXPECT_TRUE(first.KeyExists(section, "Rank10")) << section;

    // The file as a player may keep it: a comment, a reset layout's table, blank lines.
    const std::string kept =
        "; mine\r\n[Traditional]\r\nRank1=-------- 0000    0\r\n\r\n" + first.Text();
    ASSERT_TRUE(WriteFileAtomically(path, kept));
    const auto before = inode();
    ASSERT_TRUE(session());
    EXPECT_EQ(inode(), before) << "nothing new, nothing written";
    EXPECT_EQ(ReadWholeFile(path), kept);

    // A game's table missing a rank is completed.
    Ini lacking;
    lacking.Parse(kept);
    Ini rebuilt;
    for (const std::string& section : lacking.SectionNames())
        for (const Ini::Entry& e : lacking.SectionEntries(section))
            if (section != "Columns" || e.Key != "Rank7")
                rebuilt.WriteString(section, e.Key, e.Value);
    ASSERT_TRUE(WriteFileAtomically(path, rebuilt.Text()));
    ASSERT_TRUE(session());
    Ini completed;
    ASSERT_TRUE(completed.Load(path));
    EXPECT_EQ(completed.ReadString("Columns", "Rank7", ""), EmptyHallRecord);
}

} // namespace
} // namespace tavuri
