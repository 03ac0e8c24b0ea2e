// The hive file's text: what the store writes, and what it accepts back.
#include <gtest/gtest.h>

#include <string>

#include "settings/HiveFormat.h"

namespace settings {
namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER";
constexpr const char* kNoxKey = "Software\\Morel\\Workbenches\\Utilities\\SmallProject\\Nox";

HiveValue Text(const std::string& name, const std::string& text) { return {name, kRegSz, EncodeText(text)}; }

TEST(HiveFormatTest, WritesTheRegistryEditorsSyntax) {
  HiveDocument document;
  document.SetValue(kNoxKey, {"LastOrX", kRegDword, EncodeDword(1200000)});
  document.SetValue(kNoxKey, {"Language", kRegDword, EncodeDword(-1)});
  document.SetValue("Software\\Nox Tips", {"Flag", kRegBinary, EncodeBoolean(true)});
  document.SetValue("Software\\Nox Tips", Text("Name", "say \"hi\" C:\\x\r\nnext"));
  document.SetValue("Software\\Nox Tips", {"", kRegSz, EncodeText("default")});
  document.SetValue("Software\\Nox Tips", {"Multi", 7, {0x61, 0x00, 0x00}});
  document.SetValue("Software\\Nox Tips", {"NotText", kRegSz, {0x61, 0x00, 0x62, 0x00}});
  document.SetValue("Software\\Nox Tips", {"ShortDword", kRegDword, {0x01}});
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

TEST(HiveFormatTest, ReadsBackWhatItWrites) {
  HiveDocument document;
  document.SetValue(kNoxKey, {"LastOrX", kRegDword, EncodeDword(1200000)});
  document.SetValue("x]y\\[z]", Text("\"odd\\name\"\n", "L\u1ED7 Ban \u00E7"));
  document.SetValue("x]y\\[z]", {"Bytes", 0x12345678, {0, 1, 2, 0xFF}});
  document.SetValue("empty", {"", kRegSz, {}});
  const std::optional<HiveDocument> parsed = ParseHive(SerialiseHive(document, kRoot), kRoot);
  ASSERT_TRUE(parsed.has_value());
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

const Accepted kAccepted[] = {
    {"CarriageReturns", "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=dword:00000010\r\n",
     "A", "v", kRegDword, {0x10, 0, 0, 0}},
    {"ByteOrderMark", "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"t\"\n", "A", "v",
     kRegSz, {'t', 0}},
    {"CommentsAndBlanks", "Windows Registry Editor Version 5.00\n; note\n\n  [HKEY_CURRENT_USER\\A]  \n ; more\n \"v\" = dword:00000001\n",
     "A", "v", kRegDword, {1, 0, 0, 0}},
    {"RootNameInAnyCase", "Windows Registry Editor Version 5.00\n[hkey_current_user\\A]\n\"v\"=hex:01\n", "A", "v",
     kRegBinary, {1}},
    {"HexOverSeveralLines", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex(2):41,00,\\\n  42,00,\\\n  00,00\n",
     "A", "v", 2, {0x41, 0, 0x42, 0, 0, 0}},
    {"DoubledBackslashesInSection", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\\\A\\\\B\\]\n\"v\"=hex:02\n",
     "A\\B", "v", kRegBinary, {2}},
    {"LastDuplicateWins", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=hex:01\n[HKEY_CURRENT_USER\\a]\n\"V\"=hex:03\n",
     "A", "v", kRegBinary, {3}},
    {"DefaultValue", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n@=\"d\"\n", "A", "", kRegSz, {'d', 0}},
    {"EmptyText", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"\"\n", "A", "v", kRegSz, {0}},
};

class HiveAcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(HiveAcceptedTest, Parses) {
  const Accepted& c = GetParam();
  const std::optional<HiveDocument> parsed = ParseHive(c.text, kRoot);
  ASSERT_TRUE(parsed.has_value());
  const HiveValue* value = parsed->FindValue(c.path, c.name);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->type, c.type);
  EXPECT_EQ(value->data, c.data);
}

INSTANTIATE_TEST_SUITE_P(Forms, HiveAcceptedTest, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.label); });

struct Refused {
  const char* label;
  std::string text;
};

const std::string kGoodStart = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n";

const Refused kRefused[] = {
    {"Empty", ""},
    {"OnlyBlankLines", "\n\n"},
    {"OtherFirstLine", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n"},
    {"Garbage", "this is not a hive file at all\n"},
    {"ZeroByte", kGoodStart + "\"v\"=\"a" + std::string(1, '\0') + "b\"\n"},
    {"NotUtf8", kGoodStart + "\"v\"=\"\xC3\x28\"\n"},
    {"ValueBeforeSection", "Windows Registry Editor Version 5.00\n\"v\"=dword:00000001\n"},
    {"OtherRoot", "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\A]\n"},
    {"RootPrefixOnly", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USERS\\A]\n"},
    {"UnclosedSection", "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A\n"},
    {"DeletedSection", "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\A]\n"},
    {"TruncatedText", kGoodStart + "\"v\"=\"unfinish"},
    {"TruncatedName", kGoodStart + "\"v"},
    {"TruncatedHex", kGoodStart + "\"v\"=hex:01,0"},
    {"ContinuationAtEnd", kGoodStart + "\"v\"=hex:01,\\"},
    {"TrailingComma", kGoodStart + "\"v\"=hex:01,\n"},
    {"TextAfterText", kGoodStart + "\"v\"=\"a\" b\n"},
    {"UnknownEscape", kGoodStart + "\"v\"=\"a\\tb\"\n"},
    {"LongDword", kGoodStart + "\"v\"=dword:123456789\n"},
    {"ShortDword", kGoodStart + "\"v\"=dword:0012\n"},
    {"BadDword", kGoodStart + "\"v\"=dword:xyz\n"},
    {"DeletedValue", kGoodStart + "\"v\"=-\n"},
    {"UnknownData", kGoodStart + "\"v\"=qword:1\n"},
    {"BadTypedHex", kGoodStart + "\"v\"=hex(zz):01\n"},
    {"NoEquals", kGoodStart + "\"v\" dword:00000001\n"},
    {"UnquotedName", kGoodStart + "v=dword:00000001\n"},
    {"TooLarge", kGoodStart + "\"v\"=\"" + std::string(kMaxHiveFileBytes, 'x') + "\"\n"},
};

class HiveRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(HiveRefusedTest, DoesNotParse) { EXPECT_FALSE(ParseHive(GetParam().text, kRoot).has_value()); }

INSTANTIATE_TEST_SUITE_P(Damage, HiveRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace settings
