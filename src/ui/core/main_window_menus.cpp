// The main window's menus: the game menu `VO` and the pop-up menu of the game picture. Each
// item's object name is its control name, so language files can address it. Only commands
// that do something are offered.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "core/tavuri.h"
#include "ui/core/file_items_menu.h"
#include "ui/core/main_window.h"
#include "ui/core/menu_bar_switch.h"
#include "ui/core/welcome_panel.h"

#include <QPushButton>

namespace tavuri {

void MainWindow::BuildMenus() {
    // The menu bar's object name "VO" is how language files address it.
    menuBar()->setObjectName("VO");
    // `menuBars_` is created before any menu is added, because the editor menus and SetMenu depend
    // on it.
    menuBars_ = std::make_unique<MenuBarSwitch>(menuBar());
    QMenu* file = AddMenu(nullptr, "File1", QStringLiteral("&New"));
    AddCommand(file, "LastPlayedGame1", QStringLiteral("New Game"));
    file->addSeparator();
    // The function keys group the games: F2 for Solitaire, F3 Rivers, F4 Memory, F5 Clicks, F6
    // Slider and F7 Hashira. Shift gives the hard variant, and Ctrl gives Specific Solitaire and
    // Easy Clicks.
    AddCommand(file, "RandomSolitaireGame1", QStringLiteral("Solitaire (Random)"), Qt::Key_F2);
    AddCommand(file, "NewSpecificGame1", QStringLiteral("Solitaire (Specific)"),
               QKeySequence(Qt::CTRL | Qt::Key_F2));
    AddCommand(file, "MahJonggSolitaire2PlayerSingleComputer1",
               QStringLiteral("Solitaire (2-Player)"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    AddCommand(file, "NewArcadeMahjonggGame1", QStringLiteral("Rivers (Easy)"), Qt::Key_F3);
    AddCommand(file, "MahJonggRiversNewGameHard1", QStringLiteral("Rivers (Hard)"),
               QKeySequence(Qt::SHIFT | Qt::Key_F3));
    AddCommand(file, "EasyRivers1", QStringLiteral("Easy Rivers (84 tiles)"));
    AddCommand(file, "HardRivers1", QStringLiteral("Hard Rivers (144 tiles)"));
    file->addSeparator();
    AddCommand(file, "MahJonggMemoryNewGame1", QStringLiteral("Memory (Easy)"), Qt::Key_F4);
    AddCommand(file, "MahJonggMemoryNewGameHard1", QStringLiteral("Memory (Hard)"),
               QKeySequence(Qt::SHIFT | Qt::Key_F4));
    AddCommand(file, "EasyMemory1", QStringLiteral("Easy Memory (32 tiles)"));
    AddCommand(file, "HardMemory1", QStringLiteral("Hard Memory (60 tiles)"));
    AddCommand(file, "MahJonggClicks1", QStringLiteral("Clicks (Easy)"),
               QKeySequence(Qt::CTRL | Qt::Key_F5));
    AddCommand(file, "MahJonggClicksNormal1", QStringLiteral("Clicks (Normal)"), Qt::Key_F5);
    AddCommand(file, "MahJonggClicksHard1", QStringLiteral("Clicks (Hard)"),
               QKeySequence(Qt::SHIFT | Qt::Key_F5));
    AddCommand(file, "MahJonggSlider1", QStringLiteral("Slider (Easy)"), Qt::Key_F6);
    AddCommand(file, "SliderHard1", QStringLiteral("Slider (Hard)"),
               QKeySequence(Qt::SHIFT | Qt::Key_F6));
    AddCommand(file, "MahJonggColumns", QStringLiteral("Hashira"), Qt::Key_F7);
    file->addSeparator();
    // The save items go between these two separators.
    BuildSaveCommands(file);
    file->addSeparator();
    AddCommand(file, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* play = AddMenu(nullptr, "Play1", QStringLiteral("&Play"));
    AddCommand(play, "Undo1", QStringLiteral("&Back"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddCommand(play, "GiveHint", QStringLiteral("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H));
    AddCommand(play, "WinningHint", QStringLiteral("Winning hint"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    AddCommand(play, "Shuffle1", QStringLiteral("Shu&ffle"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    AddCommand(play, "Pause1", QStringLiteral("&Pause"), Qt::Key_F12);
    AddCommand(play, "Restart1", QStringLiteral("&Restart"), QKeySequence(Qt::CTRL | Qt::Key_R));
    AddCommand(play, "Stoppe", QStringLiteral("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_X));
    play->addSeparator();
    // Only Vertical, in this menu, is connected through Connect, so its mark is set from the
    // settings once VerticalClick has run.
    AddCommand(play, "Vertical", QStringLiteral("Vertical Variation"), {}, true);
    play->addSeparator();
    AddCommand(play, "Changeplayername", QStringLiteral("&Player Name"));

    QMenu* view = AddMenu(nullptr, "Options1", QStringLiteral("&View"));
    AddCommand(view, "Toolbar1", QStringLiteral("Show &Toolbar"),
               QKeySequence(Qt::CTRL | Qt::Key_T), true);
    AddCommand(view, "ShowTitle", QStringLiteral("Show Status Bar"),
               QKeySequence(Qt::CTRL | Qt::Key_B), true);
    AddCommand(view, "ShowHallFame", QStringLiteral("Show Hall of &Fame"),
               QKeySequence(Qt::CTRL | Qt::Key_F), true);
    AddCommand(view, "ShowGirls", QStringLiteral("Show Manga Girls"),
               QKeySequence(Qt::CTRL | Qt::Key_G), true);
    AddCommand(view, "ShowTime", QStringLiteral("&Show Time Left"),
               QKeySequence(Qt::CTRL | Qt::Key_I), true);
    AddCommand(view, "Moves", QStringLiteral("Show &Moves Left"),
               QKeySequence(Qt::CTRL | Qt::Key_M), true);
    AddCommand(view, "ShowNext", QStringLiteral("Show Next Tiles"),
               QKeySequence(Qt::CTRL | Qt::Key_N), true);
    view->addSeparator();
    AddCommand(view, "ShowFave", QStringLiteral("View Favorites Only"), {}, true);
    AddCommand(view, "ViewAllLayouts", QStringLiteral("View All Layouts"), {}, true);
    view->addSeparator();
    QMenu* highlight = AddMenu(view, "HightlightMode1", QStringLiteral("Highlight"));
    // The group makes the five highlight styles exclusive.
    highlightGroup_ = new QActionGroup(this);
    // The item names carry the style number plus one; the menu lists the rectangles together.
    const std::pair<const char*, const char*> styles[] = {{"Highlight1", "None"},
                                                          {"Highlight2", "Red Rectangle"},
                                                          {"Highlight4", "Green Rectangle"},
                                                          {"Highlight5", "Blue Rectangle"},
                                                          {"Highlight3", "Colored Tile"}};
    for (const auto& [name, caption] : styles) {
        // Example: "Colored Tile" is style 2 and is named Highlight3, but it is listed last so the
        // three rectangles stay together.
        QAction* item = AddCommand(highlight, name, QString::fromLatin1(caption), {}, true);
        item->setActionGroup(highlightGroup_);
    }
    highlight->addSeparator();
    AddCommand(highlight, "ShowCurrentTile", QStringLiteral("Show Current Tile"), {}, true);
    AddCommand(highlight, "OnlyPossibleMoves", QStringLiteral("Only Possible Moves"), {}, true);
    highlight->addSeparator();
    AddCommand(highlight, "HighlightSlider", QStringLiteral("Highlight Slider"), {}, true);
    AddCommand(view, "Invert", QStringLiteral("&Invert selection"), {}, true);
    AddCommand(view, "TellWhenLost", QStringLiteral("Tell me when the game can no longer be won"),
               {}, true);
    view->addSeparator();
    AddCommand(view, "FullScreen", QStringLiteral("Full Screen"), Qt::Key_Insert, true);
    AddCommand(view, "CoolMenu1", QStringLiteral("Cool Menu"), {}, true);
    AddCommand(view, "CoolStatus", QStringLiteral("Cool Status"), {}, true);
    AddCommand(view, "CoolMouse", QStringLiteral("Cool Mouse"), {}, true);
    AddCommand(view, "CoolToolbar", QStringLiteral("Cool Toolbar"), {}, true);
    AddCommand(view, "FlatButtons", QStringLiteral("Cool Buttons"), {}, true);
    AddCommand(view, "SetMainFont", QStringLiteral("Set Main Font"));
    view->addSeparator();

    QMenu* config = AddMenu(view, "Config", QStringLiteral("Configuration"));
    AddCommand(config, "Winnable", QStringLiteral("Winnable Layouts (in at least one way)"), {},
               true);
    AddCommand(config, "Shuffable", QStringLiteral("Winnable Shuffles (in at least one way)"), {},
               true);
    AddCommand(config, "EnableHall", QStringLiteral("Enable time tracking for the Hall of fame"),
               {}, true);
    BuildSaveOption(config);
    config->addSeparator();
    AddCommand(config, "Shadows", QStringLiteral("Enable 3D shadows on Tiles"), {}, true);
    AddCommand(config, "ShowRomanized", QStringLiteral("Show Romanized Tilesets"), {}, true);
    AddCommand(config, "CoolBackground", QStringLiteral("Gradient effect on Solid backgrounds"), {},
               true);
    AddCommand(config, "StretchBackground", QStringLiteral("Stretch Background"), {}, true);
    AddCommand(config, "StretchTileset", QStringLiteral("Stretch Tileset"), {}, true);
    AddCommand(config, "KeepRatio", QStringLiteral("Maintain Tileset's aspect ratio"), {}, true);
    AddCommand(config, "ChangeBorders", QStringLiteral("Set Tiles' Border color"));
    config->addSeparator();
    AddCommand(config, "GoCheckPause", QStringLiteral("Pause game when losing focus"), {}, true);
    AddCommand(config, "StartupGame", QStringLiteral("Begin game directly at startup"), {}, true);
    // Every display here has 16 bits or more, so the switch never happens; the mark is kept.
    AddCommand(config, "Res800", QStringLiteral("Switch to High-Color at startup"), {}, true);
    // `languages_` manages this submenu; BuildLanguageItems fills it with the catalogue's language
    // files.
    languages_ = std::make_unique<FileItemsMenu>(
        AddMenu(config, "MenuLanguage", QStringLiteral("Language")));
    AddSoundOptions(config);

    QMenu* animations = AddMenu(view, "Animations1", QStringLiteral("Animations"));
    AddCommand(animations, "AnimatePause", QStringLiteral("Animate Pause and Start screens"), {},
               true);
    AddCommand(animations, "Animate", QStringLiteral("Animate Board while building it"), {}, true);
    AddCommand(animations, "AnimateTiles", QStringLiteral("Animate Tiles in Solitaire"), {}, true);
    AddCommand(animations, "AnimateTileRivers", QStringLiteral("Animate Tile Rivers in Rivers"), {},
               true);
    AddCommand(animations, "AnimateClicks", QStringLiteral("Animate Falling Tiles in Clicks"), {},
               true);
    AddCommand(animations, "AnimateCursor", QStringLiteral("Animate Cool Cursor when clicking"), {},
               true);
    AddCommand(animations, "AnimateSlider", QStringLiteral("Animate Sliding Tiles in Slider"), {},
               true);
    AddCommand(animations, "AnimateNext", QStringLiteral("Animate New Tiles in Slider"), {}, true);
    animations->addSeparator();
    AddCommand(animations, "AnimateBackgroundHashira",
               QStringLiteral("Animate Background in Hashira"), {}, true);
    AddCommand(animations, "AnimateChain", QStringLiteral("Animate Chain Reactions in Hashira"), {},
               true);
    // The group is parented to the window, so the four fall speeds stay exclusive without a member
    // that holds it.
    auto* fallSpeeds = new QActionGroup(this);
    for (const auto& [name, caption] : {std::pair{"TurtleFall", "Hashira Columns Fall Slowly"},
                                        std::pair{"SlowFall", "Hashira Columns Fall Normally"},
                                        std::pair{"NormalFall", "Hashira Columns Fall Quickly"},
                                        std::pair{"FastFall", "Hashira Columns Fall Very Quickly"}})
        AddCommand(animations, name, QString::fromLatin1(caption), {}, true)
            ->setActionGroup(fallSpeeds);

    backgroundMenu_ = AddMenu(nullptr, "Background", QStringLiteral("&Background"));
    // Both background items are exclusive with each other through `backgroundGroup_`.
    backgroundGroup_ = new QActionGroup(this);
    AddCommand(backgroundMenu_, "LoadBackground", QStringLiteral("Load from disk"), {}, true)
        ->setActionGroup(backgroundGroup_);
    AddCommand(backgroundMenu_, "None1", QStringLiteral("None (Solid)"), {}, true)
        ->setActionGroup(backgroundGroup_);
    backgroundMenu_->addSeparator();
    tilesetMenu_ = AddMenu(nullptr, "Tileset", QStringLiteral("&Tileset"));
    // `tilesetGroup_` holds the checkable "Load from disk" item; View Tileset is not in the group.
    tilesetGroup_ = new QActionGroup(this);
    AddCommand(tilesetMenu_, "Load1", QStringLiteral("Load from disk"), {}, true)
        ->setActionGroup(tilesetGroup_);
    AddCommand(tilesetMenu_, "ViewTiles1", QStringLiteral("View Tileset"));
    tilesetMenu_->addSeparator();
    layoutMenu_ = AddMenu(nullptr, "Layout1", QStringLiteral("&Layout"));
    // AddLayoutItem puts every layout item into `layoutGroup_`.
    layoutGroup_ = new QActionGroup(this);
    BuildMusicMenu();
    BuildHelpMenu();
}

void MainWindow::BuildPopupMenu() {
    // `popup_` is created here, and BuildLayoutCommands later adds to it.
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    AddCommand(popup_, "Redraw1", QStringLiteral("Redraw"));
    popup_->addSeparator();
    AddCommand(popup_, "Back1", QStringLiteral("Back"));
    AddCommand(popup_, "Hint3", QStringLiteral("Hint"));
    AddCommand(popup_, "WinningHint3", QStringLiteral("Winning hint"));
    AddCommand(popup_, "Shuffle2", QStringLiteral("Shuffle"));
    AddCommand(popup_, "Pause2", QStringLiteral("Pause"));
    AddCommand(popup_, "Restart2", QStringLiteral("Restart"));
    AddCommand(popup_, "Stop1", QStringLiteral("Stop"));
}

void MainWindow::Connect(const char* name, std::function<void()> handler) {
    // Actions are tried first, then toolbar buttons of the same name. A name that matches neither
    // is left unconnected, with no message.
    const QString key = QString::fromLatin1(name);
    if (QAction* action = Command(key))
        connect(action, &QAction::triggered, this, [handler] { handler(); });
    else if (QToolButton* button = ToolButton(key))
        connect(button, &QToolButton::clicked, this, [handler] { handler(); });
}

// An option item: its check mark is the option; `after` does what the change needs.
void MainWindow::ConnectOption(const char* name, bool Options::*mark, std::function<void()> after) {
    // The action is used without a check, so `name` has to name an existing item.
    QAction* action = Command(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, action, mark, after](bool checked) {
        // The option takes the new check state before `after` runs, so `after` can read it from
        // the settings.
        game_->Settings().*mark = checked;
        action->setChecked(checked);
        // An option with no follow-up only changes the setting.
        if (after) after();
    });
}

void MainWindow::ConnectCommands() {
    // The handlers capture the game by reference, so they rely on `*game_` outliving the window's
    // connections.
    TTavuri& g = *game_;
    // The menu item and the toolbar button of a command share one handler. Many loops below also
    // add the pop-up item.
    for (const char* name : {"LastPlayedGame1", "ExplorerButton1"})
        Connect(name, [&g] { g.NewGame(Sender::None); });
    Connect("RandomSolitaireGame1", [&g] { g.RandomSolitaireGame1Click(); });
    Connect("NewSpecificGame1", [&g] { g.NewSpecificGame1Click(); });
    Connect("MahJonggSolitaire2PlayerSingleComputer1", [&g] { g.TwoPlayers(Sender::TwoPlayers); });
    for (const char* name : {"MahJonggMemoryNewGame1", "EasyMemory1"})
        Connect(name, [&g] { g.Memory(Sender::MemoryEasy); });
    for (const char* name : {"MahJonggMemoryNewGameHard1", "HardMemory1"})
        Connect(name, [&g] { g.Memory(Sender::MemoryHard); });
    // Each call returns a handler for one sender. The same factory serves the menu items and the
    // welcome buttons.
    const auto clicks = [&g](Sender sender) {
        return [&g, sender] { g.GameFor(GameMode::Clicks).Start(sender); };
    };
    Connect("MahJonggClicks1", clicks(Sender::ClicksEasy));
    Connect("MahJonggClicksNormal1", clicks(Sender::ClicksNormal));
    Connect("MahJonggClicksHard1", clicks(Sender::ClicksHard));
    Connect("MahJonggSlider1", [&g] { g.GameFor(GameMode::Slider).Start(Sender::SliderEasy); });
    Connect("SliderHard1", [&g] { g.GameFor(GameMode::Slider).Start(Sender::SliderHard); });
    for (const char* name : {"NewArcadeMahjonggGame1", "EasyRivers1"})
        Connect(name, [&g] { g.FourRivers(Sender::RiversEasy); });
    for (const char* name : {"MahJonggRiversNewGameHard1", "HardRivers1"})
        Connect(name, [&g] { g.FourRivers(Sender::RiversHard); });
    for (const char* name : {"Exit1", "ExitButton"})
        Connect(name, [this] { close(); });
    for (const char* name : {"Undo1", "ExplorerButton2", "Back1"})
        Connect(name, [&g] { g.Back(); });
    for (const char* name : {"GiveHint", "ExplorerButton3", "Hint3"})
        Connect(name, [&g] { g.Hint(); });
    for (const char* name : {"WinningHint", "WinningHint3"})
        Connect(name, [&g] { g.WinningHint(); });
    for (const char* name : {"Shuffle1", "ShuffleButton", "Shuffle2"})
        Connect(name, [&g] { g.Shuffle1Click(); });
    for (const char* name : {"Pause1", "PauseButton", "Pause2"})
        Connect(name, [&g] { g.PauseClick(); });
    for (const char* name : {"Restart1", "Restart2"})
        Connect(name, [&g] { g.Restart(); });
    for (const char* name : {"Stoppe", "Stop1"})
        Connect(name, [&g] { g.Stop(); });
    // The mark is read back from the settings, so it shows what VerticalClick left there, not
    // simply the state the click toggled to.
    Connect("Vertical", [this, &g] {
        g.VerticalClick();
        Command("Vertical")->setChecked(g.Settings().Vertical);
    });
    // Player Name, Hall of Fame and the toolbar button all open the scores window.
    for (const char* name : {"Changeplayername", "Halloffame1", "HallFameButton"})
        Connect(name, [&g] { g.ShowScores(); });
    Connect("Redraw1", [this, &g] {
        // The panel is repainted after the game's redraw.
        g.Redraw1Click();
        PaintPanel();
    });

    // The welcome panel's widgets are connected directly, not through Connect by name.
    connect(welcome_->Classic(), &QPushButton::clicked, this,
            [&g] { g.RandomSolitaireGame1Click(); });
    connect(welcome_->SolitairePicture(), &QToolButton::clicked, this,
            [&g] { g.RandomSolitaireGame1Click(); });
    connect(welcome_->AddGame(3, QImage(QStringLiteral(":/jpeg/screen3.jpg")),
                              QStringLiteral("Memory game - Play a Concentration game !")),
            &QToolButton::clicked, this, [&g] { g.Memory(Sender::WelcomePicture3); });
    connect(welcome_->TwoPlayers(), &QPushButton::clicked, this,
            [&g] { g.TwoPlayers(Sender::TwoPlayers); });
    connect(welcome_->SameGame(), &QPushButton::clicked, this, [&g] { g.NewGame(Sender::None); });
    connect(
        welcome_->AddGame(4, QImage(QStringLiteral(":/jpeg/screen4.jpg")),
                          QStringLiteral("Clicks - Remove groups of tiles with a single click !")),
        &QToolButton::clicked, this, clicks(Sender::WelcomePicture4));
    // Each AddGameButton adds a named button under the game number and returns it; it is wired to
    // the matching difficulty.
    connect(welcome_->AddGameButton(4, "BitBtn7", QStringLiteral("Easy")), &QPushButton::clicked,
            this, clicks(Sender::ClicksEasy));
    connect(welcome_->AddGameButton(4, "BitBtn10", QStringLiteral("Normal")), &QPushButton::clicked,
            this, clicks(Sender::ClicksNormal));
    connect(welcome_->AddGameButton(4, "BitBtn13", QStringLiteral("Hard")), &QPushButton::clicked,
            this, clicks(Sender::ClicksHard));
    const auto slider = [&g](Sender sender) {
        return [&g, sender] { g.GameFor(GameMode::Slider).Start(sender); };
    };
    connect(welcome_->AddGame(5, QImage(QStringLiteral(":/jpeg/screen5.jpg")),
                              QStringLiteral("Slider - Form lines of tiles by sliding them !")),
            &QToolButton::clicked, this, slider(Sender::WelcomePicture5));
    connect(welcome_->AddGameButton(5, "Slider", QStringLiteral("Easy")), &QPushButton::clicked,
            this, slider(Sender::SliderEasy));
    connect(welcome_->AddGameButton(5, "SliderHard", QStringLiteral("Hard")), &QPushButton::clicked,
            this, slider(Sender::SliderHard));
    connect(welcome_->AddGame(2, QImage(QStringLiteral(":/jpeg/screen2.jpg")),
                              QStringLiteral("Rivers game - Connect the matching tiles !")),
            &QToolButton::clicked, this, [&g] { g.FourRivers(Sender::WelcomePicture2); });

    // Options
    ConnectOption("Toolbar1", &Options::Toolbar1, [this] { ApplyBars(true); });
    ConnectOption("ShowTitle", &Options::ShowTitle, [this] { ApplyBars(true); });
    ConnectOption("ShowHallFame", &Options::ShowHallFame, [this] {
        ApplyBars(true);
        PaintPanel();
    });
    ConnectOption("ShowGirls", &Options::ShowGirls, [this] { PaintPanel(); });
    // ShowTime and Moves let the game change the setting, then copy the result into the check
    // mark.
    Connect("ShowTime", [this, &g] {
        g.ShowTimeClick();
        Command("ShowTime")->setChecked(g.Settings().ShowTime);
    });
    Connect("Moves", [this, &g] {
        g.NStatus();
        Command("Moves")->setChecked(g.Settings().Moves);
    });
    // ShowFave and ViewAllLayouts set the same option in opposite ways, and each one rebuilds the
    // layout list.
    Connect("ShowFave", [this, &g] {
        g.Settings().ShowFave = true;
        ShowLayouts();
    });
    Connect("ViewAllLayouts", [this, &g] {
        g.Settings().ShowFave = false;
        ShowLayouts();
    });
    // The loop maps item Highlight(n) to style n − 1. Example: Highlight3 calls SetHighlight(2).
    for (int style = 0; style <= 4; ++style) {
        const QString name = QStringLiteral("Highlight%1").arg(style + 1);
        connect(Command(name), &QAction::triggered, this, [this, style] { SetHighlight(style); });
    }
    ConnectOption("ShowCurrentTile", &Options::ShowCurrentTile, [this] { PaintPanel(); });
    ConnectOption("OnlyPossibleMoves", &Options::OnlyPossibleMoves);
    ConnectOption("TellWhenLost", &Options::TellWhenLost);
    // The renderer reads Invert from `view_`, so the new value is copied there.
    ConnectOption("Invert", &Options::Invert, [this] { view_.Invert = game_->Settings().Invert; });
    Connect("FullScreen", [this] { FullScreenClick(); });
    Connect("CoolMenu1", [this] { CoolMenu1Click(); });
    ConnectOption("Res800", &Options::Res800);
    ConnectOption("CoolStatus", &Options::CoolStatus);
    // ApplyCursor puts the pointer's look in line with the new CoolMouse value.
    ConnectOption("CoolMouse", &Options::CoolMouse, [this] { ApplyCursor(); });
    ConnectOption("CoolToolbar", &Options::CoolToolbar, [this] { ApplyBars(); });
    ConnectOption("FlatButtons", &Options::FlatButtons, [this] { ApplyFlatButtons(); });
    Connect("SetMainFont", [this] { SetMainFontClick(); });
    ConnectOption("Winnable", &Options::Winnable);
    ConnectOption("Shuffable", &Options::Shuffable);
    ConnectOption("EnableHall", &Options::EnableHall);
    ConnectOption("Shadows", &Options::Shadows, [this, &g] {
        // Shadows are copied into the view before the full redraw, so the redraw uses the new
        // value.
        view_.Shadows = g.Settings().Shadows;
        g.FullRedraw();
    });
    ConnectOption("ShowRomanized", &Options::ShowRomanized, [this] { ResizePictures(); });
    ConnectOption("CoolBackground", &Options::CoolBackground, [this] {
        // Only a solid background is loaded again, as the gradient is applied to it. The tile
        // borders are set again for every background.
        if (prefs_.Resources.Background == BackgroundSolidItem) LoadBackground();
        tileset_.ChangeBorders(TilesetChoices());
        game_->FullRedraw();
    });
    ConnectOption("StretchBackground", &Options::StretchBackground, [this] {
        LoadBackground();
        game_->FullRedraw();
    });
    ConnectOption("StretchTileset", &Options::StretchTileset, [this] {
        // KeepRatio can be changed only while StretchTileset is on.
        Command("KeepRatio")->setEnabled(game_->Settings().StretchTileset);
        ResizePictures();
    });
    ConnectOption("KeepRatio", &Options::KeepRatio, [this] { ResizePictures(); });
    Connect("ChangeBorders", [this] { ChangeBordersClick(); });
    ConnectOption("GoCheckPause", &Options::GoCheckPause);
    ConnectOption("StartupGame", &Options::StartupGame);
    ConnectOption("AnimatePause", &Options::AnimatePause, [this, &g] {
        // The screens start or stop their animation; the mode's effects say which run it.
        ApplyMode(g.Effects());
        // The background is drawn again only on the screens this option animates.
        if (g.Mode() == GameMode::Welcome || g.Mode() == GameMode::Paused) ShowFond();
    });
    ConnectOption("Animate", &Options::Animate);
    ConnectOption("AnimateTiles", &Options::AnimateTiles);
    ConnectOption("AnimateClicks", &Options::AnimateClicks);
    ConnectOption("AnimateSlider", &Options::AnimateSlider);
    ConnectOption("AnimateNext", &Options::AnimateNext);
    ConnectOption("HighlightSlider", &Options::HighlightSlider);
    ConnectOption("ShowNext", &Options::ShowNext, [this, &g] {
        // Only Slider draws the next tiles on the board, so only Slider needs a full redraw.
        if (g.Mode() == GameMode::Slider) g.FullRedraw();
        ShowGamePanel();
    });
    ConnectOption("AnimateTileRivers", &Options::AnimateTileRivers);
    ConnectOption("AnimateCursor", &Options::AnimateCursor, [this] {
        // The pressed state that HandDown sets is cleared, so ButtonUp will not restore the
        // pointer by itself. ApplyCursor sets the pointer again instead.
        pressedCursor_ = false;
        ApplyCursor();
    });
    ConnectHashira();
    ConnectSaves();
    ConnectMusic();
    ConnectHelp();
    // The "from disk" background and tileset items go through the same click handlers as the file
    // items, each with its own item constant.
    Connect("LoadBackground", [this] { BackgroundItemClick(BackgroundFromDiskItem); });
    Connect("None1", [this] { BackgroundItemClick(BackgroundSolidItem); });
    Connect("Load1", [this] { TilesetItemClick(TilesetFromDiskItem); });
}

} // namespace tavuri
