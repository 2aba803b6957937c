// The window's side of the layouts: the Layout menu's fixed items and the toolbar button, the
// chooser, the editor's menu bar and panel, and the menu-bar switch SetMenu.
#include <QActionGroup>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

#include "core/tavuri.h"
#include "layouts/favourites.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_texts.h"
#include "presentation/board_renderer.h"
#include "presentation/layout_preview_picture.h"
#include "ui/core/dialog_placement.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/menu_bar_switch.h"
#include "ui/core/menu_keys_first.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"
#include "ui/layouts/choose_layout.h"
#include "ui/layouts/editor_panel.h"

namespace tavuri {

namespace {

QString Text(const char* text) {
    // The text constants are read as UTF-8.
    return QString::fromUtf8(text);
}

} // namespace

LayoutEditor& MainWindow::Editor() const {
    // This assumes the layout editor game exists. Its pointer is used without a check.
    return *game_->GameAs<LayoutEditor>(GameMode::LayoutEditor);
}

// "Select Layout", "Create Layout", "Edit Layout" and a separator open the Layout menu; the
// layouts follow. The pop-up's "Layout" opens the chooser too.
void MainWindow::BuildLayoutCommands() {
    AddCommand(layoutMenu_, "SelectLayout1", Text(texts::SelectLayoutItem));
    AddCommand(layoutMenu_, "CreateLayout1", Text(texts::CreateLayoutItem));
    AddCommand(layoutMenu_, "Editlayout1", Text(texts::EditLayoutItem));
    layoutMenu_->addSeparator();
    // This adds to `popup_`, so BuildPopupMenu must have run before this method.
    AddCommand(popup_, "Layout2", Text(texts::LayoutButton));

    // The editor menu `EditorMenu`, shown instead of the game menu while the editor is open.
    const auto menu = [this](const char* name, const char* caption) {
        // Each editor menu has the window as parent. Its title action gets the menu's name plus
        // "Title", for example Editor1Title, so it has an object name of its own.
        auto* m = new QMenu(Text(caption), this);
        m->setObjectName(name);
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
        return m;
    };
    QMenu* exit = menu("Editor1", texts::EditorExitMenu);
    AddCommand(exit, "Saveandexit", Text(texts::EditorSave));
    AddCommand(exit, "Saveasandexit", Text(texts::EditorSaveAs));
    // Cancel1 is the "try it" item; it is wired to the same save handler with the TryIt kind.
    // Cancel2 leaves the editor.
    AddCommand(exit, "Cancel1", Text(texts::EditorTryIt));
    exit->addSeparator();
    AddCommand(exit, "Cancel2", Text(texts::EditorExit));
    QMenu* move = menu("MoveBoard1", texts::EditorMoveBoard);
    AddCommand(move, "Movetoleft1", Text(texts::MoveToLeft), QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(move, "Movetoright1", Text(texts::MoveToRight), QKeySequence(Qt::CTRL | Qt::Key_D));
    AddCommand(move, "Movetotop1", Text(texts::MoveToTop), QKeySequence(Qt::CTRL | Qt::Key_E));
    AddCommand(move, "Movetobottom1", Text(texts::MoveToBottom),
               QKeySequence(Qt::CTRL | Qt::Key_X));
    // The editor menus go to `menuBars_`, which BuildMenus creates, so BuildMenus has to run
    // before this method.
    menuBars_->AddEditorMenu(exit);
    menuBars_->AddEditorMenu(move);
}

void MainWindow::ConnectLayoutCommands() {
    TTavuri& g = *game_;
    // The menu item, the toolbar button and the pop-up item all open the chooser. Connect falls
    // back to a tool button when no action has the name.
    for (const char* name : {"SelectLayout1", "LayoutButton", "Layout2"})
        Connect(name, [this] { SelectLayout1Click(); });
    Connect("CreateLayout1", [&g] { g.CreateLayout1Click(); });
    Connect("Editlayout1", [&g] { g.Editlayout1Click(); });
    // Each save kind gets its own handler, and each one defocuses the name box before the editor
    // saves.
    const auto save = [this](EditorSave kind) {
        return [this, kind] {
            // The edit box gives up its focus first, as a menu command takes it.
            editorPanel_->Edit()->setEnabled(false);
            editorPanel_->Edit()->setEnabled(true);
            Editor().SaveAndExit(kind);
        };
    };
    Connect("Saveandexit", save(EditorSave::Save));
    Connect("Saveasandexit", save(EditorSave::SaveAs));
    Connect("Cancel1", save(EditorSave::TryIt));
    Connect("Cancel2", [this] { Editor().Exit(); });
    Connect("Movetoleft1", [this] { Editor().Move(EditorMove::Left); });
    Connect("Movetoright1", [this] { Editor().Move(EditorMove::Right); });
    Connect("Movetotop1", [this] { Editor().Move(EditorMove::Top); });
    Connect("Movetobottom1", [this] { Editor().Move(EditorMove::Bottom); });
    // Every edit of the name box goes straight to the editor's title.
    editorPanel_->OnTitleEdited = [this](const std::string& text) { Editor().SetTitleText(text); };
    // The editor's keys move the board even while the name box has the focus, where Ctrl+X
    // and Ctrl+E would otherwise edit the name.
    QList<QAction*> keys;
    for (const char* name : {"Movetoleft1", "Movetoright1", "Movetotop1", "Movetobottom1"})
        keys << Command(name);
    // The filter is parented to the edit box, so it is deleted along with it.
    editorPanel_->Edit()->installEventFilter(new MenuKeysFirst(keys, editorPanel_->Edit()));
}

MenuBar MainWindow::CurrentMenuBar() const {
    return menuBars_->Current();
}

std::vector<QAction*> MainWindow::MenuBarItems(MenuBar bar) const {
    return menuBars_->Items(bar);
}

void MainWindow::SetMenu(MenuBar bar) {
    // The menus now on show take the decoration, or lose it.
    if (menuBars_->Show(bar)) ApplyCoolMenu();
}

void MainWindow::ShowEditorPanel(bool visible, bool saveEnabled, const std::string& title) {
    // The title is updated only when the panel is shown. The enabled state of the save item is set
    // either way, and ApplyBars then lays the bars out again.
    editorPanel_->setVisible(visible);
    if (visible) editorPanel_->SetTitle(title);
    Command("Saveandexit")->setEnabled(saveEnabled);
    ApplyBars();
}

void MainWindow::ShowEditorCounts(const EditorCounts& counts) {
    editorPanel_->SetCounts(counts);
}

void MainWindow::RedrawGhost(TilePosition place) {
    // Requests that come before start-up has finished, or while the window is closing, are
    // dropped.
    if (!finishedInit_ || closing_) return;
    SyncView();
    // `redrawing_` is set for exactly the time the renderer runs.
    redrawing_ = true;
    // TilePosition counts from 1 and the renderer from 0; column 1, row 1, level 1 is drawn as
    // place (0, 0, 0).
    renderer_->RedrawPlace(RepaintKind::Ghost, place.Column - 1, place.Row - 1, place.Level - 1);
    redrawing_ = false;
}

std::optional<std::string> MainWindow::AskSaveFile(const std::string& caption,
                                                   const std::string& filter,
                                                   const std::string& directory) {
    // When the AnswerSaveFile hook is set, it answers instead of the dialog.
    if (AnswerSaveFile) return AnswerSaveFile(caption, filter, directory);
    // "Name (*.ext)|*.ext": the part before the bar is what the dialog shows.
    const QString shown = QString::fromStdString(filter.substr(0, filter.find('|')));
    QFileDialog dialog(this, QString::fromStdString(caption), QString::fromStdString(directory),
                       shown);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".lay" added.
    dialog.setDefaultSuffix(QStringLiteral("lay"));
    // The overwrite question is the editor's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Cancelling, or an accepted dialog with no file chosen, gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void MainWindow::LayoutsChanged() {
    const std::vector<std::string>& names = game_->Shared().LayoutNames;
    // Only names past the current item count get items, numbered from count + 1. Example: 3 items
    // and 5 names add items 4 and 5. Existing items are never renamed or removed here.
    for (int n = static_cast<int>(layoutItems_.size()) + 1; n <= static_cast<int>(names.size());
         ++n)
        AddLayoutItem(n, names[static_cast<size_t>(n - 1)]);
    ShowLayouts();
}

void MainWindow::AddLayoutItem(int number, const std::string& name) {
    QAction* item = layoutMenu_->addAction(QString::fromStdString(name));
    item->setCheckable(true);
    item->setActionGroup(layoutGroup_);
    // The number counts from 1 and is fixed when the item is made. The action group lets only one
    // layout item be checked at a time.
    connect(item, &QAction::triggered, this, [this, number] { LayoutItemClick(number); });
    layoutItems_.push_back(item);
}

void MainWindow::SelectLayout1Click() {
    TTavuri& g = *game_;
    const GameMode mode = g.Mode();
    // The chooser does not open while the window is closing or while the editor is open.
    if (mode == GameMode::Closing || mode == GameMode::LayoutEditor) return;
    // CheckPause here is paired with the UnCheckPause at the end. Nothing in between returns
    // early, so every outcome reaches it.
    g.CheckPause();
    // The minus tile is loaded the first time the chooser opens and kept after that.
    if (minus_.isNull()) minus_ = LoadMinusTile();
    ChooserSetup setup;
    setup.LayoutNames = g.Shared().LayoutNames;
    setup.Paths = paths_;
    setup.Favourites = favourites_;
    setup.Background = backgroundBitmap_;
    setup.PreviewBack = g.Settings().PreviewBack;
    setup.Minus = minus_;
    setup.GamePicture = game_picture_;
    TChooseLayout chooser(std::move(setup), this);
    // The chooser is translated with the language file now in use before it is shown.
    TranslateWindow(&chooser, ChooseLayoutProperties(), lang_->LanguageFile().toStdString());
    CentreOverGamePicture(chooser, game_picture_);
    // When the RunChooser hook is set, it runs the chooser instead of the modal exec.
    if (RunChooser)
        RunChooser(chooser);
    else
        chooser.exec();
    // Whatever the result, the favourites are kept and the menu follows them.
    favourites_ = chooser.Favourites();
    // A failed write is reported with the favourites file's path. The new favourites are still
    // used for this session.
    if (!WriteFavourites(paths_.FavouritesPath(), favourites_))
        ShowMessage(g.GetMessage(texts::FavouritesNotWritten) + " " + paths_.FavouritesPath() +
                    ".");
    g.Settings().PreviewBack = chooser.PreviewBack();
    ShowLayouts();
    switch (chooser.Result()) {
    case TChooseLayout::Outcome::Play:
        // Layout numbers count from 1, so a chosen number of 0 or less does nothing.
        if (chooser.ChosenLayout() > 0) LayoutItemClick(chooser.ChosenLayout());
        break;
    case TChooseLayout::Outcome::Edit:
        if (chooser.ChosenLayout() > 0) Editor().OpenOn(chooser.ChosenLayout());
        break;
    case TChooseLayout::Outcome::NewLayout:
        g.CreateLayout1Click();
        break;
    case TChooseLayout::Outcome::Cancel:
        break;
    }
    g.UnCheckPause();
}

} // namespace tavuri
