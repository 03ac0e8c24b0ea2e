// Any bytes as an INI file: reading and changing it must neither crash nor
// hang, a key set must read back, and the change must leave the rest alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/IniFile.h"

namespace {

constexpr std::string_view kSection = "Options";
constexpr std::string_view kKey = "Show Tips at Startup";
constexpr std::string_view kOtherKey = "Show Tips next Time";
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1A";
constexpr std::size_t kValueBytes = 8;

// What a read gives back of a value that was set.
std::string AsRead(std::string_view value)
{
    const auto first = value.find_first_not_of(kBlanks);
    value = first == std::string_view::npos ? std::string_view{} : value.substr(first);
    value = value.substr(0, value.find_first_of("\r\n"));
    const auto last = value.find_last_not_of(kBlanks);
    return std::string(last == std::string_view::npos ? std::string_view{}
                                                      : value.substr(0, last + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first bytes are the value to set, the rest is the file.
    const std::string_view value = bytes.substr(0, kValueBytes);
    const std::string_view text = bytes.substr(value.size());

    nox::settings::IniFile ini{std::string(text)};
    const auto otherBefore = ini.Find(kSection, kOtherKey);
    ini.Set(kSection, kKey, value);
    const auto written = ini.Find(kSection, kKey);
    if (!written || *written != AsRead(value))
        __builtin_trap();
    if (ini.Find(kSection, kOtherKey) != otherBefore)
        __builtin_trap();

    // What was written reads the same from a fresh parse.
    const nox::settings::IniFile reread{ini.Text()};
    if (reread.Find(kSection, kKey) != written)
        __builtin_trap();
    return 0;
}
