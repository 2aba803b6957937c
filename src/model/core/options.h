// The check marks of the option menu items that the rules read. Each member is named after its
// menu item; the comment gives the caption and the preferences key, with the default below.
#pragma once

namespace tavuri {

struct Options {
    bool Vertical = false;          // "Vertical Variation", Vertical
    bool Winnable = false;          // "Winnable Layouts (in at least one way)", Winnable
    bool Shuffable = true;          // "Winnable Shuffles (in at least one way)", Shuffable
    bool Animate = false;           // "Animate Board while building it", Animate
    bool AnimateTiles = true;       // "Animate Tiles in Solitaire", AnimateTiles
    bool AnimateTileRivers = true;  // "Animate Tile Rivers in Rivers", TileRivers
    bool CoolStatus = true;         // "Cool Status", CoolStatus
    bool GoCheckPause = true;       // "Pause game when losing focus", PauseFocus
    bool Moves = true;              // "Show Moves Left", ShowMoves
    bool ShowTime = true;           // "Show Time Left", ShowTime
    bool EnableHall = true;         // "Enable time tracking for the Hall of fame", EnableHall
    bool ShowHallFame = true;       // "Show Hall of Fame", ShowHallOfFame
    bool ShowGirls = false;         // "Show Manga Girls", ShowGirls
    bool ShowCurrentTile = false;   // "Show Current Tile", ShowTile
    bool OnlyPossibleMoves = false; // "Only Possible Moves", OnlyPossible
    bool Invert = false;            // "Invert selection", Invert
    bool PlaySounds = true;         // "Play sound effects", PlaySounds
    bool CoolMouse = true;          // "Cool Mouse", CoolMouse
    bool AnimateCursor = true;      // "Animate Cool Cursor when clicking", AnimateCursor
    bool StartupGame = false;       // "Begin game directly at startup", StartDirectly

    // The hidden item "Random Seed": on while a specific game is played. Never stored.
    bool RandomSeed1 = false;
};

} // namespace tavuri
