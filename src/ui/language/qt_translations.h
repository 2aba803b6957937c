// Qt's own texts (the buttons of message boxes, the file, print, colour and font dialogs) in the
// language the player chose for the game.
#pragma once

#include <QString>

namespace tavuri {

// The locale name ("fr", "de", "ru") of a language file's name ("French.txt", or a full path);
// empty for English and for names this table does not know.
QString QtLanguageCode(const QString& languageFile);

// The directory in which Qt's translations are looked up: Qt's own translations path.
QString QtTranslationsDirectory();

// Installs Qt's translation for the language of languageFile in place of the one installed
// before (none for English). False when the language has Qt texts of its own but their file
// could not be loaded from directory: Qt's dialogs then stay English.
bool InstallQtTranslations(const QString& languageFile,
                           const QString& directory = QtTranslationsDirectory());

} // namespace tavuri
