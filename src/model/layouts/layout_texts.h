// The English texts of the layout editor and the layout chooser, in one place: they are also
// the keys under which a language file translates them. A "window text" is the design text of a
// control, which a language file translates by the control's property path instead.
#pragma once

namespace tavuri::texts {

// The editor
inline constexpr const char* NewLayoutTitle = "New Layout";
inline constexpr const char* EditorTilesLabel = "Tiles"; // window text
inline constexpr const char* EditorTilesHint =
    "You can have up to 144 tiles, or a multiple of 4";      // window text
inline constexpr const char* EditorFreeLabel = "Free Tiles"; // window text
inline constexpr const char* EditorFreeHint =
    "You must have at least 2 free tiles to save the layout"; // window text
inline constexpr const char* EditorNeededLabel = "Needed";    // window text
inline constexpr const char* EditorNeededHint =
    "Number of tiles you need to add before you can save the layout"; // window text
inline constexpr const char* EditorNameLabel = "Layout Name";         // window text
inline constexpr const char* EditorStatusBlank = "      ";            // not translated: six spaces
inline constexpr const char* LayoutNotFinished =
    "You haven't finished building the layout yet ! The \"Tiles left\" indicator must be a "
    "multiple of 4...";
inline constexpr const char* LayoutNotPlayable =
    "This layout is not playable ! Please make more free moves...";
inline constexpr const char* SaveLayoutCaption = "Please choose a name for your layout file";
inline constexpr const char* SaveLayoutFilter = "LAY Layout files";
inline constexpr const char* SaveLayoutPattern = " (*.lay)|*.lay"; // not translated
inline constexpr const char* PleaseConfirm = "Please confirm";
inline constexpr const char* FileExistsQuestion = "This file already exists. Do you want to erase";
inline constexpr const char* TemporarySaved =
    "Layout saved as \"Temporary.lay\". Click on \"Edit layout\" to call the layout editor and "
    "save it under a definitive name.";
inline constexpr const char* LayoutNotWritten = "The layout could not be written to";
inline constexpr const char* LayoutNameUnwritable =
    "Nothing was saved: a layout file cannot hold this layout name, which has a line break or a "
    "character outside the file's character set. Please change the name";
inline constexpr const char* LayoutPlacesUnwritable =
    "This layout cannot be saved, it could not be read back:";
inline constexpr const char* LayoutIntendedFor =
    "You are trying to play a layout intended for use with";
inline constexpr const char* NewerVersionNeeded = "A newer version of Tavuri is needed to play it.";

// Why a layout file could not be read (%1, %2: the file's name or the numbers).
inline constexpr const char* CannotOpenLayout = "Cannot open the layout file.";
inline constexpr const char* LayoutTooLarge = "The layout file \"%1\" is too large to be a layout.";
inline constexpr const char* LayoutDamaged = "The layout file \"%1\" is damaged: %2";
inline constexpr const char* MapLineMissing = "its map line is missing.";
inline constexpr const char* MapLineShort = "its map line has %1 of the %2 cells.";
inline constexpr const char* MapLineCharacter =
    "its map line holds a character other than 0 and 1 at position %1.";
inline constexpr const char* NoTilePlace = "it holds no tile place.";
inline constexpr const char* TooManyPlaces = "it has %1 places, more than %2.";
inline constexpr const char* ShpTooFewLines = "it has %1 of its %2 lines.";
inline constexpr const char* ShpLineShort = "line %1 is too short.";
inline constexpr const char* ShpLineOutside = "line %1 names a place outside the board.";

// The editor menu
inline constexpr const char* EditorExitMenu = "Exit";             // window text
inline constexpr const char* EditorSave = "Save";                 // window text
inline constexpr const char* EditorSaveAs = "Save as...";         // window text
inline constexpr const char* EditorTryIt = "Try it";              // window text
inline constexpr const char* EditorExit = "Exit";                 // window text
inline constexpr const char* EditorMoveBoard = "Move Board";      // window text
inline constexpr const char* MoveToLeft = "Move to left <";       // window text
inline constexpr const char* MoveToRight = "Move to right >";     // window text
inline constexpr const char* MoveToTop = "Move to top /\\";       // window text
inline constexpr const char* MoveToBottom = "Move to bottom \\/"; // window text

// The Layout menu's fixed items and the toolbar button
inline constexpr const char* SelectLayoutItem = "Select Layout"; // window text
inline constexpr const char* CreateLayoutItem = "Create Layout"; // window text
inline constexpr const char* EditLayoutItem = "Edit Layout";     // window text
inline constexpr const char* LayoutButton = "Layout";            // window text

// The chooser
inline constexpr const char* ChooserCaption = "Choose a new layout...";
inline constexpr const char* FullNameLabel = "Full Name :";       // window text
inline constexpr const char* TilesCountLabel = "Nb. of Tiles :";  // window text
inline constexpr const char* FreeCountLabel = "Free Tiles :";     // window text
inline constexpr const char* PlayThisLayout = "Play this layout"; // window text
inline constexpr const char* Cancel = "Cancel";                   // window text
inline constexpr const char* EditButton = "Edit";                 // window text
inline constexpr const char* NewLayoutButton = "New Layout";      // window text
inline constexpr const char* ExpandButton = "Expand >>";          // window text
inline constexpr const char* PreviewWithBackground =
    "Preview with current background"; // window text
inline constexpr const char* FavouritesHelp =
    "This is the list of layouts which appear in the Layouts menu. You can add layouts by "
    "dragging them from the top listbox and dropping them on the bottom listbox. Delete the "
    "layouts by doing the other way around...";                         // window text
inline constexpr const char* FavouritesHeading = "<< Favorite Layouts"; // window text
inline constexpr const char* FavouritesNotWritten = "The favourite layouts could not be written to";
inline constexpr const char* LoadingLayouts = "PLEASE WAIT -- LOADING LAYOUTS";
inline constexpr const char* ReduceButton = "<< Reduce"; // window text

} // namespace tavuri::texts
