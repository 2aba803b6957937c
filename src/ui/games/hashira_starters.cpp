/*
 * Wires Hashira's starters onto the welcome panel: the picture and the "Column" button both start
 * Hashira, each with its own Sender. When the controller has a Hashira, a start-level button opens
 * a menu of checkable items, one per level; choosing one sets the start level through
 * StartatLevel11Click and recaptions the button. ApplyStored does the same for a level read from
 * the preferences, and ShowStartLevel rebuilds the caption from levelCaption each time.
 */
#include "ui/games/hashira_starters.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/tavuri.h"
#include "games/hashira/hashira.h"
#include "ui/core/welcome_panel.h"

namespace tavuri {

HashiraStarters::HashiraStarters(TTavuri& game, WelcomePanel& welcome,
                                 std::function<QString()> levelCaption, QObject* parent)
    : QObject(parent), hashira_(game.GameAs<Hashira>(GameMode::Hashira)),
      levelCaption_(std::move(levelCaption)) {
    // The lambdas capture the controller by reference, so it must outlive this object's
    // connections.
    TTavuri& g = game;
    connect(welcome.AddGame(6, QImage(QStringLiteral(":/jpeg/screen6.jpg")),
                            QStringLiteral("Hashira - Remove columns of 3 or more tiles !")),
            &QToolButton::clicked, this,
            [&g] { g.GameFor(GameMode::Hashira).Start(Sender::WelcomePicture6); });
    connect(welcome.AddGameButton(6, "Column", QStringLiteral("Hashira")), &QPushButton::clicked,
            this, [&g] { g.GameFor(GameMode::Hashira).Start(Sender::Hashira); });
    // Without a Hashira, level_ stays null and no level button or menu is made, so ApplyStored and
    // ShowStartLevel do nothing.
    if (hashira_ == nullptr) return;
    // StartLevelClick: the pop-up with the current level checked, just below the button.
    level_ = welcome.AddGameButton(6, "StartLevel", QString());
    auto* menu = new QMenu(&welcome);
    menu->setObjectName("StartLevelMenu");
    for (int n = 1; n <= LevelCount; ++n) {
        QAction* item = menu->addAction(QStringLiteral("Start at Level %1").arg(n));
        // For n = 3 this names the item "StartatLevel31".
        item->setObjectName(QStringLiteral("StartatLevel") + QString::number(n) + QLatin1Char('1'));
        item->setCheckable(true);
        // StartatLevel11Click: the item's number becomes the start level.
        connect(item, &QAction::triggered, this, [this, n] {
            hashira_->StartatLevel11Click(n);
            ShowStartLevel();
        });
    }
    connect(level_, &QPushButton::clicked, this, [this, menu] {
        const QList<QAction*> items = menu->actions();
        // Checks are set again at every opening, so only the item matching the current start level
        // is ticked, whatever changed it.
        for (int n = 1; n <= items.size(); ++n)
            items[n - 1]->setChecked(n == hashira_->StartLevel());
        menu->popup(level_->mapToGlobal(QPoint(0, level_->height())));
    });
}

void HashiraStarters::ApplyStored(int startLevel) {
    if (hashira_ == nullptr) return;
    hashira_->StartatLevel11Click(startLevel);
    ShowStartLevel();
}

void HashiraStarters::ShowStartLevel() {
    if (hashira_ != nullptr && level_ != nullptr)
        level_->setText(levelCaption_() + QStringLiteral(" %1").arg(hashira_->StartLevel()));
}

} // namespace tavuri
