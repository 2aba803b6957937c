// The design lists of translatable property paths, one per window: what each window's
// translator `Lang` copies from a language file's "Translations".
#pragma once

#include <QStringList>

namespace tavuri {

QStringList MainWindowProperties();     // "Tavuri"
QStringList ChooseLayoutProperties();   // the layout chooser
QStringList ExtendedChooseProperties(); // its expanded view
QStringList GameOverFormProperties();   // "Board finished !"
QStringList HallWindowProperties();     // the hall of fame
QStringList RandomWindowProperties();   // the seed window
QStringList HelpFormProperties();       // the help viewer
QStringList AboutBoxProperties();       // the about box's buttons

} // namespace tavuri
