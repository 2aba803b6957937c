// The main window's languages: the Language menu, the translator `Lang` pointed at the chosen
// file at start-up and on every switch, and the texts laid out again after a switch.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "core/tavuri.h"
#include "ui/core/file_items_menu.h"
#include "ui/core/main_window.h"
#include "ui/core/ui_texts.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/game_box.h"
#include "ui/games/hashira_starters.h"
#include "ui/language/qt_translations.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"

namespace tavuri {

void MainWindow::BuildLanguageItems() {
    languages_->AddItems(catalogue_.Languages, {},
                         [this](int number) { LanguageClick(number - 1); });
    languages_->Check(catalogue_.CheckedLanguage + 1);
}

QMenu* MainWindow::LanguageMenu() const {
    return languages_->Menu();
}

std::string MainWindow::LanguageFile(int index) const {
    if (index < 0 || index >= static_cast<int>(catalogue_.Languages.size())) return {};
    // The file as the scan found it: the player's own copy wins over the shipped one.
    return catalogue_.Languages[static_cast<std::size_t>(index)].Path();
}

void MainWindow::PointTranslator() {
    const std::string path = LanguageFile(catalogue_.CheckedLanguage);
    game_->TheLanguage().SetFile(path);
    if (const std::string problem = game_->TheLanguage().Problem(); !problem.empty())
        ShowMessage(problem);
    InstallQtTranslations(QString::fromStdString(path));
    // The translator translates by itself when its file changes; a language other than English
    // gets one more pass, as its character set would be applied with it.
    lang_->SetLanguageFile(QString::fromStdString(path));
    if (!QString::fromStdString(path).toLower().contains(QLatin1String("english.txt")))
        lang_->Translate();
    // The texts set before (the start level) replace the design texts again.
    ShowRunTimeTexts();
}

void MainWindow::LanguageClick(int index) {
    if (index < 0 || index >= languages_->Count()) return;
    languages_->Check(index + 1);
    catalogue_.CheckedLanguage = index;
    const std::string path = LanguageFile(index);
    const QString file = QString::fromStdString(path);
    game_->TheLanguage().SetFile(path);
    if (const std::string problem = game_->TheLanguage().Problem(); !problem.empty())
        ShowMessage(problem);
    InstallQtTranslations(file);
    lang_->SetLanguageFile(file);
    lang_->Translate();
    game_->TranslateStatus();
    // Every other open window takes the language at once.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this) continue;
        if (auto* other =
                window->findChild<TLanguage*>(QStringLiteral("Lang"), Qt::FindDirectChildrenOnly)) {
            other->SetLanguageFile(file);
            other->Translate();
        }
    }
    UpdateScreenText();
}

void MainWindow::FitFixedTexts() {
    welcome_->FitTexts();
    for (GameBox* box : gameBoxes_)
        FitChildTexts(box);
}

QString MainWindow::Message(const char* text) const {
    return QString::fromStdString(game_->GetMessage(text));
}

// The texts the window set at run time, in the language now chosen.
void MainWindow::ShowRunTimeTexts() {
    const GameMode mode = game_->Mode();
    const bool paused =
        mode == GameMode::Paused ||
        (mode == GameMode::Inactive && game_->Shared().ModeBeforeInactive == GameMode::Paused);
    SetPauseCaptions(paused);
    hashiraStarters_->ShowStartLevel();
}

void MainWindow::UpdateScreenText() {
    ShowRunTimeTexts();
    ApplyCoolMenu();
    SetTextStyle();
    FitFixedTexts();
    menuBar()->adjustSize();
    tools_->adjustSize();
    PaintPanel();
}

} // namespace tavuri
