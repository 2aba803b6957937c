// The main window's widgets: game picture, side panel, welcome panel, status bar and timers.
#include "ui/core/main_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/core/game_picture.h"
#include "ui/core/welcome_panel.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Tavuri");
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);

    auto* central = new QWidget(this);
    central->setObjectName("Client");
    central->setAutoFillBackground(true);
    central->setPalette(black);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    game_ = new GamePicture(central);
    hofBox_ = new HallBox(central);
    row->addWidget(game_, 1);
    row->addWidget(hofBox_);
    setCentralWidget(central);
    welcome_ = new WelcomePanel(game_);
    welcome_->hide();

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    BuildPopupMenu();

    timerClassic_.setObjectName("TimerClassic");
    timerClassic_.setInterval(50);
    timerColumns_.setObjectName("TimerColumns");
    timerColumns_.setInterval(12);
    timerColumns_.setTimerType(Qt::PreciseTimer);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::Command(const QString& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second;
}

QToolButton* MainWindow::ToolButton(const QString& name) const {
    const auto it = toolButtons_.find(name);
    return it == toolButtons_.end() ? nullptr : it->second;
}

QAction* MainWindow::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    if (menu != nullptr) menu->addAction(action);
    addAction(action); // shortcuts work while the menu bar is hidden
    commands_[QString::fromLatin1(name)] = action;
    return action;
}

QMenu* MainWindow::AddMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
    return menu;
}

QToolButton* MainWindow::AddToolButton(const char* name, const QString& caption,
                                       const QString& glyph, const QColor& colour) {
    auto* button = new QToolButton(tools_);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    const QIcon icon(glyph);
    if (!icon.availableSizes().isEmpty())
        button->setIcon(icon);
    else
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, colour);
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
    tools_->setContextMenuPolicy(Qt::PreventContextMenu);
    tools_->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, tools_);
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
    AddToolButton("HallFameButton", QStringLiteral("Hall"), QStringLiteral(":/toolbar/hall.png"),
                  maroon)
        ->setToolTip(QStringLiteral("Best of the best :)"));
    AddToolButton("ExitButton", QStringLiteral("Exit"), QStringLiteral(":/toolbar/exit.png"),
                  maroon);
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("LigneStatus");
    bar->setSizeGripEnabled(false);
    const auto caption = [bar](const char* name, const QString& text) {
        auto* label = new QLabel(text, bar);
        label->setObjectName(name);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    const auto field = [bar](const char* name, int width) {
        auto* label = new QLabel(bar);
        label->setObjectName(name);
        label->setMinimumWidth(width);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        return label;
    };
    bar->addWidget(caption("TilesLeftPanel", QStringLiteral("Tiles")));
    tilesLeftLine_ = field("TilesLeftLine", 36);
    bar->addWidget(tilesLeftLine_);
    bar->addWidget(caption("MovesLeftPanel", QStringLiteral("Moves left")));
    movesLeftLine_ = field("MovesLeftLine", 36);
    bar->addWidget(movesLeftLine_);
    bar->addWidget(caption("TimePanel", QStringLiteral("Time")));
    timeLine_ = field("TimeLine", 52);
    bar->addWidget(timeLine_);
    bar->addWidget(caption("StatusPanel", QStringLiteral("Status")));
    statusText_ = field("StatusText", 100);
    QFont bold = statusText_->font();
    bold.setBold(true);
    statusText_->setFont(bold);
    bar->addWidget(statusText_, 1);
}

} // namespace tavuri
