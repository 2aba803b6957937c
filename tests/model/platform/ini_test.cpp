// The INI reader and writer: lookup rules, integers, writing in place, damaged and odd files.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "board/random.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

using namespace std::string_literals;

// Builds an Ini from text, so that each case can be written as a single expression.
Ini Parsed(std::string_view text) {
    Ini ini;
    ini.Parse(text);
    return ini;
}

// Lookups ignore case and surrounding blanks, strip one pair of matching quotes, and take the
// first match. Only the first section with a given name is searched.
TEST(Ini, LookupFollowsTheProfileRules) {
    struct Case {
        const char* name;
        std::string file;
        const char* section;
        const char* key;
        const char* expected; // "<none>" when the fallback must come back
    };
    // This LF-ended text is shared by the cases that only vary the names they ask for.
    const std::string lf = "[Main]\nName=Ann\nCount=3\n";
    // Some worked cases: ""x"" loses only its outer pair and reads back as "x" with quotes.
    // "[a]b]" names the section a]b. In the "[m]" case, L exists only in the second copy of M, so
    // it is not found. A lone CR does not end a line.
    const Case cases[] = {
        {"plain", lf, "Main", "Name", "Ann"},
        {"CR LF lines", "[Main]\r\nName=Ann\r\nCount=3\r\n", "Main", "Count", "3"},
        {"no final line end", "[Main]\r\nName=Ann", "Main", "Name", "Ann"},
        {"section case", lf, "mAIN", "Name", "Ann"},
        {"key case", lf, "Main", "NAME", "Ann"},
        {"blanks around the header name", "[  Main\t]\nName=Ann\n", "Main", "Name", "Ann"},
        {"blanks around the asked names", lf, " Main ", "\tName ", "Ann"},
        {"blanks around key and value", "[Main]\n  Name \t=  Ann Lee  \n", "Main", "Name",
         "Ann Lee"},
        {"one pair of double quotes", "[M]\nK=\"  two  \"\n", "M", "K", "  two  "},
        {"one pair of single quotes", "[M]\nK='x'\n", "M", "K", "x"},
        {"only one pair dropped", "[M]\nK=\"\"x\"\"\n", "M", "K", "\"x\""},
        {"unmatched quotes kept", "[M]\nK=\"x'\n", "M", "K", "\"x'"},
        {"lone quote kept", "[M]\nK=\"\n", "M", "K", "\""},
        {"value holding '='", "[M]\nK=a=b\n", "M", "K", "a=b"},
        {"empty value", "[M]\nK=\n", "M", "K", ""},
        {"first key wins", "[M]\nK=1\nk=2\n", "M", "K", "1"},
        {"first section wins", "[M]\nK=1\n[m]\nK=2\nL=3\n", "M", "K", "1"},
        {"a repeated section is not searched", "[M]\nK=1\n[m]\nL=3\n", "M", "L", "<none>"},
        {"missing key", lf, "Main", "Other", "<none>"},
        {"missing section", lf, "Other", "Name", "<none>"},
        {"key before any section", "K=1\n[M]\nL=2\n", "M", "K", "<none>"},
        {"comment line", "[M]\n;K=1\n", "M", ";K", "<none>"},
        {"line without '='", "[M]\nK\nL=2\n", "M", "K", "<none>"},
        {"keys after a broken header", "[M]\nA=1\n[Broken\nK=2\n", "M", "K", "<none>"},
        {"header after a broken one", "[Broken\nK=2\n[M]\nK=3\n", "M", "K", "3"},
        {"text after ']'", "[M] junk\nK=4\n", "M", "K", "4"},
        {"last ']' ends the name", "[a]b]\nK=5\n", "a]b", "K", "5"},
        {"UTF-8 mark before the first header", "\xEF\xBB\xBF[M]\nK=6\n", "M", "K", "6"},
        {"bytes kept", "[M]\nK=\xC3\xA9t\xE9\n", "M", "K", "\xC3\xA9t\xE9"},
        {"lone CR stays in the value", "[M]\nK=a\rb\n", "M", "K", "a\rb"},
        {"empty key", "[M]\n=1\n", "M", "", "<none>"},
    };
    // For every case, ReadString and KeyExists must agree with each other.
    for (const auto& c : cases) {
        const Ini ini = Parsed(c.file);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<none>"), c.expected) << c.name;
        // KeyExists is true exactly when a value comes back, and that includes the empty value of
        // "K=".
        EXPECT_EQ(ini.KeyExists(c.section, c.key), std::string(c.expected) != "<none>") << c.name;
    }
}

// Leading blanks are skipped and one sign is allowed, followed by decimal digits or digits after
// 0x. Parsing stops at the first other byte, and results outside int32 saturate to its bounds.
// Input with no digit at all gives nullopt.
TEST(Ini, IntegersReadLikeTheProfileService) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* text;
        // nullopt marks text that is not a number at all, as opposed to a number read as 0.
        std::optional<std::int32_t> expected;
    };
    // "0x" and "0xg" give 0, because the leading 0 counts as a digit. "- 5" gives nullopt, because
    // the sign must be followed directly by a digit. An overflowing hex value saturates like a
    // decimal one.
    const Case cases[] = {
        {"42", 42},
        {"  \t42", 42},
        {"-7", -7},
        {"+5", 5},
        {"12abc", 12},
        {"3 4", 3},
        {"007", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"-0x10", -16},
        {"0x", 0},
        {"0xg", 0},
        {"2147483647", max},
        {"-2147483648", min},
        {"2147483648", max},
        {"-2147483649", min},
        {"99999999999999999999999999", max},
        {"-99999999999999999999999999", min},
        {"0xFFFFFFFFFFFFFFFFFFFF", max},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"x12", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileInteger(c.text), c.expected) << c.text;
    }
}

// ReadInteger strips the quotes first and then skips the blank, so " 12" in quotes reads as 12.
// Only Bad, Empty and Missing fall back to the default.
TEST(Ini, IntegerAndFlagReadsUseTheFallbackOnlyForMissingOrNonNumbers) {
    const Ini ini = Parsed("[P]\nN=\" 12\"\nBad=abc\nEmpty=\nOn=1\nOff=0\nTwo=2\nMinus=-1\n");
    EXPECT_EQ(ini.ReadInteger("P", "N", -1), 12);
    EXPECT_EQ(ini.ReadInteger("P", "Bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("P", "Empty", -1), -1);
    EXPECT_EQ(ini.ReadInteger("P", "Missing", 8421376), 8421376);
    struct Case {
        const char* key;
        bool fallback;
        bool expected;
    };
    // ReadBool treats any nonzero number as true, including 2 and -1. Only a value that is not a
    // number, or a missing key, returns the fallback.
    for (const Case c :
         {Case{"On", false, true}, Case{"Off", true, false}, Case{"Two", false, true},
          Case{"Minus", false, true}, Case{"Bad", true, true}, Case{"Bad", false, false},
          Case{"Missing", true, true}, Case{"Missing", false, false}}) {
        EXPECT_EQ(ini.ReadBool("P", c.key, c.fallback), c.expected) << c.key << c.fallback;
    }
}

// Text() gives back exactly what Parse was given, whatever the bytes. That includes an empty file,
// no final line end, a mark in the middle of the file and a NUL, which the s suffix keeps in the
// literal.
TEST(Ini, AFileThatIsOnlyReadRoundTripsByteForByte) {
    const std::string files[] = {
        "",
        "[A]\r\nK=1\r\n\r\n[B]\r\nL=2\r\n",
        "[A]\nK=1\n[B]\nL=2",
        "; comment\n\n  [ A ]  \n  K =  \"v\" \nno equals\n[broken\nX=1\n\xEF\xBB\xBF\n",
        "\xEF\xBB\xBF[A]\r\nK=\xFF\x00\x01=\r\n\n\n"s,
        "\n\n\r\n",
        "junk\r\n[A]\r\n",
    };
    for (const auto& f : files) {
        Ini ini = Parsed(f);
        EXPECT_EQ(ini.Text(), f);
        // Writing back the values already there changes nothing either.
        for (const auto& section : ini.SectionNames()) {
            for (const auto& e : ini.SectionEntries(section)) {
                EXPECT_TRUE(ini.WriteString(section, e.Key, e.Value));
            }
        }
        EXPECT_EQ(ini.Text(), f);
    }
}

TEST(Ini, WritingChangesLinesInPlaceAndAddsAfterTheSectionsLastLine) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // Some worked cases: a new key goes after the section's last key but before its blank lines.
    // The file's own line ending is copied, while an empty file gets CR LF. An unended last line
    // is given an ending before anything is added after it.
    const Case cases[] = {
        {"changed value keeps the key's spelling and place", "[A]\r\n Key =old\r\nZ=1\r\n", "a",
         "KEY", "new", "[A]\r\n Key =new\r\nZ=1\r\n"},
        {"new key before the blank lines", "[A]\r\nK=1\r\n\r\n[B]\r\nL=2\r\n", "A", "M", "3",
         "[A]\r\nK=1\r\nM=3\r\n\r\n[B]\r\nL=2\r\n"},
        {"new key in an empty section", "[A]\n\n[B]\n", "A", "K", "1", "[A]\nK=1\n\n[B]\n"},
        {"new section at the end, LF kept", "[A]\nK=1\n", "B", "L", "2", "[A]\nK=1\n[B]\nL=2\n"},
        {"last line gets its ending", "[A]\r\nK=1", "A", "L", "2", "[A]\r\nK=1\r\nL=2\r\n"},
        {"new section after an unended line", "[A]\nK=1", "B", "L", "2", "[A]\nK=1\n[B]\nL=2\n"},
        {"a new file takes CR LF", "", "Tavuri", "Launches", "1", "[Tavuri]\r\nLaunches=1\r\n"},
        {"the first of repeated keys changes", "[A]\nK=1\nK=2\n", "A", "K", "9", "[A]\nK=9\nK=2\n"},
        {"damaged lines stay", "[A]\nnoise\n\x01\x02\nK=1\n", "A", "K", "2",
         "[A]\nnoise\n\x01\x02\nK=2\n"},
        {"keys after a broken header are not the section's", "[A]\nK=1\n[A\nL=1\n", "A", "L", "2",
         "[A]\nK=1\nL=2\n[A\nL=1\n"},
    };
    // Each case checks four things: that the write is accepted, the exact text, the read from
    // memory, and the read after parsing the text again.
    for (const auto& c : cases) {
        Ini ini = Parsed(c.before);
        EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(ini.Text(), c.after) << c.name;
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<none>"), c.value) << c.name;
        // Parsing again catches a value that reads back correctly only from the in-memory state.
        EXPECT_EQ(Parsed(ini.Text()).ReadString(c.section, c.key, "<none>"), c.value) << c.name;
    }
}

// Written bare, each of these values would be altered by trimming or quote stripping on reading.
// Each one must still read back unchanged, both from memory and from the written text.
TEST(Ini, AnyWrittenValueReadsBackTheSame) {
    const std::string values[] = {
        "",    " lead", "trail ",     "\"quoted\"",   "'single'",          "\"",
        "a=b", "\t",    "mid \" dle", "\xC3\xA9\xFF", "-------- 0000    0"};
    for (const auto& v : values) {
        Ini ini;
        ASSERT_TRUE(ini.WriteString("S", "K", v));
        EXPECT_EQ(ini.ReadString("S", "K", "<none>"), v) << v;
        EXPECT_EQ(Parsed(ini.Text()).ReadString("S", "K", "<none>"), v) << v;
    }
    // A line break cannot live in a value: it becomes a space instead of a new line.
    Ini ini;
    // Each CR and LF becomes one space, so "\r\n" gives two spaces: "one  [Evil] X=1".
    ASSERT_TRUE(ini.WriteString("S", "K", "one\r\n[Evil]\nX=1"));
    const Ini back = Parsed(ini.Text());
    EXPECT_EQ(back.ReadString("S", "K", ""), "one  [Evil] X=1");
    // The line-break bytes could otherwise have started a section of their own.
    EXPECT_FALSE(back.SectionExists("Evil"));
}

// A key is refused if it is empty or blank, contains '=', starts with '[' or ';', or holds a line
// break. A section name is refused if it holds a line break. A refused write must leave the text
// untouched.
TEST(Ini, NamesThatCannotBeWrittenAreRefused) {
    struct Case {
        const char* section;
        const char* key;
    };
    for (const Case c :
         {Case{"S", ""}, Case{"S", "  "}, Case{"S", "a=b"}, Case{"S", "[x"}, Case{"S", ";x"},
          Case{"S", "a\nb"}, Case{"S\rT", "K"}, Case{"a\nb", "K"}}) {
        // Each case starts from a fresh Ini, so the check on Text() sees only that one write.
        Ini ini = Parsed("[S]\nK=1\n");
        EXPECT_FALSE(ini.WriteString(c.section, c.key, "v")) << c.section << "/" << c.key;
        EXPECT_EQ(ini.Text(), "[S]\nK=1\n");
    }
}

// Integers are written in decimal, booleans as 1 and 0, and a file that starts empty uses CR LF.
// The int32 minimum also reads back exactly.
TEST(Ini, WriteIntegerAndBool) {
    Ini ini;
    EXPECT_TRUE(ini.WriteInteger("P", "Big", std::numeric_limits<std::int32_t>::min()));
    EXPECT_TRUE(ini.WriteBool("P", "On", true));
    EXPECT_TRUE(ini.WriteBool("P", "Off", false));
    EXPECT_EQ(ini.Text(), "[P]\r\nBig=-2147483648\r\nOn=1\r\nOff=0\r\n");
    EXPECT_EQ(ini.ReadInteger("P", "Big", 0), std::numeric_limits<std::int32_t>::min());
}

// The name is trimmed and compared without case, so " a " removes both [A] and [a], each with its
// lines up to the next header. The comment above them stays.
TEST(Ini, EraseSectionRemovesEveryCopyAndKeepsTheRest) {
    Ini ini = Parsed("; top\n[A]\nK=1\n[B]\nL=2\n[a]\nM=3\n[C]\nN=4\n");
    ini.EraseSection(" a ");
    EXPECT_EQ(ini.Text(), "; top\n[B]\nL=2\n[C]\nN=4\n");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(ini.ReadString("C", "N", ""), "4");
    EXPECT_EQ(ini.ReadString("B", "L", ""), "2");
    // Erasing a section that does not exist changes nothing. Erasing the last section also removes
    // its lines up to the end of the text.
    ini.EraseSection("Missing");
    ini.EraseSection("C");
    EXPECT_EQ(ini.Text(), "; top\n[B]\nL=2\n");
    EXPECT_TRUE(ini.WriteString("A", "K", "5"));
    // The re-added section goes at the end and takes the file's LF endings.
    EXPECT_EQ(ini.Text(), "; top\n[B]\nL=2\n[A]\nK=5\n");
}

// SectionNames lists each name once, in the first spelling seen, in file order, so [MESSAGES] adds
// nothing new. An empty [] gives the name "".
TEST(Ini, SectionListingFollowsTheFileOrder) {
    const Ini ini = Parsed("[Messages]\nLanguageCharset=204\n Hello = \"Privet\" \nbad line\n"
                           "hello=second\nBye=Poka\n[Translations]\n[MESSAGES]\nX=1\n[]\nE=1\n");
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Messages", "Translations", ""}));
    const auto entries = ini.SectionEntries("messages");
    // Entries come only from the first Messages section. The line without '=' and the repeated
    // "hello" are skipped, which leaves 3.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Key, "LanguageCharset");
    EXPECT_EQ(entries[0].Value, "204");
    EXPECT_EQ(entries[1].Key, "Hello");
    // As in a lookup, the blanks around the key and the value and the one pair of quotes are
    // removed.
    EXPECT_EQ(entries[1].Value, "Privet");
    EXPECT_EQ(entries[2].Key, "Bye");
    EXPECT_TRUE(ini.SectionExists("Translations"));
    EXPECT_TRUE(ini.SectionEntries("Translations").empty());
    EXPECT_TRUE(ini.SectionEntries("Nowhere").empty());
    EXPECT_EQ(ini.ReadString("", "E", ""), "1");
}

TEST(Ini, LoadAndSaveGoThroughTheFileSystem) {
    test::ScratchDir dir;
    Ini ini;
    ini.Parse("[Old]\nK=1\n");
    // A failed Load also drops what was parsed before, leaving empty text and no sections.
    EXPECT_FALSE(ini.Load(dir.File("missing.ini")));
    EXPECT_EQ(ini.Text(), "");
    EXPECT_FALSE(ini.SectionExists("Old"));

    const std::string text = "[Tavuri]\r\nCurrentVersion=Tavuri 8.42\r\nLaunches=4\r\n";
    ASSERT_TRUE(ini.Load(dir.Write("Tavuri.ini", text)));
    EXPECT_EQ(ini.ReadInteger("Tavuri", "Launches", 0), 4);
    ASSERT_TRUE(ini.WriteInteger("Tavuri", "Launches", 5));
    ASSERT_TRUE(ini.Save(dir.File("Tavuri.ini")));
    EXPECT_EQ(ReadWholeFile(dir.File("Tavuri.ini")),
              "[Tavuri]\r\nCurrentVersion=Tavuri 8.42\r\nLaunches=5\r\n");
    // Nothing but the file itself is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    // Save into a directory that does not exist fails, and Load of a directory fails.
    EXPECT_FALSE(ini.Save(dir.File("no/such/dir/x.ini")));
    EXPECT_FALSE(ini.Load(dir.Path().string())); // a directory is not a file
}

// The fixed seed makes each round repeatable. Most bytes come from an alphabet of INI syntax
// bytes; the others, picked when Random(3) gives 0, are arbitrary.
TEST(Ini, RandomBytesNeverBreakIt) {
    RandomGenerator random;
    random.RandSeed = 12345;
    const char alphabet[] = "[]=;\"' \t\r\nKkAa\x00\xEF\xBB\xBF\xFF";
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const int size = random.Random(200);
        for (int i = 0; i < size; ++i) {
            bytes += random.Random(3) == 0 ? static_cast<char>(random.Random(256))
                                           : alphabet[random.Random(sizeof alphabet - 1)];
        }
        Ini ini = Parsed(bytes);
        // Whatever the bytes, parsing must keep the text unchanged, and every listed entry must be
        // found again by ReadString.
        ASSERT_EQ(ini.Text(), bytes);
        for (const auto& section : ini.SectionNames()) {
            for (const auto& e : ini.SectionEntries(section)) {
                EXPECT_EQ(ini.ReadString(section, e.Key, "<none>"), e.Value);
            }
        }
        // The result is ignored: the integer read only has to run on damaged input.
        ini.ReadInteger("A", "K", 0);
        // A write may be refused. When it is accepted, the value must survive parsing the text
        // again.
        if (ini.WriteString("A", "K", "v")) {
            EXPECT_EQ(Parsed(ini.Text()).ReadString("A", "K", ""), "v");
        }
    }
}

// The 3000 keys contain spaces. Every seventh one is looked up with the section and key in a
// different case, and all 3000 are listed.
TEST(Ini, ThousandsOfKeysAllFound) {
    std::string text = "[Messages]\r\n";
    for (int i = 0; i < 3000; ++i) {
        text += "Message number " + std::to_string(i) + "=Text " + std::to_string(i) + "\r\n";
    }
    Ini ini = Parsed(text);
    for (int i = 0; i < 3000; i += 7) {
        EXPECT_EQ(ini.ReadString("MESSAGES", "message NUMBER " + std::to_string(i), ""),
                  "Text " + std::to_string(i));
    }
    EXPECT_EQ(ini.SectionEntries("Messages").size(), 3000u);
}

} // namespace
} // namespace tavuri
