// The window's side of help and the about box: the Help menu, "View Tileset", the toolbar's
// "Help" and "About", each opening its window with the game paused meanwhile.
#include <QMenu>
#include <QToolButton>

#include "core/tavuri.h"
#include "presentation/tileset_page.h"
#include "ui/core/dialog_placement.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/language/about_box.h"
#include "ui/language/help_form.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"

namespace tavuri {

// The lookup captures this, so it must not be used after the window is destroyed.
MessageLookup MainWindow::Messages() const {
    return [this](std::string_view text) { return game_->GetMessage(text); };
}

void MainWindow::BuildHelpMenu() {
    // The F1, F10 and F11 shortcuts are set here with the commands.
    QMenu* help = AddMenu(nullptr, "Help1", QStringLiteral("&Help"));
    AddCommand(help, "Contents1", QStringLiteral("&Contents"), Qt::Key_F1);
    AddCommand(help, "WhatsNew1", QStringLiteral("What's New"));
    AddCommand(help, "Problems", QStringLiteral("Problems ?"));
    help->addSeparator();
    AddCommand(help, "Halloffame1", QStringLiteral("&Hall of Fame"), Qt::Key_F10);
    AddCommand(help, "About1", QStringLiteral("&About..."), Qt::Key_F11);
}

void MainWindow::ConnectHelp() {
    for (const char* name : {"Contents1", "HelpButton"})
        Connect(name, [this] { CallHelp(HelpCommand::Contents); });
    Connect("WhatsNew1", [this] { CallHelp(HelpCommand::WhatsNew); });
    Connect("Problems", [this] { CallHelp(HelpCommand::Problems); });
    Connect("ViewTiles1", [this] { CallHelp(HelpCommand::ViewTileset); });
    for (const char* name : {"About1", "AboutButton"})
        Connect(name, [this] { About1Click(); });
}

// The game is paused before the help window opens and resumed after it closes; the panel is
// repainted last so it shows the resumed mode.
void MainWindow::CallHelp(HelpCommand command) {
    game_->CheckPause();
    ShowHelpWindow(command);
    game_->UnCheckPause();
    PaintPanel();
}

void MainWindow::ShowHelpWindow(HelpCommand command) {
    const MessageLookup message = Messages();
    std::array<QString, 7> headings;
    // The seven headings of the tileset page are translated when help opens, and the page is
    // painted anew each time.
    for (std::size_t k = 0; k < headings.size(); ++k)
        headings[k] = tavuri::Message(message, TilesetPageHeadings[k]);
    static const QImage violet(QStringLiteral(":/jpeg/violet.jpg"));
    HelpForm form(paths_, message, PaintTilesetPage(tileset_, violet, headings, font()), this);
    TranslateWindow(&form, HelpFormProperties(), lang_->LanguageFile().toStdString());
    CentreOnScreen(form);
    form.ShowPage(HelpPageIndex(command));
    // When RunHelp is set it shows the form instead of a modal exec.
    if (RunHelp)
        RunHelp(form);
    else
        form.exec();
}

void MainWindow::About1Click() {
    game_->CheckPause();
    // The about box opens help through ShowHelpWindow, not CallHelp, so the game is not paused a
    // second time; the pause taken here lasts until the box closes.
    AboutBox box(
        Messages(), backgroundBitmap_, prefs_.Launches,
        [this](HelpCommand command) { ShowHelpWindow(command); }, this);
    TranslateWindow(&box, AboutBoxProperties(), lang_->LanguageFile().toStdString());
    CentreOverGamePicture(box, game_picture_);
    if (RunAbout)
        RunAbout(box);
    else
        box.exec();
    game_->UnCheckPause();
}

} // namespace tavuri
