// The main window: hosts the game picture, menus, toolbar, status bar, side panel and welcome
// panel, forwards every event to the controller and carries out what the controller asks.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <map>

class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace tavuri {

class GamePicture;
class HallBox;
class WelcomePanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Widgets and commands by their control names (menu items, toolbar buttons, panels).
    QAction* Command(const QString& name) const;
    QToolButton* ToolButton(const QString& name) const;
    GamePicture* Game() const { return game_; }
    HallBox* HofBox() const { return hofBox_; }
    WelcomePanel* Welcome() const { return welcome_; }
    QLabel* StatusText() const { return statusText_; }
    QMenu* PopupMenu() const { return popup_; }
    QTimer& TimerClassic() { return timerClassic_; }
    QTimer& TimerColumns() { return timerColumns_; }

protected:
    QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {}, bool checkable = false);
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);
    QToolButton* AddToolButton(const char* name, const QString& caption, const QString& glyph,
                               const QColor& colour);
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildPopupMenu();

    GamePicture* game_ = nullptr;
    HallBox* hofBox_ = nullptr;
    WelcomePanel* welcome_ = nullptr;
    QToolBar* tools_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* layoutMenu_ = nullptr;
    QMenu* backgroundMenu_ = nullptr;
    QMenu* tilesetMenu_ = nullptr;
    QActionGroup* highlightGroup_ = nullptr;
    QLabel* tilesLeftLine_ = nullptr;
    QLabel* movesLeftLine_ = nullptr;
    QLabel* timeLine_ = nullptr;
    QLabel* statusText_ = nullptr;
    QTimer timerClassic_;
    QTimer timerColumns_;
    std::map<QString, QAction*> commands_;
    std::map<QString, QToolButton*> toolButtons_;
};

} // namespace tavuri
