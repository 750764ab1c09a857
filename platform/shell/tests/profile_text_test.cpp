/*
 * Pins how profile text, INI-style lines held in a string, is read, edited and checked; no test
 * touches a file. Two tables of named rows drive the lookup and the edit through parameterized
 * tests, while the number reader and the entry check loop over local arrays. The edit test passes
 * its result back to the lookup, so a broken lookup can fail both tables.
 */
#include "platform/shell/profile_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

// `expected` keeps two outcomes apart: an empty string is a key with nothing after its equals
// sign, std::nullopt is a key that was not found.
struct FindCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class FindProfileValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindProfileValueTest, Finds) {
  const FindCase& c = GetParam();
  EXPECT_EQ(profile::FindProfileValue(c.text, c.section, c.key), c.expected);
}

// The search stays in the first section of a name: in OnlyTheFirstSectionOfAName it finds only
// sound there and gives nullopt, although the later [PIVRA] has speed=2. CR, LF and CRLF each end
// a line, so "[pivra]\r\r\n" is the section line and then an empty one. Row names become test
// names, so they must be unique in the table, without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, FindProfileValueTest,
    testing::Values(
        FindCase{"Plain", "[pivra]\nspeed=7.5\n", "pivra", "speed", "7.5"},
        FindCase{"NamesIgnoreCase", "[PiVrA]\nSPEED=3\n", "pivra", "Speed", "3"},
        FindCase{"BlanksAroundNamesAndValue", "  [ pivra ]  \n\t speed  =  4  \n", "pivra", "speed",
                 "4"},
        FindCase{"EmptyValueIsAValue", "[pivra]\nsound=\n", "pivra", "sound", ""},
        FindCase{"MissingKey", "[pivra]\nspeed=1\n", "pivra", "sound", std::nullopt},
        FindCase{"MissingSection", "[other]\nsound=1\n", "pivra", "sound", std::nullopt},
        FindCase{"KeyOfAnotherSection", "[other]\nspeed=1\n[pivra]\nsound=0\n", "pivra", "speed",
                 std::nullopt},
        FindCase{"KeyBeforeAnySection", "speed=1\n[pivra]\n", "pivra", "speed", std::nullopt},
        FindCase{"SectionOfAnotherName", "[pivra2]\nspeed=1\n", "pivra", "speed", std::nullopt},
        FindCase{"OnlyTheFirstSectionOfAName", "[pivra]\nsound=1\n[PIVRA]\nspeed=2\n", "pivra",
                 "speed", std::nullopt},
        FindCase{"FirstKeyOfANameWins", "[pivra]\nspeed=1\nspeed=2\n", "pivra", "speed", "1"},
        FindCase{"CommentLineIsNoKey", "[pivra]\n;speed=9\nspeed=3\n", "pivra", "speed", "3"},
        FindCase{"LineWithoutEqualsIsNoKey", "[pivra]\nspeed\n", "pivra", "speed", std::nullopt},
        FindCase{"ValueKeepsLaterEquals", "[pivra]\nk=a=b\n", "pivra", "k", "a=b"},
        FindCase{"WindowsLineEndings", "[pivra]\r\nspeed=6\r\n", "pivra", "speed", "6"},
        FindCase{"LoneCarriageReturns", "[other]\rspeed=1\r[pivra]\rspeed=6\r", "pivra", "speed",
                 "6"},
        FindCase{"MixedLineEndings", "[pivra]\r\r\nsound=0\nspeed=2\r", "pivra", "speed", "2"},
        FindCase{"LoneCarriageReturnEndsTheValue", "[pivra]\nspeed=\r\r", "pivra", "speed", ""},
        FindCase{"LastLineWithoutEnding", "[pivra]\nspeed=8", "pivra", "speed", "8"},
        FindCase{"ByteOrderMark", "\xEF\xBB\xBF[pivra]\nspeed=5\n", "pivra", "speed", "5"},
        FindCase{"EmptyText", "", "pivra", "speed", std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

struct IntegerCase {
  const char* value;
  int expected;
};

// Reading stops at the first character that cannot continue the number, and without digits the
// result is 0: "0x10" gives 0 from its leading zero, "--1" because a second sign is no digit.
// Values outside int are clamped, so 99999999999 gives INT_MAX instead of wrapping.
TEST(LeadingInteger, ReadsTheSignAndDigitsThatStartTheValue) {
  const IntegerCase cases[] = {
      {"7.5", 7},
      {"abc", 0},
      {"-3x", -3},
      {"+4", 4},
      {"", 0},
      {"12", 12},
      {"5.", 5},
      {"  9", 9},
      {"-", 0},
      {"0x10", 0},
      {"1 2", 1},
      {"--1", 0},
      {"007", 7},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"-2147483648", INT_MIN},
      {"2147483647", INT_MAX},
  };
  for (const IntegerCase& c : cases) {
    // The quotes make an empty value or leading blanks visible in a failure message.
    EXPECT_EQ(profile::LeadingInteger(c.value), c.expected) << '"' << c.value << '"';
  }
}

// `before` and `after` hold the whole text, so a row also fixes the bytes that must not change.
// The section is no field, as the test passes pivra itself.
struct SetCase {
  const char* name;
  const char* before;
  const char* key;
  const char* value;
  const char* after;
};

class SetProfileValueTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetProfileValueTest, EditsOnlyTheKeyLine) {
  const SetCase& c = GetParam();
  std::string after = profile::SetProfileValue(c.before, "pivra", c.key, c.value);
  EXPECT_EQ(after, c.after);
  // Whatever was written reads back.
  EXPECT_EQ(profile::FindProfileValue(after, "PIVRA", c.key), c.value);
}

// Replacing keeps the key's spelling and the blanks before the value but drops those after it:
// "Speed = 5.0  " becomes "Speed = 7.". A new key goes right after the section's last key, before
// blank lines, and copies the ending of the line it follows, if that has one: after "speed=\r"
// comes "sound=0\r", though the first line ends in LF. "[pivra\r" counts as the section even
// without its bracket.
INSTANTIATE_TEST_SUITE_P(
    Table, SetProfileValueTest,
    testing::Values(
        SetCase{"ReplacesKeepingOtherLines",
                "; settings\n[other]\nspeed=1\n\n[pivra]\nSpeed = 5.0  \nsound=1\n", "speed", "7.",
                "; settings\n[other]\nspeed=1\n\n[pivra]\nSpeed = 7.\nsound=1\n"},
        SetCase{"AddsAfterTheSectionsLastKey", "[pivra]\nspeed=5\n\n[x]\ny=1\n", "sound", "0",
                "[pivra]\nspeed=5\nsound=0\n\n[x]\ny=1\n"},
        SetCase{"AddsToAnEmptySection", "[pivra]\n[x]\ny=1\n", "sound", "0",
                "[pivra]\nsound=0\n[x]\ny=1\n"},
        SetCase{"AddsTheMissingSectionAtTheEnd", "[x]\ny=1\n", "sound", "0",
                "[x]\ny=1\n[pivra]\nsound=0\n"},
        SetCase{"EndsAnUnendedLastLineFirst", "[x]\ny=1", "sound", "0",
                "[x]\ny=1\n[pivra]\nsound=0\n"},
        SetCase{"StartsAnEmptyFile", "", "sound", "0", "[pivra]\nsound=0\n"},
        SetCase{"ReplacesTheFirstMatchOnly", "[pivra]\nsound=1\nSOUND=1\n", "sound", "0",
                "[pivra]\nsound=0\nSOUND=1\n"},
        SetCase{"OnlyTheFirstSectionOfAName", "[pivra]\na=1\n[pivra]\nsound=1\n", "sound", "0",
                "[pivra]\na=1\nsound=0\n[pivra]\nsound=1\n"},
        SetCase{"NewLinesFollowWindowsEndings", "[pivra]\r\nspeed=5\r\n", "sound", "0",
                "[pivra]\r\nspeed=5\r\nsound=0\r\n"},
        SetCase{"ReplacingKeepsTheLineEnding", "[pivra]\r\nsound=1\r\n", "sound", "0",
                "[pivra]\r\nsound=0\r\n"},
        SetCase{"AddsAfterAnUnendedKeyLine", "[pivra]\nspeed=5", "sound", "0",
                "[pivra]\nspeed=5\nsound=0\n"},
        SetCase{"FillsAnEmptyValue", "[pivra]\nsound=\n", "sound", "1", "[pivra]\nsound=1\n"},
        SetCase{"CommentedKeyIsLeftAlone", "[pivra]\n;sound=1\n", "sound", "0",
                "[pivra]\n;sound=1\nsound=0\n"},
        SetCase{"AddsAfterASectionLineEndedByALoneCr", "[pivra\r", "speed", "7",
                "[pivra\rspeed=7\r"},
        SetCase{"KeepsAnEmptyValueEndedByLoneCrs", "[pivra]\nspeed=\r\r", "sound", "0",
                "[pivra]\nspeed=\rsound=0\r\r"},
        // The new line after a CRLF ends in CRLF, though the text's first line ends in a lone
        // CR: a lone CR before the blank LF line would merge with it into one CRLF.
        SetCase{"KeepsABlankLineAfterTheNewKey", "[pivra]\rsound=0\r\n\nx\n", "speed", "5.0",
                "[pivra]\rsound=0\r\nspeed=5.0\r\n\nx\n"},
        SetCase{"ReplacesBetweenLoneCrs", "[pivra]\rsound=1\rspeed=5\r", "sound", "0",
                "[pivra]\rsound=0\rspeed=5\r"},
        SetCase{"AddsTheSectionAfterALoneCrEnding", "[x]\ry=1\r", "sound", "0",
                "[x]\ry=1\r[pivra]\rsound=0\r"},
        SetCase{"KeepsTheByteOrderMark", "\xEF\xBB\xBF[pivra]\nsound=1\n", "sound", "0",
                "\xEF\xBB\xBF[pivra]\nsound=0\n"}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// An empty result means the entry is accepted; for a refusal the test asks only for some text, not
// its wording.
TEST(CheckProfileEntry, RefusesWhatWouldBreakTheLineStructure) {
  EXPECT_EQ(profile::CheckProfileEntry("pivra", "speed", "7."), "");
  EXPECT_EQ(profile::CheckProfileEntry("pivra", "speed", ""), "");
  // The columns are section, key and value. Key "a=b" with value "1" would be written "a=b=1" and
  // split at the first equals sign, reading back as key a with value "b=1". A line break in a
  // value would start a new line, here one that opens a section.
  const char* bad[][3] = {
      {"pivra", "speed", "1\n[evil]"},
      {"pivra", "speed", "1\r"},
      {"pivra", "a=b", "1"},
      {"pivra", "", "1"},
      {"pivra", "  ", "1"},
      {"pivra", "[x", "1"},
      {"piv]ra", "speed", "1"},
      {"", "speed", "1"},
      {"pi\nvra", "speed", "1"},
  };
  for (const auto& entry : bad) {
    EXPECT_NE(profile::CheckProfileEntry(entry[0], entry[1], entry[2]), "")
        << entry[0] << " / " << entry[1] << " / " << entry[2];
  }
}

}  // namespace
