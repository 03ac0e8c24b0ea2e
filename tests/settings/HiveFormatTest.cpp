// The hive file's text: what the store writes, and what it accepts back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/HiveFormat.h"

namespace nox::settings {
namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER";
constexpr const char* kNoxKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";

// EncodeText supplies the closing zero byte that stored text carries: "t" becomes the bytes 't',
// 0.
HiveValue Text(const std::string& name, const std::string& text)
{
    return {name, kRegSz, EncodeText(text)};
}

TEST(HiveFormatTest, WritesTheRegistryEditorsSyntax)
{
    HiveDocument document;
    document.SetValue(kNoxKey, {"LastOrX", kRegDword, EncodeDword(1200000)});
    // A negative number is written as its 32-bit pattern, so -1 becomes ffffffff.
    document.SetValue(kNoxKey, {"Language", kRegDword, EncodeDword(-1)});
    document.SetValue("Software\\Nox Tips", {"Flag", kRegBinary, EncodeBoolean(true)});
    // Quotes and backslashes get a backslash in front, and the carriage return and line feed
    // become \r and \n, so the value stays on one line.
    document.SetValue("Software\\Nox Tips", Text("Name", "say \"hi\" C:\\x\r\nnext"));
    // A value with an empty name is the key's default value and is written as @.
    document.SetValue("Software\\Nox Tips", {"", kRegSz, EncodeText("default")});
    document.SetValue("Software\\Nox Tips", {"Multi", 7, {0x61, 0x00, 0x00}});
    // The zero byte inside means that this cannot be written as quoted text, so it falls back to
    // hex(1), which keeps both the type and the exact bytes.
    document.SetValue("Software\\Nox Tips", {"NotText", kRegSz, {0x61, 0x00, 0x62, 0x00}});
    // One byte is too short for the dword form, which stands for four; padding it would change the
    // data, so hex(4) is used.
    document.SetValue("Software\\Nox Tips", {"ShortDword", kRegDword, {0x01}});
    // The empty path means the root key itself, and a value without data still gets its line.
    document.SetValue("", {"AtRoot", kRegBinary, {}});
    EXPECT_EQ(SerialiseHive(document, kRoot),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox]\n"
              "\"LastOrX\"=dword:00124f80\n"
              "\"Language\"=dword:ffffffff\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Nox Tips]\n"
              "\"Flag\"=hex:ff,ff\n"
              "\"Name\"=\"say \\\"hi\\\" C:\\\\x\\r\\nnext\"\n"
              "@=\"default\"\n"
              "\"Multi\"=hex(7):61,00,00\n"
              "\"NotText\"=hex(1):61,00,62,00\n"
              "\"ShortDword\"=hex(4):01\n"
              "\n"
              "[HKEY_CURRENT_USER]\n"
              "\"AtRoot\"=hex:\n");
}

TEST(HiveFormatTest, ReadsBackWhatItWrites)
{
    HiveDocument document;
    document.SetValue(kNoxKey, {"LastOrX", kRegDword, EncodeDword(1200000)});
    // Brackets within the path, and a quote, a backslash and a line break within the name, are the
    // characters that have a meaning in the file's own syntax.
    document.SetValue("x]y\\[z]", Text("\"odd\\name\"\n", "L\u1ED7 Ban \u00E7"));
    // A type without a form of its own has to survive with its full 32 bits.
    document.SetValue("x]y\\[z]", {"Bytes", 0x12345678, {0, 1, 2, 0xFF}});
    // Text without even its closing zero must come back empty, and not as "" with one zero byte
    // added.
    document.SetValue("empty", {"", kRegSz, {}});
    const std::optional<HiveDocument> parsed = ParseHive(SerialiseHive(document, kRoot), kRoot);
    ASSERT_TRUE(parsed.has_value());
    // Equal counts rule out extra keys, and the loop then compares paths by position, so the order
    // of keys is part of what must be kept.
    ASSERT_EQ(parsed->Keys().size(), document.Keys().size());
    for (std::size_t k = 0; k < document.Keys().size(); ++k) {
        const HiveKey& key = document.Keys()[k];
        EXPECT_EQ(parsed->Keys()[k].path, key.path);
        for (const HiveValue& value : key.values) {
            const HiveValue* back = parsed->FindValue(key.path, value.name);
            ASSERT_NE(back, nullptr) << value.name;
            EXPECT_EQ(back->type, value.type) << value.name;
            EXPECT_EQ(back->data, value.data) << value.name;
        }
    }
}

struct Accepted {
    const char* label;
    std::string text;
    const char* path;
    const char* name;
    std::uint32_t type;
    Bytes data;
};

// The file as the registry editor exports it: UTF-16LE with its byte order mark.
std::string Utf16LeFile(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    // Works on UTF-16 units and not on characters, so a character outside the basic range goes out
    // as its two surrogates: U+1F600 is D83D DE00, written as 3D D8 00 DE.
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// These strings are used in the tables below and must stay above them, as initialisation follows
// the order of definition.
const std::string kVersion5 = "Windows Registry Editor Version 5.00\n\n";
const std::string kGoodStart = kVersion5 + "[HKEY_CURRENT_USER\\A]\n";

// Data is given as stored bytes: a dword has its lowest byte first, so 00000010 is 10 00 00 00,
// and text ends in a zero byte. UTF-16 input is stored as UTF-8. In "LastDuplicateWins" the two
// sections and the two names differ only in case and count as the same.
const Accepted kAccepted[] = {
    {"CarriageReturns",
     "Windows Registry Editor Version "
     "5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=dword:00000010\r\n",
     "A",
     "v",
     kRegDword,
     {0x10, 0, 0, 0}},
    {"ByteOrderMark",
     "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"t\"\n",
     "A",
     "v",
     kRegSz,
     {'t', 0}},
    {"CommentsAndBlanks",
     "Windows Registry Editor Version 5.00\n; note\n\n  [HKEY_CURRENT_USER\\A]  \n ; more\n \"v\" "
     "= dword:00000001\n",
     "A",
     "v",
     kRegDword,
     {1, 0, 0, 0}},
    {"RootNameInAnyCase",
     "Windows Registry Editor Version 5.00\n[hkey_current_user\\A]\n\"v\"=hex:01\n",
     "A",
     "v",
     kRegBinary,
     {1}},
    {"HexOverSeveralLines",
     "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex(2):41,00,\\\n  "
     "42,00,\\\n  00,00\n",
     "A",
     "v",
     2,
     {0x41, 0, 0x42, 0, 0, 0}},
    {"DoubledBackslashesInSection",
     "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\\\A\\\\B\\]\n\"v\"=hex:02\n",
     "A\\B",
     "v",
     kRegBinary,
     {2}},
    {"LastDuplicateWins",
     "Windows Registry Editor Version "
     "5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex:01\n[HKEY_CURRENT_USER\\a]\n\"V\"=hex:03\n",
     "A",
     "v",
     kRegBinary,
     {3}},
    {"DefaultValue",
     "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n@=\"d\"\n",
     "A",
     "",
     kRegSz,
     {'d', 0}},
    {"EmptyText",
     "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"\"\n",
     "A",
     "v",
     kRegSz,
     {0}},
    {"CommentBeforeHeader",
     "; exported\n" + kGoodStart + "\"v\"=dword:00000005\n",
     "A",
     "v",
     kRegDword,
     {5, 0, 0, 0}},
    {"CommentAfterSection",
     kVersion5 + "[HKEY_CURRENT_USER\\A] ; note\n\"v\"=dword:00000005\n",
     "A",
     "v",
     kRegDword,
     {5, 0, 0, 0}},
    {"CommentAfterDword",
     kGoodStart + "\"v\"=dword:00000005 ; note\n",
     "A",
     "v",
     kRegDword,
     {5, 0, 0, 0}},
    {"CommentAfterText",
     kGoodStart + "\"v\"=\"a;b\" ;note\n",
     "A",
     "v",
     kRegSz,
     {'a', ';', 'b', 0}},
    {"CommentAfterHex",
     kGoodStart + "\"v\"=hex:01,\\ ; more\n  02 ; last\n",
     "A",
     "v",
     kRegBinary,
     {1, 2}},
    {"ShortDword", kGoodStart + "\"v\"=dword:2\n", "A", "v", kRegDword, {2, 0, 0, 0}},
    {"Regedit4Header",
     "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=dword:00000003\r\n",
     "A",
     "v",
     kRegDword,
     {3, 0, 0, 0}},
    {"Utf16Export",
     Utf16LeFile(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n"
                 u"\"v\"=\"L\u1ED7 \U0001F600\"\r\n\r\n"),
     "A",
     "v",
     kRegSz,
     {'L', 0xE1, 0xBB, 0x97, ' ', 0xF0, 0x9F, 0x98, 0x80, 0}},
    {"Utf16ExportWrappedHex",
     Utf16LeFile(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n"
                 u"\"v\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
                 u"  15,16\r\n\r\n"),
     "A",
     "v",
     kRegBinary,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
};

class HiveAcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(HiveAcceptedTest, Parses)
{
    const Accepted& c = GetParam();
    const std::optional<HiveDocument> parsed = ParseHive(c.text, kRoot);
    ASSERT_TRUE(parsed.has_value());
    // Finding the value is not enough: a form listed as accepted must not leave some other line
    // behind as unread.
    EXPECT_EQ(parsed->UnreadLineCount(), 0u);
    const HiveValue* value = parsed->FindValue(c.path, c.name);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type, c.type);
    EXPECT_EQ(value->data, c.data);
}

INSTANTIATE_TEST_SUITE_P(Forms, HiveAcceptedTest, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.label); });

// Files that are no hive at all.
struct Refused {
    const char* label;
    std::string text;
};

// "SectionFirst" shows that the version line is required before other content, and "TooLarge" is
// well formed apart from its size. A file with a proper first line and bad lines further down does
// not belong here; it parses and keeps those lines.
const Refused kRefused[] = {
    {"OtherFirstLine", "REGEDIT5\n[HKEY_CURRENT_USER\\A]\n"},
    {"SectionFirst", "[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n"},
    {"Garbage", "this is not a hive file at all\n"},
    {"ZeroBytes", std::string(16, '\0')},
    {"Utf16BigEndian", "\xFE\xFF"},
    {"TooLarge", kGoodStart + "\"v\"=\"" + std::string(kMaxHiveFileBytes, 'x') + "\"\n"},
};

class HiveRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(HiveRefusedTest, DoesNotParse)
{
    // No value at all means that the whole file is refused, which differs from a hive with unread
    // lines.
    EXPECT_FALSE(ParseHive(GetParam().text, kRoot).has_value());
}

INSTANTIATE_TEST_SUITE_P(Damage, HiveRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HiveFormatTest, FileOfBlankLinesAndCommentsIsAnEmptyHive)
{
    // None of these has a version line. It is demanded only once there is something else to read,
    // so a little-endian byte order mark standing alone passes too.
    for (const std::string text :
         {"", "\n\n", "\r\n  \r\n", "\xEF\xBB\xBF", "\xFF\xFE", "; only a comment\n"}) {
        const std::optional<HiveDocument> parsed = ParseHive(text, kRoot);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_TRUE(parsed->Keys().empty()) << text;
        EXPECT_EQ(parsed->UnreadLineCount(), 0u) << text;
    }
}

// A file with lines that cannot be read, between two values that can.
struct Unread {
    const char* label;
    std::string damage;             // the lines between the two values
    std::vector<std::string> kept;  // the lines kept unread, in file order
    bool atEnd = false;             // the damage ends the file, without a line break
};

// Ends with a line break, so the damage starts on a line of its own, under key A.
const std::string kBefore = "Windows Registry Editor Version "
                            "5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"before\"=dword:00000001\r\n";
// Starts with the line break that ends the damage. When atEnd is set this part is left out, and
// the damage runs to the end of the file.
const std::string kAfter = "\r\n[HKEY_CURRENT_USER\\B]\r\n\"after\"=dword:00000002\r\n";
// Valid by itself. Placed under a section that cannot be read, it has to stay unread as well,
// since reading it would put it into key A, to which it does not belong.
const std::string kThree = "\"w\"=dword:00000003";
const std::string kZeroByteLine = std::string("\"v\"=\"a") + '\0' + "b\"";

// The kept lines are without their carriage returns. A broken hex value keeps its continuation
// lines with it but leaves out a blank one. In "ContinuationIntoAValue" the next line is a value
// in its own right, so just the first line is kept.
const Unread kUnread[] = {
    {"ZeroByte", kZeroByteLine, {kZeroByteLine}},
    {"Windows1252Byte", "\"v\"=\"caf\xE9\"", {"\"v\"=\"caf\xE9\""}},
    {"Windows1252Section",
     "[HKEY_CURRENT_USER\\caf\xE9]\r\n" + kThree,
     {"[HKEY_CURRENT_USER\\caf\xE9]", kThree}},
    {"OtherRoot", "[HKEY_LOCAL_MACHINE\\A]\r\n" + kThree, {"[HKEY_LOCAL_MACHINE\\A]", kThree}},
    {"RootPrefixOnly", "[HKEY_CURRENT_USERS\\A]", {"[HKEY_CURRENT_USERS\\A]"}},
    {"UnclosedSection", "[HKEY_CURRENT_USER\\A\r\n" + kThree, {"[HKEY_CURRENT_USER\\A", kThree}},
    {"DeletedKey", "[-HKEY_CURRENT_USER\\A]", {"[-HKEY_CURRENT_USER\\A]"}},
    {"DeletedValue", "\"v\"=-", {"\"v\"=-"}},
    {"TextAfterText", "\"v\"=\"a\" b", {"\"v\"=\"a\" b"}},
    {"UnknownEscape", "\"v\"=\"a\\tb\"", {"\"v\"=\"a\\tb\""}},
    {"LongDword", "\"v\"=dword:123456789", {"\"v\"=dword:123456789"}},
    {"BadDword", "\"v\"=dword:xyz", {"\"v\"=dword:xyz"}},
    {"UnknownKind", "\"v\"=qword:1", {"\"v\"=qword:1"}},
    {"BadTypedHex", "\"v\"=hex(zz):01", {"\"v\"=hex(zz):01"}},
    {"TrailingComma", "\"v\"=hex:01,", {"\"v\"=hex:01,"}},
    {"NoEquals", "\"v\" dword:00000001", {"\"v\" dword:00000001"}},
    {"UnquotedName", "v=dword:00000001", {"v=dword:00000001"}},
    {"BadHexOverTwoLines", "\"v\"=hex:01,\\\r\n  zz", {"\"v\"=hex:01,\\", "  zz"}},
    {"BrokenContinuationWithComment",
     "\"v\"=hex:01,\\ ; more\r\n\r\n  02",
     {"\"v\"=hex:01,\\ ; more", "  02"}},
    {"ContinuationIntoAValue", "\"v\"=hex:01,\\\r\n" + kThree, {"\"v\"=hex:01,\\"}},
    {"TruncatedText", "\"v\"=\"unfinish", {"\"v\"=\"unfinish"}, true},
    {"TruncatedName", "\"v", {"\"v"}, true},
    {"TruncatedHex", "\"v\"=hex:01,0", {"\"v\"=hex:01,0"}, true},
    {"ContinuationAtEnd", "\"v\"=hex:01,\\", {"\"v\"=hex:01,\\"}, true},
};

// Collects the lines held by keys first and then those outside, so for a file with both kinds the
// result need not follow the file's order.
std::vector<std::string> UnreadTexts(const HiveDocument& document)
{
    std::vector<std::string> texts;
    for (const HiveKey& key : document.Keys()) {
        for (const UnreadLine& line : key.unread)
            texts.push_back(line.text);
    }
    for (const UnreadLine& line : document.UnreadOutsideKeys())
        texts.push_back(line.text);
    return texts;
}

class HiveUnreadTest : public ::testing::TestWithParam<Unread> {};

TEST_P(HiveUnreadTest, KeepsTheLineAndReadsTheRest)
{
    const Unread& c = GetParam();
    // The good value before the damage shows that reading got that far, and the one after it shows
    // that reading recovered at the next section.
    const std::string file = kBefore + c.damage + (c.atEnd ? "" : kAfter);
    const std::optional<HiveDocument> parsed = ParseHive(file, kRoot);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_NE(parsed->FindValue("A", "before"), nullptr);
    EXPECT_EQ(parsed->FindValue("A", "before")->data, EncodeDword(1));
    if (!c.atEnd) {
        ASSERT_NE(parsed->FindValue("B", "after"), nullptr);
        EXPECT_EQ(parsed->FindValue("B", "after")->data, EncodeDword(2));
    }
    // Comparing the whole list also catches a line that was kept without need, or kept twice.
    EXPECT_EQ(UnreadTexts(*parsed), c.kept);

    // Written out, with a value added to the key before the damage, it reads the same.
    HiveDocument changed = *parsed;
    // Adding to A is the hard case, since the new line must not end up as the continuation of a
    // broken hex value or under a section that belongs elsewhere.
    changed.SetValue("A", {"added", kRegDword, EncodeDword(4)});
    const std::string text = SerialiseHive(changed, kRoot);
    for (const std::string& line : c.kept) {
        // The line break is demanded even where the damage ended the file without one, as other
        // lines may now follow it.
        EXPECT_NE(text.find(line + "\n"), std::string::npos) << line;
    }
    // Compares the whole document and not just its values, so a second round of reading and
    // writing has nothing left to change.
    EXPECT_EQ(ParseHive(text, kRoot), changed);
}

INSTANTIATE_TEST_SUITE_P(Lines, HiveUnreadTest, ::testing::ValuesIn(kUnread),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HiveFormatTest, WritesUnreadLinesBackWhereTheyStood)
{
    // Holds one unread line before the first section, two within A, of which the second ends in an
    // open continuation, and a section of another root with its value. The last section is empty
    // and must be kept too.
    const std::optional<HiveDocument> parsed = ParseHive("Windows Registry Editor Version 5.00\n"
                                                         "stray line\n"
                                                         "[HKEY_CURRENT_USER\\A]\n"
                                                         "\"x\"=-\n"
                                                         "\"v\"=dword:00000001\n"
                                                         "\"w\"=hex:01,\\\n"
                                                         "[HKEY_LOCAL_MACHINE\\B]\n"
                                                         "\"u\"=dword:00000002\n"
                                                         "[HKEY_CURRENT_USER\\C]\n",
                                                         kRoot);
    ASSERT_TRUE(parsed.has_value());
    HiveDocument changed = *parsed;
    // The new value has to go into A's own part, ahead of the foreign section, or it would belong
    // to that one. The blank line before it in the expected text keeps it from being the line to
    // which the backslash after 01, points.
    changed.SetValue("A", {"new", kRegDword, EncodeDword(3)});
    // A key that the file does not have yet is added at its end.
    changed.SetValue("D", {"v", kRegDword, EncodeDword(4)});
    EXPECT_EQ(SerialiseHive(changed, kRoot), "Windows Registry Editor Version 5.00\n"
                                             "\n"
                                             "stray line\n"
                                             "\n"
                                             "[HKEY_CURRENT_USER\\A]\n"
                                             "\"x\"=-\n"
                                             "\"v\"=dword:00000001\n"
                                             "\"w\"=hex:01,\\\n"
                                             "\n"
                                             "\"new\"=dword:00000003\n"
                                             "\n"
                                             "[HKEY_LOCAL_MACHINE\\B]\n"
                                             "\"u\"=dword:00000002\n"
                                             "\n"
                                             "[HKEY_CURRENT_USER\\C]\n"
                                             "\n"
                                             "[HKEY_CURRENT_USER\\D]\n"
                                             "\"v\"=dword:00000004\n");
}

// A file a person wrote comments into, rewritten after one change: every
// comment stands where it stood, and none counts as a line that could not be read.
struct Commented {
    const char* label;
    std::string file;                        // as the person left it
    void (*change)(HiveDocument& document);  // what the program then writes
    std::string rewritten;                   // the file afterwards
};

const std::string kHeader5 = "Windows Registry Editor Version 5.00\n";

void SetV(HiveDocument& document) { document.SetValue("A", {"v", kRegDword, EncodeDword(9)}); }

void AddX(HiveDocument& document) { document.SetValue("A", {"x", kRegDword, EncodeDword(7)}); }

void RemoveV(HiveDocument& document) { document.RemoveValue("A", "v"); }

const Commented kCommented[] = {
    {"BetweenValues",
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n; the script I like\n"
           "\"w\"=dword:00000002\n",
     SetV,
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000009\n; the script I like\n"
           "\"w\"=dword:00000002\n"},
    {"Indented",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n    ;  kept as typed  \n\"v\"=dword:00000001\n", SetV,
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n    ;  kept as typed  \n\"v\"=dword:00000009\n"},
    {"AboveTheHeader",
     "; exported by hand\n;; twice\n" + kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n",
     SetV,
     "; exported by hand\n;; twice\n" + kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000009\n"},
    {"BeforeTheFirstSection",
     kHeader5 + "\n; about this file\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n", SetV,
     kHeader5 + "\n; about this file\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000009\n"},
    {"AtTheEndOfAKey",
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n; end of A\n"
           "\n[HKEY_CURRENT_USER\\B]\n\"u\"=dword:00000003\n",
     AddX,
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n; end of A\n"
           "\"x\"=dword:00000007\n\n[HKEY_CURRENT_USER\\B]\n\"u\"=dword:00000003\n"},
    {"AfterAValueThatChanges",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001   ; where I was\n", SetV,
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000009   ; where I was\n"},
    {"AfterAText",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"t\"=\"a;b\" ; not the text\n\"v\"=dword:00000001\n",
     SetV,
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"t\"=\"a;b\" ; not the text\n\"v\"=dword:00000009\n"},
    {"AfterWrappedHex",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"h\"=hex:01,\\\n  02 ; last\n\"v\"=dword:00000001\n",
     SetV, kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"h\"=hex:01,02 ; last\n\"v\"=dword:00000009\n"},
    {"UnreadableAfterWrappedHex",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"h\"=hex:01,\\\n  02 ;caf\xE9\n\"v\"=dword:00000001\n",
     SetV, kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n\"h\"=hex:01,02\n\"v\"=dword:00000009\n"},
    {"AfterASection", kHeader5 + "\n[HKEY_CURRENT_USER\\A] ; mine\n\"v\"=dword:00000001\n", SetV,
     kHeader5 + "\n[HKEY_CURRENT_USER\\A] ; mine\n\"v\"=dword:00000009\n"},
    // Blanks after a carriage return: the comment ends before both, or a
    // rewrite would end its line early.
    {"EndingInCarriageReturns",
     kHeader5 + "\n[HKEY_CURRENT_USER\\A] ; mine\r  \r\n\"v\"=dword:00000001 ; was\r \r\n", SetV,
     kHeader5 + "\n[HKEY_CURRENT_USER\\A] ; mine\n\"v\"=dword:00000009 ; was\n"},
    {"AboveAValueRemoved",
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n; about v\n\"v\"=dword:00000001\n; about w\n"
           "\"w\"=dword:00000002\n",
     RemoveV, kHeader5 + "\n[HKEY_CURRENT_USER\\A]\n; about v\n; about w\n\"w\"=dword:00000002\n"},
    {"UnderASectionOfAnotherRoot",
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000001\n\n[HKEY_LOCAL_MACHINE\\B]\n"
           "; theirs\n",
     SetV,
     kHeader5
         + "\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:00000009\n\n[HKEY_LOCAL_MACHINE\\B]\n"
           "; theirs\n"},
};

void PrintTo(const Commented& c, std::ostream* out) { *out << c.label; }

class HiveCommentTest : public ::testing::TestWithParam<Commented> {};

TEST_P(HiveCommentTest, StandsWhereItStoodAfterARewrite)
{
    const Commented& c = GetParam();
    std::optional<HiveDocument> parsed = ParseHive(c.file, kRoot);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->UnreadLineCount(), std::string(c.label) == "UnderASectionOfAnotherRoot");
    c.change(*parsed);
    const std::string text = SerialiseHive(*parsed, kRoot);
    EXPECT_EQ(text, c.rewritten);
    // A second rewrite changes nothing more.
    const std::optional<HiveDocument> again = ParseHive(text, kRoot);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(SerialiseHive(*again, kRoot), c.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Comments, HiveCommentTest, ::testing::ValuesIn(kCommented),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HiveFormatTest, RemovingAValueKeepsTheOthersAndTheirOrder)
{
    HiveDocument document;
    for (const char* name : {"a", "b", "c", "d"})
        document.SetValue("K", Text(name, name));
    EXPECT_TRUE(document.RemoveValue("K", "B"));
    EXPECT_FALSE(document.RemoveValue("K", "b")) << "removed twice";
    EXPECT_FALSE(document.RemoveValue("L", "a")) << "a key that is not there";
    EXPECT_EQ(document.FindValue("K", "b"), nullptr);
    ASSERT_NE(document.FindValue("K", "d"), nullptr);
    EXPECT_EQ(document.FindValue("K", "d")->data, EncodeText("d"));
    document.SetValue("K", Text("b", "again"));
    EXPECT_EQ(SerialiseHive(document, kRoot), kHeader5
                                                  + "\n[HKEY_CURRENT_USER\\K]\n\"a\"=\"a\"\n"
                                                    "\"c\"=\"c\"\n\"d\"=\"d\"\n\"b\"=\"again\"\n");
}

}  // namespace
}  // namespace nox::settings
