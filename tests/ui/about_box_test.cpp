// The about box: the launch-count messages through the language lookup, the title strip's
// drift and its stop at closing, the title picture over the background, and its opening from
// the menu and the toolbar with the game paused.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>

#include "main_window_fixture.h"
#include "ui/language/about_box.h"
#include "ui/language/help_form.h"

namespace tavuri {
namespace {

TEST(AboutBoxMessages, LaunchCountsEachThroughTheLookup) {
    const std::map<std::string, std::string> french = {
        {"You launched Tavuri for the first time ! ;-)", "Premier lancement ! ;-)"},
        {"You launched Tavuri", "Vous avez lance Tavuri"},
        {"times ! ;-)", "fois ! ;-)"}};
    const MessageLookup translate = [&](std::string_view key) {
        const auto it = french.find(std::string(key));
        return it == french.end() ? std::string(key) : it->second;
    };
    const MessageLookup german = [](std::string_view key) {
        if (key == "You launched Tavuri %1 times ! ;-)")
            return std::string("Sie haben Tavuri %1-mal gestartet! ;-)");
        return key == "You launched Tavuri" ? std::string("Sie haben Tavuri") : std::string(key);
    };
    const struct {
        int Launches;
        MessageLookup Lookup;
        const char* Message;
    } cases[] = {
        {1, {}, "You launched Tavuri for the first time ! ;-)"},
        {2, {}, "You launched Tavuri twice ! ;-)"},
        {3, {}, "You launched Tavuri 3 times ! ;-)"},
        {1234, {}, "You launched Tavuri 1234 times ! ;-)"},
        {1, translate, "Premier lancement ! ;-)"},
        {2, translate, "You launched Tavuri twice ! ;-)"}, // untranslated: stays English
        {17, translate, "Vous avez lance Tavuri 17 fois ! ;-)"},
        // One sentence, when the file has it, puts the number where the language wants it.
        {5, german, "Sie haben Tavuri 5-mal gestartet! ;-)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AboutBox::LaunchMessage(c.Lookup, c.Launches).toStdString(), c.Message)
            << c.Launches;
}

QImage Solid(QColor colour) {
    QImage picture(704, 468, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(AboutBoxStrip, DriftsOnItsCircleTruncatingTowardZero) {
    AboutBox box({}, Solid(Qt::darkCyan), 5, {});
    box.ThreadTimer().stop(); // the test drives the ticks
    EXPECT_EQ(box.Counter(), 0);
    // Expected rectangles worked out by hand: t = counter, k = trunc(20 cos 0.02t),
    // m = trunc(20 sin 0.02t), (40 + k, 60 + m, 181 + k, 37 + k).
    const struct {
        int Ticks; // ticks run so far
        QRect Source;
    } steps[] = {
        {1, QRect(59, 61, 200, 56)},  // t 3: 19.96, 1.20
        {30, QRect(36, 79, 177, 33)}, // t 90: -4.54 truncates to -4, 19.48
        {80, QRect(41, 41, 182, 38)}, // t 240: 1.75, -19.92 truncates to -19
    };
    int done = 0;
    for (const auto& step : steps) {
        while (done < step.Ticks) {
            box.ThreadTimerTimer();
            ++done;
        }
        EXPECT_EQ(box.Counter(), 3 * step.Ticks);
        EXPECT_EQ(box.SourceRect(), step.Source) << step.Ticks;
    }
}

TEST(AboutBoxStrip, ClosingStopsTheStripAndFreesTheTitlePicture) {
    AboutBox box({}, Solid(Qt::darkCyan), 5, {});
    EXPECT_TRUE(box.ThreadTimer().isActive());
    EXPECT_EQ(box.ThreadTimer().interval(), 8);
    ASSERT_EQ(box.TitlePicture().size(), QSize(500, 300));
    box.ThreadTimerTimer();
    box.accept();
    EXPECT_TRUE(box.Stopped());
    EXPECT_FALSE(box.ThreadTimer().isActive());
    EXPECT_TRUE(box.TitlePicture().isNull());
    // A tick that arrives late changes nothing.
    const int counter = box.Counter();
    box.ThreadTimerTimer();
    EXPECT_EQ(box.Counter(), counter);
}

TEST(AboutBoxStrip, TheTitlePictureIsTheBackgroundWithTheTitleInRed) {
    QImage background = Solid(QColor(0, 0, 160));
    background.setPixelColor(499, 299, Qt::green); // inside the 500 x 300 corner
    AboutBox box({}, background, 5, {});
    const QImage& title = box.TitlePicture();
    EXPECT_EQ(title.pixelColor(0, 0), QColor(0, 0, 160));
    EXPECT_EQ(title.pixelColor(499, 299), QColor(Qt::green));
    int red = 0;
    for (int y = 52; y < 120; ++y)
        for (int x = 52; x < 450; ++x)
            if (title.pixelColor(x, y) == QColor(Qt::red)) ++red;
    EXPECT_GT(red, 50); // the title's strokes
}

class AboutWindowTest : public MainWindowTest {};

TEST_F(AboutWindowTest, OpensFromMenuAndToolbarWithTheGamePaused) {
    Start();
    Game().Settings().GoCheckPause = true;
    Game().RandomSolitaireGame1Click();
    for (const char* control : {"About1", "AboutButton"}) {
        SCOPED_TRACE(control);
        bool opened = false;
        window->RunAbout = [&](AboutBox& box) {
            opened = true;
            EXPECT_EQ(box.objectName(), "AboutBox");
            EXPECT_EQ(Game().Mode(), GameMode::Inactive);
            // "View Statistics" shows this start's count.
            QString shown;
            box.ShowText = [&](const QString& text) { shown = text; };
            box.findChild<QPushButton*>("BitBtn2")->click();
            EXPECT_EQ(shown, AboutBox::LaunchMessage({}, window->Prefs().Launches));
        };
        Activate(control);
        EXPECT_TRUE(opened);
        EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    }
}

TEST_F(AboutWindowTest, LinkLabelsOpenTheHelpPages) {
    Start();
    const struct {
        const char* Label;
        const char* Page;
    } links[] = {{"UrlLabel1", "Help"}, {"UrlLabel2", "Misc"}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.Label);
        std::string page;
        window->RunHelp = [&](HelpForm& form) {
            page = form.HelpControl()->currentWidget()->objectName().toStdString();
        };
        window->RunAbout = [&](AboutBox& box) {
            auto* label = box.findChild<QLabel*>(link.Label);
            ASSERT_NE(label, nullptr);
            QTest::mouseClick(label, Qt::LeftButton);
        };
        window->Command("About1")->trigger();
        EXPECT_EQ(page, link.Page);
    }
}

} // namespace
} // namespace tavuri
