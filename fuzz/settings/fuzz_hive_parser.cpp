// Any bytes as a hive file: the parser must neither crash nor hang, and what
// it reads, the unread lines with it, must come back the same after being
// written out again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/HiveFormat.h"

namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = nox::settings::ParseHive(text, kRoot);
    if (!document)
        return 0;
    const auto again =
        nox::settings::ParseHive(nox::settings::SerialiseHive(*document, kRoot), kRoot);
    if (!again || *again != *document)
        __builtin_trap();
    return 0;
}
