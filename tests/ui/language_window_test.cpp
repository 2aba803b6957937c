// The windows in the player's language: every property path of every window names a control,
// English.txt holds each control's design text, every shipped language translates every path,
// and switching the language retranslates the window at once with no text cut off.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "core/texts.h"
#include "language/language.h"
#include "main_window_fixture.h"
#include "ui/core/welcome_panel.h"
#include "ui/language/about_box.h"
#include "ui/language/help_form.h"
#include "ui/language/qt_translations.h"
#include "ui/language/text_fit.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"
#include "ui/layouts/choose_layout.h"
#include "ui/layouts/extended_choose.h"

namespace tavuri {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LanguageText Shipped(const char* name) {
    return LanguageText(
        ReadBytes(test::SourceDir() / "data" / "Languages" / (std::string(name) + ".txt")));
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(test::SourceDir() / "data" / "Languages"))
        if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The control a path names inside window (whose name is the path's first segment), and the
// path's property.
QObject* ControlOf(QWidget* window, const QString& path, QString& property) {
    QStringList names = path.split(QLatin1Char('.'));
    property = names.takeLast().trimmed();
    if (names.takeFirst().compare(window->objectName(), Qt::CaseInsensitive) != 0) return nullptr;
    return names.isEmpty() ? window : FindControl(window, names);
}

// What a check of one window's paths sees: (path, the control's text) in list order.
using WindowTexts = std::vector<std::pair<QString, QString>>;

WindowTexts TextsOf(QWidget* window, const QStringList& paths) {
    WindowTexts texts;
    for (const QString& path : paths) {
        QString property;
        QObject* control = ControlOf(window, path, property);
        EXPECT_NE(control, nullptr) << path.toStdString() << " names no control";
        texts.emplace_back(path, control ? ControlText(control, property) : QString());
    }
    return texts;
}

// The texts of every window's paths, each window opened the way the player opens it.
std::map<std::string, WindowTexts> AllWindowTexts(MainWindow& window, DialogAnswerer& answers) {
    std::map<std::string, WindowTexts> all;
    all["Tavuri"] = TextsOf(&window, MainWindowProperties());
    const auto modal = [] { return QApplication::activeModalWidget(); };
    answers.WhileOpen = [&] { all["HallWindow"] = TextsOf(modal(), HallWindowProperties()); };
    window.Game().ShowScores();
    answers.WhileOpen = [&] { all["RandomWindow"] = TextsOf(modal(), RandomWindowProperties()); };
    window.Game().NewSpecificGame1Click();
    answers.WhileOpen = [&] { all["GameOverForm"] = TextsOf(modal(), GameOverFormProperties()); };
    window.ShowGameOver(GameOverLabels{});
    window.RunChooser = [&](TChooseLayout& chooser) {
        all["ChooseLayout"] = TextsOf(&chooser, ChooseLayoutProperties());
        chooser.RunExtended = [&](TExtendedChoose& view) {
            all["ExtendedChoose"] = TextsOf(&view, ExtendedChooseProperties());
        };
        chooser.BitBtn5Click();
    };
    window.SelectLayout1Click();
    answers.WhileOpen = {};
    return all;
}

// The property lists of the windows by their names.
const std::map<std::string, QStringList>& PropertiesByWindow() {
    static const std::map<std::string, QStringList> lists = {
        {"Tavuri", MainWindowProperties()},
        {"ChooseLayout", ChooseLayoutProperties()},
        {"ExtendedChoose", ExtendedChooseProperties()},
        {"GameOverForm", GameOverFormProperties()},
        {"HallWindow", HallWindowProperties()},
        {"RandomWindow", RandomWindowProperties()},
        {"HelpForm", HelpFormProperties()},
        {"AboutBox", AboutBoxProperties()}};
    return lists;
}

// Every window the player can open, each visited while it is open, by its name.
void VisitEveryWindow(MainWindow& window, DialogAnswerer& answers,
                      const std::function<void(const std::string&, QWidget*)>& visit) {
    visit("Tavuri", &window);
    const auto whileOpen = [&](const char* name) {
        answers.WhileOpen = [&visit, name] { visit(name, QApplication::activeModalWidget()); };
    };
    whileOpen("HallWindow");
    window.Game().ShowScores();
    whileOpen("RandomWindow");
    window.Game().NewSpecificGame1Click();
    whileOpen("GameOverForm");
    window.ShowGameOver(GameOverLabels{});
    window.RunHelp = [&](HelpForm& form) { visit("HelpForm", &form); };
    window.CallHelp(HelpCommand::Contents);
    window.RunAbout = [&](AboutBox& box) { visit("AboutBox", &box); };
    window.About1Click();
    window.RunChooser = [&](TChooseLayout& chooser) {
        visit("ChooseLayout", &chooser);
        chooser.RunExtended = [&](TExtendedChoose& view) { visit("ExtendedChoose", &view); };
        chooser.BitBtn5Click();
    };
    window.SelectLayout1Click();
    answers.WhileOpen = {};
    window.RunHelp = {};
    window.RunAbout = {};
    window.RunChooser = {};
}

// The labels of a window that show a text but would take it for rich text.
std::vector<std::string> LabelsNotPlain(const QWidget* window) {
    std::vector<std::string> found;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText)
            found.push_back(label->objectName().toStdString());
    return found;
}

class LanguageWindowTest : public MainWindowTest {
protected:
    // Starts with the language stored in the preferences ("" asks at the first start).
    void StartIn(const std::string& language) {
        if (!language.empty()) dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=" + language + "\r\n");
        Start();
    }
    int IndexOf(const std::string& language) const {
        const auto& languages = window->Catalogue().Languages;
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (languages[i].Name == language) return static_cast<int>(i);
        return -1;
    }
    // Texts the window sets at run time, which a switch sets again from the messages.
    static bool RunTimeText(const QString& path) {
        for (const char* name : {".PauseButton.Caption", ".Pause1.Caption", ".Pause2.Caption",
                                 ".StartLevel.Caption", ".Label7.Caption"})
            if (path.endsWith(QLatin1String(name), Qt::CaseInsensitive)) return true;
        return false;
    }
};

// Without any language file nothing is translated, so each control shows its design text:
// the English file, the translators' template, must say exactly that.
TEST_F(LanguageWindowTest, EnglishFileHoldsEveryDesignText) {
    std::filesystem::remove_all(dir.Path() / "Languages");
    StartIn("English");
    const LanguageText english = Shipped("English");
    for (const auto& [name, texts] : AllWindowTexts(*window, answers)) {
        SCOPED_TRACE(name);
        for (const auto& [path, text] : texts) {
            if (RunTimeText(path)) continue;
            const std::string key = path.toStdString();
            EXPECT_TRUE(english.Contents().KeyExists("Translations", key))
                << key << "=" << text.toStdString();
            EXPECT_EQ(english.Translation(key), text.toStdString()) << key;
        }
    }
    EXPECT_EQ(AllWindowTexts(*window, answers).size(), 6u) << "every window was opened";
}

// Names, titles, messages and language values can hold anything: no label of any window takes
// its text for markup.
TEST_F(LanguageWindowTest, EveryLabelShowsPlainText) {
    StartIn("English");
    std::set<std::string> visited;
    VisitEveryWindow(*window, answers, [&](const std::string& name, QWidget* shown) {
        ASSERT_NE(shown, nullptr) << name;
        visited.insert(name);
        EXPECT_EQ(LabelsNotPlain(shown), std::vector<std::string>{}) << name;
    });
    EXPECT_EQ(visited.size(), PropertiesByWindow().size()) << "every window was opened";
}

// Markup in a language file shows literally, at the labels' own size; a value of many letters
// is cut at the lookup's limit, not dropped.
TEST_F(LanguageWindowTest, MarkupInLanguageValuesShowsAsText) {
    const std::string markup = "<h1 style=\"font-size:80px\">Big</h1>";
    const std::string longPath = "Tavuri.TilesLeftPanel.Caption";
    std::string letters;
    for (std::size_t i = 0; i < LanguageValueLimit + 500; ++i)
        letters += "\u0416";
    std::string file =
        "[Messages]\r\n" + std::string(texts::TitleLine) + "=" + markup + "\r\n[Translations]\r\n";
    for (const auto& [name, paths] : PropertiesByWindow())
        for (const QString& path : paths)
            file +=
                path.toStdString() + "=" + (path == longPath.c_str() ? letters : markup) + "\r\n";
    dir.Write("Languages/Markup.txt", file);
    StartIn("Markup");
    // The status line greets with the title line.
    Game().Settings().CoolStatus = false; // the next tick shows the whole message
    Game().Temps();
    EXPECT_EQ(window->StatusText()->text().toStdString(), markup);
    EXPECT_LT(window->StatusText()->sizeHint().height(), 80);

    const QString expected = QString::fromStdString(markup);
    std::set<std::string> visited;
    VisitEveryWindow(*window, answers, [&](const std::string& name, QWidget* shown) {
        ASSERT_NE(shown, nullptr) << name;
        visited.insert(name);
        EXPECT_EQ(LabelsNotPlain(shown), std::vector<std::string>{}) << name;
        for (const auto& [path, text] : TextsOf(shown, PropertiesByWindow().at(name))) {
            if (RunTimeText(path) || path == longPath.c_str()) continue;
            EXPECT_EQ(text, expected) << path.toStdString();
        }
        for (const QLabel* label : shown->findChildren<QLabel*>())
            if (label->text() == expected) {
                // The heading's 80 pixels would make the label at least that high.
                EXPECT_LT(label->sizeHint().height(), 80) << label->objectName().toStdString();
            }
        for (const QWidget* control : shown->findChildren<QWidget*>())
            EXPECT_FALSE(control->toolTip().contains(QLatin1String("<h1")))
                << control->objectName().toStdString();
    });
    EXPECT_EQ(visited.size(), PropertiesByWindow().size()) << "every window was opened";
    const QString cut = window->findChild<QLabel*>("TilesLeftPanel")->text();
    EXPECT_EQ(cut.size(), qsizetype(LanguageValueLimit));
    EXPECT_TRUE(QString::fromStdString(letters).startsWith(cut));
}

TEST(ShippedLanguageFiles, TranslateEveryPathOfEveryWindow) {
    const QStringList lists[] = {MainWindowProperties(),     ChooseLayoutProperties(),
                                 ExtendedChooseProperties(), GameOverFormProperties(),
                                 HallWindowProperties(),     RandomWindowProperties(),
                                 HelpFormProperties()};
    ASSERT_GE(ShippedLanguages().size(), 4u);
    for (const std::string& language : ShippedLanguages()) {
        SCOPED_TRACE(language);
        const LanguageText text = Shipped(language.c_str());
        for (const QStringList& paths : lists)
            for (const QString& path : paths)
                EXPECT_FALSE(text.Translation(path.toStdString()).empty())
                    << path.toStdString() << " is missing";
    }
}

// After a switch every path shows its value in the new language, and back again.
TEST_F(LanguageWindowTest, SwitchingRetranslatesTheWindowAndTheMenusAtOnce) {
    StartIn("English");
    TLanguage* lang = window->Translator();
    ASSERT_NE(lang, nullptr);
    for (const char* language : {"French", "Russian", "German", "English"}) {
        SCOPED_TRACE(language);
        const int index = IndexOf(language);
        ASSERT_GE(index, 0);
        window->LanguageClick(index);
        const LanguageText text = Shipped(language);
        for (const auto& [path, shown] : TextsOf(window.get(), MainWindowProperties()))
            if (!RunTimeText(path)) {
                EXPECT_EQ(shown.toStdString(), text.Translation(path.toStdString()))
                    << path.toStdString();
            }
        // The run-time texts come from the messages.
        EXPECT_EQ(window->ToolButton("PauseButton")->text().toStdString(), text.Message("Pause"));
        EXPECT_EQ(window->Command("Pause1")->text().toStdString(), text.Message("&Pause"));
        EXPECT_TRUE(window->LanguageMenu()->actions()[index]->isChecked());
        EXPECT_EQ(Game().GetMessage("New game started."), text.Message("New game started."));
    }
}

TEST_F(LanguageWindowTest, AnotherLanguageTranslatesTwiceTheSameOneOnce) {
    StartIn("English");
    TLanguage* lang = window->Translator();
    const int before = lang->Passes();
    window->LanguageClick(IndexOf("English"));
    EXPECT_EQ(lang->Passes(), before + 1) << "the file did not change: one pass";
    window->LanguageClick(IndexOf("French"));
    EXPECT_EQ(lang->Passes(), before + 3) << "the automatic pass and the menu's";
}

// A language file too large to be one is not read: the player is told, and English stays.
TEST_F(LanguageWindowTest, ALanguageFileTooLargeToReadIsSaid) {
    const std::string huge = dir.Write("Languages/Huge.txt", "[Messages]\r\nPause=Halt\r\n");
    std::filesystem::resize_file(huge, 5 * 1024 * 1024); // sparse: no disk is used
    StartIn("English");
    ASSERT_GE(IndexOf("Huge"), 0);
    QString said;
    answers.WhileOpen = [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            said = box->text();
    };
    window->LanguageClick(IndexOf("Huge"));
    EXPECT_TRUE(said.contains(QStringLiteral("is larger than 4 MB"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromStdString(huge))) << said.toStdString();
    EXPECT_EQ(Game().GetMessage("Pause"), "Pause");
}

class StartUpLanguage : public LanguageWindowTest,
                        public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(StartUpLanguage, EnglishIsTranslatedOnlyByTheAutomaticPass) {
    const auto [language, passes] = GetParam();
    StartIn(language);
    EXPECT_EQ(window->Translator()->Passes(), passes);
    EXPECT_TRUE(window->Translator()->LanguageFile().endsWith(QString::fromLatin1(language) +
                                                              QStringLiteral(".txt")));
    const LanguageText text = Shipped(language);
    EXPECT_EQ(window->findChild<QMenu*>("File1")->title().toStdString(),
              text.Translation("Tavuri.File1.Caption"));
    EXPECT_EQ(Game().Shared().CurrentLayoutTitle.empty(), false);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUpLanguage,
                         ::testing::Values(std::pair{"English", 1}, std::pair{"French", 2},
                                           std::pair{"Russian", 2}));

TEST_F(LanguageWindowTest, FirstStartChooserListsTheFilesFound) {
    dir.Write("Languages/Klingon.txt", "[Messages]\r\n");
    dir.Write("Languages/Old.French.txt", "[Messages]\r\n");
    QStringList listed;
    answers.WhileOpen = [&] {
        auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>("LanguageList");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        list->setCurrentRow(static_cast<int>(listed.indexOf(QStringLiteral("German"))));
    };
    StartIn("");
    std::vector<std::string> expected = ShippedLanguages();
    expected.insert(expected.end(), {"Klingon", "Old"});
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> got;
    for (const QString& s : listed)
        got.push_back(s.toStdString());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    // The pick is checked, stored and used at once.
    EXPECT_TRUE(window->LanguageMenu()->actions()[IndexOf("German")]->isChecked());
    EXPECT_EQ(window->findChild<QMenu*>("File1")->title().toStdString(),
              Shipped("German").Translation("Tavuri.File1.Caption"));
}

// Texts of fixed-width controls keep whole in every language: the welcome screen's buttons
// and the chooser's.
TEST_F(LanguageWindowTest, NoTranslatedTextIsCutByItsControl) {
    StartIn("English");
    const auto fits = [](QWidget* control, const QString& text, int margin) {
        QString shown = text;
        shown.remove(QLatin1Char('&'));
        return QFontMetrics(control->font()).horizontalAdvance(shown) <= control->width() - margin;
    };
    for (const std::string& language : ShippedLanguages()) {
        SCOPED_TRACE(language);
        window->LanguageClick(IndexOf(language));
        for (auto* button : window->Welcome()->findChildren<QPushButton*>())
            EXPECT_TRUE(fits(button, button->text(), 8)) << button->text().toStdString();
        window->RunChooser = [&](TChooseLayout& chooser) {
            for (auto* button : chooser.findChildren<QAbstractButton*>())
                EXPECT_TRUE(fits(button, button->text(), 8)) << button->text().toStdString();
            for (auto* label : chooser.findChildren<QLabel*>())
                if (!label->wordWrap() && !label->text().isEmpty()) {
                    EXPECT_TRUE(fits(label, label->text(), 0)) << label->text().toStdString();
                }
        };
        window->SelectLayout1Click();
    }
}

// The help window's eight tabs show whole in every language, in a smaller font if need be,
// never behind scroll arrows.
TEST(ShippedLanguageFiles, EveryHelpTabShowsWhole) {
    const DataPaths paths((test::SourceDir() / "data").string() + "/");
    for (const std::string& language : ShippedLanguages()) {
        SCOPED_TRACE(language);
        HelpForm form(
            paths, [](std::string_view key) { return std::string(key); }, QImage());
        TranslateWindow(&form, HelpFormProperties(),
                        (test::SourceDir() / "data" / "Languages" / (language + ".txt")).string());
        QTabWidget* tabs = form.HelpControl();
        EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
        EXPECT_GE(tabs->tabBar()->font().pointSizeF(), LeastFittedPointSize);
    }
}

} // namespace
} // namespace tavuri

namespace tavuri {
namespace {

// Qt's own dialogs and buttons (message boxes, the file, print, colour and font dialogs) take
// the language chosen for the game, and English again when it is chosen again.
TEST_F(LanguageWindowTest, QtsOwnTextsFollowTheChosenLanguage) {
    StartIn("English");
    const struct {
        const char* Language;
        const char* Cancel;
    } cases[] = {{"French", "Annuler"},
                 {"German", "Abbrechen"},
                 {"Russian", "Отмена"},
                 {"English", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        window->LanguageClick(IndexOf(c.Language));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.Cancel);
    }
}

TEST(QtTranslations, LanguageFilesNameTheirQtLanguage) {
    EXPECT_EQ(QtLanguageCode(QStringLiteral("/usr/share/tavuri/Languages/German.txt")),
              QStringLiteral("de"));
    EXPECT_EQ(QtLanguageCode(QStringLiteral("French.txt")), QStringLiteral("fr"));
    EXPECT_EQ(QtLanguageCode(QStringLiteral("RUSSIAN.TXT")), QStringLiteral("ru"));
    EXPECT_TRUE(QtLanguageCode(QStringLiteral("English.txt")).isEmpty());
    EXPECT_TRUE(QtLanguageCode(QStringLiteral("Klingon.txt")).isEmpty());
    // A language whose Qt texts are missing leaves Qt's texts English, and says so.
    EXPECT_FALSE(
        InstallQtTranslations(QStringLiteral("German.txt"), QStringLiteral("/nonexistent")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// A disabled toolbar button greys its caption with its icon; an enabled one keeps its colour.
TEST_F(LanguageWindowTest, DisabledToolbarCaptionsAreGrey) {
    StartIn("English");
    QToolButton* button = window->ToolButton(QStringLiteral("ExplorerButton2"));
    ASSERT_NE(button, nullptr);
    const QColor enabled = button->palette().color(QPalette::Active, QPalette::ButtonText);
    const QColor disabled = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
    EXPECT_NE(disabled, enabled);
    EXPECT_EQ(disabled, QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_TRUE(enabled == QColor(0, 0, 128) || enabled == QColor(128, 0, 0))
        << enabled.name().toStdString();
}

// A caption as shown, without its "&" marks, its shortcut after a tab and a trailing "...".
std::string Shown(const QString& text) {
    QString out = text.section(QLatin1Char('\t'), 0, 0);
    out.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    out.remove(QLatin1Char('&'));
    out.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (out.endsWith(QStringLiteral("..."))) out.chop(3);
    return out.trimmed().toStdString();
}

// Walks every menu, menu item, toolbar button and window title in each language: every text is
// one of that language's texts (or the name of a file, a layout or a tune the menus list).
TEST_F(LanguageWindowTest, NoEnglishTextIsLeftInAnyMenuOrButton) {
    StartIn("English");
    for (const char* language : {"French", "German", "Russian"}) {
        SCOPED_TRACE(language);
        window->LanguageClick(IndexOf(language));
        const LanguageText text = Shipped(language);
        std::set<std::string> allowed;
        for (const Ini::Entry& e : text.Contents().SectionEntries("Translations"))
            allowed.insert(Shown(QString::fromStdString(e.Value)));
        for (const Ini::Entry& e : text.Contents().SectionEntries("Messages"))
            allowed.insert(Shown(QString::fromStdString(e.Value)));
        const ResourceCatalogue& found = window->Catalogue();
        for (const auto* list :
             {&found.Tunes, &found.Backgrounds, &found.Tilesets, &found.Languages, &found.Layouts})
            for (const FoundFile& file : *list)
                allowed.insert(file.Name);
        const auto check = [&](const QString& shown, const std::string& where) {
            const std::string t = Shown(shown);
            // Separators, numbers and names the program makes up from numbers.
            if (t.empty() || t.find_first_not_of("0123456789 :.-/") == std::string::npos) return;
            if (allowed.contains(t)) return;
            // A layout's name with its number, or a level: the texts around it are checked too.
            bool named = false;
            for (const std::string& a : allowed)
                named = named || (a.size() > 2 && t.find(a) != std::string::npos &&
                                  t.find_first_of("0123456789") != std::string::npos);
            EXPECT_TRUE(named) << where << ": \"" << t << "\" is no text of " << language;
        };
        int walked = 0;
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            check(menu->title(), "menu " + menu->objectName().toStdString());
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu()) {
                    check(action->text(), "item " + action->objectName().toStdString());
                    ++walked;
                }
        }
        for (QToolButton* button : window->findChildren<QToolButton*>())
            if (!button->text().isEmpty() && button->parentWidget() &&
                button->parentWidget()->objectName() == QStringLiteral("Tools")) {
                check(button->text(), "button " + button->objectName().toStdString());
                check(button->toolTip(), "hint " + button->objectName().toStdString());
                ++walked;
            }
        EXPECT_GT(walked, 150);
    }
}

} // namespace
} // namespace tavuri
