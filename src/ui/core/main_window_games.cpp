// The commands and options of the games with a box of their own: Hashira's menu starter, its
// fall speeds and animation options, and its starters on the welcome panel.
#include <QAction>

#include "core/tavuri.h"
#include "games/hashira/hashira.h"
#include "ui/core/main_window.h"
#include "ui/core/ui_texts.h"
#include "ui/games/hashira_starters.h"

namespace tavuri {
namespace {

// The fall-speed items and their speeds.
constexpr std::pair<const char*, double> FallSpeeds[] = {
    {"TurtleFall", 0.5}, {"SlowFall", 1}, {"NormalFall", 2}, {"FastFall", 3}};

} // namespace

void MainWindow::ConnectHashira() {
    TTavuri& g = *game_;
    Connect("MahJonggColumns", [&g] { g.GameFor(GameMode::Hashira).Start(Sender::Hashira); });
    hashiraStarters_ = new HashiraStarters(
        g, *welcome_, [this] { return Message(texts::LevelCaption); }, this);
    Hashira* hashira = g.GameAs<Hashira>(GameMode::Hashira);
    if (hashira == nullptr) return;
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
    hashiraStarters_->ApplyStored(prefs_.StartLevel);
}

} // namespace tavuri
