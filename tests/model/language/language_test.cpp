// The language file lookup: the profile rules for keys and values, the character set of the
// file's bytes, a missing or changed file, and the controller's messages through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/texts.h"
#include "language/language.h"
#include "layouts/layout_file.h"
#include "layouts/layout_texts.h"
#include "persistence/saved_game_texts.h"
#include "platform/file_texts.h"
#include "platform/files.h"
#include "support/controller_fixture.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// The file bytes are parsed as they stand, and Expected is the asked text itself whenever no
// usable translation is found.
struct LookupCase {
    const char* Name;
    std::string File;     // the language file's bytes
    std::string Asked;    // the English text looked up
    std::string Expected; // what the player sees
};

// Only the section header is added, so each case writes its own key lines and chooses its own line
// endings.
std::string Messages(const std::string& lines) {
    return "[Messages]\r\n" + lines;
}

class MessageLookup : public ::testing::TestWithParam<LookupCase> {};

// A fresh LanguageText is built from each case's bytes, so no case sees another case's file.
TEST_P(MessageLookup, GivesTheTranslationOrTheEnglishText) {
    const LookupCase& c = GetParam();
    const LanguageText text(c.File);
    EXPECT_EQ(text.Message(c.Asked), c.Expected);
}

// Keys and section names match without regard to case or outer blanks. One pair of quotes is
// dropped after the blanks are trimmed, so blanks inside the quotes survive. The first "=" splits
// key from value. The first of two keys that differ only in case wins. An empty value and a ";"
// line give no translation. An asked text holding a line break comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    ProfileRules, MessageLookup,
    ::testing::Values(
        LookupCase{"MissingKeyStaysEnglish", Messages("Pause=Unterbrechen\r\n"), "Continue",
                   "Continue"},
        LookupCase{"MissingSectionStaysEnglish", "[Translations]\r\nPause=X\r\n", "Pause", "Pause"},
        LookupCase{"EmptyFileStaysEnglish", "", "Pause", "Pause"},
        LookupCase{"KeyCaseIgnored", Messages("new GAME started.=Neue Partie.\r\n"),
                   "New game started.", "Neue Partie."},
        LookupCase{"BlanksAroundKeyAndValueIgnored", Messages("   Level \t=   Niveau  \r\n"),
                   "Level", "Niveau"},
        LookupCase{"AskedWithBlanks", Messages("Level=Niveau\r\n"), "  Level ", "Niveau"},
        LookupCase{"SectionNameCaseAndBlanks", "[ messages ]\nLevel=Niveau\n", "Level", "Niveau"},
        LookupCase{"DoubleQuotesDropped", Messages("Play=\"  Jouer \"\r\n"), "Play", "  Jouer "},
        LookupCase{"SingleQuotesDropped", Messages("Play='Jouer'\r\n"), "Play", "Jouer"},
        LookupCase{"OnlyOnePairDropped", Messages("Play=\"\"Jouer\"\"\r\n"), "Play", "\"Jouer\""},
        LookupCase{"UnmatchedQuoteKept", Messages("Play=\"Jouer\r\n"), "Play", "\"Jouer"},
        LookupCase{"FirstOfARepeatedKeyWins", Messages("Play=Un\r\nPLAY=Deux\r\n"), "Play", "Un"},
        LookupCase{"EmptyTranslationStaysEnglish", Messages("Play=\r\n"), "Play", "Play"},
        LookupCase{"EqualsInTheValue", Messages("Score=a=b\r\n"), "Score", "a=b"},
        LookupCase{"LineBreakInAskedTextNeverMatches", Messages("A=x\r\n"), "A\nB", "A\nB"},
        LookupCase{"CommentLineIsNoKey", Messages(";Play=Jouer\r\n"), "Play", "Play"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Charset is the number the text reports. A file with no LanguageCharset line reports 1, the same
// as an explicit "1".
struct CharsetCase {
    const char* Name;
    std::string Bytes;       // the value's bytes as the file holds them
    const char* CharsetLine; // empty: no "LanguageCharset" line
    std::string Expected;    // the value in UTF-8
    std::int32_t Charset;
};

class CharsetConversion : public ::testing::TestWithParam<CharsetCase> {};

// The same bytes go into both sections, so each case checks that Message and Translation decode
// alike.
TEST_P(CharsetConversion, ValuesArriveAsUtf8) {
    const CharsetCase& c = GetParam();
    std::string file = "[Messages]\r\n";
    // An empty CharsetLine is tested through its first character, and for it no line is written at
    // all.
    if (*c.CharsetLine) file += std::string("LanguageCharset=") + c.CharsetLine + "\r\n";
    file += "Pause=" + c.Bytes + "\r\n[Translations]\r\nTavuri.Pause1.Caption=" + c.Bytes + "\r\n";
    const LanguageText text(file);
    EXPECT_EQ(text.Message("Pause"), c.Expected);
    EXPECT_EQ(text.Translation("Tavuri.Pause1.Caption"), c.Expected);
    EXPECT_EQ(text.Charset(), c.Charset);
}

// Under 1, and under an unknown number such as 2, valid UTF-8 is kept as it is and other bytes are
// read as Windows-1252. The reported number stays as given. A byte with no character in the chosen
// set becomes the replacement character rather than being dropped.
INSTANTIATE_TEST_SUITE_P(
    WindowsCharsets, CharsetConversion,
    ::testing::Values(
        // Windows-1251: П а у з а
        CharsetCase{"Cyrillic204", "\xCF\xE0\xF3\xE7\xE0", "204", "Пауза", 204},
        CharsetCase{"Ansi0", "Arr\xEAt", "0", "Arrêt", 0},
        CharsetCase{"Ansi0EuroSign", "5 \x80", "0", "5 €", 0},
        CharsetCase{"EastEurope238", "P\xB9uza", "238", "Pąuza", 238},
        CharsetCase{"Greek161", "\xD0\xE1\xFD\xF3\xE7", "161", "Παύση", 161},
        CharsetCase{"Turkish162", "Duraklat\xFD", "162", "Duraklatı", 162},
        // Shift-JIS: 日 本
        CharsetCase{"ShiftJis128", "\x93\xFA\x96\x7B", "128", "日本", 128},
        CharsetCase{"DefaultValidUtf8", "Пауза", "1", "Пауза", 1},
        CharsetCase{"MissingValidUtf8", "Arrêt", "", "Arrêt", 1},
        CharsetCase{"DefaultNotUtf8IsAnsi", "Arr\xEAt", "1", "Arrêt", 1},
        CharsetCase{"UnknownNumberLikeDefault", "Arr\xEAt", "2", "Arrêt", 2},
        CharsetCase{"BytesNotInTheCharsetReplaced", "A\x98Z", "204", "A\xEF\xBF\xBDZ", 204}),
    [](const auto& info) { return std::string(info.param.Name); });

// The byte-order mark decides the encoding before LanguageCharset is read, so Encoding says
// "UTF-8" although the line says 0.
TEST(CharsetConversion, Utf8MarkWinsOverTheNumber) {
    // Read as Windows-1252 the mark would spoil the section line, and every key with it.
    const LanguageText text("\xEF\xBB\xBF[Messages]\r\nLanguageCharset=0\r\nPause=Arrêt\r\n");
    EXPECT_EQ(text.Message("Pause"), "Arrêt");
    EXPECT_EQ(text.Encoding(), "UTF-8");
}

// Numbers for which CharsetEncoding gives null have no encoding and are skipped. For each named
// one, an ASCII value must come back unchanged and Encoding must report exactly that name, so a
// name that iconv refuses shows up as a mismatch.
TEST(CharsetConversion, EveryNamedCharsetIsKnownToIconv) {
    for (std::int32_t n = 0; n < 256; ++n) {
        const char* encoding = CharsetEncoding(n);
        if (encoding == nullptr) continue;
        SCOPED_TRACE(encoding);
        // A name iconv does not know would come back through the Windows-1252 fallback.
        const std::string file =
            "[Messages]\r\nLanguageCharset=" + std::to_string(n) + "\r\nA=abc\r\n";
        EXPECT_EQ(LanguageText(file).Message("A"), "abc");
        EXPECT_EQ(LanguageText(file).Encoding(), encoding);
    }
}

// The limit counts characters, not bytes. Each "é" is two UTF-8 bytes, so a value of limit + 40 of
// them keeps its first limit characters, which is 2 × limit bytes, and no character is split. The
// cut applies to both sections.
TEST(ValueLimit, LongValuesAreCutAtTheLimitInCharacters) {
    std::string longValue;
    for (std::size_t i = 0; i < LanguageValueLimit + 40; ++i)
        longValue += "é";
    const LanguageText text("[Messages]\r\nA=" + longValue +
                            "\r\n[Translations]\r\nW.B.Caption=" + longValue + "\r\n");
    const std::string expected(longValue, 0, LanguageValueLimit * 2); // two bytes each
    EXPECT_EQ(text.Message("A"), expected);
    EXPECT_EQ(text.Translation("W.B.Caption"), expected);
    // A value of exactly the limit must stay whole, so the cut starts only past the limit.
    const LanguageText shortText("[Messages]\r\nA=" + expected + "\r\n");
    EXPECT_EQ(shortText.Message("A"), expected) << "a value at the limit is whole";
}

// Window paths follow the same key rules as messages. An empty or missing translation gives ""
// rather than the path, and Message never looks in Translations.
TEST(Translations, PathsMatchWithoutCaseAndBlanks) {
    const LanguageText text("[Translations]\r\n  tavuri.FILE1.caption  = &Fichier\r\n"
                            "Tavuri.Exit1.Caption=\r\n");
    EXPECT_EQ(text.Translation("Tavuri.File1.Caption"), "&Fichier");
    EXPECT_EQ(text.Translation("  Tavuri.File1.Caption   "), "&Fichier");
    EXPECT_EQ(text.Translation("Tavuri.Exit1.Caption"), "") << "an empty value is no text";
    EXPECT_EQ(text.Translation("Tavuri.Play1.Caption"), "");
    EXPECT_EQ(text.Message("Tavuri.File1.Caption"), "Tavuri.File1.Caption")
        << "messages and window texts are separate sections";
}

// Each test gets its own scratch directory and a Language with no file set yet.
class LanguageFile : public ::testing::Test {
protected:
    test::ScratchDir Dir;
    Language Lang;
};

// An empty path, a missing file and a directory all give English messages, empty translations and
// DefaultCharset. SetFile is called each round, so an earlier bad path leaves nothing behind.
TEST_F(LanguageFile, MissingFileBehavesLikeAnEmptyOne) {
    for (const std::string& path : {std::string(), Dir.File("Nowhere.txt"), Dir.Path().string()}) {
        SCOPED_TRACE(path);
        Lang.SetFile(path);
        EXPECT_EQ(Lang.GetMessage("Pause"), "Pause");
        EXPECT_EQ(Lang.Translation("Tavuri.File1.Caption"), "");
        EXPECT_EQ(Lang.Charset(), DefaultCharset);
    }
}

// File must give back the path exactly as set, blanks and non-ASCII letters included, and the file
// under it must be read.
TEST_F(LanguageFile, PathWithBlanksAndNonAsciiLetters) {
    std::filesystem::create_directories(Dir.Path() / "My Languages");
    const std::string path = (Dir.Path() / "My Languages" / "Fran çais.txt").string();
    ASSERT_TRUE(WriteFileAtomically(path, Messages("Pause=Pause !\r\n")));
    Lang.SetFile(path);
    EXPECT_EQ(Lang.File(), path);
    EXPECT_EQ(Lang.GetMessage("Pause"), "Pause !");
}

// The file is read again on each lookup, not only at SetFile. A rewrite of the same length ("Un"
// to "Do") still gives the new value, removing the file falls back to English, and writing it
// again is enough to get a translation back.
TEST_F(LanguageFile, EveryLookupSeesTheFileAsItIsNow) {
    const std::string path = Dir.Write("French.txt", Messages("Pause=Un\r\n"));
    Lang.SetFile(path);
    EXPECT_EQ(Lang.GetMessage("Pause"), "Un");
    // Same size, written again: the new contents count.
    ASSERT_TRUE(WriteFileAtomically(path, Messages("Pause=Do\r\n")));
    EXPECT_EQ(Lang.GetMessage("Pause"), "Do");
    std::filesystem::remove(path);
    EXPECT_EQ(Lang.GetMessage("Pause"), "Pause");
    ASSERT_TRUE(WriteFileAtomically(path, Messages("Pause=Trois\r\n")));
    EXPECT_EQ(Lang.GetMessage("Pause"), "Trois");
    // Another file: its own contents.
    Lang.SetFile(Dir.Write("German.txt", Messages("Pause=Vier\r\n")));
    EXPECT_EQ(Lang.GetMessage("Pause"), "Vier");
}

// IniFileLimit bytes of comment after the header put the file over the limit, so nothing is read,
// not even the Pause line before them, and Problem names the path.
TEST_F(LanguageFile, FileTooLargeIsNotReadAndSaysSo) {
    std::string big = Messages("Pause=Arr\xEAt\r\n");
    big += std::string(IniFileLimit, ';');
    const std::string path = Dir.Write("Big.txt", big);
    Lang.SetFile(path);
    EXPECT_EQ(Lang.GetMessage("Pause"), "Pause");
    EXPECT_EQ(Lang.Problem(), "The language file \"" + path +
                                  "\" is larger than 4 MB, more than any language file: it is "
                                  "not read, and the texts stay in English.");
    // Cut to a language file's size, it is read and nothing more is said.
    std::filesystem::resize_file(path, Messages("Pause=Arr\xEAt\r\n").size());
    EXPECT_EQ(Lang.GetMessage("Pause"), "Arr\xC3\xAAt");
    EXPECT_EQ(Lang.Problem(), "");
    // An empty path and a missing file are ordinary choices, so unlike an oversized file they
    // leave Problem empty.
    for (const std::string& quiet : {std::string(), Dir.File("Missing.txt")}) {
        Lang.SetFile(quiet);
        EXPECT_EQ(Lang.Problem(), "");
    }
}

// The controller's texts go through the language file, each English piece on its own.
class ControllerMessages : public test::ControllerTest {
protected:
    // Each call overwrites the same Test.txt and points the controller's own Language at it again.
    void UseLanguage(const std::string& lines) {
        Tavuri.TheLanguage().SetFile(Dir.Write("Test.txt", "[Messages]\r\n" + lines));
    }
};

// Each English piece of a status line is its own key, and the controller joins the pieces with
// their values. In "number after" the trailing blank of "numéro " is trimmed from the value, so 42
// follows with no space. In "missing piece stays English" only "Layout" has no translation, and it
// alone stays English around the translated "choisie.".
TEST_F(ControllerMessages, StatusTextsAreTranslatedPieceByPiece) {
    const std::string french = std::string(texts::NewGameStarted) + "=Nouvelle partie.\r\n" +
                               texts::SpecificBoardStarted + "=Partie choisie, numéro \r\n" +
                               texts::Layout + "=Disposition\r\n" + texts::Selected +
                               "=choisie.\r\n" + texts::TwoPlayerStarted + "=À deux.\r\n";
    const int pair = AddLayout("Pair", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    struct Case {
        const char* Name;
        std::string Lines;
        std::function<void()> Action;
        std::string Expected;
    };
    const Case cases[] = {
        {"plain", french, [&] { Tavuri.RandomSolitaireGame1Click(); }, "Nouvelle partie."},
        {"number after", french, [&] { StartSpecific(1, 42); }, "Partie choisie, numéro42"},
        {"title between", french, [&] { Tavuri.LoadLayoutClick(pair); },
         "Disposition \u201CPair\u201D choisie."},
        {"two players", french, [&] { Tavuri.TwoPlayers(); }, "À deux."},
        {"missing stays English", "Unrelated=Autre\r\n",
         [&] { Tavuri.RandomSolitaireGame1Click(); }, texts::NewGameStarted},
        {"missing piece stays English", std::string(texts::Selected) + "=choisie.\r\n",
         [&] { Tavuri.LoadLayoutClick(pair); }, "Layout \u201CPair\u201D choisie."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseLanguage(c.Lines);
        Tavuri.Settings().RandomSeed1 = false;
        Tavuri.IM(GameMode::Welcome);
        Tavuri.ShowStatus(" "); // no earlier message still revealing itself
        c.Action();
        EXPECT_EQ(Tavuri.Status().StatusMessage(), c.Expected);
    }
}

// The caption and the text of the one OK/Cancel question both come from the file, recorded as a
// single caption and text pair.
TEST_F(ControllerMessages, QuestionsAndTheirCaptionsAreTranslated) {
    UseLanguage(std::string(texts::VerticalCaption) + "=Variante verticale\r\n" +
                texts::VerticalQuestion + "=Recommencer ?\r\n");
    Tavuri.RandomSolitaireGame1Click();
    Front.OkCancelAnswer = false;
    Tavuri.VerticalClick();
    ASSERT_EQ(Front.Questions.size(), 1u);
    EXPECT_EQ(Front.Questions[0],
              std::make_pair(std::string("Variante verticale"), std::string("Recommencer ?")));
}

// What the player is told of a saved game or a layout that cannot be used comes in the language
// too; the parts read from the file stay as they were read.
TEST_F(ControllerMessages, FileProblemsAreTranslated) {
    // The four messages expected below come, in order, from a 6.0 save, an 8.0 save with nothing
    // after its first line, a save naming a layout that is not there, and a layout file whose
    // header names another program.
    UseLanguage(std::string(texts::SavedGameOptimisedFor) + "=Partie faite pour\r\n" +
                texts::SavedLayoutMissing + "=Disposition introuvable (\r\n" +
                texts::SavedLayoutMissingEnd + "=) : absente.\r\n" + texts::LayoutIntendedFor +
                "=Disposition faite pour\r\n" + texts::NewerVersionNeeded +
                "=Il faut un Tavuri plus récent.\r\n" + texts::SavedGameDamaged +
                "=Partie abîmée :\r\n" + texts::DamagedOneLine +
                "=rien après la première ligne\r\n");
    const auto load = [&](const std::string& bytes) {
        Front.FileAnswer = Dir.Write("Game.tav", bytes);
        Tavuri.LoadGameClick(SaveSender::Menu);
    };
    // The game is played on a layout that is there: a save that could not be loaded again is not
    // written.
    Tavuri.LoadLayoutClick(AddLayout("Here", test::MakeLayout({{1, 0, 0}, {1, 0, 4}})));
    Tavuri.RandomSolitaireGame1Click();
    // A game is saved only with a layout it can be loaded on again.
    Tavuri.Shared().CurrentLayoutPath = (Dir.Path() / "Layouts" / "Traditional.lay").string();
    Front.FileAnswer = (Dir.Path() / "Saved.tav").string();
    Tavuri.SaveGameClick(SaveSender::Menu);
    std::string saved = ReadFile((Dir.Path() / "Saved.tav").string(), 1 << 20).Bytes.value_or("");
    // The saved game names a layout that is not there.
    const std::size_t layoutLine = saved.find("\r\nLayouts\\");
    ASSERT_NE(layoutLine, std::string::npos);
    const std::size_t lineEnd = saved.find("\r\n", layoutLine + 2);
    saved.replace(layoutLine, lineEnd - layoutLine, "\r\nLayouts\\Gone.lay");

    Front.Messages.clear();
    load("Tavuri 6.0\r\nSolitaire\r\n");
    load("Tavuri 8.0\r\n");
    load(saved);
    const int old = AddLayout("Old", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    Dir.Write("Layouts/Old.lay", "Other 1.0\r\nOld\r\n");
    Tavuri.LoadLayoutClick(old);
    ASSERT_EQ(Front.Messages.size(), 4u);
    // The translated pieces are joined with spaces, while the parts read from the files ("Tavuri
    // 6.0", the path, "Other 1.0") stay as read. The newer-version text follows on its own CRLF
    // line.
    EXPECT_EQ(Front.Messages[0], "Partie faite pour Tavuri 6.0");
    EXPECT_EQ(Front.Messages[1], "Partie abîmée : rien après la première ligne.");
    const std::string gone = (Dir.Path() / "Layouts" / "Gone.lay").string();
    EXPECT_EQ(Front.Messages[2], "Disposition introuvable (" + gone + ") : absente.");
    EXPECT_EQ(Front.Messages[3],
              "Disposition faite pour Other 1.0\r\nIl faut un Tavuri plus récent.");
}

// The reasons a file or a layout cannot be used, and a game that cannot be saved or loaded, are
// told in the language, with the file's name and the numbers where the language puts them.
TEST_F(ControllerMessages, ReasonsAreTranslatedWithTheirValuesInPlace) {
    // %1 and %2 let a language put each value where it wants. The too-many-places text becomes %2
    // of LayoutDamaged, with the file path as %1.
    UseLanguage(std::string(texts::FileMissing) + "=Fichier absent : %1\r\n" +
                texts::LayoutDamaged + "=%2 (fichier %1 abîmé)\r\n" + texts::TooManyPlaces +
                "=plus de %2 places : %1\r\n" + texts::GameNotSaved + "=Pas écrit : %1\r\n" +
                texts::GameLoaded + "=Partie chargée.\r\n");
    const int big = AddLayout("Big", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    // 150 cells are marked, at every even index from 0 to 298, so CellCount must be at least 299.
    // The count 150 then appears as %1 of TooManyPlaces, against 144 as %2.
    std::string cells(LayoutMap::CellCount, '0');
    for (int k = 0; k < 150; ++k)
        cells[static_cast<std::size_t>(k * 2)] = '1';
    const std::string bigPath = Dir.Write("Layouts/Big.lay", "Tavuri 3.0\r\nBig\r\n" + cells);
    Front.Messages.clear();
    Tavuri.LoadLayoutClick(big);
    Front.FileAnswer = (Dir.Path() / "none.tav").string();
    Tavuri.LoadGameClick(SaveSender::Menu);
    // A game on a layout that is there, so that only the missing directory stops its save.
    Tavuri.LoadLayoutClick(AddLayout("Pair", test::MakeLayout({{1, 0, 0}, {1, 0, 4}})));
    Tavuri.RandomSolitaireGame1Click();
    const std::string noDir = (Dir.Path() / "no" / "such" / "dir" / "Saved.tav").string();
    Front.FileAnswer = noDir;
    Tavuri.SaveGameClick(SaveSender::Menu);
    // Only the first two messages and the last are pinned, so the check does not depend on how
    // many messages the failed save adds.
    ASSERT_GE(Front.Messages.size(), 3u);
    // The nesting shows both substitutions: "plus de 144 places : 150" fills %2 of LayoutDamaged,
    // and bigPath fills %1.
    EXPECT_EQ(Front.Messages[0], "plus de 144 places : 150 (fichier " + bigPath + " abîmé)");
    EXPECT_EQ(Front.Messages[1], "Fichier absent : " + (Dir.Path() / "none.tav").string());
    EXPECT_EQ(Front.Messages.back(), "Pas écrit : " + noDir);

    // A loaded game says so in the language, and again in the next language chosen.
    Front.FileAnswer = (Dir.Path() / "Saved.tav").string();
    Tavuri.SaveGameClick(SaveSender::Menu);
    Front.Messages.clear();
    Tavuri.LoadGameClick(SaveSender::Menu);
    EXPECT_TRUE(Front.Messages.empty()) << Front.Messages.front();
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Partie chargée.");
    // TranslateStatus looks up the current status text again in the new file, so the message
    // changes without loading the game again.
    UseLanguage(std::string(texts::GameLoaded) + "=Spiel geladen.\r\n");
    Tavuri.TranslateStatus();
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Spiel geladen.");
}

} // namespace
} // namespace tavuri
