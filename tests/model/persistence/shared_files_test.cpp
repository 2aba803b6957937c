// Files that two running copies of the game share: saving into one hall of fame at the same
// moments loses no record, and each writer takes the lock that keeps the other copy out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/preferences.h"
#include "layouts/favourites.h"
#include "persistence/hall_of_fame.h"
#include "persistence/saved_game.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "support/controller_fixture.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

constexpr int Layouts = 20;
constexpr int SavesPerCopy = 100; // two copies fill the twenty tables exactly

std::vector<std::string> LayoutNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= Layouts; ++i)
        names.push_back("Layout " + std::to_string(i));
    return names;
}

// The name of copy's k-th result: unique, so a lost record is missed by name.
std::string ResultName(char copy, int k) {
    return copy + std::to_string(k);
}

// Runs body in a child process, which starts when the pipe go is closed; returns its pid.
template <typename Body> pid_t Spawn(const int (&go)[2], Body body) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(go[1]);
    char c;
    while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::_exit(body()); // no test teardown in the child
}

int ExitCode(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(HallLocking, TwoCopiesSavingAHundredTimesEachLoseNoRecord) {
    test::ScratchDir dir;
    const std::string path = dir.File(HallFileName);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // Each copy enters a result and saves at once, as at the end of every won game.
    const auto copy = [&](char name) {
        return [&, name] {
            HallTable table;
            table.Load(path, LayoutNames());
            for (int k = 0; k < SavesPerCopy; ++k) {
                if (table.AddHall(k % Layouts + 1, 10 + k, 0, ResultName(name, k), "01/02/26") == 0)
                    return 2;
                if (!table.Save()) return 3;
            }
            return 0;
        };
    };
    const pid_t first = Spawn(go, copy('A'));
    const pid_t second = Spawn(go, copy('B'));
    ::close(go[0]);
    ::close(go[1]); // both start now
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);

    HallTable after;
    after.Load(path, LayoutNames());
    for (int layout = 1; layout <= Layouts; ++layout) {
        std::set<std::string> expected, found;
        for (int k = layout - 1; k < SavesPerCopy; k += Layouts) {
            expected.insert(ResultName('A', k));
            expected.insert(ResultName('B', k));
        }
        for (const HallRecord& r : after.Records(layout)) {
            std::string name(r.Name());
            name.erase(name.find_last_not_of(' ') + 1);
            if (!r.IsEmpty()) found.insert(name);
        }
        EXPECT_EQ(found, expected) << "layout " << layout;
    }
}

TEST(HallLocking, TheLockKeepsAnotherProcessOutUntilReleased) {
    test::ScratchDir dir;
    const std::string path = dir.File("shared.ini");
    // The child tries the lock without waiting: 1 when it is taken, 0 when it got it.
    const auto tryFromAnotherProcess = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(LockPathFor(path).c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) ::_exit(2);
            ::_exit(::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno == EWOULDBLOCK ? 1 : 3);
        }
        return ExitCode(pid);
    };
    {
        const FileLock lock(path);
        ASSERT_TRUE(lock.Held());
        EXPECT_EQ(tryFromAnotherProcess(), 1);
    }
    EXPECT_EQ(tryFromAnotherProcess(), 0);
}

// Each file written while another copy may write it takes the lock beside it.
using test::ControllerTest;

TEST_F(ControllerTest, EveryWriterOfASharedFileTakesItsLock) {
    struct Case {
        const char* Name;
        std::string Path;
        std::function<void()> Write;
    };
    PreferencesFile prefs;
    const Case cases[] = {
        {"Preferences", Dir.File(PreferencesFileName),
         [&] {
             Preferences p;
             Options o;
             prefs.Read(Dir.File(PreferencesFileName), "Tavuri", 1024, 768, p, o);
         }},
        {"Favourites", Dir.File("Favourites.txt"),
         [&] { WriteFavourites(Dir.File("Favourites.txt"), {"Arena"}); }},
        {"QuickSave", Tavuri.Shared().Paths.SavegameDir() + QuickSaveName,
         [&] {
             StartOn({{1, 0, 0}, {1, 0, 4}});
             Tavuri.SaveGameClick(SaveSender::Exit);
         }},
        {"HallOfFame", Dir.File(HallFileName),
         [&] {
             StartOn({{1, 0, 0}, {1, 0, 4}});
             Tavuri.ReadHallOfFame();
             Wait(2'000);
             ClickTile(1);
             ClickTile(2);
             Tick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Write();
        EXPECT_TRUE(FileExists(c.Path)) << "written";
        EXPECT_TRUE(FileExists(LockPathFor(c.Path))) << "under the lock beside it";
    }
}

} // namespace
} // namespace tavuri
