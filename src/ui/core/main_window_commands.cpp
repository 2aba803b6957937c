// Commands and options with effects on the window: the Layout, Background and Tileset menus,
// the highlight style, the bars and buttons, the cursor, the main font and the pause captions.
#include <QActionGroup>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "core/tavuri.h"
#include "platform/files.h"
#include "presentation/board_renderer.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/text_colour.h"
#include "ui/core/ui_texts.h"
#include "ui/core/welcome_panel.h"
#include "ui/layouts/editor_panel.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {

namespace {

// The buttons with navy captions; the others' are maroon.
bool NavyButton(const QString& name) {
    // The list is built on the first call and kept; a name matches only when it is spelled exactly
    // as here.
    static const QStringList navy = {"ExplorerButton1", "ExplorerButton2", "ExplorerButton3",
                                     "ShuffleButton", "PauseButton"};
    return navy.contains(name);
}

// Unpacks a colour kept as one integer with red in the low byte, then green, then blue; the top
// byte is ignored. For example, 0x00FF8000 gives red 0, green 128, blue 255.
QColor FromColourRef(std::int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of FromColourRef; the colour's alpha is dropped, so the top byte is always zero.
std::int32_t ToColourRef(const QColor& c) {
    return c.red() | c.green() << 8 | c.blue() << 16;
}

// A position with no menu item leaves every item as it was.
void Check(const std::map<int, QAction*>& items, int position) {
    if (const auto it = items.find(position); it != items.end()) it->second->setChecked(true);
}

} // namespace

void MainWindow::ShowLayouts() {
    const SharedVariables& vars = game_->Shared();
    const bool favouritesOnly = game_->Settings().ShowFave;
    Command("ShowFave")->setChecked(favouritesOnly);
    Command("ViewAllLayouts")->setChecked(!favouritesOnly);
    // The game's score category wins while it names a real layout (1 to LayoutCount); otherwise,
    // for example with a category of 0, the checked layout is the current one.
    const int current = vars.ScoreCategory >= 1 && vars.ScoreCategory <= vars.LayoutCount()
                            ? vars.ScoreCategory
                            : vars.CheckedLayout;
    // Layout n is item n - 1, and only as many items as both lists have are touched; items past
    // the layout count keep their old state.
    const int listed = std::min(static_cast<int>(layoutItems_.size()), vars.LayoutCount());
    for (int n = 1; n <= listed; ++n) {
        QAction* item = layoutItems_[static_cast<size_t>(n - 1)];
        const std::string& name = vars.LayoutNames[static_cast<size_t>(n - 1)];
        const bool favourite =
            std::find(favourites_.begin(), favourites_.end(), name) != favourites_.end();
        item->setChecked(n == current);
        // The current layout stays visible even when it is not a favourite, so "favourites only"
        // never hides the checked item.
        item->setVisible(!favouritesOnly || n == current || favourite);
    }
}

void MainWindow::LayoutItemClick(int number) {
    game_->LoadLayoutClick(number);
    ShowLayouts();
}

void MainWindow::SetHighlight(int style) {
    // Any style outside 0 to 4 falls back to 3, so a stored 7 checks "Highlight4".
    if (style < 0 || style > 4) style = 3;
    // The hover mark is cleared and its tile redrawn before the mode changes, so no tile keeps the
    // old style's mark. The redraw waits until FinishInit has run.
    const std::uint8_t hover = view_.HoverTile;
    view_.HoverTile = 0;
    if (hover != 0 && finishedInit_) {
        SyncView();
        renderer_->RedrawTile(hover);
    }
    view_.Highlight = static_cast<HighlightMode>(style);
    view_.PenColor = HighlightPenColor(view_.Highlight);
    Command(QStringLiteral("Highlight%1").arg(style + 1))->setChecked(true);
    // Style 0 turns both of these commands off, since they only act through a highlight.
    Command("ShowCurrentTile")->setEnabled(style != 0);
    Command("OnlyPossibleMoves")->setEnabled(style != 0);
}

void MainWindow::ApplyBars(bool growBack) {
    const Options& o = game_->Settings();
    // The toolbar stays hidden while the editor's panel shows. A bar the player shows again
    // makes the window taller (toolbar, status bar) or wider (side panel) by its size, so the
    // game picture keeps its size; a maximised or full-screen window cannot grow.
    const bool grow = growBack && isVisible() && !isMaximized() && !isFullScreen() && !fullScreen_;
    QSize growth(0, 0);
    const auto show = [&growth, grow](QWidget* bar, bool shown, bool taller) {
        // Only a bar going from hidden to shown counts toward the growth.
        const bool appears = shown && bar->isHidden();
        bar->setVisible(shown);
        if (!appears || !grow) return;
        // The larger of the bar's hint and its minimum, so a bar with a small hint still grows the
        // window by its real size.
        const QSize size = bar->sizeHint().expandedTo(bar->minimumSize());
        if (taller)
            growth.rheight() += size.height();
        else
            growth.rwidth() += size.width();
    };
    // The toolbar and status bar stack vertically and make the window taller; the hall-of-fame box
    // sits beside the picture and makes it wider.
    show(tools_, o.Toolbar1 && editorPanel_->isHidden(), true);
    show(statusBar(), o.ShowTitle, true);
    show(hofBox_, o.ShowHallFame, false);
    if (growth.width() > 0 || growth.height() > 0) GrowBy(growth);
    // "Cool Toolbar": the toolbar's tiled wallpaper.
    tools_->setStyleSheet(o.CoolToolbar ? QStringLiteral("QToolBar#Tools { border: none; "
                                                         "background-image: "
                                                         "url(:/toolbar/wallpaper.png); }")
                                        : QString());
}

void MainWindow::GrowBy(QSize growth) {
    // The frame's extra size is taken off the free area, so the framed window, not just its client
    // area, fits on the screen.
    QSize size = this->size() + growth;
    if (const QScreen* screen = this->screen()) {
        // Never past the screen's free area, whatever the frame adds.
        const QRect area = screen->availableGeometry();
        const QSize frame = frameGeometry().size() - this->size();
        size = size.boundedTo(area.size() - frame);
        resize(size);
        const QRect now = frameGeometry();
        // Pulls the window back inside the free area. With an area from 0 to 1919 and a 1000-wide
        // frame at x 1200, x becomes 920. The std::max keeps clamp's upper bound at or above its
        // lower one when the window is wider than the area.
        move(
            std::clamp(now.x(), area.left(), std::max(area.left(), area.right() + 1 - now.width())),
            std::clamp(now.y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - now.height())));
        return;
    }
    // Without a screen the size is not bounded.
    resize(size);
}

void MainWindow::ApplyFlatButtons() {
    for (const auto& [name, button] : toolButtons_)
        button->setAutoRaise(game_->Settings().FlatButtons);
}

void MainWindow::ApplyCursor() {
    // The pressed or the open hand, whichever the mouse state last set.
    if (game_->Settings().CoolMouse) {
        setCursor(pressedCursor_ ? handPressed_ : hand_);
    } else {
        unsetCursor();
        // The game picture sets its own hand over tiles; without "Cool Mouse" it shows none.
        game_picture_->unsetCursor();
    }
}

void MainWindow::SetTextStyle() {
    QFont font(QString::fromStdString(prefs_.Font.Name), prefs_.Font.Size);
    font.setBold(prefs_.Font.Bold);
    font.setItalic(prefs_.Font.Italic);
    const QColor colour = FromColourRef(prefs_.Font.Color);
    // A widget is bold or italic when the caller asks for it or the player's font has it. A null
    // tone takes the player's colour.
    const auto style = [&](QWidget* widget, bool bold, bool italic, const QColor* tone) {
        QFont f = font;
        f.setBold(bold || prefs_.Font.Bold);
        f.setItalic(italic || prefs_.Font.Italic);
        widget->setFont(f);
        QPalette pal = widget->palette();
        const QColor c = tone != nullptr ? *tone : colour;
        SetEnabledTextColour(pal, QPalette::WindowText, c);
        SetEnabledTextColour(pal, QPalette::ButtonText, c);
        widget->setPalette(pal);
    };
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    // The toolbar buttons keep their fixed navy or maroon captions whatever colour the player
    // chose.
    for (const auto& [name, button] : toolButtons_)
        style(button, true, false, NavyButton(name) ? &navy : &maroon);
    style(welcome_->SameGame(), true, true, nullptr);
    style(welcome_->Classic(), true, false, nullptr);
    style(welcome_->TwoPlayers(), true, false, nullptr);
    for (const char* name : {"TilesLeftPanel", "MovesLeftPanel", "TimePanel", "StatusPanel"})
        style(Field(name), true, false, nullptr);
    style(statusText_, true, false, nullptr);
}

void MainWindow::SetMainFontClick() {
    QFont current(QString::fromStdString(prefs_.Font.Name), prefs_.Font.Size);
    current.setBold(prefs_.Font.Bold);
    current.setItalic(prefs_.Font.Italic);
    // The game is paused only while the modal font dialog is open.
    game_->CheckPause();
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this);
    game_->UnCheckPause();
    if (!ok) return;
    prefs_.Font.Name = chosen.family().toStdString();
    // pointSize is -1 for a font sized in pixels, so the stored size is kept at 1 or more.
    prefs_.Font.Size = std::max(1, chosen.pointSize());
    prefs_.Font.Bold = chosen.bold();
    prefs_.Font.Italic = chosen.italic();
    SetTextStyle();
    // The new font changes text widths, so the welcome texts are centred again and the panel
    // repainted.
    welcome_->CentreTexts();
    PaintPanel();
}

void MainWindow::SetPauseCaptions(bool continueShown) {
    Command("Pause1")->setText(Message(continueShown ? texts::ContinueCaption : texts::PauseMenu));
    Command("Pause2")->setText(Message(continueShown ? texts::ContinueCaption : texts::PauseShort));
    ToolButton("PauseButton")
        ->setText(Message(continueShown ? texts::PlayButton : texts::PauseShort));
    ToolButton("PauseButton")
        ->setIcon(QIcon(continueShown ? QStringLiteral(":/toolbar/play.png")
                                      : QStringLiteral(":/toolbar/pause.png")));
    // The menu items show the button's glyph as it now is.
    SetMenuBitmaps();
}

// Collects the options that shape how tile pictures are built, with the border colour taken from
// the preferences rather than the game's settings.
TilesetOptions MainWindow::TilesetChoices() const {
    const Options& o = game_->Settings();
    TilesetOptions t;
    t.StretchTileset = o.StretchTileset;
    t.KeepRatio = o.KeepRatio;
    t.ShowRomanized = o.ShowRomanized;
    t.CoolBackground = o.CoolBackground;
    t.BorderColor = static_cast<std::uint32_t>(prefs_.BorderColor);
    return t;
}

void MainWindow::BackgroundItemClick(int position) {
    ResourceChoices& r = prefs_.Resources;
    const int before = r.Background;
    if (position == BackgroundFromDiskItem) {
        // The file dialog opens when the player picks "Load from disk" while it is already chosen,
        // when no picture is remembered, or when the remembered file is gone; otherwise the
        // remembered picture is reused.
        const bool ask = before == BackgroundFromDiskItem || r.LastLoadedBackground.empty() ||
                         !FileExists(r.LastLoadedBackground);
        if (ask) {
            game_->CheckPause();
            const QString file = QFileDialog::getOpenFileName(
                this, Message(texts::ChooseBackgroundTitle),
                backgroundDialogDir_.isEmpty() ? QString::fromStdString(programDir_ + "Backgrounds")
                                               : backgroundDialogDir_,
                Message(texts::BackgroundFiles) + QStringLiteral(" (*.bmp *.jpg)"));
            game_->UnCheckPause();
            // Cancelling puts the check back on the previous item and changes nothing else.
            if (file.isEmpty()) {
                Check(backgroundItems_, before);
                return;
            }
            backgroundDialogDir_ = QFileInfo(file).absolutePath();
            r.LastLoadedBackground = file.toStdString();
        }
    } else if (position == BackgroundSolidItem && game_->Mode() != GameMode::Starting) {
        game_->CheckPause();
        const QColor colour = QColorDialog::getColor(FromColourRef(prefs_.ColorBackground), this);
        game_->UnCheckPause();
        if (colour.isValid()) prefs_.ColorBackground = ToColourRef(colour);
    }
    r.Background = position;
    Check(backgroundItems_, position);
    LoadBackground();
    // LoadBackground moves r.Background away from the disk item when the file cannot be read,
    // which is how this failure is seen.
    if (position == BackgroundFromDiskItem && r.Background != position) {
        // The picture could not be read, and the message said why. It is forgotten, so that
        // the next "Load from disk" asks for another, and a shipped picture shown before stays.
        r.LastLoadedBackground.clear();
        // The previous choice is restored only if it was a shipped picture; after a failed disk or
        // solid choice, whatever LoadBackground chose stays.
        if (before != BackgroundFromDiskItem && before != BackgroundSolidItem) {
            r.Background = before;
            Check(backgroundItems_, before);
            LoadBackground();
        }
    }
    game_->FullRedraw();
    if (game_->Mode() >= GameMode::Welcome) ShowFond();
}

void MainWindow::TilesetItemClick(int position) {
    ResourceChoices& r = prefs_.Resources;
    const int before = r.Tileset;
    const std::string lastLoaded = r.LastLoadedTileset;
    std::string path = catalogue_.TilesetPath(position);
    // A shipped tileset whose file is missing is treated like "Load from disk" and falls back to
    // the file last loaded.
    if (position == TilesetFromDiskItem || path.empty() || !FileExists(path)) {
        path = r.LastLoadedTileset;
        if (before == TilesetFromDiskItem || path.empty() || !FileExists(path)) {
            game_->CheckPause();
            path =
                QFileDialog::getOpenFileName(
                    this, Message(texts::ChooseTilesetTitle),
                    tilesetDialogDir_.isEmpty() ? QString::fromStdString(programDir_ + "Tilesets")
                                                : tilesetDialogDir_,
                    Message(texts::TilesetFiles) + QStringLiteral(" (*.bmp *.jpg)"))
                    .toStdString();
            game_->UnCheckPause();
            if (path.empty()) {
                Check(tilesetItems_, before);
                return;
            }
            tilesetDialogDir_ = QFileInfo(QString::fromStdString(path)).absolutePath();
        }
        r.LastLoadedTileset = path;
        position = TilesetFromDiskItem;
    }
    std::string error;
    const TilesetPictureFile picture = ReadTilesetPictureFile(path, &error);
    if (picture.Picture.isNull()) {
        // Forgotten, so that the next "Load from disk" asks for another file.
        if (r.LastLoadedTileset == path) r.LastLoadedTileset = lastLoaded == path ? "" : lastLoaded;
        Check(tilesetItems_, before);
        ShowMessage(error);
        return;
    }
    // The choice is stored only after the picture has been read, so a failure leaves the previous
    // tileset in use.
    r.Tileset = position;
    Check(tilesetItems_, position);
    tileset_.SetPicture(picture);
    ResizePictures();
}

void MainWindow::ChangeBordersClick() {
    game_->CheckPause();
    const QColor colour = QColorDialog::getColor(FromColourRef(prefs_.BorderColor), this);
    game_->UnCheckPause();
    if (colour.isValid()) prefs_.BorderColor = ToColourRef(colour);
    // The borders are rebuilt and redrawn even when the dialog is cancelled, using the colour
    // already stored.
    tileset_.ChangeBorders(TilesetChoices());
    game_->FullRedraw();
}

} // namespace tavuri
