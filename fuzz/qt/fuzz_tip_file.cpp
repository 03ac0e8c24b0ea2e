// libFuzzer target for the tip file reader: any bytes read without a fault,
// and the kept lines stay within the reader's limits.
#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "qt/TipFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    buffer.open(QIODevice::ReadOnly);
    const auto lines = nox::ReadTipLines(buffer);
    if (!lines || lines->size() > nox::kMaxTipLines)
        std::abort();
    for (const QString& line : *lines) {
        if (line.size() > nox::kMaxTipCharacters || line.contains(QLatin1Char('\r'))
            || line.contains(QLatin1Char('\n')))
            std::abort();
    }
    return 0;
}
