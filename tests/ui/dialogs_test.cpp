// The dialogs on their own: seed window, language chooser, end-of-game window, hall of fame.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "board/random.h"
#include "ui/board/game_over_form.h"
#include "ui/board/random_window.h"
#include "ui/language/lang_form.h"
#include "ui/persistence/hall_window.h"

namespace tavuri {
namespace {

// Copying the generator before any draw lets `expected` replay the same sequence, so the window's
// first draw (BitBtn2) must equal `large` and its second (BitBtn3) `small`. That holds only if the
// buttons are clicked in that order and nothing else draws from `generator` first.
TEST(RandomWindowTest, ButtonsDrawAndOkReadsTheField) {
    RandomGenerator generator;
    generator.RandSeed = 1;
    RandomGenerator expected = generator;
    const int large = expected.Random(999999999) + 1;
    const int small = expected.Random(9999) + 1;
    // The callback adds one to each draw, as the expected values do; 77 is the seed the field
    // starts with.
    RandomWindow window(77, [&](int n) { return generator.Random(n) + 1; });
    EXPECT_EQ(window.Field()->text(), "77");
    EXPECT_EQ(window.Field()->maxLength(), 9);
    window.findChild<QPushButton*>("BitBtn2")->click();
    EXPECT_EQ(window.Field()->text(), QString::number(large));
    window.findChild<QPushButton*>("BitBtn3")->click();
    // BitBtn2 showed its draw only in the field, while BitBtn3 sets the game seed directly.
    EXPECT_EQ(window.GameSeed(), small);
    // Closing the dialog this way leaves the seed the last button set.
    window.reject(); // the close box keeps what the buttons left
    EXPECT_EQ(window.GameSeed(), small);

    // Each text paired with the seed OK reads from it: empty or partly non-numeric text reads as
    // 0, a minus sign is kept, and leading zeros drop, as in "000042" to 42.
    const std::pair<QString, int> typed[] = {
        {"123", 123}, {"", 0}, {"12ab", 0}, {"-5", -5}, {"000042", 42}};
    for (const auto& [text, seed] : typed) {
        // A fresh window for each case, so no seed from the previous case can carry over.
        RandomWindow w(9, [&](int n) { return generator.Random(n) + 1; });
        w.Field()->setText(text);
        w.findChild<QPushButton*>("BitBtn1")->click();
        EXPECT_EQ(w.GameSeed(), seed) << text.toStdString();
        // OK accepts the dialog whatever the text, including the texts that read as 0.
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

TEST(LangFormTest, OffersTheCaptionsWithTheCheckedOneSelected) {
    // The index 1 preselects the second caption, "English".
    LangForm form({"Deutsch", "English", "Francais"}, 1);
    EXPECT_EQ(form.windowTitle(), "Welcome to Tavuri");
    EXPECT_EQ(form.List()->count(), 3);
    EXPECT_EQ(form.Chosen(), "English");
    form.List()->setCurrentRow(2);
    EXPECT_EQ(form.Chosen(), "Francais");
    // An index of -1 leaves no row selected, and Chosen then answers an empty string.
    LangForm none({"English"}, -1);
    EXPECT_EQ(none.Chosen(), "");
}

TEST(GameOverFormTest, ShowsTheVerdictAndTheFameLineOnlyWhenEntered) {
    // Runs once without and once with a hall of fame entry, so the EnterFame label must follow the
    // flag both ways.
    for (bool fame : {false, true}) {
        GameOverText text;
        text.FinalTime = "Your final time is 03:25";
        text.EnterFame = fame;
        QImage picture(80, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        GameOverForm form(text, picture);
        // Showing the form is needed for isVisible to reflect the label's own state, since a
        // widget whose window was never shown reports invisible either way.
        form.show();
        EXPECT_EQ(form.windowTitle(), "Board finished !");
        EXPECT_EQ(form.Label("FinalTime")->text(), "Your final time is 03:25");
        EXPECT_EQ(form.Label("Label1")->text(), "Congratulations !");
        EXPECT_EQ(form.Label("EnterFame")->isVisible(), fame);
        EXPECT_FALSE(form.Label("Image1")->pixmap().isNull());
        form.findChild<QPushButton*>("BitBtn1")->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
}

// Serves preset tables by category and falls back to a table of empty records for any other. It
// also logs each name edit and each reset, so a test can check what the window asked of it.
class FakeHall : public HallWindowData {
public:
    HallRecords Records(int category) const override {
        auto it = Tables.find(category);
        if (it != Tables.end()) return it->second;
        HallRecords empty;
        // Every slot of the fallback table holds the empty record text.
        empty.fill(HallRecord{std::string(EmptyHallRecord)});
        return empty;
    }
    std::string PlayerName() const override { return Name; }
    void PlayerNameEdited(const std::string& text) override { Edits.push_back(text); }
    void ResetScores(int category) override { Resets.push_back(category); }

    std::map<int, HallRecords> Tables;
    std::string Name = "Player1";
    std::vector<std::string> Edits;
    std::vector<int> Resets;
};

TEST(HallWindowTest, ShowsTheTableAndActsOnTheChosenCategory) {
    FakeHall hall;
    // Starting from the fallback table keeps every row not set below an empty entry.
    auto table = hall.Records(0);
    // The record text holds a name, seconds, malus seconds and a date; 75 seconds shows as 01:15
    // and 40 as 00:40 below.
    table[0].Text = "Alice      75   40 31/12/99";
    table[1].Text = "Bob       190    0 01/02/03";
    hall.Tables[2] = table;
    HallWindow window(hall, {{1, "Arena Layout"}, {2, "Traditional Layout"}}, 2, true, 2, QImage());
    QTableWidget* t = window.Table();
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Time");
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), "Malus");
    // Names show padded to eight characters: "Alice" plus three spaces.
    EXPECT_EQ(t->item(0, 1)->text(), "Alice   ");
    EXPECT_EQ(t->item(0, 2)->text(), "01:15");
    EXPECT_EQ(t->item(0, 3)->text(), "00:40");
    EXPECT_EQ(t->item(0, 4)->text(), "31/12/99");
    // Row 2 was never set, so it still holds EmptyHallRecord.
    EXPECT_EQ(t->item(2, 2)->text(), "   ") << "an empty entry";
    EXPECT_EQ(t->item(2, 4)->text(), "") << "no date for an empty entry";
    // The new entry of the game just ended is marked.
    EXPECT_EQ(t->item(1, 1)->background().color(), QColor(0, 128, 128));
    // Rows other than the new entry keep no background brush.
    EXPECT_EQ(t->item(0, 1)->background().style(), Qt::NoBrush);

    window.NameField()->setText("Zed");
    // setText alone does not emit textEdited, so the test emits it as typing would; the window
    // hands the text to PlayerNameEdited.
    emit window.NameField()->textEdited("Zed");
    EXPECT_EQ(hall.Edits, std::vector<std::string>{"Zed"});

    // Index 0 of the list is category 1, "Arena Layout".
    window.CategoryList()->setCurrentIndex(0);
    EXPECT_EQ(window.SelectedCategory(), 1);
    EXPECT_TRUE(window.DeleteHighscores(false));
    // The reset goes to the category now selected, 1, not to the table the window opened on.
    EXPECT_EQ(hall.Resets, std::vector<int>{1});

    // BitBtn2 launches the chosen game and accepts the dialog.
    window.findChild<QPushButton*>("BitBtn2")->click();
    EXPECT_TRUE(window.Launched());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Asked for a table that its list does not hold, the window shows the table its list selects,
// so "Reset Scores" can only ever erase the table on show.
TEST(HallWindowTest, ATableOutsideTheListShowsAndResetsTheSelectedOne) {
    FakeHall hall;
    auto table = hall.Records(0);
    table[0].Text = "Alice      75   40 31/12/99";
    hall.Tables[1] = table;
    // Reusing the copy makes table 1040 differ only in its first name, so "Hidden" in the table
    // would show that it was displayed.
    table[0].Text = "Hidden    200    0 01/01/01";
    hall.Tables[1040] = table;
    // Category 1040 is not among the list's entries, so the list stays on its first entry,
    // category 1.
    HallWindow window(hall, {{1, "Arena Layout"}, {2, "Traditional Layout"}}, 1040, true, 1,
                      QImage());
    EXPECT_EQ(window.SelectedCategory(), 1);
    EXPECT_EQ(window.Table()->item(0, 1)->text(), "Alice   ");
    EXPECT_TRUE(window.DeleteHighscores(false));
    EXPECT_EQ(hall.Resets, std::vector<int>{1});
}

} // namespace
} // namespace tavuri
