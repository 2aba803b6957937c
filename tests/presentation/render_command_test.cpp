// tavuri-tool render: its arguments, its errors and the picture it writes.
#include <gtest/gtest.h>

#include <QImage>

#include <sstream>

#include "presentation/picture_fixtures.h"
#include "support/test_paths.h"
#include "tool/commands.h"
#include "tool/render_command.h"

namespace tavuri {
namespace {

// Runs the render command in-process through tool::Run with captured output and error streams. It
// checks the exit status, the messages and the picture written. Before each test the fixture
// writes a 40 x 50 grid tileset and a 300 x 200 background as bitmaps into a scratch directory. It
// also uses the shipped Traditional layout. Bad arguments are expected to give status 1, and
// unreadable inputs or an unwritable output status 2.
struct Output {
    int status;
    std::string out, err;
};

Output Render(std::vector<std::string> args) {
    // The subcommand name goes first, as it would on a command line.
    args.insert(args.begin(), "render");
    std::ostringstream out, err;
    const int status = tool::Run(args, out, err, tool::RenderCommand);
    return {status, out.str(), err.str()};
}

class RenderCommandTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeGridTileset(40, 50).save(QString::fromStdString(tileset), "BMP");
        test::MakeBackground(300, 200).save(QString::fromStdString(background), "BMP");
    }
    // dir is declared before the path strings because they are initialised from it, in declaration
    // order.
    test::ScratchDir dir;
    const std::string layout = test::ShippedLayout("Traditional");
    const std::string tileset = dir.File("Grid.bmp");
    const std::string background = dir.File("Back.bmp");
};

TEST_F(RenderCommandTest, BadArgumentsAndFilesAreRefused) {
    const std::string out = dir.File("out.png");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Each case expects a non-zero status: 1 for argument errors, 2 for files that cannot be read
    // or written.
    const Case cases[] = {
        {{layout, "--tileset", tileset}, 1},                               // no output
        {{"--tileset", tileset, "-o", out}, 1},                            // no layout
        {{layout, "--tileset", tileset, "--size", "0x100", "-o", out}, 1}, // bad size
        {{layout, "--tileset", tileset, "--size", "704", "-o", out}, 1},
        {{layout, "--tileset", tileset, "--size", "99999x100", "-o", out}, 1},
        {{layout, "--tileset", tileset, "--solid", "12345", "-o", out}, 1}, // bad colour
        {{layout, "--tileset", tileset, "--solid", "GG0000", "-o", out}, 1},
        {{layout, "--tileset", tileset, "--solid", "000000", "--background", background, "-o", out},
         1},
        {{layout, "--tileset", tileset, "--seed", "x", "-o", out}, 1},
        {{layout, "--frobnicate", "-o", out}, 1},
        {{dir.File("missing.lay"), "--tileset", tileset, "-o", out}, 2},
        {{layout, "--tileset", dir.File("missing.bmp"), "-o", out}, 2},
        {{layout, "--tileset", tileset, "--background", dir.File("gone.jpg"), "-o", out}, 2},
        {{layout, "--tileset", dir.Write("tiny.bmp", "BM"), "-o", out}, 2},
        {{layout, "--tileset", tileset, "-o", dir.File("no/such/dir/out.png")}, 2},
    };
    // Every refusal writes a message to the error stream and nothing to the output stream.
    for (const Case& c : cases) {
        const Output o = Render(c.args);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_FALSE(o.err.empty());
        EXPECT_TRUE(o.out.empty());
    }
    // No refused run may leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(RenderCommandTest, WritesTheBoardPictureAtTheRequestedSize) {
    const std::string a = dir.File("a.png"), b = dir.File("b.png"), flat = dir.File("flat.png");
    // The same seed is rendered twice to compare the results, then once more without shadows.
    ASSERT_EQ(
        Render({layout, "--seed", "9", "--tileset", tileset, "--solid", "204080", "-o", a}).status,
        0);
    ASSERT_EQ(
        Render({layout, "--seed", "9", "--tileset", tileset, "--solid", "204080", "-o", b}).status,
        0);
    ASSERT_EQ(Render({layout, "--seed", "9", "--tileset", tileset, "--solid", "204080",
                      "--no-shadows", "-o", flat})
                  .status,
              0);
    const QImage first(QString::fromStdString(a)), second(QString::fromStdString(b));
    const QImage noShadows(QString::fromStdString(flat));
    // With no --size the picture is 704 x 468.
    EXPECT_EQ(first.size(), QSize(704, 468));
    EXPECT_EQ(first, second); // a seed gives the same picture
    EXPECT_NE(first, noShadows);
    // The gradient's top band is the colour; the middle of the board holds tiles.
    EXPECT_EQ(first.pixel(0, 0) & 0xFFFFFF, 0x204080u);
    EXPECT_NE(first.pixel(352, 234) & 0xFFFFFF, noShadows.pixel(0, 234) & 0xFFFFFF);

    const std::string big = dir.File("big.png");
    // A background picture with a requested size and --winnable; only the size of the result is
    // checked.
    ASSERT_EQ(Render({layout, "--tileset", tileset, "--background", background, "--size",
                      "1280x720", "--winnable", "-o", big})
                  .status,
              0);
    const QImage large(QString::fromStdString(big));
    EXPECT_EQ(large.size(), QSize(1280, 720));
}

} // namespace
} // namespace tavuri
