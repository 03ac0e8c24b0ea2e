// The INI-file functions over the store's own INI reading and writing, with
// the results of the Windows profile functions.
#include "files/WholeFile.h"
#include "settings/DurableFile.h"
#include "settings/IniFile.h"
#include "settings/SystemApi.h"
#include "text/Utf8.h"

namespace nox::settings::sys {
namespace {

constexpr std::size_t kStringBufferChars = 255;  // the caller's buffer, its zero byte included
constexpr std::size_t kNumberBufferChars = 30;   // what the integer reading looks at
constexpr std::size_t kMaxIniFileBytes = 4 * 1024 * 1024;
constexpr std::uint32_t kDecimalBase = 10;
constexpr std::uint32_t kHexBase = 16;
constexpr std::uint32_t kOctalBase = 8;
constexpr std::uint32_t kBinaryBase = 2;
constexpr std::uint32_t kFirstLetterDigit = 10;  // "a" and "A"

std::optional<std::string> FindInFile(const std::string& section, const std::string& key,
                                      const std::string& path)
{
    files::FileBytes content = files::ReadWholeFile(path, kMaxIniFileBytes);
    if (content.status != files::ReadStatus::kRead)
        return std::nullopt;
    return IniFile(std::move(content.bytes)).Find(section, key);
}

// A value as it lands in a buffer of bufferChars characters: one pair of
// matching quotes around it removed, cut to fit with its zero byte.
std::string CopyEntry(std::string_view value, std::size_t bufferChars)
{
    bool quoted = false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front()) {
        quoted = true;
        value.remove_prefix(1);
    }
    std::string copy(value.substr(0, bufferChars - 1));
    // The closing quote goes only when the whole value fitted, as on Windows.
    if (quoted && bufferChars >= value.size())
        copy.pop_back();
    return std::string(text::WholeCharacters(copy));
}

// A default loses its trailing spaces, but never its first character.
std::string_view WithoutTrailingSpaces(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 1 && text[end - 1] == ' ')
        --end;
    return text.substr(0, end);
}

// A leading integer: blanks, a sign, "0x", "0o" or "0b" for another base,
// digits; the rest is ignored and the sum wraps around at 32 bits.
std::int32_t LeadingInteger(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::uint32_t base = kDecimalBase;
    if (at + 1 < text.size() && text[at] == '0') {
        const char prefix = text[at + 1];
        if (prefix == 'x')
            base = kHexBase;
        if (prefix == 'o')
            base = kOctalBase;
        if (prefix == 'b')
            base = kBinaryBase;
        if (base != kDecimalBase)
            at += 2;
    }
    std::uint32_t total = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        std::uint32_t digit = base;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        if (c >= 'a' && c <= 'z')
            digit = static_cast<std::uint32_t>(c - 'a') + kFirstLetterDigit;
        if (c >= 'A' && c <= 'Z')
            digit = static_cast<std::uint32_t>(c - 'A') + kFirstLetterDigit;
        if (digit >= base)
            break;
        total = total * base + digit;
    }
    return static_cast<std::int32_t>(negative ? 0u - total : total);
}

}  // namespace

std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& deflt, const std::string& path)
{
    const std::optional<std::string> value = FindInFile(section, key, path);
    return CopyEntry(value ? std::string_view(*value) : WithoutTrailingSpaces(deflt),
                     kStringBufferChars);
}

std::int32_t ProfileInt(const std::string& section, const std::string& key, const std::string& path)
{
    const std::optional<std::string> value = FindInFile(section, key, path);
    if (!value)
        return 0;
    const std::string text = CopyEntry(*value, kNumberBufferChars);
    return text.empty() ? 0 : LeadingInteger(text);
}

void WriteProfileText(const std::string& section, const std::string& key, const std::string& text,
                      const std::string& path)
{
    // Names with line breaks would add lines of their own to the file.
    if ((section + key).find_first_of("\r\n") != std::string::npos)
        return;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error)
        return;
    FileLock lock;
    if (lock.Lock(file, false) != 0)
        return;
    files::FileBytes content = files::ReadWholeFile(file, kMaxIniFileBytes);
    if (content.status != files::ReadStatus::kRead)
        return;
    // Zero bytes mean UTF-16 or no text at all: lines added in UTF-8 would damage it.
    if (content.bytes.find('\0') != std::string::npos)
        return;
    IniFile ini(std::move(content.bytes));
    if (ini.Set(section, key, text))
        files::ReplaceWholeFile(file, ini.Text());
}

}  // namespace nox::settings::sys
