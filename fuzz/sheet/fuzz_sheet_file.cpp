// libFuzzer target for the size sheet reader: any bytes are read without a
// fault; a sheet that is read has only items that can be checked, and reads
// back the same from the bytes it is written as.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sheet/SheetJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nox::sheet;
    const SheetReading reading =
        SheetFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.problem != SheetFileProblem::kNone) {
        if (!reading.sheet.items.empty() || !reading.sheet.title.empty())
            std::abort();
        return 0;
    }
    for (const SheetItem& item : reading.sheet.items) {
        if (!CheckObject(EntryOf(item), reading.sheet.marginMm))
            std::abort();
    }
    const std::string bytes = SheetJson(reading.sheet);
    const SheetReading again = SheetFromJson(bytes);
    if (again.problem != SheetFileProblem::kNone || SheetJson(again.sheet) != bytes)
        std::abort();
    return 0;
}
