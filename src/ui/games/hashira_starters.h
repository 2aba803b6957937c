// Hashira's starters on the welcome panel: its picture and button, and the start-level button
// `StartLevel` with its pop-up `StartLevelMenu` ("Start at Level 1" ...), the level in use
// checked. The window hosts them; the menu commands stay with the window's other commands.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPushButton;

namespace tavuri {

class Hashira;
class TTavuri;
class WelcomePanel;

class HashiraStarters final : public QObject {
public:
    // levelCaption: "Level" in the player's language, read each time the caption is shown.
    HashiraStarters(TTavuri& game, WelcomePanel& welcome, std::function<QString()> levelCaption,
                    QObject* parent);

    // The start level from the preferences, shown on the button.
    void ApplyStored(int startLevel);
    // The button's caption, "Level" and the number, again in the language now chosen.
    void ShowStartLevel();

private:
    Hashira* hashira_; // null when the controller has no Hashira
    QPushButton* level_ = nullptr;
    std::function<QString()> levelCaption_;
};

} // namespace tavuri
