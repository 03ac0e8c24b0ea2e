// One suite for both back ends of the store: natively against the
// file-backed hive, and built for Windows against the real registry and
// profile functions (under Wine). Whatever one back end answers here, the
// other must answer too; the only differences allowed are those of the
// ANSI code page, and each is spelled out in its case.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "settings/Registry.h"
#include "tests/settings/StoreSandbox.h"

namespace nox::settings {
namespace {

using test::StoreSandbox;
using test::StoreUsesAnsiCodePage;

// The spelling of the letters matters here: NamesMatchInAnyLetterCase writes the same path in
// other capitals and expects to land in this very key.
constexpr const char* kSettingsKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";
// KeyPathTest spells this path out in its rows instead of using the constant, because the
// backslashes themselves are what it varies. Changing the name here does not change those rows.
constexpr const char* kSuiteKey = "Software\\NoxConformance";

// These four are Win32 error codes: ERROR_FILE_NOT_FOUND, ERROR_MORE_DATA, ERROR_BAD_PATHNAME and
// ERROR_INVALID_PARAMETER. The store hands them to its caller as plain numbers, with 0 for
// success. A key that is not there and a value that is not there both answer 2, so a test cannot
// tell the two apart by the result.
constexpr std::int32_t kMissing = 2;
constexpr std::int32_t kMoreData = 234;
constexpr std::int32_t kBadPathname = 161;
constexpr std::int32_t kInvalidParameter = 87;
// The registry's type numbers, as Stored reports them beside the raw bytes. A boolean has no
// registry type of its own and is kept as binary.
constexpr std::int32_t kRegSz = 1;
constexpr std::int32_t kRegBinary = 3;
constexpr std::int32_t kRegDword = 4;
// The limit counts characters without the closing zero. The tests build their names from the ASCII
// letter 'n', so characters and bytes are the same number there.
constexpr std::size_t kMaxValueNameChars = 16383;

// Gives failure messages both the content and the type of a value, since two values that look
// alike can still differ: the int32_t 2, the int16_t 2 and the double 2.0 are three different
// values to the comparison. Text is shown by its quotes and a boolean by its word, while the
// numeric types add their type name.
std::string ValueText(const Value& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return "\"" + held + "\"";
            if constexpr (std::is_same_v<Held, bool>)
                return held ? "true" : "false";
            // The condition has to exclude text and booleans again, although both have returned by
            // now. An if constexpr without else does not discard what follows it, so for text the
            // call to std::to_string would still be compiled, and there is no overload for it.
            if constexpr (!std::is_same_v<Held, std::string> && !std::is_same_v<Held, bool>) {
                return std::to_string(held) + " (" + typeid(Held).name() + ")";
            }
        },
        value);
}

// Table rows print as their labels.
template <typename Case>
requires requires(const Case& c) { c.label; }
// Googletest calls PrintTo unqualified, so this overload is found through the namespace of the row
// types and must stay in it. The constraint keeps it to types with a label; it also makes it more
// specialised than the library's own catch-all template, which would otherwise be an equally good
// match. HiveName has no label and is printed the library's way.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

std::size_t CodePointCount(const std::string& utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// Googletest builds a new fixture object for each test, and with it a new sandbox. Tests such as
// FirstRunFindsNoKeyAndKeepsTheDefault depend on this, because they expect no key to be left from
// the tests before them.
class StoreTest : public ::testing::Test {
protected:
    // Builds the path and does not touch the disk, so tests can also use it for files that must
    // not exist.
    std::filesystem::path IniPath(const std::string& name) const { return sandbox.Folder() / name; }

    // Makes the file that a test then passes as the hive. An existing file of the same name is
    // overwritten.
    std::string MakeIni(const std::string& name, const std::string& content) const
    {
        // Binary mode keeps the line ends as the row gives them. In text mode Windows would turn
        // "\n" into "\r\n", and the rows about bare line feeds and carriage returns would test
        // something else. The stream is a temporary, so the file is flushed and closed at the end
        // of this statement, before the store opens it.
        std::ofstream(IniPath(name), std::ios::binary) << content;
        return IniPath(name).string();
    }

    // Binary again, so that comparisons see the exact line ends. A file that cannot be opened
    // comes back as an empty string, not as an error.
    std::string FileText(const std::string& path) const
    {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    }

    StoreSandbox sandbox;
};

// ---- a write followed by a read, of every kind and field type ----

struct RoundTrip {
    // Becomes the last part of the test's name, so within a table the labels must be unique, not
    // empty, and made of letters, digits and underscores. Googletest refuses other names when it
    // registers the tests.
    const char* label;
    const char* writeHive;
    const char* writeKind;
    // The type of the literal picks the alternative of the value, which is why the tables write
    // std::int32_t{..} and std::string(..) in full. Kind "D" converts to a whole number first,
    // with halves going to the even neighbour: 2.5 is stored as 2 and 3.5 as 4. For the same
    // reason -2147483648.5 still fits, as -2147483648, while 2147483647.5 becomes 2147483648 and
    // is not written.
    Value written;
    std::int32_t writeResult;
    // Separate from the hive written to, so that a row can reach the same root in other letter
    // case or show that HKLM and HKCU do not share values.
    const char* readHive;
    // The kind of the read decides how the stored bytes are taken, whatever kind wrote them. A
    // true boolean is the two bytes FF FF and reads as the number 65535. The text "ab" is 61 62 00
    // and reads as 0x6261. The number 0x00636261 is 61 62 63 00 and reads as the text "abc".
    const char* readKind;
    Value deflt;  // also the caller's field type
    // kMoreData means that the stored bytes are longer than the kind read has room for, four for
    // "D" and two for "B". "abcd" takes five bytes with its closing zero and does not fit a
    // number, and "ab" takes three and does not fit a boolean. The field then keeps the default.
    std::int32_t readResult;
    // Must have the same type as deflt, because the test compares types as well. A value that was
    // read but does not convert to the field is no failure: 70000 read into an int16_t field
    // answers 0 and leaves the default 7.
    Value expected;
};

// Usable as a value to write but not as an expected one, since NaN is not equal to itself. It has
// to be defined above kRoundTrips, which copies it while the variables of this file are
// initialised in their order of definition.
const Value kNan = std::numeric_limits<double>::quiet_NaN();

// True is -1 when it becomes a number, so "DwordFromBoolean" expects -1, whereas a nonzero number
// of either sign becomes true. Rows that write nothing are recognised by the read that follows: it
// answers kMissing and gives back the default. The 99 in "UnknownHiveWritesNothing" must equal
// kNotCalled, which HiveThatIsNeitherRootNorFileCallsNothing expects for the same hive. An unknown
// kind answers 0 on the write and, where the value exists, on the read too.
const RoundTrip kRoundTrips[] = {
    {"Dword", "HKCU", "D", std::int32_t{1200000}, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{1200000}},
    {"DwordLowerCaseHiveAndKind", "hkcu", "d", std::int32_t{77}, 0, "HkCu", "D", std::int32_t{0}, 0,
     std::int32_t{77}},
    {"DwordIntoDoubleField", "HKCU", "D", std::int32_t{1200000}, 0, "HKCU", "D", 0.0, 0, 1200000.0},
    {"DwordIntoInt16Field", "HKCU", "D", std::int32_t{2}, 0, "HKCU", "D", std::int16_t{0}, 0,
     std::int16_t{2}},
    {"DwordTooLargeForInt16FieldKeepsDefault", "HKCU", "D", std::int32_t{70000}, 0, "HKCU", "D",
     std::int16_t{7}, 0, std::int16_t{7}},
    {"DwordIntoTextField", "HKCU", "D", std::int32_t{-5}, 0, "HKCU", "D", std::string("x"), 0,
     std::string("-5")},
    {"DwordIntoBooleanField", "HKCU", "D", std::int32_t{3}, 0, "HKCU", "D", false, 0, true},
    {"DwordHalfRoundsDownToEven", "HKCU", "D", 2.5, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{2}},
    {"DwordHalfRoundsUpToEven", "HKCU", "D", 3.5, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{4}},
    {"DwordNegativeHalfToEven", "HKCU", "D", -2.5, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{-2}},
    {"DwordViewOriginRounded", "HKCU", "D", 1199999.5, 0, "HKCU", "D", 0.0, 0, 1200000.0},
    {"DwordLargest", "HKCU", "D", 2147483647.0, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{2147483647}},
    {"DwordSmallest", "HKCU", "D", -2147483648.0, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{-2147483647 - 1}},
    {"DwordSmallestAfterRounding", "HKCU", "D", -2147483648.5, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{-2147483647 - 1}},
    {"DwordFromText", "HKCU", "D", std::string(" 42 "), 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{42}},
    {"DwordFromBoolean", "HKCU", "D", true, 0, "HKCU", "D", std::int32_t{0}, 0, std::int32_t{-1}},
    {"DwordFromInt16", "HKCU", "D", std::int16_t{-300}, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{-300}},
    {"BooleanTrue", "HKCU", "B", true, 0, "HKCU", "B", false, 0, true},
    {"BooleanFalse", "HKCU", "b", false, 0, "HKCU", "b", true, 0, false},
    {"BooleanFromNumber", "HKCU", "B", std::int32_t{5}, 0, "HKCU", "B", false, 0, true},
    {"BooleanFromText", "HKCU", "B", std::string("true"), 0, "HKCU", "B", false, 0, true},
    {"BooleanFromFalseText", "HKCU", "B", std::string("False"), 0, "HKCU", "B", true, 0, false},
    {"BooleanIntoInt16Field", "HKCU", "B", true, 0, "HKCU", "B", std::int16_t{0}, 0,
     std::int16_t{-1}},
    {"BooleanReadAsDword", "HKCU", "B", true, 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{65535}},
    {"TextReadAsDword", "HKCU", "S", std::string("ab"), 0, "HKCU", "D", std::int32_t{0}, 0,
     std::int32_t{0x6261}},
    {"DwordReadAsText", "HKCU", "D", std::int32_t{0x00636261}, 0, "HKCU", "S", std::string(), 0,
     std::string("abc")},
    {"TextTooLongForDword", "HKCU", "S", std::string("abcd"), 0, "HKCU", "D", std::int32_t{7},
     kMoreData, std::int32_t{7}},
    {"DwordTooLongForBoolean", "HKCU", "D", std::int32_t{0}, 0, "HKCU", "B", true, kMoreData, true},
    {"TextTooLongForBoolean", "HKCU", "S", std::string("ab"), 0, "HKCU", "B", false, kMoreData,
     false},
    {"EmptyText", "HKCU", "S", std::string(), 0, "HKCU", "S", std::string("dflt"), 0,
     std::string()},
    {"TextIntoInt32Field", "HKCU", "s", std::string("123"), 0, "HKCU", "s", std::int32_t{0}, 0,
     std::int32_t{123}},
    {"TextThatIsNoNumberKeepsDefault", "HKCU", "S", std::string("abc"), 0, "HKCU", "S",
     std::int32_t{5}, 0, std::int32_t{5}},
    {"DoubleAsText", "HKCU", "S", 2.5, 0, "HKCU", "S", std::string(), 0, std::string("2.5")},
    {"BooleanAsText", "HKCU", "S", true, 0, "HKCU", "S", std::string(), 0, std::string("True")},
    {"TextIntoDoubleField", "HKCU", "S", std::string("-1.25"), 0, "HKCU", "S", 0.0, 0, -1.25},
    {"UnknownKindWritesNothing", "HKCU", "X", std::int32_t{5}, 0, "HKCU", "D", std::int32_t{9},
     kMissing, std::int32_t{9}},
    {"EmptyKindWritesNothing", "HKCU", "", std::int32_t{5}, 0, "HKCU", "D", std::int32_t{9},
     kMissing, std::int32_t{9}},
    {"UnknownKindReadsNothing", "HKCU", "D", std::int32_t{5}, 0, "HKCU", "Q", std::int32_t{9}, 0,
     std::int32_t{9}},
    {"LocalMachine", "HKLM", "D", std::int32_t{8}, 0, "hklm", "D", std::int32_t{0}, 0,
     std::int32_t{8}},
    {"RootsAreApart", "HKLM", "D", std::int32_t{8}, 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"UnknownHiveWritesNothing", "HKXX", "D", std::int32_t{8}, 99, "HKCU", "D", std::int32_t{1},
     kMissing, std::int32_t{1}},
    // Values that do not convert: the key is opened, nothing is written, and
    // the failure is not the system's, so the write answers 0.
    {"DwordPastLargest", "HKCU", "D", 2147483648.0, 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"DwordRoundedPastLargest", "HKCU", "D", 2147483647.5, 0, "HKCU", "D", std::int32_t{1},
     kMissing, std::int32_t{1}},
    {"DwordPastSmallest", "HKCU", "D", -2147483649.0, 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"DwordNotANumber", "HKCU", "D", kNan, 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"DwordFromWord", "HKCU", "D", std::string("abc"), 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"DwordFromEmptyText", "HKCU", "D", std::string(), 0, "HKCU", "D", std::int32_t{1}, kMissing,
     std::int32_t{1}},
    {"BooleanFromWord", "HKCU", "B", std::string("maybe"), 0, "HKCU", "B", true, kMissing, true},
};

// StoreTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base and make the class ambiguous.
class RoundTripTest : public StoreTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, ReadsBackWhatWasWritten)
{
    const RoundTrip& c = GetParam();
    EXPECT_EQ(WriteSetting(c.writeHive, kSuiteKey, "Value", c.writeKind, c.written), c.writeResult);
    // The type held by out on entry tells ReadSetting what type the caller's field has, so it must
    // be set before the call even where its content does not matter.
    Value out = c.deflt;
    EXPECT_EQ(ReadSetting(c.readHive, kSuiteKey, "Value", c.readKind, c.deflt, out), c.readResult);
    // Values of different types are already unequal in the next comparison. Checking the index
    // first makes a wrong type show up as such, and not as two numbers that look the same.
    EXPECT_EQ(out.index(), c.expected.index()) << ValueText(out);
    EXPECT_EQ(out, c.expected) << ValueText(out) << " instead of " << ValueText(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- first run, defaults and the caller's field ----

TEST_F(StoreTest, FirstRunFindsNoKeyAndKeepsTheDefault)
{
    Value out = 0.0;  // the view origin is a double
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "LastOrX", "D", std::int32_t{0}, out), kMissing);
    EXPECT_EQ(out, Value{0.0});
    // Starts at 3 so that the change is visible: the read finds no key, yet the default 0 is put
    // into the field, converted from int32_t to the field's int16_t.
    Value script = std::int16_t{3};
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "Language", "D", std::int32_t{0}, script),
              kMissing);
    EXPECT_EQ(script, Value{std::int16_t{0}});
}

TEST_F(StoreTest, MissingValueInAnExistingKeyKeepsTheDefault)
{
    // Creates the key, so that the read below fails on the value and not on the key. The answer is
    // the same as on a first run.
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "LastOrX", "D", 1200000.0), 0);
    Value out = std::int32_t{4};
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "Language", "D", std::int32_t{4}, out), kMissing);
    EXPECT_EQ(out, Value{std::int32_t{4}});
}

// The default passes through the same kind of conversion as a stored value: the int32_t 5 arrives
// in a double field as 5.0, and the field does not change its type.
TEST_F(StoreTest, DefaultIsStoredAsTheFieldsType)
{
    Value out = 0.0;
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "Nothing", "D", std::int32_t{5}, out), kMissing);
    EXPECT_EQ(out, Value{5.0});
}

// The default has to convert to the field's type before anything else counts. "abc" is no int32_t,
// so the answer is kNotCalled, not the kMissing that this absent key would give, and the field
// keeps its own 3. A stored text that does not convert is treated differently: that read answers 0
// and leaves the default.
TEST_F(StoreTest, DefaultThatDoesNotFitTheFieldCallsNothing)
{
    Value out = std::int32_t{3};
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "Nothing", "D", std::string("abc"), out), kNotCalled);
    EXPECT_EQ(out, Value{std::int32_t{3}});
}

TEST_F(StoreTest, LaterWriteReplacesTheValue)
{
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "LastOrX", "D", std::int32_t{1}), 0);
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "LastOrX", "D", std::int32_t{2}), 0);
    // A write to a neighbouring value between the last write of LastOrX and its read, which shows
    // that replacing one value leaves the key's other values alone.
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "Language", "D", std::int16_t{1}), 0);
    Value position = std::int32_t{0};
    Value script = std::int16_t{0};
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "LastOrX", "D", std::int32_t{0}, position), 0);
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "Language", "D", std::int32_t{0}, script), 0);
    EXPECT_EQ(position, Value{std::int32_t{2}});
    EXPECT_EQ(script, Value{std::int16_t{1}});
}

// ---- the bytes of each kind ----

struct StoredBytes {
    const char* label;
    const char* kind;
    Value written;
    // The kReg constants are signed. They convert to this unsigned type inside the braces of the
    // table because they are compile-time constants that are not negative; a variable there would
    // be a narrowing error.
    std::uint32_t type;
    // Numbers are stored with the lowest byte first: 1200000 is 0x00124F80 and becomes 80 4F 12
    // 00, and -2 becomes FE FF FF FF. True is a 16-bit -1, both bytes FF. Text includes its
    // closing zero, so an empty text is one byte long and not zero.
    std::vector<std::uint8_t> bytes;
};

const StoredBytes kStoredBytes[] = {
    {"Dword", "D", std::int32_t{1200000}, kRegDword, {0x80, 0x4F, 0x12, 0x00}},
    {"NegativeDword", "D", std::int32_t{-2}, kRegDword, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"BooleanTrue", "B", true, kRegBinary, {0xFF, 0xFF}},
    {"BooleanFalse", "B", false, kRegBinary, {0x00, 0x00}},
    {"TextCountsItsZeroByte", "S", std::string("abc"), kRegSz, {'a', 'b', 'c', 0}},
    {"EmptyTextIsOneZeroByte", "S", std::string(), kRegSz, {0}},
};

class StoredBytesTest : public StoreTest, public ::testing::WithParamInterface<StoredBytes> {};

// Looks at the stored bytes through the sandbox instead of ReadSetting. A layout that the write
// and the read got wrong in the same way would pass a round trip but not this test.
TEST_P(StoredBytesTest, HasTheRegistryLayout)
{
    const StoredBytes& c = GetParam();
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "Value", c.kind, c.written), 0);
    const auto stored = sandbox.Stored(kSettingsKey, "Value");
    // Has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, c.type);
    EXPECT_EQ(stored->bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredBytesTest, ::testing::ValuesIn(kStoredBytes),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- hives ----

struct HiveName {
    const char* hive;
    // The predefined root handles of Windows have the top bit set, so as a signed number
    // 0x80000001 is -2147483647. Two small answers have a meaning of their own: 0 for a name that
    // is neither root nor file, and 1 for a plain file, as ResolveHiveFindsPlainFilesOnly shows.
    std::int32_t handle;
};

// Needs no sandbox, because resolving a root name neither reads nor writes a value.
class ResolveHiveTest : public ::testing::TestWithParam<HiveName> {};

TEST_P(ResolveHiveTest, KnowsTheRootNames)
{
    EXPECT_EQ(ResolveHive(GetParam().hive), GetParam().handle);
}

// Root names match in whole and in either letter case, without trimming: "HKCU " with a blank at
// the end and the long form HKEY_CURRENT_USER both give 0. The rows have no labels, so googletest
// numbers these tests.
INSTANTIATE_TEST_SUITE_P(Roots, ResolveHiveTest,
                         ::testing::Values(HiveName{"HKCU", static_cast<std::int32_t>(0x80000001u)},
                                           HiveName{"hkcu", static_cast<std::int32_t>(0x80000001u)},
                                           HiveName{"HKLM", static_cast<std::int32_t>(0x80000002u)},
                                           HiveName{"HKU", static_cast<std::int32_t>(0x80000003u)},
                                           HiveName{"HKDD", static_cast<std::int32_t>(0x80000006u)},
                                           HiveName{"hKcC", static_cast<std::int32_t>(0x80000005u)},
                                           HiveName{"HKCR", static_cast<std::int32_t>(0x80000000u)},
                                           HiveName{"HKEY_CURRENT_USER", 0}, HiveName{"HKCU ", 0},
                                           HiveName{"", 0}, HiveName{"HKXX", 0}));

TEST_F(StoreTest, ResolveHiveFindsPlainFilesOnly)
{
    EXPECT_EQ(ResolveHive(MakeIni("settings.ini", "")), 1);
    EXPECT_EQ(ResolveHive(sandbox.Folder().string()), 0);
    EXPECT_EQ(ResolveHive(IniPath("missing.ini").string()), 0);
    // settings.ini from the first line of this test lies in the same folder and would match the
    // pattern. The answer 0 shows that wildcards are not expanded, so a pattern cannot select a
    // file by accident.
    EXPECT_EQ(ResolveHive((sandbox.Folder() / "*.ini").string()), 0);
}

TEST_F(StoreTest, HiveThatIsNeitherRootNorFileCallsNothing)
{
    const std::vector<std::string> hives = {"HKXX", "", "HKEY_CURRENT_USER",
                                            IniPath("missing.ini").string(),
                                            sandbox.Folder().string()};
    for (const std::string& hive : hives) {
        SCOPED_TRACE(hive);
        Value out = std::int32_t{6};
        EXPECT_EQ(ReadSetting(hive, kSuiteKey, "Value", "D", std::int32_t{6}, out), kNotCalled);
        EXPECT_EQ(out, Value{std::int32_t{6}});
        // Both kinds are tried because the two stores take different ones: "S" is what an INI file
        // accepts for writing, while "D" would go to the registry. Neither may have an effect
        // here.
        EXPECT_EQ(WriteSetting(hive, kSuiteKey, "Value", "S", std::string("x")), kNotCalled);
        EXPECT_EQ(WriteSetting(hive, kSuiteKey, "Value", "D", std::int32_t{1}), kNotCalled);
    }
    // The writes above must not have created the file either, or the next call with the same path
    // would suddenly have a hive.
    EXPECT_FALSE(std::filesystem::exists(IniPath("missing.ini")));
}

// ---- texts of every kind of character ----

struct TextCase {
    const char* label;
    // A std::string and not a char pointer, so that a text can hold a zero byte. "ZeroByteInside"
    // passes its length of 3 for this reason; without it the text would end after "a".
    std::string text;
    // What comes back through the ANSI code page (1252 under Wine) where it
    // differs: letters the code page lacks turn into "?".
    std::optional<std::string> throughAnsi;
};

const TextCase kTexts[] = {
    {"Plain", "Nox", std::nullopt},
    {"Quotes", "say \"hi\" 'there'", std::nullopt},
    {"Backslashes", "C:\\tips\\\\ end\\", std::nullopt},
    {"RegistrySyntax", "[HKEY_CURRENT_USER\\x]\n\"a\"=dword:00000001\n@=hex:ff", std::nullopt},
    {"LineBreaksAndTabs", "one\r\ntwo\nthree\rfour\tfive", std::nullopt},
    {"SurroundingBlanks", "  padded  ", std::nullopt},
    {"ZeroByteInside", std::string("a\0b", 3), std::nullopt},
    {"VietnameseInCodePage", "Kh\u00F4ng", std::nullopt},
    {"Vietnamese", "Nox - Tra th\u01B0\u1EDBc L\u1ED7 Ban", "Nox - Tra th??c L? Ban"},
    {"VietnameseCapitals", "\u0110\u01AF\u1EDCNG \u00C2\u0303", "???NG \u00C2?"},
    // TCVN3 code units ride as U+00A0..U+00FF, which code page 1252 keeps.
    {"Tcvn3", "L\u00E7 Ban th\u00AD\u00EDc Kh\u00ABng d\u00CAu", std::nullopt},
    {"Long", std::string(5000, 'x') + "end", std::nullopt},
};

class TextTest : public StoreTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextTest, ComesBackUnchanged)
{
    const TextCase& c = GetParam();
    // The && binds more tightly than the ?:, so the second text is used when the store goes
    // through the code page and the row has one. In the remaining cases the text must come back
    // exactly.
    const std::string expected = StoreUsesAnsiCodePage() && c.throughAnsi ? *c.throughAnsi : c.text;
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "Text", "S", c.text), 0);
    Value out = std::string("default");
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "Text", "S", std::string("default"), out), 0);
    EXPECT_EQ(out, Value{expected});
    const auto stored = sandbox.Stored(kSuiteKey, "Text");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, static_cast<std::uint32_t>(kRegSz));
    // UTF-8 bytes in the hive file, one byte per character in code page 1252.
    const std::size_t textBytes = StoreUsesAnsiCodePage() ? CodePointCount(c.text) : c.text.size();
    EXPECT_EQ(stored->bytes.size(), textBytes + 1);
}

TEST_P(TextTest, WorksAsValueName)
{
    const TextCase& c = GetParam();
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, c.text, "D", std::int32_t{41}), 0);
    // A second value in the same key. If the odd name were dropped or mapped to something common,
    // this write could replace the 41 that is read back below. A name that loses letters to the
    // code page loses the same ones when written and when read, so it is still found.
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "Other", "D", std::int32_t{42}), 0);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, c.text, "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{41}});
}

INSTANTIATE_TEST_SUITE_P(Characters, TextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- names and key paths ----

TEST_F(StoreTest, NamesWithOddCharactersAreTheirOwnValues)
{
    // The empty name is the key's default value, and "@" is how .reg files write that default. The
    // two must nevertheless stay separate values. Names that look like paths, sections or
    // assignments are plain names as well.
    const std::string names[] = {
        "",   "@",       "\"quoted\"",  "back\\slash", "[bracket]",   "a=b",
        "..", "../../x", "/etc/passwd", "semi;colon",  "line\nbreak", "dword:1"};
    std::int32_t number = 100;
    // All names are written before the first is read, and each gets its own number. Were "" and
    // "@" the same value, "" would read back 101 instead of 100.
    for (const std::string& name : names) {
        ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, name, "D", number++), 0) << name;
    }
    // Back to the start, so that the second loop gives each name the number it was written with.
    // The increments sit inside the assertion macros, which evaluate their arguments once.
    number = 100;
    for (const std::string& name : names) {
        Value out = std::int32_t{0};
        EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, name, "D", std::int32_t{0}, out), 0) << name;
        EXPECT_EQ(out, Value{number++}) << name;
    }
}

TEST_F(StoreTest, KeyPathsWithOddCharactersAreTheirOwnKeys)
{
    // Each entry is one key below kSuiteKey, because only the backslash separates keys. ".." must
    // not climb to the parent, "a/b" must not become two levels, and the blanks of " spaced "
    // belong to the name. As above, writing the whole list first exposes two entries that share a
    // key.
    const std::string parts[] = {"..",         ".",   "a/b",      "[x]",    "q\"uote",
                                 "semi;colon", "x]y", " spaced ", "L\u1ED7"};
    std::int32_t number = 200;
    for (const std::string& part : parts) {
        ASSERT_EQ(WriteSetting("HKCU", std::string(kSuiteKey) + "\\" + part, "V", "D", number++), 0)
            << part;
    }
    number = 200;
    for (const std::string& part : parts) {
        Value out = std::int32_t{0};
        EXPECT_EQ(ReadSetting("HKCU", std::string(kSuiteKey) + "\\" + part, "V", "D",
                              std::int32_t{0}, out),
                  0)
            << part;
        EXPECT_EQ(out, Value{number++}) << part;
    }
}

TEST_F(StoreTest, NamesMatchInAnyLetterCase)
{
    ASSERT_EQ(WriteSetting("HKCU", kSettingsKey, "LastOrX", "D", std::int32_t{1}), 0);
    ASSERT_EQ(WriteSetting("HKCU", "SOFTWARE\\morel\\Workbenches\\UTILITIES\\SmallProject\\nox",
                           "LASTORX", "D", std::int32_t{2}),
              0);
    // Letter case is ignored beyond ASCII too: this name starts with U+00D4 and is looked up
    // further down with its small form U+00F4.
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "\u00D4ng", "D", std::int32_t{3}), 0);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", kSettingsKey, "lastorx", "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{2}});
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "\u00F4NG", "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{3}});
    const auto stored = sandbox.Stored(kSettingsKey, "LastOrX");
    ASSERT_TRUE(stored.has_value());
    // The 2 comes from the write with the other spelling. It replaced the first value under the
    // name LastOrX and did not add a second one beside it.
    EXPECT_EQ(stored->bytes, (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

struct KeyPathForm {
    const char* label;
    const char* written;
    // Both paths lie under HKCU and use the value name "V", so a row differs from the others only
    // in how its paths are spelled.
    const char* read;
    std::int32_t writeResult;
    std::int32_t readResult;
};

class KeyPathTest : public StoreTest, public ::testing::WithParamInterface<KeyPathForm> {};

TEST_P(KeyPathTest, ReadsLikeTheRegistry)
{
    const KeyPathForm& c = GetParam();
    EXPECT_EQ(WriteSetting("HKCU", c.written, "V", "D", std::int32_t{5}), c.writeResult);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", c.read, "V", "D", std::int32_t{0}, out), c.readResult);
    // Ties the value to the result: a read that succeeds must bring the 5 that was written, and
    // one that fails must give the default 0.
    EXPECT_EQ(out, Value{std::int32_t{c.readResult == 0 ? 5 : 0}});
}

// Doubled and trailing backslashes are ignored, but one at the start is refused with kBadPathname,
// on writing as on reading. In "ParentKeyHoldsNoValue" the parent exists, since making a\b makes a
// as well, and just has no "V"; in "ChildKeyHoldsNoValue" the key itself is absent. Both answer
// kMissing.
INSTANTIATE_TEST_SUITE_P(
    Forms, KeyPathTest,
    ::testing::Values(KeyPathForm{"TrailingBackslash", "Software\\NoxConformance\\a\\",
                                  "Software\\NoxConformance\\a", 0, 0},
                      KeyPathForm{"DoubledBackslash", "Software\\\\NoxConformance\\\\a",
                                  "Software\\NoxConformance\\a", 0, 0},
                      KeyPathForm{"LeadingBackslashWrite", "\\Software\\NoxConformance",
                                  "Software\\NoxConformance", kBadPathname, kMissing},
                      KeyPathForm{"LeadingBackslashRead", "Software\\NoxConformance",
                                  "\\Software\\NoxConformance", 0, kBadPathname},
                      KeyPathForm{"SlashIsNoSeparator", "Software\\NoxConformance/a",
                                  "Software\\NoxConformance\\a", 0, kMissing},
                      KeyPathForm{"ParentKeyHoldsNoValue", "Software\\NoxConformance\\a\\b",
                                  "Software\\NoxConformance\\a", 0, kMissing},
                      KeyPathForm{"ChildKeyHoldsNoValue", "Software\\NoxConformance",
                                  "Software\\NoxConformance\\a", 0, kMissing}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty key path means the root itself. This value lies outside kSuiteKey, so its name has to
// be one that nothing else uses in the root.
TEST_F(StoreTest, ValueInTheRootKey)
{
    ASSERT_EQ(WriteSetting("HKCU", "", "NoxConformanceRootValue", "D", std::int32_t{12}), 0);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", "", "NoxConformanceRootValue", "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{12}});
}

// Tests both sides of the limit: 16383 characters are stored and found again, 16384 are refused
// with kInvalidParameter instead of being cut to fit.
TEST_F(StoreTest, ValueNamesHaveTheRegistrysLengthLimit)
{
    const std::string longest(kMaxValueNameChars, 'n');
    EXPECT_EQ(WriteSetting("HKCU", kSuiteKey, longest, "D", std::int32_t{1}), 0);
    EXPECT_EQ(WriteSetting("HKCU", kSuiteKey, longest + "n", "D", std::int32_t{1}),
              kInvalidParameter);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, longest, "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{1}});
}

// ---- removing a value ----

// What is there before the removal, what is removed, and the answer.
struct Removal {
    const char* label;
    // Governs the "Kept" value, whose write creates the key. With valueThere false this leaves a
    // key without the value to be removed.
    bool keyThere;
    bool valueThere;
    const char* hive;
    const char* removedName;
    std::int32_t result;
    // Whether RecentSheet2 is there afterwards. The row's removedName may be a different value, as
    // in "OtherValue", where the removal fails and RecentSheet2 has to stay.
    bool valueLeft;
};

const Removal kRemovals[] = {
    {"Value", true, true, "HKCU", "RecentSheet2", 0, false},
    {"ValueInAnyLetterCase", true, true, "hkcu", "RECENTSHEET2", 0, false},
    {"MissingValue", true, false, "HKCU", "RecentSheet2", kMissing, false},
    {"OtherValue", true, true, "HKCU", "RecentSheet3", kMissing, true},
    {"MissingKey", false, false, "HKCU", "RecentSheet2", kMissing, false},
    {"UnknownHive", true, true, "HKXX", "RecentSheet2", kNotCalled, true},
};

class RemovalTest : public StoreTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalTest, RemovesLikeTheRegistry)
{
    const Removal& c = GetParam();
    if (c.keyThere) {
        ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "Kept", "S", std::string("k")), 0);
    }
    if (c.valueThere) {
        ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "RecentSheet2", "S", std::string("/a")), 0);
    }
    // Unlike a removal within WriteSettings, this reports a value that is not there as kMissing.
    EXPECT_EQ(DeleteSetting(c.hive, kSuiteKey, c.removedName), c.result);
    // Checked in the store and then once more through ReadSetting, so a value cannot be gone for
    // one and present for the other.
    EXPECT_EQ(sandbox.Stored(kSuiteKey, "RecentSheet2").has_value(), c.valueLeft);
    Value out = std::string("default");
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "RecentSheet2", "S", std::string("default"), out),
              c.valueLeft ? 0 : kMissing);
    if (c.keyThere) {
        // Removing a value must not take the key or its other values along, even when nothing but
        // "Kept" remains.
        EXPECT_TRUE(sandbox.Stored(kSuiteKey, "Kept").has_value()) << "the key's other value";
    }
}

INSTANTIATE_TEST_SUITE_P(Values, RemovalTest, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- changes made together ----

TEST_F(StoreTest, ChangesMadeTogetherAreMadeInOrder)
{
    const std::string tipKey = std::string(kSuiteKey) + "\\Options";
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "RecentSheet2", "S", std::string("/b")), 0);
    ASSERT_EQ(WriteSetting("HKCU", kSuiteKey, "RecentSheet3", "S", std::string("/c")), 0);
    // A change without a value is a removal. The list covers a new value (1), a removal (2), a
    // replacement of "/c" by "/b" (3), a removal of something absent (4), and a value in a second
    // key that does not exist yet. LastOrX comes twice to test the order: the later 2 has to win.
    EXPECT_EQ(WriteSettings("HKCU", {{kSuiteKey, "RecentSheet1", "S", std::string("/a")},
                                     {kSuiteKey, "RecentSheet2", "S", std::nullopt},
                                     {kSuiteKey, "RecentSheet3", "S", std::string("/b")},
                                     {kSuiteKey, "RecentSheet4", "S", std::nullopt},
                                     {tipKey, "Show Tips at Startup", "S", std::string("1")},
                                     {kSuiteKey, "LastOrX", "D", std::int32_t{1}},
                                     {kSuiteKey, "LastOrX", "D", std::int32_t{2}}}),
              0)
        << "a value to remove that is not there is no failure";
    // Ignores the result on purpose: a value that is not there shows up as "none" in the
    // comparison. The field starts as text and keeps that type, so std::get finds its string.
    const auto text = [&](const std::string& key, const char* name) {
        Value out = std::string("none");
        ReadSetting("HKCU", key, name, "S", std::string("none"), out);
        return std::get<std::string>(out);
    };
    EXPECT_EQ(text(kSuiteKey, "RecentSheet1"), "/a");
    EXPECT_FALSE(sandbox.Stored(kSuiteKey, "RecentSheet2").has_value());
    EXPECT_EQ(text(kSuiteKey, "RecentSheet3"), "/b");
    EXPECT_FALSE(sandbox.Stored(kSuiteKey, "RecentSheet4").has_value());
    EXPECT_EQ(text(tipKey, "Show Tips at Startup"), "1");
    Value position = std::int32_t{0};
    EXPECT_EQ(ReadSetting("HKCU", kSuiteKey, "LastOrX", "D", std::int32_t{0}, position), 0);
    EXPECT_EQ(position, Value{std::int32_t{2}});
}

// One bad change in the middle neither stops nor undoes the others. "Before" and "After" are both
// stored, and the answer is the code of the one that failed. A hive that cannot be resolved is
// different, as it fails the whole list with kNotCalled, and an empty list is a success.
TEST_F(StoreTest, ChangesMadeTogetherAnswerTheirFirstFailure)
{
    const std::string tooLong(kMaxValueNameChars + 1, 'n');
    EXPECT_EQ(WriteSettings("HKCU", {{kSuiteKey, "Before", "D", std::int32_t{1}},
                                     {kSuiteKey, tooLong, "D", std::int32_t{1}},
                                     {kSuiteKey, "After", "D", std::int32_t{2}}}),
              kInvalidParameter);
    EXPECT_TRUE(sandbox.Stored(kSuiteKey, "Before").has_value());
    EXPECT_TRUE(sandbox.Stored(kSuiteKey, "After").has_value()) << "the others are made";
    EXPECT_EQ(WriteSettings("HKXX", {{kSuiteKey, "Before", "D", std::int32_t{1}}}), kNotCalled);
    EXPECT_EQ(WriteSettings("HKCU", {}), 0);
}

// ---- INI files ----

const char* const kIniText = "[Options]\r\n"
                             "Show Tips next Time=0\r\n"
                             "  spaced  =  v a l  \r\n"
                             "quoted=\"q v\"\r\n"
                             "single='x'\r\n"
                             "half=\"abc\r\n"
                             "num=  -42abc\r\n"
                             "hex=0x1A\r\n"
                             "big=4294967295\r\n"
                             "wraps=99999999999\r\n"
                             "plus=+7\r\n"
                             "empty=\r\n"
                             "novalue\r\n"
                             ";comment=5\r\n"
                             "first=1\r\n"
                             "FIRST=2\r\n"
                             "[ Spaced Section ]\r\n"
                             "k=1\r\n"
                             "[options]\r\n"
                             "late=2\r\n"
                             "[Trail]   junk\r\n"
                             "t=3\r\n"
                             "[NoClose\r\n"
                             "nc=4\r\n"
                             "[Long]\r\n"
                             "text="
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n"
                             "number="
                             "0000000000"
                             "0000000000"
                             "00000000"
                             "12\r\n";  // 30 characters

struct IniRead {
    const char* label;
    const char* section;
    const char* key;
    // "S" in either case reads text. Other letters read an integer, even "Z" and "B", which the
    // registry would treat as unknown or as a boolean.
    const char* kind;
    // Used for text and cleaned up as if it came from the file: "dflt  " loses its trailing spaces
    // and "\"qd\"" its quotes. Integer reads do not use it: "IntegerMissing" passes 9 and gets 0.
    Value deflt;
    Value expected;
};

// Integers wrap at 32 bits: 4294967295 gives -1, and 99999999999 less 23 times 4294967296 gives
// 1215752191. At most 29 characters are looked at, so 28 zeros and "12" give 1. "[NoClose" lacks
// its bracket and is no section, which leaves nc=4 in Trail. The second [options] is not searched,
// so "late" is not found.
const IniRead kIniReads[] = {
    {"Text", "Options", "Show Tips next Time", "S", std::string("d"), std::string("0")},
    {"NamesInAnyCase", "OPTIONS", "show tips NEXT time", "S", std::string("d"), std::string("0")},
    {"NamesWithBlanks", " Options ", "  Show Tips next Time  ", "S", std::string("d"),
     std::string("0")},
    {"BlanksAroundValue", "Options", "spaced", "S", std::string("d"), std::string("v a l")},
    {"DoubleQuotes", "Options", "quoted", "S", std::string("d"), std::string("q v")},
    {"SingleQuotes", "Options", "single", "S", std::string("d"), std::string("x")},
    {"UnmatchedQuote", "Options", "half", "S", std::string("d"), std::string("\"abc")},
    {"EmptyValue", "Options", "empty", "S", std::string("d"), std::string()},
    {"KeyWithoutValue", "Options", "novalue", "S", std::string("d"), std::string("d")},
    {"SemicolonIsNoComment", "Options", ";comment", "S", std::string("d"), std::string("5")},
    {"FirstKeyWins", "Options", "first", "S", std::string("d"), std::string("1")},
    {"MissingKey", "Options", "missing", "S", std::string("dflt"), std::string("dflt")},
    {"DefaultLosesTrailingSpaces", "Options", "missing", "S", std::string("dflt  "),
     std::string("dflt")},
    {"DefaultOfSpacesKeepsOne", "Options", "missing", "S", std::string("   "), std::string(" ")},
    {"DefaultLosesQuotes", "Options", "missing", "S", std::string("\"qd\""), std::string("qd")},
    {"NumericDefaultAsText", "Options", "missing", "S", std::int32_t{12}, std::string("12")},
    {"NumericDefaultIntoNumber", "Options", "missing", "S", std::int32_t{12}, std::int32_t{12}},
    {"SectionNameTrimmed", "Spaced Section", "k", "S", std::string("d"), std::string("1")},
    {"FirstSectionWins", "options", "late", "S", std::string("d"), std::string("d")},
    {"TextAfterSectionIgnored", "Trail", "t", "S", std::string("d"), std::string("3")},
    {"UnclosedSectionIsAKey", "NoClose", "nc", "S", std::string("d"), std::string("d")},
    {"KeysAfterUnclosedSection", "Trail", "nc", "S", std::string("d"), std::string("4")},
    {"MissingSection", "Nope", "k", "S", std::string("d"), std::string("d")},
    {"LongTextCutTo254", "Long", "text", "S", std::string(), std::string(254, 'x')},
    {"Integer", "Options", "Show Tips next Time", "D", std::int32_t{9}, std::int32_t{0}},
    {"IntegerAnyOtherKind", "Options", "num", "Z", std::int32_t{9}, std::int32_t{-42}},
    {"IntegerLeadingDigits", "Options", "num", "D", std::int32_t{9}, std::int32_t{-42}},
    {"IntegerHex", "Options", "hex", "D", std::int32_t{9}, std::int32_t{26}},
    {"IntegerWrapsToNegative", "Options", "big", "D", std::int32_t{9}, std::int32_t{-1}},
    {"IntegerWrapsAround", "Options", "wraps", "D", std::int32_t{9}, std::int32_t{1215752191}},
    {"IntegerPlus", "Options", "plus", "D", std::int32_t{9}, std::int32_t{7}},
    {"IntegerOfEmpty", "Options", "empty", "D", std::int32_t{9}, std::int32_t{0}},
    {"IntegerOfText", "Options", "quoted", "D", std::int32_t{9}, std::int32_t{0}},
    {"IntegerMissing", "Options", "missing", "D", std::int32_t{9}, std::int32_t{0}},
    {"IntegerMissingSection", "Nope", "x", "D", std::int32_t{9}, std::int32_t{0}},
    {"IntegerLooksAt29Characters", "Long", "number", "D", std::int32_t{9}, std::int32_t{1}},
    {"IntegerIntoTextField", "Options", "num", "D", std::string("d"), std::string("-42")},
    {"IntegerIntoBooleanField", "Options", "plus", "B", false, true},
};

class IniReadTest : public StoreTest, public ::testing::WithParamInterface<IniRead> {};

TEST_P(IniReadTest, ReadsLikeTheProfileFunctions)
{
    const IniRead& c = GetParam();
    const std::string path = MakeIni("read.ini", kIniText);
    Value out = c.expected;  // the field has the expected value's type
    // The answer is 0 even where the section or key is not in the file. Unlike the registry, an
    // INI file gives the caller no sign that the default was used.
    EXPECT_EQ(ReadSetting(path, c.section, c.key, c.kind, c.deflt, out), 0);
    EXPECT_EQ(out, c.expected) << ValueText(out);
}

INSTANTIATE_TEST_SUITE_P(Profile, IniReadTest, ::testing::ValuesIn(kIniReads),
                         [](const auto& info) { return std::string(info.param.label); });

struct IniWrite {
    const char* label;
    // The line ends differ from row to row on purpose. A lone "\r" ends a line too, also in a file
    // whose earlier lines end in "\r\n" or "\n", and lines before and after the insertion must
    // still be found.
    const char* content;
    const char* section;
    const char* key;
    Value written;
    // The place read may differ from the place written. The rows ending in "Kept" write one key
    // and read another, to show that the rest of the file survives.
    const char* readSection;
    const char* readKey;
    std::string expected;
};

// An empty section name stands for the keys above the first header. Some texts do not come back as
// given: leading blanks and enclosing quotes are lost on the way, and "a\nb=c" comes back as "a",
// because the line break ends the value.
const IniWrite kIniWrites[] = {
    {"NewKeyInSection", "[Options]\r\nShow Tips next Time=0\r\n", "Options", "Show Tips at Startup",
     std::string("1"), "Options", "Show Tips at Startup", "1"},
    {"ExistingKeyAnyCase", "[Options]\r\nShow Tips at Startup=1\r\n", "options",
     "SHOW TIPS AT STARTUP", std::string("0"), "Options", "Show Tips at Startup", "0"},
    {"NewSection", "[Other]\nx=1\n", "Options", "k", std::string("v"), "Options", "k", "v"},
    {"EmptyFile", "", "Options", "k", std::string("v"), "Options", "k", "v"},
    {"LastLineWithoutBreak", "[A]\r\nk=v", "A", "k2", std::string("v2"), "A", "k2", "v2"},
    {"LastLineKeptWithoutBreak", "[A]\r\nk=v", "A", "k2", std::string("v2"), "A", "k", "v"},
    {"LeadingBlanksDropped", "[A]\n", "A", "k", std::string("  lead"), "A", "k", "lead"},
    {"QuotesStrippedOnRead", "[A]\n", "A", "k", std::string("\"x\""), "A", "k", "x"},
    {"LineBreakEndsTheValue", "[A]\n", "A", "k", std::string("a\nb=c"), "A", "k", "a"},
    {"NumberAsText", "[A]\n", "A", "k", std::int32_t{-7}, "A", "k", "-7"},
    {"BooleanAsText", "[A]\n", "A", "k", true, "A", "k", "True"},
    {"KeysBeforeAnySection", "; top\n[A]\nx=1\n", "", "top", std::string("t"), "", "top", "t"},
    {"OtherSectionsKept", "[A]\nx=1\n[B]\ny=2\n", "A", "z", std::string("3"), "B", "y", "2"},
    {"OtherKeysKept", "[A]\nx=1\ny=2\n", "A", "x", std::string("3"), "A", "y", "2"},
    {"KeyWithoutValueGetsOne", "[A]\nflag\n", "A", "flag", std::string("on"), "A", "flag", "on"},
    {"SectionNamesTrimmed", "", " Pad ", "  kk  ", std::string("v"), "Pad", "kk", "v"},
    {"CarriageReturnLines", "[A]\rk=v\r", "A", "k2", std::string("v2"), "A", "k2", "v2"},
    {"CarriageReturnLinesKept", "[A]\rk=v\r", "A", "k2", std::string("v2"), "A", "k", "v"},
    {"CarriageReturnTail", "[B]\r\nx=1\r\n[A]\rk=v\r", "A", "k2", std::string("v2"), "A", "k2",
     "v2"},
    {"CarriageReturnTailKept", "[B]\r\nx=1\r\n[A]\rk=v\r", "A", "k2", std::string("v2"), "A", "k",
     "v"},
    {"NewSectionAfterCarriageReturnTail", "[B]\nx=1\ny=2\rz=3\r", "A", "k", std::string("v"), "A",
     "k", "v"},
    {"VietnameseText", "[A]\n", "A", "k", std::string("Kh\u00F4ng d\u1EA5u"), "A", "k",
     "Kh\u00F4ng d\u1EA5u"},
};

class IniWriteTest : public StoreTest, public ::testing::WithParamInterface<IniWrite> {};

TEST_P(IniWriteTest, WritesLikeTheProfileFunctions)
{
    const IniWrite& c = GetParam();
    const std::string path = MakeIni("write.ini", c.content);
    EXPECT_EQ(WriteSetting(path, c.section, c.key, "S", c.written), 0);
    std::string expected = c.expected;
    if (StoreUsesAnsiCodePage() && c.label == std::string("VietnameseText"))
        expected = "Kh\u00F4ng d?u";
    Value out = std::string();
    // The default is a text that no row expects, so a value that was not found cannot pass for the
    // right one.
    EXPECT_EQ(ReadSetting(path, c.readSection, c.readKey, "S", std::string("default"), out), 0);
    EXPECT_EQ(out, Value{expected}) << "file:\n" << FileText(path);
}

INSTANTIATE_TEST_SUITE_P(Profile, IniWriteTest, ::testing::ValuesIn(kIniWrites),
                         [](const auto& info) { return std::string(info.param.label); });

// Reading and writing are not symmetrical for INI files: "D" reads an integer, but writing takes
// text alone. Refused kinds answer kNotCalled and leave the file the same byte for byte, whereas
// the registry answers 0 to an unknown kind.
TEST_F(StoreTest, IniFileTakesNoOtherKindOfWrite)
{
    const std::string content = "[Options]\r\nShow Tips next Time=5\r\n";
    const std::string path = MakeIni("kinds.ini", content);
    for (const char* kind : {"D", "d", "B", "X", ""}) {
        EXPECT_EQ(WriteSetting(path, "Options", "Show Tips next Time", kind, std::int32_t{1}),
                  kNotCalled)
            << kind;
    }
    EXPECT_EQ(FileText(path), content);
    Value out = std::int32_t{0};
    EXPECT_EQ(ReadSetting(path, "Options", "Show Tips next Time", "D", std::int32_t{0}, out), 0);
    EXPECT_EQ(out, Value{std::int32_t{5}});
}

TEST_F(StoreTest, IniFileLowerCaseTextKind)
{
    const std::string path = MakeIni("lower.ini", "");
    EXPECT_EQ(WriteSetting(path, "Options", "k", "s", std::string("v")), 0);
    Value out = std::string();
    EXPECT_EQ(ReadSetting(path, "Options", "k", "s", std::string("d"), out), 0);
    EXPECT_EQ(out, Value{std::string("v")});
}

// A removal is refused for an INI file, on its own and inside a list. In the list the text change
// before it is still made, so the file changes although the answer is kNotCalled. A caller cannot
// take that answer to mean that nothing was written.
TEST_F(StoreTest, IniFileKeysAreNotRemoved)
{
    const std::string content = "[Options]\r\nShow Tips at Startup=1\r\n";
    const std::string path = MakeIni("removal.ini", content);
    EXPECT_EQ(DeleteSetting(path, "Options", "Show Tips at Startup"), kNotCalled);
    EXPECT_EQ(WriteSettings(path, {{"Options", "Show Tips at Startup", "S", std::string("0")},
                                   {"Options", "Other", "S", std::nullopt}}),
              kNotCalled);
    EXPECT_EQ(FileText(path), "[Options]\r\nShow Tips at Startup=0\r\n");
}

// The Windows profile function for writing creates a file that does not exist. The store must not
// let it come to that, so the hive has to be an existing file before the function is called.
// Reading is refused as well, and the field keeps the default.
TEST_F(StoreTest, MissingIniFileIsNeverMade)
{
    const std::string path = IniPath("absent.ini").string();
    EXPECT_EQ(WriteSetting(path, "Options", "Show Tips at Startup", "S", std::string("1")),
              kNotCalled);
    Value out = std::int32_t{1};
    EXPECT_EQ(ReadSetting(path, "Options", "Show Tips next Time", "D", std::int32_t{1}, out),
              kNotCalled);
    EXPECT_EQ(out, Value{std::int32_t{1}});
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace nox::settings
