// The help window: each command opens its page with the game paused meanwhile, pages come from
// the files the language file names (kept inside Help), are read again on each activation, and
// print to PDF.
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <map>

#include "core/data_paths.h"
#include "language/rtf_reader.h"
#include "main_window_fixture.h"
#include "platform/files.h"
#include "ui/language/help_form.h"

namespace tavuri {
namespace {

// The heading of a shipped English page, read from the page's own file.
std::string FirstHeading(const std::string& fileName) {
    // Reads from the source tree's shipped data/Help folder, not from the test's scratch
    // directory. A missing or unreadable file gives an empty heading, and every caller asserts
    // that it is not empty.
    const auto bytes = ReadWholeFile((test::SourceDir() / "data" / "Help" / fileName).string());
    if (!bytes) return {};
    const RtfDocument doc = ReadRtf(*bytes);
    // Takes the first block to be a paragraph; std::get throws std::bad_variant_access if the page
    // starts with any other kind of block.
    return doc.Blocks.empty() ? std::string() : std::get<RtfParagraph>(doc.Blocks.front()).Text();
}

QString PageText(HelpForm& form, int index) {
    return form.PageView(index)->document()->toPlainText();
}

class HelpWindowTest : public MainWindowTest {};

TEST_F(HelpWindowTest, EachCommandOpensItsPageWithTheGamePaused) {
    Start();
    Game().Settings().GoCheckPause = true;
    // A running solitaire game lets the test see the mode drop to Inactive while help is open and
    // come back to Solitaire afterwards.
    Game().RandomSolitaireGame1Click();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);

    const struct {
        const char* Control;
        const char* Page;
        const char* File; // shown on the page, empty for the tileset page
    } cases[] = {{"Contents1", "Help", "tavuri.rtf"},
                 {"HelpButton", "Help", "tavuri.rtf"},
                 {"WhatsNew1", "Whatsnew", "whatsnew.rtf"},
                 {"Problems", "TabSheet1", "trouble.rtf"},
                 {"ViewTiles1", "SeeTiles", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        bool opened = false;
        // RunHelp is the hook the window calls with the form, so these checks run while the help
        // window counts as open. The flag proves that the command reached help at all.
        window->RunHelp = [&](HelpForm& form) {
            opened = true;
            EXPECT_EQ(Game().Mode(), GameMode::Inactive);
            // The tab is named by the page widget's objectName, so a page shown at the wrong index
            // fails here even if its text is right.
            const int index = form.CurrentPage();
            EXPECT_EQ(form.HelpControl()->widget(index)->objectName().toStdString(), c.Page);
            // The tileset page is drawn from the tiles, not read from a file, so only its tab is
            // checked.
            if (*c.File != '\0') {
                const std::string heading = FirstHeading(c.File);
                ASSERT_FALSE(heading.empty());
                EXPECT_TRUE(PageText(form, index).startsWith(QString::fromStdString(heading)));
            }
        };
        Activate(c.Control);
        EXPECT_TRUE(opened);
        // Back from help, the game resumes in its old mode; this assertion runs again for every
        // control in turn.
        EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    }
}

TEST_F(HelpWindowTest, MenusAndToolbarOfferHelp) {
    Start();
    const struct {
        const char* Name;
        QKeySequence Key;
    } items[] = {{"Contents1", QKeySequence(Qt::Key_F1)},
                 {"WhatsNew1", {}},
                 {"Problems", {}},
                 {"About1", QKeySequence(Qt::Key_F11)},
                 {"ViewTiles1", {}}};
    for (const auto& item : items) {
        QAction* action = window->Command(item.Name);
        ASSERT_NE(action, nullptr) << item.Name;
        // A default QKeySequence in the table means the command must have no shortcut at all.
        EXPECT_EQ(action->shortcut(), item.Key) << item.Name;
    }
    // "View Tileset" is the second item of the Tileset menu, after "Load from disk".
    QAction* tilesetTitle = window->findChild<QAction*>("TilesetTitle");
    ASSERT_NE(tilesetTitle, nullptr);
    const QList<QAction*> tilesetItems = tilesetTitle->menu()->actions();
    ASSERT_GE(tilesetItems.size(), 2);
    EXPECT_EQ(tilesetItems[1], window->Command("ViewTiles1"));
    for (const char* button : {"HelpButton", "AboutButton"})
        EXPECT_NE(window->ToolButton(button), nullptr) << button;
}

// A help window over a program directory of the test's own, with a language lookup.
class HelpFormTest : public ::testing::Test {
protected:
    // Help must exist before any WritePage, since writing a page does not create folders.
    HelpFormTest() { std::filesystem::create_directories(dir.Path() / "Help"); }
    void WritePage(const std::string& name, const std::string& text) {
        // Wraps the text in the smallest RTF document the reader accepts. For example, "First
        // text" becomes {\rtf1 First text\par}.
        dir.Write("Help/" + name, "{\\rtf1 " + text + "\\par}");
    }
    MessageLookup Lookup() {
        // Unmapped keys come back unchanged, so with an empty map a page is read from its own file
        // name. The lambda captures this, so changes to names made before a form is built are
        // seen.
        return [this](std::string_view key) {
            const auto it = names.find(std::string(key));
            return it == names.end() ? std::string(key) : it->second;
        };
    }
    int Index(const char* page) {
        for (std::size_t k = 0; k < HelpPages.size(); ++k)
            if (std::string_view(HelpPages[k].Name) == page) return int(k);
        // -1 is not guarded against; callers pass only names that HelpPages holds.
        return -1;
    }

    test::ScratchDir dir;
    std::map<std::string, std::string> names;
};

TEST_F(HelpFormTest, TheLanguageFileNamesThePagesFileInsideHelpOnly) {
    std::filesystem::create_directories(dir.Path() / "Help" / "Russian");
    WritePage("rules.rtf", "English rules");
    WritePage("regles.rtf", "Regles du jeu");
    WritePage("Russian/rules.rtf", "Russian rules");
    // A readable RTF file outside Help. Any case that reaches it would show "outside Help" instead
    // of empty text.
    dir.Write("secret.rtf", "{\\rtf1 outside Help\\par}");
    const DataPaths paths(dir.Path().string() + "/");
    const struct {
        const char* Name; // what the language file maps "rules.rtf" to
        QString Shown;
    } cases[] = {{"rules.rtf", "English rules"},
                 {"regles.rtf", "Regles du jeu"},
                 {"Russian\\rules.rtf", "Russian rules"},
                 {"../secret.rtf", ""},
                 {"missing.rtf", ""}};
    const std::string absolute = dir.File("secret.rtf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case builds a new form so that the changed mapping is used when the page is read.
        names["rules.rtf"] = c.Name;
        HelpForm form(paths, Lookup(), QImage());
        form.ShowPage(Index("TabSheet2"));
        EXPECT_EQ(PageText(form, Index("TabSheet2")), c.Shown);
    }
    // An absolute path to the same outside file is refused just as "../" is.
    names["rules.rtf"] = absolute;
    HelpForm form(paths, Lookup(), QImage());
    form.ShowPage(Index("TabSheet2"));
    EXPECT_EQ(PageText(form, Index("TabSheet2")), "");
}

// 40,000 runs of bold on and off in one paragraph: the page keeps all its text, in paragraphs
// of a bounded number of runs and length, which lay out quickly.
TEST_F(HelpFormTest, APageWithManyFormatChangesKeepsItsText) {
    std::string page;
    QString expected;
    // Each pass adds a bold run and a plain run, 40,000 in all. For example, i = 13 gives n = "3",
    // the RTF "\b b3\b0 p3" and the expected text "b3p3".
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i % 10);
        page += "\\b b" + n + "\\b0 p" + n;
        expected += QString::fromStdString("b" + n + "p" + n);
    }
    // The \par closes the long paragraph, so "After" must arrive as a paragraph of its own.
    WritePage("tavuri.rtf", page + "\\par After");
    const DataPaths paths(dir.Path().string() + "/");
    HelpForm form(paths, Lookup(), QImage());
    form.ShowPage(Index("Help"));
    const QTextDocument* document = form.PageView(Index("Help"))->document();
    QString text;
    // Block texts are joined with no separator. Splitting the long paragraph into several blocks
    // must therefore add and lose no characters for the join to equal expected.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        std::size_t runs = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            ++runs;
        EXPECT_LE(runs, RtfMaxParagraphRuns);
        text += block.text();
    }
    EXPECT_EQ(text, expected + QStringLiteral("After"));
    EXPECT_EQ(document->lastBlock().text(), QStringLiteral("After"));
    // The page opens with \b, so the very first fragment must keep the bold format across the
    // split.
    EXPECT_TRUE(document->begin().begin().fragment().charFormat().font().bold());
}

TEST_F(HelpFormTest, APageIsReadAgainEachTimeItBecomesActive) {
    const DataPaths paths(dir.Path().string() + "/");
    HelpForm form(paths, Lookup(), QImage());
    const int misc = Index("Misc");
    form.ShowPage(misc);
    // A missing file is not an error; the page just stays empty.
    EXPECT_EQ(PageText(form, misc), ""); // missing: empty

    WritePage("misc.rtf", "First text");
    // Leaving and coming back counts as a new activation, which reads the file again.
    form.ShowPage(Index("Help"));
    form.ShowPage(misc);
    EXPECT_EQ(PageText(form, misc), "First text");

    WritePage("misc.rtf", "Second text");
    // Showing the page that is already current also reads it, so an edit shows without changing
    // tabs.
    form.ShowPage(misc); // already active: read again as well
    EXPECT_EQ(PageText(form, misc), "Second text");

    std::filesystem::remove(dir.Path() / "Help" / "misc.rtf");
    form.ShowPage(Index("Help"));
    form.ShowPage(misc);
    // A failed read keeps the last text rather than blanking the page.
    EXPECT_EQ(PageText(form, misc), "Second text"); // a file gone leaves the page as it was
}

TEST_F(HelpFormTest, PagesKeepTheirNamesAndCaptionsFollowTheirPages) {
    const DataPaths paths(dir.Path().string() + "/");
    HelpForm form(paths, Lookup(), QImage());
    EXPECT_EQ(form.objectName(), "HelpForm");
    // Tabs and HelpPages must match one to one, since tests address pages by their HelpPages
    // index.
    ASSERT_EQ(form.HelpControl()->count(), int(HelpPages.size()));
    for (std::size_t k = 0; k < HelpPages.size(); ++k) {
        QWidget* page = form.HelpControl()->widget(int(k));
        EXPECT_EQ(page->objectName(), HelpPages[k].Name);
        EXPECT_EQ(form.HelpControl()->tabText(int(k)), HelpPages[k].Caption);
    }
    for (const char* name : {"SpeedButton1", "BitBtn1", "PaiPanel", "Pai"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
    // A translator sets a page's caption; the tab shows it.
    form.HelpControl()->widget(Index("TabSheet1"))->setWindowTitle("Probleme");
    EXPECT_EQ(form.HelpControl()->tabText(Index("TabSheet1")), "Probleme");
}

TEST_F(HelpWindowTest, PrintingAPageToPdfGivesItsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Uses the shipped data folder, so the printed heading is compared against the real page file.
    const DataPaths paths((test::SourceDir() / "data").string() + "/");
    for (const char* page : {"Help", "TabSheet2"}) {
        SCOPED_TRACE(page);
        HelpForm form(paths, {}, QImage());
        int index = 0;
        // The loop has no bound; both page names must be present in HelpPages.
        while (std::string_view(HelpPages[std::size_t(index)].Name) != page)
            ++index;
        form.ShowPage(index);
        const std::string pdf = dir.File(std::string(page) + ".pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(form.PrintPage(printer));
        // The print job takes its document name from the form's job title.
        EXPECT_EQ(printer.docName(), form.JobTitle());

        QProcess text;
        // The "-" argument makes pdftotext write the text to standard output, which is read below.
        text.start(pdftotext, {QString::fromStdString(pdf), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(20000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The heading comes from the page's FileKey. This key is looked up without a language, so
        // it names the English file.
        const std::string heading = FirstHeading(HelpPages[std::size_t(index)].FileKey);
        ASSERT_FALSE(heading.empty());
        EXPECT_TRUE(printed.contains(QString::fromStdString(heading))) << printed.toStdString();
    }
}

} // namespace
} // namespace tavuri
