// The windows' property paths. The main window lists its menu items, labels, panels, welcome
// buttons and toolbar buttons; each other window its labels and buttons. The welcome screen
// starts Rivers and Memory from their pictures and the menu: it has no buttons of theirs (the
// language files still carry their captions, "Tavuri.BitBtn3.Caption" to "BitBtn6").
#include "ui/language/window_texts.h"

namespace tavuri {
namespace {

// Builds one path per name in the form "window.name.property", keeping the order of names, and
// that is the order in which Translate applies them. For example, Paths("HallWindow", {"BitBtn1"})
// gives "HallWindow.BitBtn1.Caption", and passing "Hint" instead gives the tool-tip path
// "HallWindow.BitBtn1.Hint".
QStringList Paths(const char* window, std::initializer_list<const char*> names,
                  const char* property = "Caption") {
    QStringList paths;
    for (const char* name : names)
        paths << QStringLiteral("%1.%2.%3")
                     .arg(QLatin1String(window), QLatin1String(name), QLatin1String(property));
    return paths;
}

// The eleven toolbar buttons, captions and hints.
constexpr std::initializer_list<const char*> ToolbarButtons = {
    "ExplorerButton1", "ExplorerButton2", "ExplorerButton3", "ShuffleButton",
    "PauseButton",     "SetMusic",        "LayoutButton",    "HelpButton",
    "AboutButton",     "HallFameButton",  "ExitButton"};

} // namespace

// Every path starts with "Tavuri", the main window's name. Translate looks up the second segment
// in a ControlIndex, which keeps the shallowest control of each name without regard to case. So
// when two controls share a name, only the shallower one is translated.
QStringList MainWindowProperties() {
    QStringList p = Paths(
        "Tavuri",
        {// The game menu
         "File1", "LastPlayedGame1", "RandomSolitaireGame1", "NewSpecificGame1",
         "MahJonggSolitaire2PlayerSingleComputer1", "NewArcadeMahjonggGame1",
         "MahJonggRiversNewGameHard1", "EasyRivers1", "HardRivers1", "MahJonggMemoryNewGame1",
         "MahJonggMemoryNewGameHard1", "EasyMemory1", "HardMemory1", "MahJonggClicks1", "MahJonggClicksNormal1",
         "MahJonggClicksHard1", "MahJonggSlider1", "SliderHard1", "MahJonggColumns", "LoadGame",
         "SaveGame", "Exit1", "Play1", "Undo1", "GiveHint", "WinningHint", "Pause1", "Shuffle1",
         "Stoppe", "Restart1", "Changeplayername", "Vertical", "Options1", "Invert", "TellWhenLost",
         "CoolMenu1", "CoolMouse", "CoolToolbar", "FlatButtons", "CoolStatus", "FullScreen",
         "ViewAllLayouts", "ShowFave", "ShowTime", "Moves", "ShowNext", "ShowHallFame", "ShowTitle",
         "ShowGirls", "Toolbar1", "SetMainFont", "HightlightMode1", "Highlight1", "Highlight2",
         "Highlight4", "Highlight5", "Highlight3", "HighlightSlider", "ShowCurrentTile",
         "OnlyPossibleMoves", "Config", "Winnable", "Shuffable", "EnableHall", "AutoSave",
         "Shadows", "ShowRomanized", "CoolBackground", "StretchBackground", "StretchTileset",
         "KeepRatio", "ChangeBorders", "GoCheckPause", "StartupGame", "Res800", "MenuLanguage",
         "StartMusic", "EnableMOD", "PlaySounds", "PlayMusic", "Animations1", "AnimatePause",
         "Animate", "AnimateTiles", "AnimateTileRivers", "AnimateClicks", "AnimateSlider",
         "AnimateNext", "AnimateBackgroundHashira", "AnimateChain", "AnimateCursor", "TurtleFall",
         "SlowFall", "NormalFall", "FastFall", "Background", "LoadBackground", "None1", "Tileset",
         "Load1", "ViewTiles1", "Layout1", "SelectLayout1", "CreateLayout1", "Editlayout1", "Music",
         "RandomMusic", "Help1", "Contents1", "WhatsNew1", "Problems", "Halloffame1", "About1",
         // The editor menu
         "Editor1", "Saveandexit", "Saveasandexit", "Cancel1", "Cancel2", "MoveBoard1",
         "Movetoleft1", "Movetoright1", "Movetotop1", "Movetobottom1",
         // The pop-up menu of the board and Hashira's start levels
         "Redraw1", "Back1", "Hint3", "WinningHint3", "Shuffle2", "Pause2", "Layout2", "Restart2",
         "Stop1", "StartatLevel11", "StartatLevel21", "StartatLevel31", "StartatLevel41",
         "StartatLevel51", "StartatLevel61", "StartatLevel71", "StartatLevel81", "StartatLevel91",
         "StartatLevel101",
         // Labels and panels
         "LabelLayout", "Label30", "Label3", "Label4", "TilesLeftPanel", "MovesLeftPanel",
         "TimePanel", "StatusPanel", "Label1", "Label2", "Label7", "Label22", "Label23", "Label24",
         "Label25",
         // The welcome buttons
         "SameGameButton", "BitBtn1", "BitBtn2", "BitBtn7", "BitBtn10", "BitBtn13", "Column",
         "Slider", "SliderHard", "StartLevel"});
    // The same eleven toolbar names are listed twice, once with Caption and once with Hint, so
    // each button gets both its text and its tool tip.
    p << Paths("Tavuri", ToolbarButtons);
    p << Paths("Tavuri", ToolbarButtons, "Hint");
    // Label30, Label3 and Label4 are already in the caption list above, so here they also get a
    // tool tip. The six SpeedButtons get only a tool tip.
    p << Paths("Tavuri",
               {"Label30", "Label3", "Label4", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                "SpeedButton4", "SpeedButton5", "SpeedButton6"},
               "Hint");
    return p;
}

// The list has the eleven names whose object names the layout chooser sets: its five labels, its
// five buttons and its check box.
QStringList ChooseLayoutProperties() {
    QStringList p =
        Paths("ChooseLayout", {"Label1", "Label2", "Label3", "Label4", "Label5", "BitBtn1",
                               "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "CheckBox1"});
    // A path with only two segments: Apply finds the window itself and, because it is a window,
    // SetControlText sets its window title.
    p << QStringLiteral("ChooseLayout.Caption");
    return p;
}

// The expanded view translates only its two buttons. The chooser sets the view's title itself,
// through WindowMessage, after calling TranslateWindow.
QStringList ExtendedChooseProperties() {
    return Paths("ExtendedChoose", {"BitBtn1", "BitBtn2"});
}

// The same pattern as the chooser: the controls' captions, followed by the window's own title.
QStringList GameOverFormProperties() {
    QStringList p =
        Paths("GameOverForm", {"Label1", "Label2", "EnterFame", "FinalTime", "BitBtn1"});
    p << QStringLiteral("GameOverForm.Caption");
    return p;
}

QStringList HallWindowProperties() {
    QStringList p =
        Paths("HallWindow", {"Label45", "BitBtn1", "PlayerPanel", "ResetButton", "Label21",
                             "Label22", "Label23", "Label24", "Label46", "BitBtn2"});
    p << QStringLiteral("HallWindow.Caption");
    return p;
}

QStringList RandomWindowProperties() {
    QStringList p = Paths("RandomWindow", {"RandomPanel", "RandLabel1", "BitBtn2", "BitBtn3"});
    p << QStringLiteral("RandomWindow.Caption");
    return p;
}

// There is no title path here. If TabSheet1 to TabSheet3 are pages of a QTabWidget, SetControlText
// writes their Caption into the tab's text rather than into the page.
QStringList HelpFormProperties() {
    return Paths("HelpForm", {"Help", "Whatsnew", "TabSheet1", "TabSheet2", "TabSheet3", "SeeTiles",
                              "MenuItems", "Misc", "SpeedButton1", "BitBtn1"});
}

// The labels here, UrlLabel1 and UrlLabel2 among them, are switched to plain-text format when
// SetControlText translates them, so any markup in a translated value is shown as literal
// characters.
QStringList AboutBoxProperties() {
    return Paths("AboutBox", {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                              "Label8", "Label9", "Label10", "Label11", "UrlLabel1", "UrlLabel2",
                              "Label12", "BitBtn1", "BitBtn2"});
}

} // namespace tavuri
