// Start-up and shutdown: Init, FormShow, FormResize with FinishInit, and FormCloseQuery; the
// preferences applied to the window and gathered from it; the tileset and background loads.
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "audio/music.h"
#include "core/tavuri.h"
#include "core/texts.h"
#include "games/hashira/hashira.h"
#include "language/locale_language.h"
#include "layouts/favourites.h"
#include "layouts/layout_file.h"
#include "persistence/saved_game.h"
#include "platform/directory_listing.h"
#include "platform/files.h"
#include "platform/freed_memory.h"
#include "presentation/background.h"
#include "presentation/board_renderer.h"
#include "presentation/picture_file.h"
#include "ui/core/dialog_placement.h"
#include "ui/core/file_items_menu.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/ui_texts.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/game_box.h"
#include "ui/games/slider_panels.h"
#include "ui/language/lang_form.h"
#include "ui/language/plain_text.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {

namespace {

QRect ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to a fixed 1024 by 768 area when Qt reports no primary screen, so the sizes below
    // always have a base.
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// A colour-dialog entry "ColorA=RRGGBB" holds the colour value in the BBGGRR order.
QColor CustomColour(const std::string& entry) {
    // Skips the seven characters of "ColorA=" and reads the rest as hex; an entry of seven
    // characters or fewer reads as empty, fails, and gives white. Example: "ColorB=0080FF" gives
    // 0x0080FF, so red 0xFF, green 0x80, blue 0x00.
    bool ok = false;
    const unsigned value =
        QString::fromStdString(entry.substr(std::min<size_t>(7, entry.size()))).toUInt(&ok, 16);
    if (!ok) return Qt::white;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of CustomColour: red goes in the low byte and blue in the high one, padded to six
// upper-case hex digits. Index 2 holding pure blue gives "ColorC=FF0000".
std::string CustomEntry(int index, const QColor& colour) {
    const unsigned value = static_cast<unsigned>(colour.red()) |
                           static_cast<unsigned>(colour.green()) << 8 |
                           static_cast<unsigned>(colour.blue()) << 16;
    return std::string("Color") + static_cast<char>('A' + index) + "=" +
           QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper().toStdString();
}

QColor FromColourRef(std::int32_t value) {
    // Same byte split as CustomColour, for a colour stored as an integer; any bits above the third
    // byte are dropped.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

// Runs the first stage of start-up in order and returns false, with startError_ set, only when the
// resource catalogue cannot be loaded. On success it has read preferences, built the menus,
// settled the language and started decoding the pictures; FormShow and FinishInit come later.
bool MainWindow::Init(const std::string& firstArgument, StartupProgress& shown) {
    TranslatedProgress progress(shown, game_->TheLanguage());
    progress.Splashing(texts::Initializing);
    firstArgument_ = firstArgument;
    game_->ShowStatus(" ");
    const QRect screen = ScreenArea();
    // Starts no larger than 800 by 600, and 24 pixels shorter than that or the screen height.
    // PlaceWindow sets the stored geometry at the end of Init.
    resize(std::min(800, screen.width()), std::min(600, screen.height()) - 24);
    progress.Advance(10);

    // The player's directories, when they are not the program's, are made at the first start.
    paths_.CreateWritableDirs();
    // Temporary files of a write that a crash cut short are of no use to anyone.
    for (const std::string& dir :
         {paths_.ConfigDir(), paths_.DataDir(), paths_.LayoutsDir(), paths_.SavegameDir()})
        RemoveOrphanedTemporaries(dir);
    progress.Splashing(texts::LoadingPreferences);
    // Fills prefs_ and the game's options in one pass. Read and write problems are kept on
    // prefsFile_ and are shown just below.
    prefsFile_.Read(paths_.PreferencesPath(), ApplicationTitle, screen.width(), screen.height(),
                    prefs_, game_->Settings());
    // From here the splash and the messages speak the stored language; FormShow points every
    // translator at the language the scan finds checked.
    if (const std::string& name = prefs_.Resources.Language;
        !name.empty() && name.find_first_of("/\\") == std::string::npos)
        game_->TheLanguage().SetFile(paths_.FindFile("Languages", name + ".txt"));
    // A read problem and a write problem are shown as two separate messages, each only when its
    // text is non-empty.
    if (!prefsFile_.Problem().empty()) ShowMessage(prefsFile_.Problem());
    if (!prefsFile_.WriteProblem().empty()) ShowMessage(prefsFile_.WriteProblem());
    // The stored player name, seed and quick-save mark go to the shared variables;
    // GatherPreferences copies them back at close.
    game_->Shared().PlayerName = prefs_.PlayerName;
    game_->Shared().GameSeed = prefs_.RandomSeed;
    game_->Shared().QuickSaved = prefs_.QuickSaved;
    progress.Advance(10);
    // All sixteen colour-dialog custom colours come from the stored entries; any entry that does
    // not parse becomes white.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, CustomColour(prefs_.CustomColors[static_cast<size_t>(i)]));

    MoveOldTilesets(paths_);
    progress.Advance(5);
    // The display switch: every display we run on has 16 bits or more, so it stays as it is.
    progress.Advance(5);

    progress.Splashing(texts::LoadingGraphics);
    welcome_->SetSolitairePicture(QImage(QStringLiteral(":/jpeg/screen1.jpg")));
    progress.Advance(1 + 2 + 5 + 5);

    ResourceChoices& choices = prefs_.Resources;
    // Worked out once, so the catalogue load and the music's tune list agree on whether MOD tunes
    // count.
    const bool modPlayerReady = ModPlayerWanted();
    const CatalogueError error =
        LoadFiles(paths_, firstArgument, modPlayerReady, choices, catalogue_, progress);
    // On any catalogue error the rest of start-up, the menus included, does not run; the caller
    // gets false and the message in startError_.
    if (error != CatalogueError::None) {
        startError_ = CatalogueErrorMessage(error, paths_);
        return false;
    }
    SharedVariables& vars = game_->Shared();
    // Layout names are appended in catalogue order, and the list is not cleared first.
    for (const auto& layout : catalogue_.Layouts)
        vars.LayoutNames.push_back(layout.Name);
    vars.ScoreCategory = choices.ScoreCategory;
    vars.LastLayoutNumber = choices.LastLayoutNumber;
    vars.CheckedLayout = catalogue_.CurrentLayout;
    vars.CurrentLayoutPath = catalogue_.CurrentLayoutPath;
    game_->ReadHallOfFame();
    // The music gets its tunes, the stored tune number and the MOD readiness before
    // BuildResourceMenus, which lists the music's tunes in the Music menu.
    game_->TheMusic().SetTunes(catalogue_.Tunes, choices.MidiNumber, modPlayerReady);
    BuildResourceMenus();

    // The chooser appears only when no language was stored; BuildLanguageItems runs after it, so
    // it sees a choice made there.
    if (choices.Language.empty()) ChooseLanguage();
    BuildLanguageItems();

    progress.Splashing(texts::Initializing);
    favourites_ = LoadOrCreateFavourites(paths_);
    ShowLayouts();
    progress.Advance(5);

    // ApplyPreferences marks commands that the menus built above must already hold.
    ApplyPreferences();
    progress.Advance(5);
    PlaceWindow();
    progress.Advance(5);
    // Started last, on worker threads; LoadTileset and LoadBackground take the results when
    // FormResize calls them.
    StartDecoding();
    return true;
}

// Each decode starts only when its path is non-empty and the file exists. Otherwise its future
// stays invalid, and LoadTileset or LoadBackground reads the file itself.
void MainWindow::StartDecoding() {
    const ResourceChoices& r = prefs_.Resources;
    const std::string tileset =
        r.Tileset == TilesetFromDiskItem ? r.LastLoadedTileset : catalogue_.TilesetPath(r.Tileset);
    if (!tileset.empty() && FileExists(tileset))
        tilesetDecoding_ =
            std::async(std::launch::async, [tileset] { return ReadTilesetPictureFile(tileset); });
    std::string background;
    if (r.Background == BackgroundFromDiskItem) {
        background = r.LastLoadedBackground;
    } else {
        // Found backgrounds are numbered on from FirstFoundBackgroundItem, so that position plus 2
        // is the third one found. Any position outside the list leaves the path empty, and nothing
        // is decoded.
        const int i = r.Background - FirstFoundBackgroundItem;
        if (i >= 0 && i < static_cast<int>(catalogue_.Backgrounds.size()))
            background =
                BackgroundEntryFile(catalogue_.Backgrounds[static_cast<size_t>(i)].Directory,
                                    catalogue_.Backgrounds[static_cast<size_t>(i)].Name);
    }
    if (!background.empty() && FileExists(background))
        backgroundDecoding_ =
            std::async(std::launch::async, [background] { return LoadPictureFile(background); });
}

// Offers the catalogue's languages with the locale's language preselected. A choice is marked in
// the catalogue, stored in prefs_ and written to the preferences file at once.
// languageChooserShown_ is set whether or not a choice is made.
void MainWindow::ChooseLanguage() {
    QStringList captions;
    for (const auto& language : catalogue_.Languages)
        captions << QString::fromStdString(language.Name);
    languageChooserShown_ = true;
    // The language of the player's locale comes first, when there is a file for it.
    int offered = catalogue_.CheckedLanguage;
    const std::string lcAll = qEnvironmentVariable("LC_ALL").toStdString();
    const std::string lcMessages = qEnvironmentVariable("LC_MESSAGES").toStdString();
    const std::string lang = qEnvironmentVariable("LANG").toStdString();
    // The three environment variables go to MessagesLocale in this order, and it settles the
    // locale from them. An empty result keeps the catalogue's checked language.
    const std::string wanted = LanguageOfLocale(MessagesLocale(lcAll, lcMessages, lang));
    for (std::size_t i = 0; i < catalogue_.Languages.size(); ++i)
        if (!wanted.empty() && AsciiLower(catalogue_.Languages[i].Name) == AsciiLower(wanted))
            offered = static_cast<int>(i);
    LangForm chooser(captions, offered, this);
    CentreOnScreen(chooser);
    chooser.exec();
    const QString chosen = chooser.Chosen();
    // An empty choice leaves both the catalogue and the preferences as they were.
    if (chosen.isEmpty()) return;
    // This match is exact and case-sensitive. If no name matches, CheckedLanguage keeps its old
    // value, but the chosen name is still stored and written.
    for (std::size_t i = 0; i < catalogue_.Languages.size(); ++i)
        if (catalogue_.Languages[i].Name == chosen.toStdString())
            catalogue_.CheckedLanguage = static_cast<int>(i);
    prefs_.Resources.Language = chosen.toStdString();
    prefsFile_.WriteLanguage(prefs_.Resources.Language);
}

void MainWindow::ApplyPreferences() {
    const Options& o = game_->Settings();
    // Each name here must be a command that already exists, because the result of Command is used
    // without a check.
    const std::pair<const char*, bool> marks[] = {
        {"Vertical", o.Vertical},
        {"Toolbar1", o.Toolbar1},
        {"ShowTitle", o.ShowTitle},
        {"ShowHallFame", o.ShowHallFame},
        {"ShowGirls", o.ShowGirls},
        {"ShowTime", o.ShowTime},
        {"Moves", o.Moves},
        {"ShowCurrentTile", o.ShowCurrentTile},
        {"OnlyPossibleMoves", o.OnlyPossibleMoves},
        {"TellWhenLost", o.TellWhenLost},
        {"Invert", o.Invert},
        {"CoolStatus", o.CoolStatus},
        {"CoolMouse", o.CoolMouse},
        {"CoolToolbar", o.CoolToolbar},
        {"FlatButtons", o.FlatButtons},
        {"Winnable", o.Winnable},
        {"Shuffable", o.Shuffable},
        {"EnableHall", o.EnableHall},
        {"Shadows", o.Shadows},
        {"ShowRomanized", o.ShowRomanized},
        {"CoolBackground", o.CoolBackground},
        {"StretchBackground", o.StretchBackground},
        {"StretchTileset", o.StretchTileset},
        {"KeepRatio", o.KeepRatio},
        {"GoCheckPause", o.GoCheckPause},
        {"StartupGame", o.StartupGame},
        {"AutoSave", o.AutoSave},
        {"Res800", o.Res800},
        {"FullScreen", o.FullScreen},
        {"CoolMenu1", o.CoolMenu1},
        {"AnimatePause", o.AnimatePause},
        {"Animate", o.Animate},
        {"AnimateTiles", o.AnimateTiles},
        {"AnimateClicks", o.AnimateClicks},
        {"AnimateTileRivers", o.AnimateTileRivers},
        {"AnimateCursor", o.AnimateCursor},
        {"AnimateSlider", o.AnimateSlider},
        {"AnimateNext", o.AnimateNext},
        {"HighlightSlider", o.HighlightSlider},
        {"ShowNext", o.ShowNext},
        {"AnimateChain", o.AnimateChain},
        {"AnimateBackgroundHashira", o.AnimateBackgroundHashira},
    };
    for (const auto& [name, on] : marks)
        Command(QString::fromLatin1(name))->setChecked(on);
    // The keep-ratio command is enabled only while the tileset is stretched.
    Command("KeepRatio")->setEnabled(o.StretchTileset);
    // The renderer's view flags are copied from the options. The menu marks above do not set them.
    view_.Invert = o.Invert;
    view_.Shadows = o.Shadows;
    ApplyHashiraPreferences();
    SetHighlight(prefs_.Highlight);
    ApplyBars();
    ApplyFlatButtons();
    ApplyCursor();
    ApplyCoolMenu();
}

void MainWindow::PlaceWindow() {
    std::vector<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->availableGeometry());
    setGeometry(
        PlaceStoredWindow(prefs_.Bounds, ScreenArea().width() == prefs_.PreviousRes, screens));
}

// The second start-up stage, once the window is shown. Translators are pointed at the checked
// language before any text is laid out, music starts when the option asks for it, and the timer
// starts last.
void MainWindow::FormShow(StartupProgress& progress) {
    PointTranslator();
    progress.Splashing(game_->GetMessage(texts::Translating));
    SetTextStyle();
    welcome_->CentreTexts();
    FitFixedTexts();
    progress.Advance(10);
    progress.Advance(10);
    // The device opens and the tune loads on the sound worker: the window does not wait.
    game_->Shared().CurrentLayoutTitle = game_->GetMessage(texts::ExternalLayout);
    if (game_->Settings().PlayMusic) game_->TheMusic().CallMusic();
    // Called even when music is off, so the music marks always match the options.
    SyncMusic();
    progress.Advance(5);
    // Tells FormResize to take the first-show path; FormResize clears it after its first full
    // redraw once init has finished.
    game_->Shared().FirstShow = true;
    PaintPanel();
    // Full screen at start: the first tick of the 50 ms timer lays the window out as it enters.
    resizeInstalled_ = !game_->Settings().FullScreen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only a screen that reports fewer than 16 bits of depth gets the notice.
    if (screen != nullptr && screen->depth() < 16)
        ShowPlainMessage(this, QMessageBox::Information,
                         QString::fromStdString(game_->GetMessage(texts::PleaseNote)),
                         QString::fromStdString(game_->GetMessage(texts::LowColourDepth)));
    timerClassic_.start();
}

void MainWindow::ShowAsStored() {
    // The maximised mark comes from the preferences; PlaceWindow has already set the normal
    // geometry.
    if (prefs_.Maximize)
        showMaximized();
    else
        show();
}

// Resizes that come in a burst (the first show, a maximise) are laid out once, at the size
// they end at.
void MainWindow::ScheduleFormResize() {
    // Nothing is queued while closing, before resizes are allowed, or while one is already queued.
    // The flag is cleared just before the queued FormResize runs, so a resize that happens during
    // it can queue the next.
    if (closing_ || !resizeInstalled_ || resizePending_) return;
    resizePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resizePending_ = false;
            FormResize();
        },
        Qt::QueuedConnection);
}

// Lays out every part for the game picture's current size. While the game is Starting it runs
// FinishInit once, then rebuilds the tileset for the size, redraws and repaints the panel. An
// empty size is ignored, and so is any call while closing.
void MainWindow::FormResize() {
    if (closing_ || !resizeInstalled_) return;
    const QSize size = game_picture_->size();
    if (size.isEmpty()) return;
    pictureSize_ = size;
    // Centres the welcome panel: a picture 800 wide and a panel 400 wide give x 200.
    welcome_->move((size.width() - WelcomePanel::PanelWidth) / 2,
                   (size.height() - WelcomePanel::PanelHeight) / 2);
    for (GameBox* box : gameBoxes_)
        box->Place(size);
    renderer_->Resize(size);
    sliderPanels_->Place(size);
    game_->SetGamePictureSize(size.width(), size.height());
    const bool first = game_->Shared().FirstShow;
    if (game_->Mode() == GameMode::Starting) {
        // A resize while one of FinishInit's dialogs is open must not start it again.
        if (initRunning_) return;
        initRunning_ = true;
        FinishInit();
        initRunning_ = false;
        if (closing_) return;
        // If FinishInit's dialogs let the picture change size, another layout is queued for the
        // new size.
        if (game_picture_->size() != size) ScheduleFormResize();
    }
    // The game's tile size is updated only when ChangeTexture reports a rebuilt tileset.
    if (ChangeTexture(size)) game_->SetTileSize(tileset_.TileWidth(), tileset_.TileHeight());
    if (first) {
        // Until FinishInit has got past the tileset load, the first show stops here, with no
        // redraw, and FirstShow stays set.
        if (!finishedInit_) return;
        game_->FullRedraw();
        game_->Shared().FirstShow = false;
        // The first show skips LoadBackground, because FinishInit has loaded the background; the
        // welcome panel is shown only in Welcome mode.
        welcome_->setVisible(game_->Mode() == GameMode::Welcome);
    } else {
        // A later resize refits the background to the new size before the redraw.
        LoadBackground();
        game_->FullRedraw();
    }
    PaintPanel();
    // The pictures of the old size are gone: their pages go back once this resize is shown.
    QTimer::singleShot(0, this, [] { ReturnFreedMemory(); });
    // Connected once, on the first resize that gets this far; FormCloseQuery disconnects it.
    if (!activationInstalled_) {
        activationInstalled_ = true;
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { ApplicationStateChanged(state); });
    }
}

void MainWindow::FinishInit() {
    // Without a tileset the window closes and the application exits with code 1.
    if (!LoadTileset()) {
        ShowMessage("No tileset could be loaded, so Tavuri cannot start. Put a tileset picture "
                    "(.bmp or .jpg) in " +
                    paths_.PlayerDir("Tilesets") + " and start it again.");
        close();
        // Queued, so the exit runs once control is back in the event loop, after this call chain
        // has returned.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }
    LoadBackground();
    SharedVariables& vars = game_->Shared();
    // A file named on the command line that was not taken is said once, before anything else.
    if (!catalogue_.ArgumentProblem.empty()) ShowMessage(catalogue_.ArgumentProblem);
    // A .shp path is read by RunShpLayout and any other path by RunLayout; the result decides
    // which start is allowed below.
    const bool layoutRead = IsShpPath(vars.CurrentLayoutPath)
                                ? game_->RunShpLayout(vars.CurrentLayoutPath)
                                : game_->RunLayout(vars.CurrentLayoutPath);
    // Set whether or not the layout could be read, so FormResize's first-show redraw goes ahead
    // either way.
    finishedInit_ = true;
    game_->IM(GameMode::Welcome);
    // A layout that could not be read has said so; the welcome screen stays.
    if (layoutRead && catalogue_.ArgumentLayout > 0) {
        // The catalogue made the argument's layout current; FinishInit deals it at once.
        vars.CheckedLayout = catalogue_.ArgumentLayout;
        game_->BeginGame();
        ShowLayouts();
    } else if (vars.QuickSaved || IsSavedGamePath(firstArgument_)) {
        // The quick save, or the saved game named on the command line (which wins); a file
        // that is not there leaves the welcome screen.
        game_->LoadGameClick(SaveSender::Exit, firstArgument_);
    } else if (layoutRead && game_->Settings().StartupGame) {
        game_->NewGame(Sender::None);
    }
    // The hall of fame box is shown only when its option is on, and the panel is repainted with
    // it.
    if (game_->Settings().ShowHallFame) {
        hofBox_->show();
        PaintPanel();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The event is always accepted; FormCloseQuery runs only on the first close, because it sets
    // closing_.
    if (!closing_) FormCloseQuery();
    event->accept();
}

void MainWindow::FormCloseQuery() {
    // Set first, so resizes during shutdown are ignored and FinishInit, if it is running, stops
    // after its close().
    closing_ = true;
    FinishRemovalAnimation();
    // The quick save happens before the mode turns to Closing. The timers, the state handler and
    // the music stop before the preferences are gathered and written.
    game_->QuickSaveAtExit();
    game_->IM(GameMode::Closing);
    timerClassic_.stop();
    timerColumns_.stop();
    disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
    game_->TheMusic().Stop();
    GatherPreferences();
    const bool prefsWritten = prefsFile_.Write(ApplicationTitle, prefs_, game_->Settings());
    hide();
    const bool hallWritten = game_->WriteHallOfFame();
    // A desktop launch has no terminal: a failed write is said in a box. Files that could not
    // be read at start were reported then and are left alone on purpose.
    std::string failed;
    // The preferences failure is reported only when the preferences file has a message for it.
    if (!prefsWritten && !prefsFile_.WriteProblem().empty())
        failed += prefsFile_.WriteProblem() + "\n";
    // A hall-of-fame write failure is reported only when the file loaded at start without a
    // problem.
    if (!hallWritten && game_->HallOfFame().LoadProblem().empty())
        failed += std::string("The hall of fame could not be written to ") + HallFileName + ".\n";
    if (!failed.empty()) ShowMessage(failed);
}

// Copies the live state back into prefs_ just before FormCloseQuery writes it: shared variables,
// tune, highlight, the Hashira settings, the checked resource items, the language, the custom
// colours and the window's geometry.
void MainWindow::GatherPreferences() {
    const SharedVariables& vars = game_->Shared();
    prefs_.PlayerName = vars.PlayerName;
    prefs_.RandomSeed = vars.GameSeed;
    prefs_.QuickSaved = vars.QuickSaved;
    prefs_.Resources.ScoreCategory = vars.ScoreCategory;
    prefs_.Resources.LastLayoutNumber = vars.LastLayoutNumber;
    prefs_.Resources.MidiNumber = game_->TheMusic().MidiNumber();
    prefs_.Highlight = static_cast<int>(view_.Highlight);
    // Fall speed and start level are stored only when the current game is Hashira.
    if (const Hashira* hashira = game_->GameAs<Hashira>(GameMode::Hashira)) {
        prefs_.SpeedFall = StoredFallSpeed(hashira->BaseFallSpeed());
        prefs_.StartLevel = hashira->StartLevel();
    }
    // The map is ordered by position, so this gives the lowest checked position, or 0 when nothing
    // is checked.
    const auto checkedPosition = [](const std::map<int, QAction*>& items) {
        for (const auto& [position, item] : items)
            if (item->isChecked()) return position;
        return 0;
    };
    prefs_.Resources.Background = checkedPosition(backgroundItems_);
    prefs_.Resources.Tileset = checkedPosition(tilesetItems_);
    prefs_.Resources.BackgroundName = catalogue_.BackgroundName(prefs_.Resources.Background);
    prefs_.Resources.TilesetName = catalogue_.TilesetName(prefs_.Resources.Tileset);
    // A negative index keeps the language name already in prefs_, such as one the chooser stored.
    if (catalogue_.CheckedLanguage >= 0)
        prefs_.Resources.Language =
            catalogue_.Languages[static_cast<size_t>(catalogue_.CheckedLanguage)].Name;
    // All sixteen custom colours are written back, whether or not they changed.
    for (int i = 0; i < 16; ++i)
        prefs_.CustomColors[static_cast<size_t>(i)] = CustomEntry(i, QColorDialog::customColor(i));
    // In full screen, the place the window goes back to when it leaves it.
    const QRect normal = fullScreen_ && windowedGeometry_.isValid() ? windowedGeometry_
                         : normalGeometry().isValid()               ? normalGeometry()
                                                                    : geometry();
    // In full screen the geometry kept on entering it is stored; otherwise Qt's normal
    // (unmaximised) geometry, or the current one when that is invalid.
    prefs_.Bounds = {normal.x(), normal.y(), normal.width(), normal.height()};
    // PlaceWindow compares this width at the next start.
    prefs_.PreviousRes = ScreenArea().width();
    // In full screen the mark stored on entering stands: the window goes back to it.
    if (!fullScreen_) prefs_.Maximize = isMaximized();
}

// Builds the background and tileset items, keyed by their position numbers, with the fixed
// commands at their own positions. It then checks the stored choices and fills the tune and layout
// items.
void MainWindow::BuildResourceMenus() {
    for (std::size_t i = 0; i < catalogue_.Backgrounds.size(); ++i) {
        const int position = FirstFoundBackgroundItem + static_cast<int>(i);
        QAction* item =
            backgroundMenu_->addAction(QString::fromStdString(catalogue_.Backgrounds[i].Name));
        item->setCheckable(true);
        item->setActionGroup(backgroundGroup_);
        connect(item, &QAction::triggered, this,
                [this, position] { BackgroundItemClick(position); });
        // GatherPreferences reads the checked item's key back from this map as the stored
        // position.
        backgroundItems_[position] = item;
    }
    backgroundItems_[BackgroundFromDiskItem] = Command("LoadBackground");
    backgroundItems_[BackgroundSolidItem] = Command("None1");
    for (std::size_t i = 0; i < catalogue_.Tilesets.size(); ++i) {
        const int position = FirstFoundTilesetItem + static_cast<int>(i);
        QAction* item =
            tilesetMenu_->addAction(QString::fromStdString(catalogue_.Tilesets[i].Name));
        item->setCheckable(true);
        item->setActionGroup(tilesetGroup_);
        connect(item, &QAction::triggered, this, [this, position] { TilesetItemClick(position); });
        tilesetItems_[position] = item;
    }
    tilesetItems_[TilesetFromDiskItem] = Command("Load1");
    // A stored position that has no item checks nothing.
    const auto check = [](std::map<int, QAction*>& items, int position) {
        if (const auto it = items.find(position); it != items.end()) it->second->setChecked(true);
    };
    check(backgroundItems_, prefs_.Resources.Background);
    check(tilesetItems_, prefs_.Resources.Tileset);

    // Picking a tune loads it in the music and refreshes every music mark.
    tunes_->AddItems(game_->TheMusic().Tunes(), QStringLiteral("Tune"), [this](int number) {
        game_->TheMusic().LoadMidiClick(number);
        SyncMusic();
    });
    // Layouts are numbered from 1 up to the catalogue's count.
    for (int n = 1; n <= catalogue_.LayoutCount(); ++n)
        AddLayoutItem(n, catalogue_.LayoutName(n));
}

// Tries the stored tileset (decoded in advance, or read now), then the default tileset, then any
// other found, and last a file dialog. It returns false only when the dialog is cancelled or its
// file cannot be read.
bool MainWindow::LoadTileset() {
    ResourceChoices& r = prefs_.Resources;
    const std::string stored =
        r.Tileset == TilesetFromDiskItem ? r.LastLoadedTileset : catalogue_.TilesetPath(r.Tileset);
    std::string error;
    TilesetPictureFile picture =
        tilesetDecoding_.valid() ? tilesetDecoding_.get() : TilesetPictureFile{};
    if (picture.Picture.isNull() && !stored.empty() && FileExists(stored))
        picture = ReadTilesetPictureFile(stored, &error);
    if (picture.Picture.isNull()) {
        // The stored tileset is gone or cannot be read: the default one, else any other found.
        std::vector<int> positions;
        for (std::size_t i = 0; i < catalogue_.Tilesets.size(); ++i) {
            const int position = FirstFoundTilesetItem + static_cast<int>(i);
            if (catalogue_.Tilesets[i].Name == DefaultTilesetName)
                positions.insert(positions.begin(), position);
            else
                positions.push_back(position);
        }
        for (const int position : positions) {
            const std::string path = catalogue_.TilesetPath(position);
            // The stored path has already failed, so the fallback loop skips it.
            if (path == stored) continue;
            picture = ReadTilesetPictureFile(path);
            if (picture.Picture.isNull()) continue;
            r.Tileset = position;
            if (const auto item = tilesetItems_.find(position); item != tilesetItems_.end())
                item->second->setChecked(true);
            break;
        }
        // The stored tileset's read error is shown only when a fallback worked; otherwise it goes
        // into the message below.
        if (!picture.Picture.isNull() && !error.empty()) ShowMessage(error);
    }
    if (picture.Picture.isNull()) {
        // Only when no tileset at all can be loaded is the player asked for one.
        ShowMessage((error.empty() ? std::string() : error + "\n") + "No tileset was found in " +
                    paths_.PlayerDir("Tilesets") + ". Please choose a tileset picture.");
        const std::string path =
            QFileDialog::getOpenFileName(this, Message(texts::ChooseTilesetTitle),
                                         QString::fromStdString(programDir_ + "Tilesets"),
                                         Message(texts::TilesetFiles) +
                                             QStringLiteral(" (*.bmp *.jpg)"))
                .toStdString();
        if (path.empty()) return false;
        picture = ReadTilesetPictureFile(path, &error);
        if (picture.Picture.isNull()) {
            ShowMessage(error);
            return false;
        }
        // A file picked in the dialog becomes the from-disk choice, and its item is checked.
        r.LastLoadedTileset = path;
        r.Tileset = TilesetFromDiskItem;
        if (QAction* fromDisk = Command("Load1")) fromDisk->setChecked(true);
    }
    tileset_.SetPicture(picture);
    return true;
}

// Builds a BackgroundChoice from the preferences and options and uses the picture decoded in
// advance, if there is one. Otherwise it reloads the background; on failure it falls back to the
// solid colour and stores that choice.
void MainWindow::LoadBackground() {
    const int position = prefs_.Resources.Background;
    BackgroundChoice choice;
    choice.Stretch = game_->Settings().StretchBackground;
    choice.Gradient = game_->Settings().CoolBackground;
    choice.Colour = FromColourRef(prefs_.ColorBackground);
    if (position == BackgroundSolidItem) {
        choice.Source = BackgroundSource::Solid;
    } else if (position == BackgroundFromDiskItem) {
        choice.Source = BackgroundSource::FromDisk;
        choice.Path = prefs_.Resources.LastLoadedBackground;
    } else {
        choice.Source = BackgroundSource::Entry;
        // For a position outside the found list, the path stays the shipped Backgrounds directory,
        // with no caption.
        choice.Path = paths_.ShippedDir("Backgrounds");
        const int i = position - FirstFoundBackgroundItem;
        if (i >= 0 && i < static_cast<int>(catalogue_.Backgrounds.size())) {
            choice.Path = catalogue_.Backgrounds[static_cast<size_t>(i)].Directory;
            choice.Caption = catalogue_.Backgrounds[static_cast<size_t>(i)].Name;
        }
    }
    QImage prepared = backgroundBitmap_;
    std::string error;
    BackgroundResult result = BackgroundResult::Failed;
    QImage decoded = backgroundDecoding_.valid() ? backgroundDecoding_.get() : QImage();
    // get() uses up the future even when the choice is solid, so a decoded picture is dropped
    // then.
    if (!decoded.isNull() && choice.Source != BackgroundSource::Solid) {
        prepared = FitBackground(std::move(decoded), pictureSize_, choice.Stretch);
        result = BackgroundResult::Done;
    } else {
        result = ReloadBackground(choice, pictureSize_, prepared, &error);
    }
    if (result == BackgroundResult::Done) {
        backgroundBitmap_ = prepared;
    } else {
        // A picture that is gone or unreadable gives the solid colour until one is chosen;
        // no file dialog interrupts a start or a resize.
        choice.Source = BackgroundSource::Solid;
        ReloadBackground(choice, pictureSize_, backgroundBitmap_);
        prefs_.Resources.Background = BackgroundSolidItem;
        if (QAction* solid = Command("None1")) solid->setChecked(true);
        // The error is shown only for a Failed result that has a message; any other result that is
        // not Done falls back without a word.
        if (result == BackgroundResult::Failed && !error.empty()) ShowMessage(error);
    }
    renderer_->SetBackground(backgroundBitmap_);
}

// Rebuilds the tileset for the game picture's size; after start-up the status bar's progress
// bar follows the faces built, and goes again in every case.
bool MainWindow::ChangeTexture(QSize size) {
    // The progress bar shows only after start-up, and only while the status bar is visible.
    const bool showProgress = game_->Mode() != GameMode::Starting && statusBar()->isVisible();
    const auto progress = [this, showProgress](int facesDone) {
        if (!showProgress) return;
        if (!loadingBar_->isVisible()) loadingBar_->show();
        loadingBar_->setValue(facesDone);
        loadingBar_->repaint();
    };
    const bool built = tileset_.ChangeTexture(size, TilesetChoices(), progress);
    // Hidden and reset every time, even when no progress was shown.
    loadingBar_->hide();
    loadingBar_->reset();
    return built;
}

void MainWindow::ResizePictures() {
    // Runs FormResize at once instead of queuing it, so the pictures are rebuilt before this call
    // returns.
    FormResize();
}

} // namespace tavuri
