// The main window's widgets: game picture, side panel, welcome panel, toolbar, status bar,
// timers and cursors.
#include "ui/core/main_window.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/tavuri.h"
#include "presentation/board_renderer.h"
#include "ui/core/arrow_key_filter.h"
#include "ui/core/cool_menu.h"
#include "ui/core/file_items_menu.h"
#include "ui/core/game_picture.h"
#include "ui/core/menu_bar_switch.h"
#include "ui/core/text_colour.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/clicks_view.h"
#include "ui/games/hashira_panels.h"
#include "ui/games/slider_panels.h"
#include "ui/language/plain_text.h"
#include "ui/layouts/editor_panel.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {

namespace {

// A cursor from a built-in picture whose hotspot is stored in its text keys.
QCursor CursorFromResource(const QString& path, Qt::CursorShape fallback) {
    // The cursor picture comes from the built-in resources; a missing or unreadable one gives the
    // stock cursor shape instead.
    const QImage picture(path);
    if (picture.isNull()) return QCursor(fallback);
    // A missing hotspot key reads as empty text, which converts to 0, so the hotspot falls back to
    // the top-left corner.
    const int x = picture.text(QStringLiteral("HotspotX")).toInt();
    const int y = picture.text(QStringLiteral("HotspotY")).toInt();
    return QCursor(QPixmap::fromImage(picture), x, y);
}

} // namespace

// Builds the data paths from the program directory and hands over to the constructor that takes
// them.
MainWindow::MainWindow(std::string programDir, const Ticks& ticks, QWidget* parent)
    : MainWindow(DataPaths(std::move(programDir)), ticks, parent) {}

MainWindow::MainWindow(const DataPaths& paths, const Ticks& ticks, QWidget* parent)
    : QMainWindow(parent), paths_(paths), programDir_(paths.ProgramDir()), ticks_(ticks) {
    // Made first, so it goes only after the menus it draws.
    coolStyle_ = new CoolMenuStyle(QStringLiteral("Tavuri"));
    // As a child of the window the style is deleted with it.
    coolStyle_->setParent(this);
    setObjectName("Tavuri");
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    QPalette black = palette();
    // The black palette goes to the central widget, so any area not covered by the picture, panel
    // or hall box shows black.
    black.setColor(QPalette::Window, Qt::black);

    auto* central = new QWidget(this);
    central->setObjectName("Client");
    central->setAutoFillBackground(true);
    central->setPalette(black);
    // The editor panel lies above the game picture and the side panel while the editor runs.
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The editor panel starts hidden and comes first in the column, so when shown it sits above
    // the row.
    editorPanel_ = new EditorPanel(central);
    editorPanel_->hide();
    column->addWidget(editorPanel_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch 1 gives the row all the height the editor panel leaves.
    column->addLayout(row, 1);
    game_picture_ = new GamePicture(central);
    hofBox_ = new HallBox(central);
    // The game picture takes the stretch; the hall box keeps the width its layout asks for.
    row->addWidget(game_picture_, 1);
    row->addWidget(hofBox_);
    setCentralWidget(central);
    // The welcome panel is a child of the game picture, so it lies over it; it stays hidden until
    // shown.
    welcome_ = new WelcomePanel(game_picture_);
    welcome_->hide();

    game_ = std::make_unique<TTavuri>(*this, ticks_, paths_);
    // The renderer is made after the game because it draws the game's board with the game's
    // geometry.
    renderer_ =
        std::make_unique<BoardRenderer>(game_->TheBoard(), game_->Geometry(), tileset_, view_);
    renderer_->Resize(pictureSize_);
    // Each area the renderer changes is handed to Present to reach the screen.
    renderer_->Hooks.Present = [this](const QRect& area) { Present(area); };
    // The clicks picture is loaded before the click painter and the Hashira panels, which both
    // receive it.
    clicko_ = LoadClicko();
    renderer_->Hooks.RedrawClicks = ClicksPainter(*game_, clicko_);
    renderer_->Hooks.BoardCleared = [this] {
        // The controller ends the game; it never asks for this repaint again.
        if (!redrawing_) game_->FullRedraw();
    };
    // The lambda returns backgroundBitmap_ at each call, so the Hashira panels always see the
    // current background, even after it is replaced.
    backgroundBitmap_ = QImage(pictureSize_, QImage::Format_RGB888);
    backgroundBitmap_.fill(Qt::black);
    gameBoxes_.push_back(new HashiraPanels(
        *game_, clicko_, [this]() -> const QImage& { return backgroundBitmap_; }, game_picture_));
    arrowKeys_ = new ArrowKeyFilter(
        this, [this](Key key) { game_->FormKeyDown(key, false); }, [this] { game_->FormKeyUp(); });

    // Menus, toolbar, status bar, popup menu and layout commands all exist and are connected
    // before TLanguage is created with the window's properties; the layout commands are connected
    // only after it.
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    BuildPopupMenu();
    BuildLayoutCommands();
    ConnectCommands();
    lang_ = new TLanguage(this, MainWindowProperties(), true);
    ConnectLayoutCommands();

    // Missing cursor pictures fall back to Qt's pointing hand and closed hand.
    hand_ = CursorFromResource(QStringLiteral(":/HAND.png"), Qt::PointingHandCursor);
    handPressed_ = CursorFromResource(QStringLiteral(":/HAND2.png"), Qt::ClosedHandCursor);
    welcome_->SetPictureCursor(hand_);
    // The slider panels are made after the cursors, which they are given.
    sliderPanels_ = new SliderPanels(game_picture_, *game_, clicko_, hand_, handPressed_);
    // view_.PenColor is read at each redraw, not when the hook is set.
    renderer_->Hooks.RedrawSlider = [this] { sliderPanels_->Redraw(view_.PenColor); };

    game_picture_->OnPress = [this](QMouseEvent* e) { HandDown(e); };
    game_picture_->OnMove = [this](QMouseEvent* e) { FormMouseMove(e); };
    game_picture_->OnRelease = [this](QMouseEvent* e) { ButtonUp(e); };
    game_picture_->OnLeave = [this] { FormMouseLeave(); };
    game_picture_->OnResize = [this] { ScheduleFormResize(); };
    // Right clicks emit customContextMenuRequested, and the popup opens only when the game's
    // effects allow it.
    game_picture_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(game_picture_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (game_->Effects().PopupMenu) popup_->popup(game_picture_->mapToGlobal(at));
    });
    hofBox_->OnResize = [this] { PaintPanel(); };

    timerClassic_.setObjectName("TimerClassic");
    timerClassic_.setInterval(50);
    // Every 50 ms the classic timer runs Temps; neither timer is started here.
    connect(&timerClassic_, &QTimer::timeout, this, [this] { Temps(); });
    timerColumns_.setObjectName("TimerColumns");
    timerColumns_.setInterval(12);
    // Every 12 ms, with a precise timer, the columns timer runs Timer1Timer.
    timerColumns_.setTimerType(Qt::PreciseTimer);
    connect(&timerColumns_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // When an animation ends, the path flag is cleared, the picture shows the main renderer's
    // bitmap again, and the game is told the removal is done.
    animation_ = std::make_unique<BoardAnimation>(*game_picture_, [this] {
        view_.PathFound = false;
        game_picture_->SetSource(&renderer_->BoardBitmap());
        game_->RemovalAnimationDone();
    });
}

MainWindow::~MainWindow() {
    // Both timers stop before the members their callbacks use are destroyed.
    timerClassic_.stop();
    timerColumns_.stop();
}

const QImage& MainWindow::BoardBitmap() const {
    return renderer_->BoardBitmap();
}

QAction* MainWindow::Command(const QString& name) const {
    const auto it = commands_.find(name);
    // An unknown name gives nullptr.
    return it == commands_.end() ? nullptr : it->second;
}

GameBox* MainWindow::Box(const QString& name) const {
    // Boxes are searched in order, and the first one with that object name is returned.
    for (GameBox* box : gameBoxes_)
        if (box->objectName() == name) return box;
    return nullptr;
}

QToolButton* MainWindow::ToolButton(const QString& name) const {
    const auto it = toolButtons_.find(name);
    return it == toolButtons_.end() ? nullptr : it->second;
}

QLabel* MainWindow::Field(const char* name) const {
    // findChild searches every descendant by object name and gives nullptr when there is none.
    return findChild<QLabel*>(name);
}

QAction* MainWindow::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // A window shortcut fires while any widget of this window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    if (menu != nullptr) menu->addAction(action);
    addAction(action); // shortcuts work while the menu bar is hidden
    // Adding a name again replaces its map entry; the earlier action stays on the window.
    commands_[QString::fromLatin1(name)] = action;
    return action;
}

QMenu* MainWindow::AddMenu(QMenu* parent, const char* name, const QString& caption) {
    // With no parent the menu goes on the menu bar; otherwise it becomes a submenu.
    QMenu* menu = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // The menu's own action is named after it with "Title" added, so a menu "Help" has the action
    // "HelpTitle".
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
    return menu;
}

QToolButton* MainWindow::AddToolButton(const char* name, const QString& caption,
                                       const QString& glyph, const QColor& colour) {
    auto* button = new QToolButton(tools_);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(ToolbarHint(name));
    const QIcon icon(glyph);
    // A glyph that fails to load leaves the icon without sizes, and the button then shows its text
    // only.
    if (!icon.availableSizes().isEmpty())
        button->setIcon(icon);
    else
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QPalette pal = button->palette();
    // The caption colour is set through the button's palette, navy or maroon in this toolbar.
    SetEnabledTextColour(pal, QPalette::ButtonText, colour);
    button->setPalette(pal);
    tools_->addWidget(button);
    toolButtons_[QString::fromLatin1(name)] = button;
    return button;
}

void MainWindow::BuildToolbar() {
    tools_ = new QToolBar(QStringLiteral("Tools"), this);
    tools_->setObjectName("Tools");
    tools_->setMovable(false);
    tools_->setFloatable(false);
    // With its toggle action disabled, the toolbar cannot be hidden from a menu.
    tools_->toggleViewAction()->setEnabled(false);
    tools_->setContextMenuPolicy(Qt::PreventContextMenu);
    tools_->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, tools_);
    // In full screen its top row calls the menu.
    tools_->setMouseTracking(true);
    // With mouse tracking on and this filter installed, the window sees the toolbar's mouse moves
    // even with no button held.
    tools_->installEventFilter(this);
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    AddToolButton("ExplorerButton1", QStringLiteral("New"), QStringLiteral(":/toolbar/new.png"),
                  navy);
    AddToolButton("ExplorerButton2", QStringLiteral("Back"), QStringLiteral(":/toolbar/back.png"),
                  navy);
    AddToolButton("ExplorerButton3", QStringLiteral("Hint"), QStringLiteral(":/toolbar/hint.png"),
                  navy);
    AddToolButton("ShuffleButton", QStringLiteral("Shuffle"),
                  QStringLiteral(":/toolbar/shuffle.png"), navy);
    AddToolButton("PauseButton", QStringLiteral("Pause"), QStringLiteral(":/toolbar/pause.png"),
                  navy);
    AddToolButton("SetMusic", QStringLiteral("Music"), QStringLiteral(":/toolbar/music.png"),
                  maroon)
        ->setToolTip(QStringLiteral("Pause music"));
    AddToolButton("LayoutButton", QStringLiteral("Layout"), QStringLiteral(":/toolbar/layout.png"),
                  maroon);
    AddToolButton("HelpButton", QStringLiteral("Help"), QStringLiteral(":/toolbar/help.png"),
                  maroon);
    AddToolButton("AboutButton", QStringLiteral("About"), QStringLiteral(":/toolbar/about.png"),
                  maroon);
    AddToolButton("HallFameButton", QStringLiteral("Hall"), QStringLiteral(":/toolbar/hall.png"),
                  maroon);
    AddToolButton("ExitButton", QStringLiteral("Exit"), QStringLiteral(":/toolbar/exit.png"),
                  maroon);
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("LigneStatus");
    bar->setSizeGripEnabled(false);
    const auto caption = [bar](const char* name, const QString& text) {
        QLabel* label = PlainLabel(text, bar);
        label->setObjectName(name);
        label->setContentsMargins(4, 0, 2, 0);
        return label;
    };
    const auto field = [bar](const char* name, const QString& widest) {
        QLabel* label = PlainLabel(QString(), bar);
        label->setObjectName(name);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // The minimum width fits the widest text expected plus 12 pixels, "144" for the tile and
        // move counts and "00:00" for the time.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 12);
        // A field keeps its height whether it shows text or not, so the game picture never
        // changes size (and is never laid out again) when the fields fill.
        label->setFixedHeight(label->fontMetrics().height() + 6);
        return label;
    };
    bar->addWidget(caption("TilesLeftPanel", QStringLiteral("Tiles")));
    tilesLeftLine_ = field("TilesLeftLine", QStringLiteral("144"));
    bar->addWidget(tilesLeftLine_);
    auto* moves = caption("MovesLeftPanel", QStringLiteral("Moves left"));
    bar->addWidget(moves);
    movesLeftLine_ = field("MovesLeftLine", QStringLiteral("144"));
    bar->addWidget(movesLeftLine_);
    auto* time = caption("TimePanel", QStringLiteral("Time"));
    bar->addWidget(time);
    timeLine_ = field("TimeLine", QStringLiteral("00:00"));
    bar->addWidget(timeLine_);
    bar->addWidget(caption("StatusPanel", QStringLiteral("Status")));
    statusText_ = field("StatusText", QStringLiteral("Status"));
    statusText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stretch 1 lets the status field take the width the other fields leave.
    bar->addWidget(statusText_, 1);
    // Shown while the tileset is rebuilt for a new size, one step per face.
    loadingBar_ = new QProgressBar(bar);
    loadingBar_->setObjectName("LoadingBar");
    // The range runs from 0 to BackFace, one step per face.
    loadingBar_->setRange(0, BackFace);
    loadingBar_->setTextVisible(false);
    // The fixed height set above makes statusText_->height() already the field's final height, so
    // the bar matches it.
    loadingBar_->setFixedSize(120, statusText_->height());
    loadingBar_->hide();
    bar->addPermanentWidget(loadingBar_);
    // Clicking the "Time" and "Moves left" captions switches their fields.
    moves->installEventFilter(this);
    time->installEventFilter(this);
}

} // namespace tavuri
