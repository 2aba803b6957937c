// The main window's saved games: the "Load Game" and "Save Game" items, the quick-save option,
// and the file dialogs and box hiding the controller asks for.
#include <QFileDialog>
#include <QMenu>

#include "core/tavuri.h"
#include "ui/core/main_window.h"
#include "ui/games/game_box.h"
#include "ui/games/slider_panels.h"

namespace tavuri {

void MainWindow::BuildSaveCommands(QMenu* file) {
    AddCommand(file, "LoadGame", QStringLiteral("Load Game"), QKeySequence(Qt::CTRL | Qt::Key_L));
    AddCommand(file, "SaveGame", QStringLiteral("Save Game"), QKeySequence(Qt::CTRL | Qt::Key_S));
}

void MainWindow::BuildSaveOption(QMenu* config) {
    AddCommand(config, "AutoSave", QStringLiteral("Enable automatic Quicksave"), {}, true);
}

void MainWindow::ConnectSaves() {
    TTavuri& g = *game_;
    Connect("LoadGame", [&g] { g.LoadGameClick(SaveSender::Menu); });
    Connect("SaveGame", [&g] { g.SaveGameClick(SaveSender::Menu); });
    ConnectOption("AutoSave", &Options::AutoSave);
}

std::optional<std::string> MainWindow::AskFileName(const FileDialogRequest& request) {
    const QString title = QString::fromStdString(request.Title);
    const QString filter = QString::fromStdString(request.FilterName) + QStringLiteral(" (") +
                           QString::fromStdString(request.FilterPattern) + QStringLiteral(")");
    const QString directory = QString::fromStdString(request.Directory);
    // The controller appends the extension and asks before it replaces a file.
    const QString chosen =
        request.Save ? QFileDialog::getSaveFileName(this, title, directory, filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite)
                     : QFileDialog::getOpenFileName(this, title, directory, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

void MainWindow::ShowGameBoxes(bool shown) {
    const ModeEffects& effects = game_->Effects();
    sliderPanels_->SetVisible(shown && effects.SliderPanels);
    for (GameBox* box : gameBoxes_)
        box->setVisible(shown && box->ShownIn(effects));
}

} // namespace tavuri
