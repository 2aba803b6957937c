// Reading with size limits and problems told apart; writing through a flushed temporary file
// that keeps the old file's permissions, follows symbolic links and leaves no orphan behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

// A file of that size without writing its bytes (a hole), so huge sizes cost nothing.
std::string Sparse(const test::ScratchDir& dir, const std::string& name, std::uintmax_t size) {
    // The file is created empty first and only then grown by resize_file, so the size checks see
    // the full length while none of its bytes are ever written.
    const std::string path = dir.Write(name, "");
    fs::resize_file(path, size);
    return path;
}

// For each kind of file, the limit is inclusive. A file of exactly the limit is read whole, and
// one byte more is refused with TooLarge and no Bytes.
TEST(ReadFile, RefusesFilesBeyondTheLimitOfTheirKind) {
    test::ScratchDir dir;
    for (const std::uintmax_t limit : {LayoutFileLimit, IniFileLimit, PictureFileLimit}) {
        SCOPED_TRACE(limit);
        const std::string atLimit = Sparse(dir, "at", limit);
        const FileRead ok = ReadFile(atLimit, limit);
        ASSERT_EQ(ok.Problem, FileProblem::None);
        // Bytes is dereferenced only after the ASSERT above, so a refused read stops this test
        // instead of reading an empty result.
        EXPECT_EQ(ok.Bytes->size(), limit);
        // With a limit L, a file of size L is accepted here and a file of size L + 1 is refused.
        const FileRead big = ReadFile(Sparse(dir, "big", limit + 1), limit);
        EXPECT_EQ(big.Problem, FileProblem::TooLarge);
        EXPECT_FALSE(big.Bytes);
    }
    // A gigabyte of zeros is refused at once, not read.
    EXPECT_EQ(ReadFile(Sparse(dir, "huge.lay", 1ull << 30), LayoutFileLimit).Problem,
              FileProblem::TooLarge);
}

// Each FileProblem value is produced by a different kind of path, and the test checks that
// ReadFile keeps them apart.
TEST(ReadFile, TellsTheProblemsApart) {
    test::ScratchDir dir;
    fs::create_directories(dir.Path() / "sub");
    const std::string file = dir.Write("plain", "bytes");
    EXPECT_EQ(ReadFile(file, 100).Bytes, "bytes");
    EXPECT_EQ(ReadFile(dir.File("missing"), 100).Problem, FileProblem::Missing);
    // A path whose parent directory does not exist is reported as Missing, the same as a missing
    // file.
    EXPECT_EQ(ReadFile(dir.File("missing/below"), 100).Problem, FileProblem::Missing);
    // A directory and a character device both exist but are not regular files, so both give
    // NotAFile. Reading /dev/zero to its end would never finish.
    EXPECT_EQ(ReadFile(dir.File("sub"), 100).Problem, FileProblem::NotAFile);
    EXPECT_EQ(ReadFile("/dev/zero", 100).Problem, FileProblem::NotAFile);
    // With mode 0 the file exists and is a regular file, so only opening it can fail, and that
    // failure must be reported as Unreadable.
    const std::string locked = dir.Write("locked", "secret");
    ::chmod(locked.c_str(), 0);
    if (::geteuid() != 0) { // the superuser reads it anyway
        EXPECT_EQ(ReadFile(locked, 100).Problem, FileProblem::Unreadable);
    }
    // Every problem's message names the file in double quotes: for the path x, the text must
    // contain "x" with its quotes.
    for (const FileProblem p : {FileProblem::Missing, FileProblem::NotAFile,
                                FileProblem::Unreadable, FileProblem::TooLarge})
        EXPECT_NE(FileProblemText(p, "x").find("\"x\""), std::string::npos);
}

// The optional second argument caps the length, and cut text ends in three dots. Control bytes
// become spaces, and bytes that are not UTF-8 are read as Windows-1252.
TEST(QuoteForMessage, CutsAndShowsBytesAsText) {
    EXPECT_EQ(QuoteForMessage("Tavuri 2.0"), "Tavuri 2.0");
    EXPECT_EQ(QuoteForMessage(std::string(213 * 1024, 'x'), 10), "xxxxxxxxxx...");
    // The length argument keeps the NUL, which a plain char pointer would end at. The NUL, \x01
    // and the tab each become one space, giving "a b  c".
    EXPECT_EQ(QuoteForMessage(std::string("a\0b\x01\tc", 6)), "a b  c");
    EXPECT_EQ(QuoteForMessage("caf\xE9"), "caf\xC3\xA9"); // Windows-1252 to UTF-8
}

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result compares directly with the values given to chmod.
mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The old file's mode must survive on the new content. 0444 also shows that the write succeeds
// when the file itself is read-only.
TEST(WriteFileAtomically, KeepsThePermissionsTheFileHad) {
    test::ScratchDir dir;
    for (const mode_t mode : {0600, 0640, 0664, 0444}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.Write("Tavuri.ini", "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(ReadWholeFile(path), "new");
        EXPECT_EQ(Mode(path), mode);
        // The file is removed so that the next round creates it afresh, with default bits, before
        // its own chmod.
        fs::remove(path);
    }
}

// Writing through a link must replace the target's content and leave the link in place as a link.
TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    test::ScratchDir dir;
    fs::create_directories(dir.Path() / "real");
    const std::string target = dir.Write("real/Hallfame.ini", "old");
    const fs::path link = dir.Path() / "Hallfame.ini";
    // The link's target is relative, so it resolves against the link's own directory, to
    // real/Hallfame.ini inside the scratch directory.
    fs::create_symlink("real/Hallfame.ini", link);
    ASSERT_TRUE(WriteFileAtomically(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadWholeFile(target), "new");
    // A link to a file not there yet creates that file.
    fs::create_symlink("real/Later.ini", dir.Path() / "Later.ini");
    ASSERT_TRUE(WriteFileAtomically(dir.File("Later.ini"), "made"));
    EXPECT_EQ(ReadWholeFile(dir.File("real/Later.ini")), "made");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "Later.ini"));
}

// A write into a directory that does not exist must fail outright.
TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    test::ScratchDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/dir/file"), "x"));
    // The target is a directory: the rename fails, the temporary goes.
    fs::create_directories(dir.Path() / "Tavuri.ini" / "inside");
    EXPECT_FALSE(WriteFileAtomically(dir.File("Tavuri.ini"), "x"));
    // Only Tavuri.ini should remain in the scratch directory. A leftover temporary would make the
    // count 2.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "only the directory that was in the way";
}

TEST(RemoveOrphanedTemporaries, RemovesOnlyTheLeftoversOfWritersThatAreGone) {
    test::ScratchDir dir;
    const std::string gone = dir.Write(".Hallfame.ini.tavuri-temp-999999999", "half");
    const std::string mine = dir.Write(".Tavuri.ini.tavuri-temp-" + std::to_string(::getpid()), "");
    const std::string running =
        dir.Write(".Tavuri.ini.tavuri-temp-" + std::to_string(::getppid()), "");
    // These names do not fit the pattern, so they must be kept. The first has no leading dot and
    // suffix, the second has no file name before the suffix, and the third has a pid with a letter
    // in it.
    const std::string players[] = {dir.Write("notes.tmp1", "keep"),
                                   dir.Write(".tavuri-temp-12", "keep"),
                                   dir.Write(".x.tavuri-temp-12a", "keep")};
    // The return value counts the removed files: gone and mine, so 2.
    EXPECT_EQ(RemoveOrphanedTemporaries(dir.Path().string()), 2);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(running)) << "another copy of the game may be writing it";
    for (const auto& p : players)
        EXPECT_TRUE(fs::exists(p)) << p;
}

} // namespace
} // namespace tavuri
