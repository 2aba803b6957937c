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
    bool TellWhenLost = false;      // "Tell me when the game can no longer be won", TellWhenLost

    // Kept in the preferences for the window's looks, the pictures, music and the other games.
    bool PlayMusic = true;                // "Play music", PlayMusic
    bool Res800 = false;                  // "Switch to High-Color at startup", SetRes800
    bool StartMusic = true;               // "Run music automatically at startup", StartMusic
    bool ShowFave = true;                 // "View Favorites Only", ShowFave
    bool ShowNext = true;                 // "Show Next Tiles", ShowNext
    bool Toolbar1 = true;                 // "Show Toolbar", ShowToolbar
    bool ShowTitle = true;                // "Show Status Bar", ShowStatus
    bool FullScreen = false;              // "Full Screen", FullScreen
    bool CoolMenu1 = true;                // "Cool Menu", CoolMenu
    bool CoolToolbar = true;              // "Cool Toolbar", CoolToolbar
    bool CoolBackground = true;           // "Gradient effect on Solid backgrounds", Gradient
    bool FlatButtons = true;              // "Cool Buttons", FlatButtons
    bool Shadows = true;                  // "Enable 3D shadows on Tiles", Shadows
    bool JokerAllow = true;               // "Enable jokers on Slider game", JokerAllow
    bool AnimatePause = false;            // "Animate Pause and Start screens", AnimatePause
    bool AnimateClicks = false;           // "Animate Falling Tiles in Clicks", AnimateClicks
    bool AnimateSlider = true;            // "Animate Sliding Tiles in Slider", AnimateSlider
    bool AnimateNext = true;              // "Animate New Tiles in Slider", AnimateNext
    bool AnimateChain = true;             // "Animate Chain Reactions in Hashira", AnimateChain
    bool AnimateBackgroundHashira = true; // "Animate Background in Hashira", AnimateHashira
    bool StretchBackground = true;        // "Stretch Background", StretchBackground
    bool StretchTileset = true;           // "Stretch Tileset", StretchTileset
    bool KeepRatio = true;                // "Maintain Tileset's aspect ratio", KeepRatio
    bool HighlightSlider = false;         // "Highlight Slider", HighlightSlider
    bool RandomMusic = false;             // "Random Music", RandomMusic
    bool PreviewBack = false;             // "Preview with current background", PreviewBack
    bool ShowRomanized = true;            // "Show Romanized Tilesets", ShowRomanized
    bool EnableMOD = false;               // "Enable MOD digital music player", EnableMOD
    bool AutoSave = false;                // "Enable automatic Quicksave", AutoSave

    // The hidden item "Random Seed": on while a specific game is played. Never stored.
    bool RandomSeed1 = false;
};

} // namespace tavuri
