// Loads qtbase_<language>.qm for the chosen language, so Qt's standard dialogs and buttons
// speak it too.
#include "ui/language/qt_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tavuri {
namespace {

struct LanguageCode {
    const char* Name;
    const char* Code;
};

// The language files are named after their language, in English or in the language itself.
constexpr LanguageCode Codes[] = {
    {"french", "fr"},  {"francais", "fr"}, {"français", "fr"},      {"german", "de"},
    {"deutsch", "de"}, {"russian", "ru"},  {"русский", "ru"},       {"spanish", "es"},
    {"espanol", "es"}, {"español", "es"},  {"italian", "it"},       {"italiano", "it"},
    {"dutch", "nl"},   {"polish", "pl"},   {"portuguese", "pt_BR"}, {"czech", "cs"},
    {"danish", "da"},  {"finnish", "fi"},  {"hungarian", "hu"},     {"japanese", "ja"},
    {"korean", "ko"},  {"swedish", "sv"},  {"ukrainian", "uk"},     {"chinese", "zh_CN"},
};

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString QtLanguageCode(const QString& languageFile) {
    // The name up to the first ".", as the Language menu shows it.
    const QString name = QFileInfo(languageFile).fileName().section(QLatin1Char('.'), 0, 0);
    for (const LanguageCode& entry : Codes)
        if (name.compare(QString::fromUtf8(entry.Name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.Code);
    return {};
}

QString QtTranslationsDirectory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslations(const QString& languageFile, const QString& directory) {
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString code = QtLanguageCode(languageFile);
    if (code.isEmpty()) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, directory)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace tavuri
