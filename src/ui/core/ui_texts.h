// The English texts the window builds at run time. They are also the keys under which a
// language file translates them (the language file tests read this header).
#pragma once

namespace tavuri::texts {

// The pause command's captions, paused or not.
inline constexpr const char* PauseMenu = "&Pause";
inline constexpr const char* PauseShort = "Pause";
inline constexpr const char* ContinueCaption = "Continue";
inline constexpr const char* PlayButton = "Play";
// Hashira's start-level button: "Level" and the number.
inline constexpr const char* LevelCaption = "Level";

// The hall of fame: a layout's table and the columns (each game's table is captioned in the
// hall of fame's list of categories).
inline constexpr const char* HallLayoutSuffix = "Layout";
// A layout's table in the list (%1: the layout's name), in the language's word order.
inline constexpr const char* HallLayoutTable = "%1 Layout";
inline constexpr const char* HallScore = "Score";
inline constexpr const char* HallRemoveQuestion =
    "Do you really want to remove the Hall of Fame entries for this layout ?";
inline constexpr const char* HallOf = "HALL OF";
inline constexpr const char* Fame = "FAME";
inline constexpr const char* Player1 = "PLAYER 1";
inline constexpr const char* Player2 = "PLAYER 2";

// The picture dialogs.
inline constexpr const char* ChooseTilesetTitle = "Please choose a Tileset bitmap file";
inline constexpr const char* TilesetFiles = "Tileset files";
inline constexpr const char* ChooseBackgroundTitle = "Please choose a Background bitmap file";
inline constexpr const char* BackgroundFiles = "Background files";

} // namespace tavuri::texts
