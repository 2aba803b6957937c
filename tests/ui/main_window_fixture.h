// The main window on a fresh copy of the shipped data, started as the program starts it, with
// every modal dialog answered; shared by the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "support/test_paths.h"
#include "ui/core/autoplay.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"

namespace tavuri {

// Accepts every modal dialog that opens and remembers their object names and classes. A step
// set in WhileOpen runs while the next dialog is still open.
class DialogAnswerer {
public:
    DialogAnswerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || busy_) return;
            busy_ = true;
            Seen.push_back(modal->objectName().toStdString());
            Classes.emplace_back(modal->metaObject()->className());
            if (WhileOpen) std::exchange(WhileOpen, {})();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
            busy_ = false;
        });
        timer_.start();
    }
    bool Saw(const std::string& name) const {
        return std::find(Seen.begin(), Seen.end(), name) != Seen.end();
    }
    int Count(const char* className) const {
        return static_cast<int>(std::count(Classes.begin(), Classes.end(), className));
    }
    std::vector<std::string> Seen;
    std::vector<std::string> Classes;
    std::function<void()> WhileOpen;

private:
    QTimer timer_;
    bool busy_ = false;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub :
             {"Layouts", "Tilesets", "Backgrounds", "Musics", "Languages", "Help"})
            std::filesystem::copy(test::SourceDir() / "data" / sub, dir.Path() / sub,
                                  std::filesystem::copy_options::recursive);
        std::filesystem::copy(test::SourceDir() / "data" / "Favelay.ini",
                              dir.Path() / "Favelay.ini");
    }

    // Starts the window as the program does and waits until the first screen is up.
    void Start(const std::string& argument = "") {
        window = std::make_unique<MainWindow>(dir.Path().string(), ticks);
        if (Audio != nullptr) window->UseAudio(*Audio);
        NoStartupProgress progress;
        ASSERT_TRUE(window->Init(argument, progress)) << window->StartError();
        window->FormShow(progress);
        window->ShowAsStored();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const auto settled = [this] {
            return window->Game().Mode() != GameMode::Starting && !window->ResizePending() &&
                   window->BoardBitmap().size() == window->Picture()->size();
        };
        for (int i = 0; i < 100 && !settled(); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(settled());
    }

    TTavuri& Game() { return window->Game(); }

    // The sound device the window is given at its start; none leaves it silent.
    AudioOutput* Audio = nullptr;

    // Two free tiles of one match group, or nothing.
    std::optional<std::pair<int, int>> FreePair() { return FindFreePair(Game()); }

    // The pixel of the game picture at the middle of a tile's face.
    QPoint Centre(int tile) {
        const BoardGeometry& g = Game().Geometry();
        const QPoint at = TileCentre(Game(), tile);
        EXPECT_EQ(
            WhatTileThere(Game().TheBoard(), g, at.x() - g.BoardOriginX, at.y() - g.BoardOriginY),
            tile);
        return at;
    }

    // Uses a command: the menu item of that name, else the toolbar button.
    void Activate(const char* name) {
        if (QAction* action = window->Command(name))
            action->trigger();
        else if (QToolButton* button = window->ToolButton(name))
            button->click();
        else
            ADD_FAILURE() << "no command " << name;
    }

    void Click(int tile) {
        QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(tile));
        window->FinishRemovalAnimation();
    }

    test::ScratchDir dir;
    ManualTicks ticks;
    DialogAnswerer answers;
    std::unique_ptr<MainWindow> window;
};

} // namespace tavuri
