// The commands and options of the games with a box of their own: Hashira's starters, its
// start-level menu on the welcome panel, its fall speeds and animation options.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/tavuri.h"
#include "games/hashira/hashira.h"
#include "ui/core/main_window.h"
#include "ui/core/ui_texts.h"
#include "ui/core/welcome_panel.h"

namespace tavuri {
namespace {

// The fall-speed items and their speeds.
constexpr std::pair<const char*, double> FallSpeeds[] = {
    {"TurtleFall", 0.5}, {"SlowFall", 1}, {"NormalFall", 2}, {"FastFall", 3}};

} // namespace

void MainWindow::ConnectHashira() {
    TTavuri& g = *game_;
    const auto start = [&g] { g.GameFor(GameMode::Hashira).Start(Sender::Hashira); };
    Connect("MahJonggColumns", start);
    connect(welcome_->AddGame(6, QImage(QStringLiteral(":/jpeg/screen6.jpg")),
                              QStringLiteral("Hashira - Remove columns of 3 or more tiles !")),
            &QToolButton::clicked, this,
            [&g] { g.GameFor(GameMode::Hashira).Start(Sender::WelcomePicture6); });
    connect(welcome_->AddGameButton(6, "Column", QStringLiteral("Hashira")), &QPushButton::clicked,
            this, start);
    Hashira* hashira = g.GameAs<Hashira>(GameMode::Hashira);
    if (hashira == nullptr) return;
    // StartLevelClick: the pop-up with the current level checked, just below the button.
    QPushButton* level = welcome_->AddGameButton(6, "StartLevel", QString());
    auto* menu = new QMenu(welcome_);
    menu->setObjectName("StartLevelMenu");
    for (int n = 1; n <= LevelCount; ++n) {
        QAction* item = menu->addAction(QStringLiteral("Start at Level %1").arg(n));
        item->setObjectName(QStringLiteral("StartatLevel") + QString::number(n) + QLatin1Char('1'));
        item->setCheckable(true);
        // StartatLevel11Click: the item's number becomes the start level.
        connect(item, &QAction::triggered, this, [this, hashira, n] {
            hashira->StartatLevel11Click(n);
            ShowStartLevel(hashira->StartLevel());
        });
    }
    connect(level, &QPushButton::clicked, this, [hashira, level, menu] {
        const QList<QAction*> items = menu->actions();
        for (int n = 1; n <= items.size(); ++n)
            items[n - 1]->setChecked(n == hashira->StartLevel());
        menu->popup(level->mapToGlobal(QPoint(0, level->height())));
    });
    for (const auto& [name, speed] : FallSpeeds)
        Connect(name, [hashira, speed = speed] { hashira->FallSpeed(speed); });
    ConnectOption("AnimateChain", &Options::AnimateChain);
    ConnectOption("AnimateBackgroundHashira", &Options::AnimateBackgroundHashira);
}

void MainWindow::ApplyHashiraPreferences() {
    Hashira* hashira = game_->GameAs<Hashira>(GameMode::Hashira);
    if (hashira == nullptr) return;
    hashira->FallSpeed(FallSpeedFromStored(prefs_.SpeedFall));
    for (const auto& [name, speed] : FallSpeeds)
        Command(QString::fromLatin1(name))->setChecked(speed == hashira->BaseFallSpeed());
    hashira->StartatLevel11Click(prefs_.StartLevel);
    ShowStartLevel(hashira->StartLevel());
}

// The start-level button's caption: "Level" and the number.
void MainWindow::ShowStartLevel(int level) {
    if (auto* button = welcome_->findChild<QPushButton*>("StartLevel"))
        button->setText(Message(texts::LevelCaption) + QStringLiteral(" %1").arg(level));
}

} // namespace tavuri
