// The main window: hosts the game picture, menus, toolbar, status bar, side panel and welcome
// panel, forwards every event to the controller `TTavuri` and carries out the effects the
// controller asks for through `Frontend`.
#pragma once

#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "core/preferences.h"
#include "core/resource_catalogue.h"
#include "language/help_pages.h"
#include "platform/ticks.h"
#include "presentation/board_view.h"
#include "presentation/clicko.h"
#include "presentation/tileset.h"
#include "ui/core/board_animation.h"
#include "ui/language/messages.h"

class QActionGroup;
class QLabel;
class QMenuBar;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;

namespace tavuri {

class AboutBox;
class ArrowKeyFilter;
class HelpForm;
class EditorPanel;
class LayoutEditor;
class TChooseLayout;
class AudioOutput;
class BoardRenderer;
class CoolMenuStyle;
class GameBox;
class GamePicture;
class FileItemsMenu;
class HallBox;
class HashiraStarters;
class MenuBarSwitch;
class SliderPanels;
class TLanguage;
class TTavuri;
class WelcomePanel;

inline constexpr const char* ApplicationTitle = "Tavuri 8.42";

// A toolbar button's hint, by the button's name; empty for an unknown one.
QString ToolbarHint(const char* buttonName);

class MainWindow : public QMainWindow, public Frontend {
    Q_OBJECT
public:
    // paths: where the shipped data lies and where the files written go. ticks: the one time
    // source (the system's in the game, a manual one in tests).
    MainWindow(const DataPaths& paths, const Ticks& ticks, QWidget* parent = nullptr);
    // Everything in one writable programDir.
    MainWindow(std::string programDir, const Ticks& ticks, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- Start-up and shutdown, in this order: Init, FormShow, show; the first resize of the
    // game picture then runs FinishInit. Init returns false (with StartError()) when start-up
    // cannot go on. Dialogs can be kept from opening during start-up (tests).
    bool Init(const std::string& firstArgument, StartupProgress& progress);
    void FormShow(StartupProgress& progress);
    const std::string& StartError() const { return startError_; }
    void SetAskLanguageAtFirstRun(bool ask) { askLanguage_ = ask; }
    // The sound device for the effects and the music; without one the game is silent. Set
    // before Init.
    void UseAudio(AudioOutput& audio);
    // Shows the window as the preferences say (maximised or at the stored bounds).
    void ShowAsStored();

    // --- Access for the program's entry and for tests
    TTavuri& Game() { return *game_; }
    QAction* Command(const QString& name) const;
    QToolButton* ToolButton(const QString& name) const;
    GamePicture* Picture() const { return game_picture_; }
    HallBox* HofBox() const { return hofBox_; }
    WelcomePanel* Welcome() const { return welcome_; }
    SliderPanels* Slider() const { return sliderPanels_; }
    // The games' own boxes and panels (Hashira's well), by object name.
    GameBox* Box(const QString& name) const;
    QLabel* StatusText() const { return statusText_; }
    QProgressBar* LoadingBar() const { return loadingBar_; }
    // Full screen: the window covers the screen without a border, its menu shown over the top
    // row only while the pointer touches it.
    bool IsFullScreen() const { return fullScreen_; }
    QMenuBar* MenuAtTop() const { return peekBar_; }
    // The decorated menus on or off for the current menu bar and the pop-up menus; to be run
    // again whenever another menu bar becomes the window's.
    void ApplyCoolMenu();
    QLabel* Field(const char* name) const;
    QMenu* PopupMenu() const { return popup_; }
    QMenu* LayoutMenu() const { return layoutMenu_; }
    // The menu bar on show (`VO` or `EditorMenu`) and the top-level items of each.
    MenuBar CurrentMenuBar() const;
    std::vector<QAction*> MenuBarItems(MenuBar bar) const;
    EditorPanel* EditorPanelWidget() const { return editorPanel_; }
    const std::vector<std::string>& Favourites() const { return favourites_; }
    // "Select Layout": the chooser, with the game paused while it shows.
    void SelectLayout1Click();
    // Tests answer the modal chooser and the save dialog through these.
    std::function<void(TChooseLayout&)> RunChooser;
    std::function<std::optional<std::string>(const std::string&, const std::string&,
                                             const std::string&)>
        AnswerSaveFile;
    // Help and the about box (main_window_help.cpp): each with the game paused meanwhile.
    void CallHelp(HelpCommand command);
    void About1Click();
    // Tests answer the modal help window and about box through these.
    std::function<void(HelpForm&)> RunHelp;
    std::function<void(AboutBox&)> RunAbout;
    QMenu* MusicMenu() const;
    QTimer& TimerClassic() { return timerClassic_; }
    QTimer& TimerColumns() { return timerColumns_; }
    const Preferences& Prefs() const { return prefs_; }
    const ResourceCatalogue& Catalogue() const { return catalogue_; }
    const BoardView& View() const { return view_; }
    const QImage& BoardBitmap() const;
    bool LanguageChooserShown() const { return languageChooserShown_; }
    // The main window's translator and the Language menu's handler (a language's index in the
    // catalogue): the window, the menus and every open window take the language at once.
    TLanguage* Translator() const { return lang_; }
    void LanguageClick(int index);
    QMenu* LanguageMenu() const;
    // A resize whose layout has not run yet.
    bool ResizePending() const { return resizePending_; }
    bool RemovalAnimating() const { return animation_->Running(); }
    // Runs the removal animation to its end at once.
    void FinishRemovalAnimation() { animation_->Finish(); }

    // --- Frontend
    void PlayWave(std::string_view name) override;
    void FullRedraw() override;
    void RedrawTile(int tile, TilePosition place) override;
    void RedrawAreaNow(int left, int top, int width, int height) override;
    void ShowFond() override;
    void ShowPanelHOF() override;
    void ClearHover() override;
    void PaintGameBox() override;
    void ShowGamePanel() override;
    void ShowStatusText(const std::string& text) override;
    void ShowStatusFields(const StatusFields& fields) override;
    void ShowPlayerTimes(const PlayerTimes& times) override;
    void ApplyMode(const ModeEffects& effects) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    bool AskOkCancel(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowGameOver(const GameOverLabels& labels) override;
    HallWindowOutcome ShowHallWindow(std::int32_t category, bool openedFromGame) override;
    std::optional<std::string> ShowRandomWindow(std::int32_t gameSeed) override;
    void AnimateRemoval(const RemovalAnimation& animation) override;
    void AnimateRiverSlide(const RiverSlide& slide) override;
    void CloseWindow() override;
    void SetMenu(MenuBar bar) override;
    void ShowEditorPanel(bool visible, bool saveEnabled, const std::string& title) override;
    void ShowEditorCounts(const EditorCounts& counts) override;
    void RedrawGhost(TilePosition place) override;
    std::optional<std::string> AskSaveFile(const std::string& caption, const std::string& filter,
                                           const std::string& directory) override;
    void LayoutsChanged() override;
    std::optional<std::string> AskFileName(const FileDialogRequest& request) override;
    void ShowGameBoxes(bool shown) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Construction (main_window.cpp, main_window_menus.cpp)
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {}, bool checkable = false);
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);
    QToolButton* AddToolButton(const char* name, const QString& caption, const QString& glyph,
                               const QColor& colour);
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildPopupMenu();
    void ConnectCommands();
    void Connect(const char* name, std::function<void()> handler);
    void ConnectOption(const char* name, bool Options::*mark, std::function<void()> after = {});

    // Saved games (main_window_saves.cpp)
    void BuildSaveCommands(QMenu* file);
    void BuildSaveOption(QMenu* config);
    void ConnectSaves();

    // Help and the about box (main_window_help.cpp)
    MessageLookup Messages() const;
    void BuildHelpMenu();
    void ConnectHelp();
    void ShowHelpWindow(HelpCommand command);

    // Sound and music (main_window_music.cpp)
    bool ModPlayerWanted() const;
    void BuildMusicMenu();
    void AddSoundOptions(QMenu* menu);
    void ConnectMusic();
    void SyncMusic();

    // Start-up and shutdown (main_window_startup.cpp)
    void ScheduleFormResize();
    void FormResize();
    void StartDecoding();
    void FinishInit();
    void FormCloseQuery();
    void ApplyPreferences();
    void GatherPreferences();
    void BuildResourceMenus();
    void ChooseLanguage();
    void PlaceWindow();
    bool LoadTileset();
    void LoadBackground();
    void ResizePictures();
    bool ChangeTexture(QSize size);

    // Chrome (main_window_chrome.cpp)
    void CoolMenu1Click();
    void SetMenuBitmaps();
    void FullScreenClick();
    void FullScreenTick();
    void ShowMenuAtTop(bool shown);
    void MenuCall(int y, bool overGamePicture);

    // Languages (main_window_language.cpp)
    void BuildLanguageItems();
    std::string LanguageFile(int index) const;
    void PointTranslator();
    void UpdateScreenText();
    void ShowRunTimeTexts();
    void FitFixedTexts(); // texts of controls placed by hand take a font they fit in
    QString Message(const char* text) const; // a run-time text in the player's language

    // Layouts, the chooser and the editor (main_window_layouts.cpp)
    LayoutEditor& Editor() const;
    void BuildLayoutCommands();
    void ConnectLayoutCommands();
    void AddLayoutItem(int number, const std::string& name);

    // Commands and options (main_window_commands.cpp)
    void ShowLayouts();
    void SetHighlight(int style);
    // growBack: the player showed a bar again, and the window grows by it.
    void ApplyBars(bool growBack = false);
    void GrowBy(QSize growth);
    void ApplyFlatButtons();
    void ApplyCursor();
    void SetTextStyle();
    void SetMainFontClick();
    void SetPauseCaptions(bool continueShown);
    void LayoutItemClick(int number);
    void BackgroundItemClick(int position);
    void TilesetItemClick(int position);
    void ChangeBordersClick();
    void ConnectHashira();
    void ApplyHashiraPreferences();
    TilesetOptions TilesetChoices() const;

    // Input and timers (main_window_input.cpp)
    void HandDown(QMouseEvent* event);
    void FormMouseMove(QMouseEvent* event);
    void FormMouseLeave();
    void SetHoverTile(int tile);
    void ButtonUp(QMouseEvent* event);
    void Temps();
    void Timer1Timer();
    void StartAnimation(const BoardAnimation::Setup& setup, int stepMilliseconds);
    void ApplicationStateChanged(Qt::ApplicationState state);

    // Painting (main_window_frontend.cpp)
    void SyncView();
    void Present(const QRect& area);
    QImage HallPanelPictureFor(int index) const;
    QImage TilePicture(int tile) const;
    void PaintPanel();
    void PaintCurrentTile();

    DataPaths paths_;
    std::string programDir_; // the shipped data
    // Where the picture dialogs open: the shipped directory at first, then the directory of
    // the picture last chosen in this run, as the player's own pictures are rarely there.
    QString tilesetDialogDir_;
    QString backgroundDialogDir_;
    const Ticks& ticks_;
    std::unique_ptr<TTavuri> game_;
    PreferencesFile prefsFile_;
    Preferences prefs_;
    ResourceCatalogue catalogue_;
    std::vector<std::string> favourites_;
    std::string firstArgument_;
    std::string startError_;
    bool askLanguage_ = true;
    bool languageChooserShown_ = false;
    bool resizeInstalled_ = false;
    bool activationInstalled_ = false;
    bool finishedInit_ = false;
    bool initRunning_ = false; // FinishInit is on the stack (one of its dialogs may be open)
    bool closing_ = false;
    bool redrawing_ = false;
    bool fullScreen_ = false; // the window covers the screen without a border
    QRect windowedGeometry_;  // the window's own place before full screen, to go back to

    // Pictures
    Tileset tileset_;
    BoardView view_;
    std::unique_ptr<BoardRenderer> renderer_;
    QImage backgroundBitmap_;
    QImage hallPanel_;
    ClickoList clicko_; // the pieces of Clicks, Slider and Hashira
    QSize pictureSize_{704, 468};
    bool resizePending_ = false;
    int animationCounter_ = 0; // the animated pause and welcome screens
    // The chosen tileset and background pictures, decoded on other threads while start-up
    // goes on; taken by the first loads.
    std::future<TilesetPictureFile> tilesetDecoding_;
    std::future<QImage> backgroundDecoding_;

    // The removal's two tiles sliding off, or a Rivers tile moving along its path.
    std::unique_ptr<BoardAnimation> animation_;

    // Cursors "HAND" and "HAND2"
    QCursor hand_;
    QCursor handPressed_;
    bool pressedCursor_ = false;

    // Widgets
    GamePicture* game_picture_ = nullptr;
    HallBox* hofBox_ = nullptr;
    WelcomePanel* welcome_ = nullptr;
    SliderPanels* sliderPanels_ = nullptr;       // Slider's boxes, over the game picture
    HashiraStarters* hashiraStarters_ = nullptr; // on the welcome panel
    std::vector<GameBox*> gameBoxes_;
    ArrowKeyFilter* arrowKeys_ = nullptr;
    QToolBar* tools_ = nullptr;
    CoolMenuStyle* coolStyle_ = nullptr; // the decorated menus' drawing
    QMenuBar* peekBar_ = nullptr;        // the menu over the top row in full screen
    QMenu* popup_ = nullptr;
    QMenu* layoutMenu_ = nullptr;
    std::unique_ptr<FileItemsMenu> tunes_; // the Music menu
    TLanguage* lang_ = nullptr;
    std::unique_ptr<FileItemsMenu> languages_; // the Language menu
    AudioOutput* audio_ = nullptr;
    QMenu* backgroundMenu_ = nullptr;
    QMenu* tilesetMenu_ = nullptr;
    QActionGroup* highlightGroup_ = nullptr;
    QActionGroup* backgroundGroup_ = nullptr;
    QActionGroup* tilesetGroup_ = nullptr;
    QActionGroup* layoutGroup_ = nullptr;
    std::vector<QAction*> layoutItems_; // layout n is layoutItems_[n - 1]
    EditorPanel* editorPanel_ = nullptr;
    std::unique_ptr<MenuBarSwitch> menuBars_; // the game's and the editor's menu bars
    QImage minus_;                            // the chooser's miniature tile
    std::map<int, QAction*> backgroundItems_; // by menu position
    std::map<int, QAction*> tilesetItems_;
    QLabel* tilesLeftLine_ = nullptr;
    QLabel* movesLeftLine_ = nullptr;
    QLabel* timeLine_ = nullptr;
    QLabel* statusText_ = nullptr;
    QProgressBar* loadingBar_ = nullptr;
    QTimer timerClassic_;
    QTimer timerColumns_;
    std::map<QString, QAction*> commands_;
    std::map<QString, QToolButton*> toolButtons_;
};

} // namespace tavuri
