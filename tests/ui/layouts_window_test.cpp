// The window's layouts: the Layout menu's fixed items, the editor's menu bar, panel and ghost,
// the chooser with its previews, drag and drop and favourites, and the enlarged view.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <fstream>

#include "layouts/favourites.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_file.h"
#include "main_window_fixture.h"
#include "platform/files.h"
#include "presentation/layout_preview_picture.h"
#include "ui/layouts/choose_layout.h"
#include "ui/layouts/editor_panel.h"
#include "ui/layouts/extended_choose.h"
#include "ui/layouts/layout_list_box.h"

namespace tavuri {
namespace {

// Layout-specific helpers on top of MainWindowTest. They give access to the editor, list menu-bar
// titles, find a pixel that adds a given place, run the chooser through a hook, and read and drop
// on list boxes.
class LayoutsWindowTest : public MainWindowTest {
protected:
    // Dereferences the game object for the LayoutEditor mode with no check, so tests call it only
    // after CreateLayout1 has opened the editor.
    LayoutEditor& Editor() { return *Game().GameAs<LayoutEditor>(GameMode::LayoutEditor); }

    // Object names of the actions the window keeps for the given bar, whether or not that bar is
    // the one installed.
    std::vector<QString> TitlesOf(MenuBar bar) {
        std::vector<QString> names;
        for (QAction* a : window->MenuBarItems(bar))
            names.push_back(a->objectName());
        return names;
    }
    // Reads the bar that is installed now, so comparing two calls tells which bar is shown.
    std::vector<QString> ShownTitles() {
        std::vector<QString> names;
        for (QAction* a : window->menuBar()->actions())
            names.push_back(a->objectName());
        return names;
    }

    // A left click on the game picture where the editor offers board place (c, r, l).
    void ClickToAdd(int c, int r, int l) {
        // Callers pass 1-based column, row and level; CoordX and CoordY take them 0-based, so (10,
        // 8, 1) asks for CoordX(9, 0) and CoordY(7, 0).
        const BoardGeometry& g = Game().Geometry();
        const int left = g.CoordX(c - 1, l - 1) - 6, top = g.CoordY(r - 1, l - 1);
        // Scans a 30 by 35 pixel window in steps of 2, right to left within each row. WhatAdd gets
        // coordinates relative to the board origin. The first pixel that offers exactly (c, r, l)
        // gets the click.
        for (int y = top; y < top + 35; y += 2)
            for (int x = left + 29; x >= left; x -= 2)
                if (WhatAdd(Game().TheBoard(), g, x - g.BoardOriginX, y - g.BoardOriginY) ==
                    AddPlace{c, r, l}) {
                    // The click itself uses widget coordinates, not the board-relative ones passed
                    // to WhatAdd.
                    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(x, y));
                    // Returning after the first hit adds one place only, even if several scanned
                    // pixels offer it.
                    return;
                }
        // FAIL() ends only this helper; the calling test goes on and later checks report what the
        // missing click changed.
        FAIL() << "no point offers " << c << "," << r << "," << l;
    }

    // Opens the chooser and runs `inside` while it shows, then closes it as `inside` left it.
    void WithChooser(const std::function<void(TChooseLayout&)>& inside) {
        // The window calls this hook with the chooser instead of running it modally. It must be
        // set before SelectLayout1Click opens the dialog.
        window->RunChooser = inside;
        window->SelectLayout1Click();
    }

    // First exact match, or -1 when the text is not listed.
    static int Row(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list->row(found.first());
    }
    // Texts in display order, so the favourites checks compare order as well as content.
    static std::vector<std::string> Entries(QListWidget* list) {
        std::vector<std::string> names;
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    // A drop on a list as a drag from `from` brings it: accepted only from the partner list,
    // at the row under the point.
    static void Drop(LayoutListBox* on, LayoutListBox* from, QPoint at) {
        // The payload carries the source list's object name under LayoutListBox::MimeType. Accepts
        // decides from it, which is how a drop from the same list is told apart.
        QMimeData data;
        data.setData(QString::fromLatin1(LayoutListBox::MimeType), from->objectName().toUtf8());
        // Plays the accept-then-drop half of a drag without a QDrag event loop. DropRow turns the
        // point into the target row.
        if (on->Accepts(&data)) on->OnDrop(on->DropRow(at));
    }
};

TEST_F(LayoutsWindowTest, TheLayoutMenuOpensWithItsFixedItems) {
    Start();
    const QList<QAction*> items = window->LayoutMenu()->actions();
    // Three commands, a separator and at least one layout make five items.
    ASSERT_GE(items.size(), 5);
    EXPECT_EQ(items[0]->objectName(), "SelectLayout1");
    EXPECT_EQ(items[1]->objectName(), "CreateLayout1");
    EXPECT_EQ(items[2]->objectName(), "Editlayout1");
    EXPECT_TRUE(items[3]->isSeparator());
    // Layout n is the item at position n + 3.
    EXPECT_EQ(items[4]->text().toStdString(), Game().Shared().LayoutNames[0]);
    // The toolbar carries a layout button as well as the menu.
    EXPECT_NE(window->ToolButton("LayoutButton"), nullptr);
}

TEST_F(LayoutsWindowTest, TheEditorHasItsOwnMenuBarPanelAndNoPopup) {
    Start();
    const std::vector<QString> game = ShownTitles();
    window->Command("CreateLayout1")->trigger();
    EXPECT_EQ(window->CurrentMenuBar(), MenuBar::Editor);
    EXPECT_EQ(ShownTitles(), (std::vector<QString>{"Editor1Title", "MoveBoard1Title"}));
    EXPECT_EQ(window->menuBar()->objectName(), "EditorMenu");
    EXPECT_TRUE(window->EditorPanelWidget()->isVisible());
    EXPECT_FALSE(window->findChild<QToolBar*>("Tools")->isVisible());
    // The editor installs no right-click popup menu.
    EXPECT_FALSE(Game().Effects().PopupMenu);
    // Saveandexit starts disabled in a new, empty layout.
    EXPECT_FALSE(window->Command("Saveandexit")->isEnabled());
    // Ctrl+X moves the board down in the editor; "Stop" keeps no shortcut meanwhile.
    EXPECT_EQ(window->Command("Movetobottom1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_TRUE(window->Command("Stoppe")->shortcut().isEmpty());

    // Column 10, row 8, level 1.
    ClickToAdd(10, 8, 1);
    EXPECT_EQ(Game().Layout().PlaceCount(), 1);
    // Label30 follows the place count at once.
    EXPECT_EQ(window->EditorPanelWidget()->Value("Label30")->text(), "1");
    EXPECT_EQ(window->EditorPanelWidget()->Value("Label4")->text(), "3");

    // Cancel2 leaves the editor; the shortcuts swap back and the game resumes in Solitaire.
    window->Command("Cancel2")->trigger();
    EXPECT_EQ(window->CurrentMenuBar(), MenuBar::Game);
    EXPECT_EQ(ShownTitles(), game);
    EXPECT_FALSE(window->EditorPanelWidget()->isVisible());
    EXPECT_EQ(window->Command("Stoppe")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_TRUE(window->Command("Movetobottom1")->shortcut().isEmpty());
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
}

// The editor's menu keys move the board while the name box has the focus (it would cut the
// name with Ctrl+X), and a click on the board takes the focus from the box.
TEST_F(LayoutsWindowTest, EditorKeysWorkWhileTheNameBoxHasTheFocus) {
    Start();
    // Activated so the line edit can really hold keyboard focus for the key clicks.
    window->activateWindow();
    window->Command("CreateLayout1")->trigger();
    ClickToAdd(10, 8, 1);
    auto* name = window->EditorPanelWidget()->findChild<QLineEdit*>("Edit1");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->setText(QStringLiteral("Abc"));
    // All text selected, so a cut by Ctrl+X would empty the box.
    name->selectAll();
    // Both Ctrl+X and Ctrl+E are expected to move the board; each round compares the layout before
    // and after one key.
    for (const auto& [key, moved] : {std::pair{Qt::Key_X, true}, std::pair{Qt::Key_E, true}}) {
        const LayoutMap before = Game().Layout();
        QTest::keyClick(name, key, Qt::ControlModifier);
        EXPECT_EQ(name->text(), "Abc") << "the name box kept its text";
        EXPECT_EQ(Game().Layout() != before, moved) << "the board moved";
    }
    // A second place, two columns right of the first, both adds a tile and moves the focus off the
    // box.
    ClickToAdd(12, 8, 1);
    EXPECT_NE(window->focusWidget(), name);
    EXPECT_EQ(Game().Layout().PlaceCount(), 2);
}

TEST_F(LayoutsWindowTest, TheGhostTileShowsWhereAClickWouldAdd) {
    Start();
    window->Command("CreateLayout1")->trigger();
    QTest::qWait(50); // the panel's resize settles
    // copy() detaches the snapshot, so later painting into the board bitmap cannot change it.
    const QImage before = window->BoardBitmap().copy();
    const BoardGeometry& g = Game().Geometry();
    // 20 pixels right of and 5 below the anchor of place (10, 8, 1), inside the window ClickToAdd
    // scans.
    const QPoint at(g.CoordX(9, 0) - 6 + 20, g.CoordY(7, 0) + 5);
    QTest::mouseMove(window->Picture(), at);
    // A button-less MouseMove is also sent straight to the picture, so its move handler runs from
    // an event and not from the cursor position alone.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), window->Picture()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->Picture(), &move);
    // The ghost exists only while the pointer is over a place the editor would add.
    ASSERT_TRUE(Editor().Ghost());
    EXPECT_NE(window->BoardBitmap(), before);
    EXPECT_EQ(Game().Layout().PlaceCount(), 0); // the ghost is no tile
}

TEST_F(LayoutsWindowTest, TryItListsTemporaryInTheLayoutMenu) {
    Start();
    const int items = window->LayoutMenu()->actions().size();
    window->Command("CreateLayout1")->trigger();
    // Four places two columns apart on row 8: columns 10, 12, 14 and 16.
    for (int k = 0; k < 4; ++k)
        ClickToAdd(10 + 2 * k, 8, 1);
    // Cancel1 leaves the editor into Solitaire, playing the unsaved layout.
    window->Command("Cancel1")->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    // Exactly one new item, appended last, for the layout being played.
    ASSERT_EQ(window->LayoutMenu()->actions().size(), items + 1);
    QAction* added = window->LayoutMenu()->actions().back();
    EXPECT_EQ(added->text(), "Temporary");
    EXPECT_TRUE(added->isChecked());
    EXPECT_TRUE(added->isVisible()); // the current layout shows even when not a favourite
}

TEST_F(LayoutsWindowTest, TheChooserPreviewsTheSelectedLayoutWithItsCounts) {
    // Four tiles at (5, 2), (5, 4), (7, 2) and (7, 4), in the loop's r, c order.
    LayoutMap square;
    for (const auto& [r, c] : {std::pair{5, 2}, {5, 4}, {7, 2}, {7, 4}})
        square.Set(1, r, c, 1);
    ASSERT_TRUE(
        WriteLayFile((dir.Path() / "Layouts" / "Aaa Square.lay").string(), "Square!", square));
    Start();
    bool checked = false;
    WithChooser([&](TChooseLayout& chooser) {
        // The chooser keeps a fixed size.
        EXPECT_EQ(chooser.size(), QSize(492, 429));
        EXPECT_EQ(chooser.windowTitle(), "Choose a new layout...");
        // Sorted: the square comes first and is previewed at once.
        ASSERT_EQ(chooser.LayoutList()->currentRow(), 0);
        EXPECT_EQ(chooser.LayoutList()->currentItem()->text(), "Aaa Square");
        EXPECT_EQ(chooser.TilesLabel()->text(), "4");
        EXPECT_EQ(chooser.MovesLabel()->text(), "4");
        EXPECT_EQ(chooser.LayoutN()->text(), "Square!");
        EXPECT_FALSE(chooser.CheckBox1()->isChecked());
        const QImage& preview = chooser.PreviewPicture();
        ASSERT_EQ(preview.size(), QSize(206, 138));
        // Alpha is masked off, so only the RGB value is compared.
        const QRgb purple = qRgb(128, 0, 128) & 0xFFFFFF;
        // The corner of the preview is the purple background.
        EXPECT_EQ(preview.pixel(0, 0) & 0xFFFFFF, purple);
        // The middle of the first tile's miniature: x = 5 * 2 + 14, y = 6 * 5 + 8.
        EXPECT_NE(preview.pixel(10 + 14 + 6, 30 + 8 + 7) & 0xFFFFFF, purple);
        // Changing the row alone redraws the preview and the counts; Traditional gives 144 tiles.
        chooser.LayoutList()->setCurrentRow(Row(chooser.LayoutList(), "Traditional"));
        EXPECT_EQ(chooser.TilesLabel()->text(), "144");
        // The flag proves the hook ran, since a chooser that never opened would pass every check
        // inside.
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(LayoutsWindowTest, DragAndDropBothWaysWritesTheFavouritesAndTheMenuFollows) {
    Start();
    // ShowFave restricts the Layout menu to favourites and the current layout; Butterfly stays
    // hidden until ViewAllLayouts.
    window->Command("ShowFave")->trigger();
    WithChooser([&](TChooseLayout& chooser) {
        // The three favourites come from the shipped Favelay.ini copied in by SetUp.
        EXPECT_EQ(Entries(chooser.FaveLayouts()),
                  (std::vector<std::string>{"Arena", "N for Nomera", "Traditional"}));
        // Lotus dragged from the layouts below the last favourite: ordered by first letter.
        chooser.LayoutList()->setCurrentRow(Row(chooser.LayoutList(), "Lotus"));
        // Point (5, 300) lies below the last row, yet Lotus lands in alphabetical place.
        Drop(chooser.FaveLayouts(), chooser.LayoutList(), QPoint(5, 300));
        EXPECT_EQ(Entries(chooser.FaveLayouts()),
                  (std::vector<std::string>{"Arena", "Lotus", "N for Nomera", "Traditional"}));
        // A drag from the favourites onto themselves is refused.
        chooser.FaveLayouts()->setCurrentRow(0);
        // Row 0 of the favourites dropped on the favourites is refused, so the count stays at 4.
        Drop(chooser.FaveLayouts(), chooser.FaveLayouts(), QPoint(5, 5));
        EXPECT_EQ(chooser.FaveLayouts()->count(), 4);
        // Arena dragged back onto the layouts is no favourite any more.
        Drop(chooser.LayoutList(), chooser.FaveLayouts(), QPoint(5, 5));
        EXPECT_EQ(Entries(chooser.FaveLayouts()),
                  (std::vector<std::string>{"Lotus", "N for Nomera", "Traditional"}));
        chooser.reject(); // cancelled: the favourites are kept all the same
    });
    // At most 4096 bytes are read; the file has one CRLF-ended line per favourite, in list order.
    const auto text = ReadWholeFile((dir.Path() / "Favelay.ini").string(), 4096);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Lotus\r\nN for Nomera\r\nTraditional\r\n");
    // False when no item carries the name.
    const auto visible = [this](const std::string& name) {
        for (QAction* a : window->LayoutMenu()->actions())
            if (a->text().toStdString() == name) return a->isVisible();
        return false;
    };
    EXPECT_TRUE(visible("Lotus"));
    const SharedVariables& vars = Game().Shared();
    // ScoreCategory is the 1-based index of the current layout in LayoutNames, checked against the
    // range before indexing. Arena stays shown only if it is the layout in play.
    const bool arenaCurrent =
        vars.ScoreCategory >= 1 && vars.ScoreCategory <= vars.LayoutCount() &&
        vars.LayoutNames[static_cast<size_t>(vars.ScoreCategory - 1)] == "Arena";
    EXPECT_EQ(visible("Arena"), arenaCurrent);
    EXPECT_FALSE(visible("Butterfly"));
    // ViewAllLayouts makes every layout item visible again.
    window->Command("ViewAllLayouts")->trigger();
    EXPECT_TRUE(visible("Butterfly"));
}

TEST_F(LayoutsWindowTest, TheEnlargedViewShowsEveryLayoutAndPlaysTheOneClicked) {
    Start();
    const int count = Game().Shared().LayoutCount();
    WithChooser([&](TChooseLayout& chooser) {
        // Runs when BitBtn5Click opens the enlarged view, with the view still open.
        chooser.RunExtended = [&](TExtendedChoose& view) {
            EXPECT_EQ(view.size(), QSize(632, 406));
            const auto pictures = view.findChildren<QLabel*>();
            // Every QLabel child is a preview, one per layout.
            EXPECT_EQ(static_cast<int>(pictures.size()), count);
            QLabel* fifth = view.findChild<QLabel*>("Preview5");
            ASSERT_NE(fifth, nullptr);
            // Sized like the chooser's own preview, 206 by 138.
            EXPECT_EQ(fifth->geometry(), QRect(202, 138, 206, 138));
            // A zero-based index: 4 is the fifth picture in sorted order.
            view.ScrollClick(4);
        };
        // The previews already exist before the enlarged view opens.
        EXPECT_EQ(static_cast<int>(chooser.ExtendedPreviews().size()), count);
        const QImage* first = &chooser.ExtendedPreviews()[0];
        EXPECT_EQ(&chooser.ExtendedPreviews()[0], first); // drawn once per opening
        chooser.BitBtn5Click();
    });
    // Sorting like the list box gives the order the pictures follow, so sorted[4] is the layout
    // clicked.
    std::vector<std::string> sorted = Game().Shared().LayoutNames;
    SortLikeListBox(sorted);
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_EQ(Game().Shared().LayoutNames[static_cast<size_t>(Game().Shared().ScoreCategory - 1)],
              sorted[4]);
}

TEST_F(LayoutsWindowTest, TheChooserPausesTheGameWhileItShows) {
    Start();
    Game().RandomSolitaireGame1Click();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    // With GoCheckPause on, opening the chooser pauses the running game.
    Game().Settings().GoCheckPause = true;
    // Starting serves as a value the hook must overwrite.
    GameMode during = GameMode::Starting;
    WithChooser([&](TChooseLayout& chooser) {
        during = Game().Mode();
        chooser.reject();
    });
    // Inactive while the dialog shows, then Solitaire again after reject.
    EXPECT_EQ(during, GameMode::Inactive);
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
}

TEST_F(LayoutsWindowTest, EditFromTheChooserOpensTheEditorOnTheSelectedLayout) {
    Start();
    WithChooser([&](TChooseLayout& chooser) {
        chooser.LayoutList()->setCurrentRow(Row(chooser.LayoutList(), "Lotus"));
        // BitBtn3Click opens the selected layout in the editor.
        chooser.BitBtn3Click();
    });
    EXPECT_EQ(Game().Mode(), GameMode::LayoutEditor);
    LayoutMap lotus;
    std::string title;
    // The shipped file is read again, to compare its map and title with what the editor loaded.
    ASSERT_TRUE(ReadLayFile((dir.Path() / "Layouts" / "Lotus.lay").string(), lotus, title).Ok());
    EXPECT_EQ(Game().Layout(), lotus);
    EXPECT_EQ(window->EditorPanelWidget()->Title(), title);
}

TEST_F(LayoutsWindowTest, ALayoutBuiltByClicksIsSavedWonAndFoundInTheChooser) {
    Start();
    window->Command("CreateLayout1")->trigger();
    // Two squares: every tile is free, so any deal can be won.
    for (const auto& [c, r] :
         {std::pair{6, 6}, {8, 6}, {6, 8}, {8, 8}, {14, 6}, {16, 6}, {14, 8}, {16, 8}})
        ClickToAdd(c, r, 1);
    // The title goes into the name box that the save writes as the first line.
    window->EditorPanelWidget()->SetTitle("Two Rows");
    // Stands in for the save dialog; the three strings it is given are ignored and the path is
    // fixed.
    window->AnswerSaveFile = [this](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>((dir.Path() / "Layouts" / "Two Rows.lay").string());
    };
    // Saves to that path and starts playing the new layout, so the board holds 8 tiles.
    window->Command("Saveasandexit")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    ASSERT_EQ(Game().TheBoard().TilesLeft, 8);
    Game().RunWithoutClock();
    // Removes free pairs until none are left; Click finishes each removal animation.
    while (const auto pair = FreePair()) {
        Click(pair->first);
        Click(pair->second);
    }
    EXPECT_EQ(Game().TheBoard().TilesLeft, 0);
    WithChooser([&](TChooseLayout& chooser) {
        const int row = Row(chooser.LayoutList(), "Two Rows");
        ASSERT_GE(row, 0);
        chooser.LayoutList()->setCurrentRow(row);
        EXPECT_EQ(chooser.LayoutN()->text(), "Two Rows");
        EXPECT_EQ(chooser.TilesLabel()->text(), "8");
        EXPECT_EQ(chooser.MovesLabel()->text(), "8");
        PreviewGrid grid;
        // The preview is recomposed from the saved file on a plain background. It must equal the
        // chooser's picture pixel for pixel.
        ReadPreview((dir.Path() / "Layouts" / "Two Rows.lay").string(), grid);
        EXPECT_EQ(chooser.PreviewPicture(),
                  ComposePreview(PreviewBackground(QImage(), false), grid, LoadMinusTile()));
    });
}

// A title of 20 nested tables shows as the text it is, in the chooser and in the status line
// that announces the layout.
TEST_F(LayoutsWindowTest, MarkupInALayoutTitleShowsAsText) {
    std::string title;
    // Twenty copies of a 15-character fragment make a 300-character title.
    for (int i = 0; i < 20; ++i)
        title += "<table><tr><td>";
    LayoutMap square;
    for (const auto& [r, c] : {std::pair{5, 2}, {5, 4}, {7, 2}, {7, 4}})
        square.Set(1, r, c, 1);
    // Sorting first makes it the selected row when the chooser opens.
    ASSERT_TRUE(WriteLayFile((dir.Path() / "Layouts" / "Aaa Nested.lay").string(), title, square));
    Start();
    Game().Settings().CoolStatus = false; // the next tick shows the whole message
    WithChooser([&](TChooseLayout& chooser) {
        ASSERT_EQ(chooser.LayoutList()->currentItem()->text(), "Aaa Nested");
        EXPECT_EQ(chooser.LayoutN()->text().toStdString(), title);
        // PlainText keeps QLabel from guessing the title to be rich text.
        EXPECT_EQ(chooser.LayoutN()->textFormat(), Qt::PlainText);
        // A double click plays the selected layout and closes the chooser.
        chooser.LayoutListDblClick();
    });
    ASSERT_EQ(Game().Shared().CurrentLayoutTitle, title);
    // The status line changes only on a clock tick, which Temps runs by hand.
    Game().Temps();
    EXPECT_NE(window->StatusText()->text().toStdString().find(title), std::string::npos)
        << window->StatusText()->text().toStdString();
    EXPECT_EQ(window->StatusText()->textFormat(), Qt::PlainText);
}

// A name pasted with a line break would end the title's line in the layout file: the name box
// takes no control character, whichever way the text arrives.
TEST_F(LayoutsWindowTest, TheNameBoxTakesNoControlCharacters) {
    Start();
    window->Command("CreateLayout1")->trigger();
    QLineEdit* edit = window->EditorPanelWidget()->Edit();
    edit->clear();
    // CR, LF and tab each become one space: "Two\r\nRows\tWide" turns into "Two", two spaces,
    // "Rows", a space, "Wide".
    edit->insert(QStringLiteral("Two\r\nRows\tWide"));
    EXPECT_EQ(edit->text(), QStringLiteral("Two  Rows Wide"));
    // The editor's title follows the box at once.
    EXPECT_EQ(Editor().TitleText(), "Two  Rows Wide");
    // SetTitle applies the same rule, so a line break becomes a space.
    window->EditorPanelWidget()->SetTitle("Line\nbreak");
    EXPECT_EQ(window->EditorPanelWidget()->Title(), "Line break");
    edit->selectAll();
    // Typing over the selection replaces the title, and the editor sees key input too.
    QTest::keyClicks(edit, QStringLiteral("Plain"));
    EXPECT_EQ(Editor().TitleText(), "Plain");
}

} // namespace
} // namespace tavuri
