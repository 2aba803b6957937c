// What the controller asks of the window: repaints, texts, the mode's commands and panels,
// questions and the game's dialogs.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

#include "core/tavuri.h"
#include "layouts/layout_editor.h"
#include "persistence/hall_categories.h"
#include "persistence/hall_text.h"
#include "presentation/board_renderer.h"
#include "presentation/hall_panel_picture.h"
#include "ui/board/game_over_form.h"
#include "ui/board/random_window.h"
#include "ui/core/arrow_key_filter.h"
#include "ui/core/dialog_placement.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/ui_texts.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/game_box.h"
#include "ui/games/slider_panels.h"
#include "ui/language/plain_text.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"
#include "ui/persistence/hall_box.h"
#include "ui/persistence/hall_window.h"

namespace tavuri {

namespace {

// How long the GUI thread sleeps after each settling pass in RedrawAreaNow; no events are
// processed during the sleep, so every pass of Clicks adds 25 ms of blocked input.
constexpr unsigned long SettlingPassMs = 25;

// The side panel's backdrop, decoded once for the panel and the two-player strip alike.
const QImage& PanelBackdrop() {
    // A function-local static, so the image is decoded on the first call and every later call
    // returns the same object.
    static const QImage backdrop(QStringLiteral(":/hall_panel/backdrop.png"));
    return backdrop;
}

// Converts the controller's std::string to QString, reading its bytes as UTF-8.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The hall-of-fame window's view of the controller's table.
class HallData final : public HallWindowData {
public:
    // Holds references to the controller, the preferences file and the window's Ombrel flag, so
    // the object must not outlive them; category is fixed here and is the table a rename goes to.
    HallData(TTavuri& game, PreferencesFile& prefs, bool& ombrel,
             std::function<void()> repaintPanel, bool openedFromGame, int category)
        : game_(game), prefs_(prefs), ombrel_(ombrel), repaintPanel_(std::move(repaintPanel)),
          openedFromGame_(openedFromGame), category_(category) {}

    HallRecords Records(int category) const override {
        return game_.HallOfFame().Records(category);
    }
    std::string PlayerName() const override { return game_.Shared().PlayerName; }
    // PlayerNameChange is given the old name before vars.PlayerName is overwritten at the end, so
    // the outcome can compare the two; the panel is repainted after every edit.
    void PlayerNameEdited(const std::string& text) override {
        SharedVariables& vars = game_.Shared();
        const PlayerNameOutcome outcome = PlayerNameChange(text, vars.PlayerName, openedFromGame_);
        if (outcome.Ombrel) {
            ombrel_ = *outcome.Ombrel;
            prefs_.WriteOmbrel(ombrel_);
        }
        // Renames the entry at the current HallRank in the category given at construction, even if
        // the window now shows another table.
        if (outcome.RenameEntry)
            game_.HallOfFame().SetEntryName(category_, game_.HallOfFame().HallRank(), text);
        vars.PlayerName = outcome.PlayerName;
        repaintPanel_();
    }
    // The side panel is repainted at once so it no longer shows the cleared scores.
    void ResetScores(int category) override {
        game_.HallOfFame().ResetScores(category);
        repaintPanel_();
    }

private:
    TTavuri& game_;
    PreferencesFile& prefs_;
    bool& ombrel_; // the side panel's hidden picture set
    std::function<void()> repaintPanel_;
    bool openedFromGame_;
    int category_;
};

} // namespace

// --- Painting

void MainWindow::SyncView() {
    // Copies the controller's state into view_, which the renderer reads; every redraw below calls
    // this first so the picture matches the current play state.
    const PlayState& play = game_->Play();
    const Options& o = game_->Settings();
    view_.Mode = game_->Mode();
    view_.Selected1 = play.Selected1;
    view_.Selected2 = play.Selected2;
    view_.HintTile1 = play.HintTile1;
    view_.HintTile2 = play.HintTile2;
    view_.ElapsedSeconds = play.Clock.ElapsedSeconds;
    view_.ClearedBoardEnds = game_->GameFor(game_->Mode()).ClearedBoardEnds();
    view_.Invert = o.Invert;
    view_.Shadows = o.Shadows;
    // Cleared on every sync, so a ghost tile is drawn only in layout-editor mode while the editor
    // reports one.
    view_.GhostTile = {};
    // The editor's places are 1-based and the view's are 0-based: column 3, row 1, level 1 becomes
    // {2, 0, 0}.
    if (const auto* editor = game_->GameAs<LayoutEditor>(GameMode::LayoutEditor);
        editor != nullptr && view_.Mode == GameMode::LayoutEditor)
        if (const auto ghost = editor->Ghost())
            view_.GhostTile = {ghost->Column - 1, ghost->Row - 1, ghost->Level - 1};
}

// If the game picture shows another source, it is switched back to the board bitmap and the area
// is not painted this time. During a running animation that picture is kept instead.
void MainWindow::Present(const QRect& area) {
    if (game_picture_->Source() != &renderer_->BoardBitmap()) {
        if (animation_->Running() && game_picture_->Source() == animation_->Picture())
            return; // the animation shows its own picture until it ends
        game_picture_->SetSource(&renderer_->BoardBitmap());
        return;
    }
    // "Animate Board while building it": every tile dealt shows at once.
    if (game_->Settings().Animate)
        game_picture_->repaint(area);
    else
        game_picture_->update(area);
}

// Does nothing before initialisation has finished or once closing has begun; redrawing_ is true
// only while the renderer runs.
void MainWindow::FullRedraw() {
    if (!finishedInit_ || closing_) return;
    SyncView();
    redrawing_ = true;
    renderer_->FullRedraw();
    redrawing_ = false;
}

// The first argument is ignored; places off the board are dropped, and the 1-based place is passed
// to the renderer as 0-based.
void MainWindow::RedrawTile(int, TilePosition place) {
    if (!finishedInit_ || closing_ || !place.OnBoard()) return;
    SyncView();
    redrawing_ = true;
    renderer_->RedrawPlace(RepaintKind::Tile, place.Column - 1, place.Row - 1, place.Level - 1);
    redrawing_ = false;
}

// A settling pass of Clicks: shown at once and for a moment, so the fall can be followed;
// no other event is handled meanwhile.
void MainWindow::RedrawAreaNow(int left, int top, int width, int height) {
    if (!finishedInit_ || closing_) return;
    FullRedraw();
    // repaint() paints synchronously, unlike update(), so the pass is on screen before the sleep.
    game_picture_->repaint(QRect(left, top, width, height));
    QThread::msleep(SettlingPassMs);
}

void MainWindow::ShowFond() {
    if (!finishedInit_ || closing_) return;
    // A repaint without tiles is the background alone, in the board picture and on screen.
    SyncView();
    // Rendered as Welcome with a zeroed clock, so the renderer draws no tiles; the second SyncView
    // restores the real mode so later partial redraws do not use these values.
    view_.Mode = GameMode::Welcome;
    view_.ElapsedSeconds = 0;
    redrawing_ = true;
    renderer_->FullRedraw();
    redrawing_ = false;
    SyncView();
}

void MainWindow::ClearHover() {
    // The panel is repainted only if a tile was marked and the option is on, so clearing an
    // already clear hover costs nothing.
    const bool shown = view_.HoverTile != 0;
    view_.HoverTile = 0;
    // "Show Current Tile" shows no tile once the mark has gone.
    if (shown && game_->Settings().ShowCurrentTile) PaintPanel();
}

void MainWindow::PaintGameBox() {
    if (closing_) return;
    for (GameBox* box : gameBoxes_)
        if (box->isVisible()) box->PaintBox();
}

void MainWindow::ShowGamePanel() {
    if (closing_) return;
    for (GameBox* box : gameBoxes_)
        if (box->ShownIn(game_->Effects())) box->ShowPanel();
}

QImage MainWindow::HallPanelPictureFor(int index) const {
    // The index is zero-padded to two digits: index 7 loads ":/hall_panel/07.png". The image is
    // loaded anew on each call.
    return QImage(QStringLiteral(":/hall_panel/%1.png").arg(index, 2, 10, QLatin1Char('0')));
}

void MainWindow::ShowPanelHOF() {
    PaintPanel();
}

void MainWindow::PaintPanel() {
    // Returns without painting if the option is off or the box is hidden or has no height.
    if (!game_->Settings().ShowHallFame || !hofBox_->isVisible() || hofBox_->height() <= 0) return;
    const Options& o = game_->Settings();
    const SharedVariables& vars = game_->Shared();
    GameMode mode = game_->Mode();
    // Pause and inactivity are replaced by the mode they interrupted, so the panel keeps the
    // interrupted game's table and picture.
    if (mode == GameMode::Paused) mode = vars.ModeBeforePause;
    if (mode == GameMode::Inactive) mode = vars.ModeBeforeInactive;
    HallPanelInput in;
    in.Height = hofBox_->height();
    in.Backdrop = PanelBackdrop();
    in.ShowGirls = o.ShowGirls;
    in.ShowCurrentTile = o.ShowCurrentTile;
    in.FirstShow = vars.FirstShow;
    in.Mode = mode;
    // The picture (and Hashira's draw of it) only where the panel has room for it.
    if (o.ShowGirls &&
        HallPanelShowsPicture(HallPanelShift(in.Height, o.ShowGirls, o.ShowCurrentTile, mode))) {
        HallPanelMood mood;
        mood.Mode = mode;
        mood.TilesLeft = game_->TheBoard().TilesLeft;
        mood.TilesAtStart = game_->TheBoard().TilesAtStart;
        mood.MovesLeft = game_->TheBoard().MovesLeft;
        mood.Seconds = game_->Play().Clock.TotalSeconds();
        mood.Ombrel = prefs_.Ombrel;
        in.Picture = HallPanelPictureFor(HallPanelPictureIndex(mood, game_->Generator()));
    }
    in.Category = vars.ScoreCategory;
    in.Records = game_->HallOfFame().Records(vars.ScoreCategory);
    in.HallRank = game_->HallOfFame().HallRank();
    in.TitleTop = Message(texts::HallOf);
    in.TitleBottom = Message(texts::Fame);
    // Kept in hallPanel_ so PaintCurrentTile and ShowPlayerTimes can draw over this picture before
    // it is handed to the box.
    hallPanel_ = PaintHallPanel(in);
    // The enlarged tile appears only in Solitaire, with a tile hovered and the tileset loaded, and
    // is drawn before SetPicture so it is part of the picture shown.
    if (o.ShowCurrentTile && game_->Mode() == GameMode::Solitaire && view_.HoverTile != 0 &&
        tileset_.Ready())
        PaintCurrentTile();
    hofBox_->SetPicture(hallPanel_);
}

// "Show Current Tile": the tile under the pointer, large, low in the side panel, unless
// something lies on it.
void MainWindow::PaintCurrentTile() {
    const Board& board = game_->TheBoard();
    const int tile = view_.HoverTile;
    const TilePosition p = board.Place(tile);
    if (!p.OnBoard()) return;
    // Checks the 3×3 cells one level above the tile; any non-zero cell there counts as covering.
    bool covered = false;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            covered = covered || board.Cell(p.Column + dc, p.Row + dr, p.Level + 1) != 0;
    // On the top level the cells above are not taken into account. Otherwise a tile at level 2
    // with a neighbour at column+1, level 3 is not shown.
    if (covered && p.Level < BoardLevels) return;
    QPainter painter(&hallPanel_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn scaled into a fixed 46×56 rectangle at (24, 390) of the panel picture.
    painter.drawImage(QRect(24, 390, 46, 56), TilePicture(tile));
}

void MainWindow::ShowPlayerTimes(const PlayerTimes& times) {
    // Needs a panel already painted by PaintPanel; the strip is drawn over hallPanel_ and the
    // result is handed back to the box.
    if (!game_->Settings().ShowHallFame || hallPanel_.isNull()) return;
    PaintTwoPlayerStrip(hallPanel_, PanelBackdrop(), times.Time1, times.Time2,
                        times.PlayerTwoToMove, times.MoverLabelShown, Message(texts::Player1),
                        Message(texts::Player2));
    hofBox_->SetPicture(hallPanel_);
}

// --- Texts and commands

void MainWindow::ShowStatusText(const std::string& text) {
    statusText_->setText(Text(text));
}

void MainWindow::ShowStatusFields(const StatusFields& fields) {
    tilesLeftLine_->setText(Text(fields.TilesLeft));
    movesLeftLine_->setText(Text(fields.MovesLeft));
    timeLine_->setText(Text(fields.Time));
}

void MainWindow::ApplyMode(const ModeEffects& e) {
    // Each name is looked up both as a menu action and as a tool button; a name with neither is
    // skipped.
    const auto enable = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names) {
            if (QAction* a = Command(QString::fromLatin1(name))) a->setEnabled(on);
            if (QToolButton* b = ToolButton(QString::fromLatin1(name))) b->setEnabled(on);
        }
    };
    enable({"Undo1", "ExplorerButton2", "Back1"}, e.Back);
    enable({"GiveHint", "ExplorerButton3", "Hint3"}, e.Hint);
    // The winning hint follows the hint switch, but only in Solitaire.
    enable({"WinningHint", "WinningHint3"}, e.Hint && e.Mode == GameMode::Solitaire);
    enable({"Pause1", "PauseButton", "Pause2"}, e.Pause);
    enable({"Shuffle1", "ShuffleButton", "Shuffle2"}, e.Shuffle);
    enable({"Restart1", "Restart2"}, e.Restart);
    enable({"Stoppe", "Stop1"}, e.Stop);
    enable({"SaveGame"}, e.SaveGame);
    SetPauseCaptions(e.PauseShowsContinue);
    sliderPanels_->SetVisible(e.SliderPanels);
    if (e.PlaySameGameAgain) welcome_->EnterGameMode();
    if (e.PlaySameGameAgain && e.Mode == GameMode::Welcome)
        welcome_->SetSameGame(WelcomePictureOf(game_->NewGameMode()));
    // The welcome panel stays hidden during the first show even in modes that use it.
    welcome_->setVisible(e.WelcomeVisible && !game_->Shared().FirstShow);
    // Each game box is shown or hidden for the mode; a shown box also has its panel and box
    // painted.
    for (GameBox* box : gameBoxes_) {
        const bool shown = box->ShownIn(e);
        box->setVisible(shown);
        if (shown) {
            box->ShowPanel();
            box->PaintBox();
        }
    }
    // A control that hid while it had the focus would still take the keys: a space on the
    // hidden welcome screen would start a game in the middle of another or of a pause.
    if (const QWidget* focus = QApplication::focusWidget();
        focus != nullptr && focus->window() == this && !focus->isVisible())
        setFocus();
    arrowKeys_->SetActive(e.ArrowKeysToGame);
    // The 12 ms timer runs in its modes whatever the screens' animation option says.
    if (e.TimerColumns && !timerColumns_.isActive()) timerColumns_.start();
    if (!e.TimerColumns) timerColumns_.stop();
    const bool animatedScreens = game_->Settings().AnimatePause && e.TimerColumns &&
                                 (e.Mode == GameMode::Welcome || e.Mode == GameMode::Paused);
    // Overlays stay only while the pause or welcome screen is animated or an animation runs.
    if (!animatedScreens && !animation_->Running()) game_picture_->ClearOverlays();
    if (e.RestartCursorAnimation) {
        pressedCursor_ = false;
        ApplyCursor();
    }
    // Pause and the screens without a board show the default cursor; the next move over a
    // tile brings the hand back.
    if (!UsesBoard(e.Mode)) game_picture_->setCursor(Qt::ArrowCursor);
    // Removes one override cursor, if one was set elsewhere.
    QApplication::restoreOverrideCursor();
    ShowLayouts();
}

bool MainWindow::AskYesNo(const std::string& caption, const std::string& text) {
    // Any answer other than Yes, including closing the box, gives false.
    return AskPlain(this, Text(caption), Text(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool MainWindow::AskOkCancel(const std::string& caption, const std::string& text) {
    // Any answer other than Ok gives false.
    return AskPlain(this, Text(caption), Text(text), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void MainWindow::ShowMessage(const std::string& text) {
    ShowPlainMessage(this, QMessageBox::Information, QString::fromLatin1(ApplicationTitle),
                     Text(text));
}

void MainWindow::ShowGameOver(const GameOverLabels& labels) {
    GameOverText text;
    text.Label1 = Text(labels.Label1);
    text.Label2 = Text(labels.Label2);
    text.FinalTime = Text(labels.FinalTime);
    text.EnterFame = labels.EnterFame;
    // Any non-zero shift counts as shifted left.
    text.FinalTimeShiftedLeft = labels.FinalTimeShiftLeft != 0;
    GameOverForm form(text, HallPanelPictureFor(labels.Picture), this);
    // The window's own texts come from the language file; then the controller's, which were
    // translated as they were made, replace the labels it changed.
    const GameOverLabels design;
    TranslateWindow(&form, GameOverFormProperties(), lang_->LanguageFile().toStdString(), [&] {
        if (labels.Label1 != design.Label1) form.Label("Label1")->setText(text.Label1);
        if (labels.Label2 != design.Label2) form.Label("Label2")->setText(text.Label2);
        // An empty final time keeps the form's translated text.
        if (!labels.FinalTime.empty()) form.Label("FinalTime")->setText(text.FinalTime);
    });
    CentreOverGamePicture(form, game_picture_);
    form.exec();
}

HallWindowOutcome MainWindow::ShowHallWindow(std::int32_t category, bool openedFromGame) {
    std::vector<HallCategoryItem> categories;
    const SharedVariables& vars = game_->Shared();
    // Layout tables come first, numbered from 1: with three layouts, categories 1–3 are captioned
    // with LayoutNames[0..2].
    for (int n = 1; n <= vars.LayoutCount(); ++n)
        categories.push_back({n, Message(texts::HallLayoutTable)
                                     .arg(Text(vars.LayoutNames[static_cast<size_t>(n - 1)]))});
    // Then every other game's table, in the hall of fame's own order.
    for (const HallCategory& game : GameHallCategories)
        categories.push_back({game.Category, Message(game.Caption)});
    // prefs_.Ombrel is bound by reference, so a name edit inside the window changes it directly;
    // each edit repaints the side panel.
    HallData data(
        *game_, prefsFile_, prefs_.Ombrel, [this] { PaintPanel(); }, openedFromGame, category);
    // Loaded once and reused for every opening of the window.
    static const QImage clouds(QStringLiteral(":/jpeg/nuages.jpg"));
    HallWindow window(data, std::move(categories), category, openedFromGame,
                      game_->HallOfFame().HallRank(), clouds, this);
    TranslateWindow(&window, HallWindowProperties(), lang_->LanguageFile().toStdString(),
                    [&window] { window.GenerateList(window.SelectedCategory()); });
    CentreOverGamePicture(window, game_picture_);
    window.exec();
    // Repainted after the window closes so renames and resets appear in the side panel.
    PaintPanel();
    HallWindowOutcome outcome;
    outcome.Result = window.Launched() ? HallWindowResult::Launch : HallWindowResult::Ok;
    outcome.Category = window.SelectedCategory();
    return outcome;
}

std::optional<std::string> MainWindow::ShowRandomWindow(std::int32_t gameSeed) {
    // The window can draw new seeds from the controller, within the limit it passes.
    RandomWindow window(
        gameSeed, [this](int limit) { return game_->NewGameSeed(limit); }, this);
    TranslateWindow(&window, RandomWindowProperties(), lang_->LanguageFile().toStdString());
    CentreOverGamePicture(window, game_picture_);
    // A cancelled window gives no value; otherwise the field's text is returned as typed, without
    // checks here.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Field()->text().toStdString();
}

void MainWindow::CloseWindow() {
    close();
}

} // namespace tavuri
