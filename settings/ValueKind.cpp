/*
 * Converts setting values to and from the bytes they are stored as. A letter is first turned into
 * a kind, the kind gives the registry type, and the matching encoder or decoder handles the bytes.
 * The two fixed-size decoders read through LittleEndian, whose byte order has to stay the same as
 * the one EncodeDword writes. No state is kept between calls.
 */
#include "settings/ValueKind.h"

#include "settings/CaseFold.h"

namespace nox::settings {
namespace {

constexpr unsigned kBitsPerByte = 8;
constexpr std::uint8_t kAllBits = 0xFF;

std::uint32_t LittleEndian(const Bytes& buffer, std::uint32_t sizeBytes)
{
    std::uint32_t number = 0;
    // Bytes beyond the end of a short buffer count as zero, so an empty buffer reads as 0.
    for (std::uint32_t i = 0; i < sizeBytes && i < buffer.size(); ++i) {
        number |= static_cast<std::uint32_t>(buffer[i]) << (kBitsPerByte * i);
    }
    return number;
}

}  // namespace

ValueKind KindOf(const std::string& letter)
{
    const std::string upper = AsciiUpper(letter);
    if (upper == "S")
        return ValueKind::Text;
    if (upper == "B")
        return ValueKind::Boolean;
    if (upper == "D")
        return ValueKind::Dword;
    return ValueKind::Unknown;
}

std::uint32_t RegistryTypeOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return kRegSz;
    case ValueKind::Boolean:
        return kRegBinary;
    case ValueKind::Dword:
        return kRegDword;
    case ValueKind::Unknown:
        break;
    }
    return 0;
}

Bytes EncodeText(const std::string& systemText)
{
    Bytes data(systemText.begin(), systemText.end());
    data.push_back(0);
    return data;
}

Bytes EncodeBoolean(bool flag)
{
    const std::uint8_t byte = flag ? kAllBits : 0;
    return Bytes(kBooleanSizeBytes, byte);
}

Bytes EncodeDword(std::int32_t number)
{
    // -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF; DecodeDword's cast turns it back into
    // -2.
    const auto bits = static_cast<std::uint32_t>(number);
    Bytes data(kDwordSizeBytes);
    for (std::uint32_t i = 0; i < kDwordSizeBytes; ++i) {
        data[i] = static_cast<std::uint8_t>(bits >> (kBitsPerByte * i));
    }
    return data;
}

std::optional<std::string> DecodeText(const Bytes& data, std::uint32_t sizeBytes)
{
    if (sizeBytes == 0 || sizeBytes > data.size())
        return std::nullopt;
    // Four bytes "abc\0" give "abc"; a size of 1 gives an empty string, which is not the same
    // answer as nullopt.
    return std::string(data.begin(), data.begin() + (sizeBytes - 1));
}

bool DecodeBoolean(const Bytes& buffer) { return LittleEndian(buffer, kBooleanSizeBytes) != 0; }

std::int32_t DecodeDword(const Bytes& buffer)
{
    return static_cast<std::int32_t>(LittleEndian(buffer, kDwordSizeBytes));
}

}  // namespace nox::settings
