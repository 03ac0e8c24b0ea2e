#include "settings/HiveFormat.h"

#include <charconv>
#include <vector>

#include "settings/CaseFold.h"
#include "settings/HiveEncoding.h"
#include "settings/KeyPath.h"
#include "text/Utf8.h"

namespace nox::settings {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kBinaryPrefix = "hex:";
constexpr std::string_view kTypedPrefix = "hex(";
constexpr std::string_view kSpaces = " \t";
// The first characters of the lines that start something of their own.
constexpr std::string_view kLineStarts = "[\"@;";
constexpr char kDefaultValueName = '@';
constexpr char kContinuation = '\\';
constexpr int kHexBase = 16;
constexpr std::size_t kMinDwordDigits = 1;
constexpr std::size_t kDwordDigits = 8;
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kMinTypeDigits = 1;

std::string_view TrimLeft(std::string_view text)
{
    const auto first = text.find_first_not_of(kSpaces);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimRight(std::string_view text)
{
    const auto last = text.find_last_not_of(kSpaces);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

// Lines end at a line feed, with or without carriage returns before it; the
// lines keep everything else, so that a line kept unread is written back as it was.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        while (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// Text a name or a value can be made of: UTF-8 without zero bytes.
bool IsReadableText(std::string_view text)
{
    return text.find('\0') == std::string_view::npos && text::IsValidUtf8(text);
}

// A line may end in a comment after a value's data or a section's closing bracket.
std::string_view WithoutComment(std::string_view data)
{
    return TrimRight(data.substr(0, data.find(';')));
}

bool IsCommentOrBlank(std::string_view text)
{
    text = TrimLeft(text);
    return text.empty() || text.starts_with(';');
}

bool IsComment(std::string_view line) { return TrimLeft(line).starts_with(';'); }

// A comment kept after data or a section's bracket, without the blanks and
// carriage returns that end it: written back before its line feed, a carriage
// return would be read as part of the line's end, and the comment would change.
std::string KeptComment(std::string_view comment)
{
    const auto last = comment.find_last_not_of(" \t\r");
    return last == std::string_view::npos ? std::string()
                                          : std::string(comment.substr(0, last + 1));
}

// The comment that ends data whose own characters hold no ';', with the blanks
// before it, as it is written back after the data; "" without one. A comment
// that is no readable text (on a continued line, which is not checked as a
// whole) is dropped: written after its value it would make the value unreadable.
std::string CommentAtEnd(std::string_view data)
{
    const std::size_t semicolon = data.find(';');
    if (semicolon == std::string_view::npos)
        return {};
    const std::size_t dataEnd = TrimRight(data.substr(0, semicolon)).size();
    std::string comment = KeptComment(data.substr(dataEnd));
    return IsReadableText(comment) ? comment : std::string();
}

// A line that carries on the hex bytes of the line before it. A line that
// starts a section, a value or a comment never does, so that a value cut short
// cannot take the line after it along.
bool ContinuesHexBytes(std::string_view line)
{
    line = TrimLeft(line);
    return !line.empty() && kLineStarts.find(line.front()) == std::string_view::npos;
}

// Reads a quoted string at the start of text, leaving text after its closing quote.
std::optional<std::string> TakeQuoted(std::string_view& text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string unescaped;
    std::size_t at = 1;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
            text.remove_prefix(at);
            return unescaped;
        }
        if (c != '\\') {
            unescaped += c;
            continue;
        }
        if (at == text.size())
            return std::nullopt;
        switch (text[at++]) {
        case '\\':
            unescaped += '\\';
            break;
        case '"':
            unescaped += '"';
            break;
        case 'n':
            unescaped += '\n';
            break;
        case 'r':
            unescaped += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Bytes take exactly two digits, as the registry editor writes them; a dword
// takes one to eight, as the registry editor reads them.
std::optional<std::uint32_t> ParseHexNumber(std::string_view digits, std::size_t minDigits,
                                            std::size_t maxDigits)
{
    if (digits.size() < minDigits || digits.size() > maxDigits)
        return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number, kHexBase);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// Comma-separated byte pairs, possibly continued over several lines; the
// comment kept is the last line's.
std::optional<Bytes> ParseHexBytes(std::string_view text,
                                   const std::vector<std::string_view>& lines,
                                   std::size_t& lineIndex, std::string& comment)
{
    std::string joined(WithoutComment(text));
    std::string_view lastLine = text;
    while (!joined.empty() && joined.back() == kContinuation) {
        joined.pop_back();
        const bool continued =
            lineIndex + 1 < lines.size() && ContinuesHexBytes(lines[lineIndex + 1]);
        if (!continued)
            return std::nullopt;
        lastLine = TrimLeft(lines[++lineIndex]);
        joined.append(WithoutComment(lastLine));
    }
    comment = CommentAtEnd(lastLine);
    Bytes bytes;
    std::string_view rest = joined;
    while (!(rest = TrimLeft(rest)).empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const auto byte =
            ParseHexNumber(TrimRight(rest.substr(0, comma)), kByteDigits, kByteDigits);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*byte));
        if (comma == rest.size())
            break;
        rest.remove_prefix(comma + 1);
        if (TrimLeft(rest).empty())
            return std::nullopt;  // a trailing comma
    }
    return bytes;
}

std::optional<HiveValue>
ParseData(std::string_view data, const std::vector<std::string_view>& lines, std::size_t& lineIndex)
{
    HiveValue value;
    if (data.starts_with('"')) {
        std::optional<std::string> text = TakeQuoted(data);
        if (!text || !IsCommentOrBlank(data))
            return std::nullopt;
        value.type = kRegSz;
        value.data = EncodeText(*text);
        value.comment = KeptComment(data);
        return value;
    }
    if (data.starts_with(kDwordPrefix)) {
        const std::string_view digits = WithoutComment(data.substr(kDwordPrefix.size()));
        const auto number = ParseHexNumber(digits, kMinDwordDigits, kDwordDigits);
        if (!number)
            return std::nullopt;
        value.type = kRegDword;
        value.data = EncodeDword(static_cast<std::int32_t>(*number));
        value.comment = CommentAtEnd(data);
        return value;
    }
    std::string_view bytes;
    if (data.starts_with(kBinaryPrefix)) {
        value.type = kRegBinary;
        bytes = data.substr(kBinaryPrefix.size());
    } else if (data.starts_with(kTypedPrefix)) {
        const std::size_t close = data.find("):");
        if (close == std::string_view::npos)
            return std::nullopt;
        const auto type =
            ParseHexNumber(data.substr(kTypedPrefix.size(), close - kTypedPrefix.size()),
                           kMinTypeDigits, kDwordDigits);
        if (!type)
            return std::nullopt;
        value.type = *type;
        bytes = data.substr(close + 2);
    } else {
        return std::nullopt;
    }
    std::optional<Bytes> parsed = ParseHexBytes(bytes, lines, lineIndex, value.comment);
    if (!parsed)
        return std::nullopt;
    value.data = std::move(*parsed);
    return value;
}

std::optional<HiveValue> ParseValueLine(std::string_view line,
                                        const std::vector<std::string_view>& lines,
                                        std::size_t& lineIndex)
{
    if (!IsReadableText(line))
        return std::nullopt;
    std::string name;
    if (line.starts_with(kDefaultValueName)) {
        line.remove_prefix(1);
    } else {
        std::optional<std::string> quoted = TakeQuoted(line);
        if (!quoted)
            return std::nullopt;
        name = std::move(*quoted);
    }
    line = TrimLeft(line);
    if (!line.starts_with('='))
        return std::nullopt;
    std::optional<HiveValue> value = ParseData(TrimLeft(line.substr(1)), lines, lineIndex);
    if (value)
        value->name = std::move(name);
    return value;
}

// The key path of a section line "[ROOT\path]" of this root, and the comment
// after it.
std::optional<std::string> ParseSectionLine(std::string_view line, std::string_view rootName,
                                            std::string& comment)
{
    const std::size_t close = line.rfind(']');
    if (close != std::string_view::npos && IsCommentOrBlank(line.substr(close + 1))) {
        comment = KeptComment(line.substr(close + 1));
        line = line.substr(0, close + 1);
    }
    if (!line.ends_with(']') || !IsReadableText(line))
        return std::nullopt;
    const std::string_view inside = line.substr(1, line.size() - 2);
    if (!SameName(inside.substr(0, rootName.size()), rootName))
        return std::nullopt;
    std::string_view path = inside.substr(rootName.size());
    if (!path.empty() && path.front() != '\\')
        return std::nullopt;
    while (path.starts_with('\\'))
        path.remove_prefix(1);
    std::string normal;
    if (NormaliseKeyPath(path, normal) != 0)
        return std::nullopt;
    return normal;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
            quoted += "\\\\";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

// Lower-case hexadecimal digits, padded with zeros to at least minDigits.
std::string Hex(std::uint32_t number, std::size_t minDigits)
{
    constexpr std::size_t kMaxDigits = 8;
    char digits[kMaxDigits];
    const auto end = std::to_chars(digits, digits + kMaxDigits, number, kHexBase).ptr;
    const std::string text(digits, end);
    return std::string(minDigits > text.size() ? minDigits - text.size() : 0, '0') + text;
}

std::string HexBytes(const Bytes& data)
{
    std::string hex;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0)
            hex += ',';
        hex += Hex(data[i], kByteDigits);
    }
    return hex;
}

// Text is written as text only when it reads back as the same bytes.
bool IsPlainText(const HiveValue& value)
{
    if (value.type != kRegSz || value.data.empty() || value.data.back() != 0)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(value.data.data()),
                                value.data.size() - 1);
    return text.find('\0') == std::string_view::npos && text::IsValidUtf8(text);
}

std::string DataText(const HiveValue& value)
{
    if (IsPlainText(value)) {
        return Quoted(std::string_view(reinterpret_cast<const char*>(value.data.data()),
                                       value.data.size() - 1));
    }
    if (value.type == kRegDword && value.data.size() == kDwordSizeBytes) {
        return std::string(kDwordPrefix)
               + Hex(static_cast<std::uint32_t>(DecodeDword(value.data)), kDwordDigits);
    }
    if (value.type == kRegBinary)
        return std::string(kBinaryPrefix) + HexBytes(value.data);
    return std::string(kTypedPrefix) + Hex(value.type, kMinTypeDigits)
           + "):" + HexBytes(value.data);
}

// A value line with a backslash anywhere might ask for the next line as its
// continuation, whatever comment or damage follows the backslash.
bool MayAskForContinuation(std::string_view line)
{
    line = TrimLeft(line);
    const bool valueLine = line.starts_with('"') || line.starts_with(kDefaultValueName);
    return valueLine && line.find(kContinuation) != std::string_view::npos;
}

// The unread lines at place, from next on. A line that may ask for a
// continuation is followed by a blank line, so that it cannot take a line
// that was not its own along when read again.
void AppendUnreadLines(std::string& text, std::vector<UnreadLine>::const_iterator& next,
                       std::vector<UnreadLine>::const_iterator end, std::size_t place)
{
    for (; next != end && next->place == place; ++next) {
        text += next->text + '\n';
        if (MayAskForContinuation(next->text))
            text += '\n';
    }
}

}  // namespace

std::optional<HiveDocument> ParseHive(std::string_view bytes, std::string_view rootName)
{
    if (bytes.size() > kMaxHiveFileBytes)
        return std::nullopt;
    const std::string text = HiveFileText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);

    HiveDocument document;
    std::size_t lineIndex = 0;
    for (; lineIndex < lines.size() && IsCommentOrBlank(lines[lineIndex]); ++lineIndex) {
        if (IsComment(lines[lineIndex]))
            document.KeepCommentBeforeHeader(std::string(lines[lineIndex]));
    }
    if (lineIndex == lines.size())
        return document;  // an empty file is an empty hive
    const std::string_view header = Trim(lines[lineIndex]);
    if (header != kHeader && header != kOldHeader)
        return std::nullopt;

    // The key the lines belong to: none before the first section, nor under a
    // section that cannot be read.
    std::optional<std::string> section;
    for (++lineIndex; lineIndex < lines.size(); ++lineIndex) {
        const std::size_t first = lineIndex;
        const std::string_view line = Trim(lines[lineIndex]);
        if (IsComment(line))
            document.KeepUnreadLine(section, std::string(lines[lineIndex]), true);
        if (IsCommentOrBlank(line))
            continue;
        if (line.starts_with('[')) {
            std::string comment;
            section = ParseSectionLine(line, rootName, comment);
            if (section) {
                HiveKey& key = document.AddKey(*section);
                if (key.comment.empty())
                    key.comment = std::move(comment);
                continue;
            }
        } else if (section) {
            if (std::optional<HiveValue> value = ParseValueLine(line, lines, lineIndex)) {
                document.SetValue(*section, std::move(*value));
                continue;
            }
        }
        for (std::size_t at = first; at <= lineIndex; ++at) {
            document.KeepUnreadLine(section, std::string(lines[at]));
        }
    }
    return document;
}

std::string SerialiseHive(const HiveDocument& document, std::string_view rootName)
{
    std::string text;
    for (const std::string& comment : document.CommentsBeforeHeader())
        text += comment + '\n';
    text += std::string(kHeader) + "\n";
    const std::vector<HiveKey>& keys = document.Keys();
    const std::vector<UnreadLine>& outside = document.UnreadOutsideKeys();
    auto nextOutside = outside.begin();
    for (std::size_t k = 0; k <= keys.size(); ++k) {
        if (nextOutside != outside.end() && nextOutside->place == k)
            text += '\n';
        AppendUnreadLines(text, nextOutside, outside.end(), k);
        if (k == keys.size())
            break;
        const HiveKey& key = keys[k];
        text += "\n[";
        text += rootName;
        if (!key.path.empty())
            text += "\\" + key.path;
        text += "]" + key.comment + "\n";
        auto nextUnread = key.unread.begin();
        for (std::size_t v = 0; v < key.values.size(); ++v) {
            AppendUnreadLines(text, nextUnread, key.unread.end(), v);
            const HiveValue& value = key.values[v];
            text += value.name.empty() ? std::string(1, kDefaultValueName) : Quoted(value.name);
            text += '=' + DataText(value) + value.comment + '\n';
        }
        AppendUnreadLines(text, nextUnread, key.unread.end(), key.values.size());
    }
    return text;
}

}  // namespace nox::settings
