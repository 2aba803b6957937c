// The hall-of-fame side panel `HofBox` as a picture: backdrop, title, the mascot picture that
// follows the running game, the ten best of the category, and the two-player clock strip.
#pragma once

#include <QImage>
#include <QString>

#include "core/game_mode.h"
#include "persistence/hall_of_fame.h"

namespace tavuri {

class RandomGenerator;

inline constexpr int HallPanelWidth = 92;

// The vertical shift of the panel's contents for its height.
int HallPanelShift(int height, bool showGirls, bool showCurrentTile, GameMode mode);
// Only at the shifts 30 and 90 is there room for the picture below the ranks (and clear of the
// two-player strip and the current tile).
bool HallPanelShowsPicture(int shift);

// What the mascot shows: a 1-based index into the panel's picture list.
struct HallPanelMood {
    GameMode Mode = GameMode::Welcome; // the running game, or the one before a pause
    int TilesLeft = 144;
    int TilesAtStart = 144;
    int MovesLeft = 0;
    int Seconds = 0;     // time + penalty
    bool Ombrel = false; // the hidden picture set
};
int HallPanelPictureIndex(const HallPanelMood& mood, RandomGenerator& random);

struct HallPanelInput {
    int Height = 468;
    QImage Backdrop;
    bool ShowGirls = false;
    bool ShowCurrentTile = false;
    bool FirstShow = false;
    GameMode Mode = GameMode::Welcome;
    QImage Picture; // the mascot picture chosen by the index, drawn at y = height - 166 when
                    // the shift leaves room for it
    int Category = 0;
    HallRecords Records;
    int HallRank = 0;
    // The title's two lines, in the player's language.
    QString TitleTop = QStringLiteral("HALL OF");
    QString TitleBottom = QStringLiteral("FAME");
};
QImage PaintHallPanel(const HallPanelInput& input);

// Two-player Solitaire: the strip y 380..468 with each player's time ("mm:ss"); the label of
// the player to move is drawn only while moverLabelShown (it blinks).
// player1 and player2 are the two labels in the player's language.
void PaintTwoPlayerStrip(QImage& panel, const QImage& backdrop, const std::string& time1,
                         const std::string& time2, bool playerTwoToMove, bool moverLabelShown,
                         const QString& player1 = QStringLiteral("PLAYER 1"),
                         const QString& player2 = QStringLiteral("PLAYER 2"));

} // namespace tavuri
