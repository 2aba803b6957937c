// The English texts of the layout editor and the layout chooser, in one place: they are also
// the keys under which a language file translates them.
#pragma once

namespace tavuri::texts {

// The editor
inline constexpr const char* NewLayoutTitle = "New Layout";
inline constexpr const char* EditorTilesLabel = "Tiles";
inline constexpr const char* EditorTilesHint = "You can have up to 144 tiles, or a multiple of 4";
inline constexpr const char* EditorFreeLabel = "Free Tiles";
inline constexpr const char* EditorFreeHint =
    "You must have at least 2 free tiles to save the layout";
inline constexpr const char* EditorNeededLabel = "Needed";
inline constexpr const char* EditorNeededHint =
    "Number of tiles you need to add before you can save the layout";
inline constexpr const char* EditorNameLabel = "Layout Name";
inline constexpr const char* EditorStatusBlank = "      "; // six spaces
inline constexpr const char* LayoutNotFinished =
    "You haven't finished building the layout yet ! The \"Tiles left\" indicator must be a "
    "multiple of 4...";
inline constexpr const char* LayoutNotPlayable =
    "This layout is not playable ! Please make more free moves...";
inline constexpr const char* SaveLayoutCaption = "Please choose a name for your layout file";
inline constexpr const char* SaveLayoutFilter = "LAY Layout files";
inline constexpr const char* SaveLayoutPattern = " (*.lay)|*.lay";
inline constexpr const char* PleaseConfirm = "Please confirm";
inline constexpr const char* FileExistsQuestion = "This file already exists. Do you want to erase";
inline constexpr const char* TemporarySaved =
    "Layout saved as \"Temporary.lay\". Click on \"Edit layout\" to call the layout editor and "
    "save it under a definitive name.";
inline constexpr const char* LayoutNotWritten = "The layout could not be written to";

// The editor menu
inline constexpr const char* EditorExitMenu = "Exit";
inline constexpr const char* EditorSave = "Save";
inline constexpr const char* EditorSaveAs = "Save as...";
inline constexpr const char* EditorTryIt = "Try it";
inline constexpr const char* EditorExit = "Exit";
inline constexpr const char* EditorMoveBoard = "Move Board";
inline constexpr const char* MoveToLeft = "Move to left <";
inline constexpr const char* MoveToRight = "Move to right >";
inline constexpr const char* MoveToTop = "Move to top /\\";
inline constexpr const char* MoveToBottom = "Move to bottom \\/";

// The Layout menu's fixed items and the toolbar button
inline constexpr const char* SelectLayoutItem = "Select Layout";
inline constexpr const char* CreateLayoutItem = "Create Layout";
inline constexpr const char* EditLayoutItem = "Edit Layout";
inline constexpr const char* LayoutButton = "Layout";

// The chooser
inline constexpr const char* ChooserCaption = "Choose a new layout...";
inline constexpr const char* FullNameLabel = "Full Name :";
inline constexpr const char* TilesCountLabel = "Nb. of Tiles :";
inline constexpr const char* FreeCountLabel = "Free Tiles :";
inline constexpr const char* PlayThisLayout = "Play this layout";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* EditButton = "Edit";
inline constexpr const char* NewLayoutButton = "New Layout";
inline constexpr const char* ExpandButton = "Expand >>";
inline constexpr const char* PreviewWithBackground = "Preview with current background";
inline constexpr const char* FavouritesHelp =
    "This is the list of layouts which appear in the Layouts menu. You can add layouts by "
    "dragging them from the top listbox and dropping them on the bottom listbox. Delete the "
    "layouts by doing the other way around...";
inline constexpr const char* FavouritesHeading = "<< Favorite Layouts";
inline constexpr const char* FavouritesNotWritten = "The favourite layouts could not be written to";
inline constexpr const char* LoadingLayouts = "PLEASE WAIT -- LOADING LAYOUTS";
inline constexpr const char* ReduceButton = "<< Reduce";

} // namespace tavuri::texts
