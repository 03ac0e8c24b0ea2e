#include "settings/IniFile.h"

#include "settings/CaseFold.h"

namespace settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The profile functions' blanks: white space and the old end-of-file mark.
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1A";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::size_t kNone = std::string::npos;

std::string_view TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  const auto last = text.find_last_not_of(kBlanks);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

IniFile::IniFile(std::string text) : text_(std::move(text)) { Parse(); }

void IniFile::Parse() {
  lines_.clear();
  bodyStart_ = std::string_view(text_).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const std::size_t lastLineFeed = text_.rfind('\n');
  std::size_t at = bodyStart_;
  while (at < text_.size()) {
    Line line;
    line.begin = at;
    std::size_t lineBreak = (lastLineFeed != kNone && at <= lastLineFeed) ? text_.find('\n', at)
                                                                          : text_.find('\r', at);
    line.end = lineBreak == kNone ? text_.size() : lineBreak;
    line.next = lineBreak == kNone ? text_.size() : lineBreak + 1;
    if (line.end > line.begin && text_[line.end - 1] == '\r') --line.end;  // the CR of a CR LF
    at = line.next;

    const std::string_view content = TrimLeft(std::string_view(text_).substr(line.begin, line.end - line.begin));
    if (content.empty()) {
      lines_.push_back(std::move(line));
      continue;
    }
    if (content.front() == '[') {
      const std::size_t close = content.find(']');
      if (close != std::string_view::npos) {
        line.kind = LineKind::Section;
        line.name = Trim(content.substr(1, close - 1));
        lines_.push_back(std::move(line));
        continue;
      }
    }
    line.kind = LineKind::Key;
    const std::size_t equals = content.find('=');
    line.name = Trim(content.substr(0, equals));
    if (equals != std::string_view::npos) line.value = std::string(Trim(content.substr(equals + 1)));
    lines_.push_back(std::move(line));
  }
}

std::size_t IniFile::FindSection(std::string_view section) const {
  section = Trim(section);
  if (section.empty()) return 0;  // the keys before the first section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::Section && SameName(lines_[i].name, section)) return i + 1;
  }
  return kNone;
}

std::size_t IniFile::SectionEnd(std::size_t sectionStart) const {
  std::size_t i = sectionStart;
  while (i < lines_.size() && lines_[i].kind != LineKind::Section) ++i;
  return i;
}

std::size_t IniFile::FindKey(std::size_t sectionStart, std::string_view key) const {
  key = Trim(key);
  const std::size_t end = SectionEnd(sectionStart);
  for (std::size_t i = sectionStart; i < end; ++i) {
    if (lines_[i].kind == LineKind::Key && SameName(lines_[i].name, key)) return i;
  }
  return kNone;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const std::size_t start = FindSection(section);
  if (start == kNone) return std::nullopt;
  const std::size_t line = FindKey(start, key);
  if (line == kNone) return std::nullopt;
  return lines_[line].value;
}

std::string IniFile::LineBreakAt(std::size_t position) const {
  // Past the last line feed, lines end at carriage returns: a line feed put
  // there would join the lines before it into one.
  const std::size_t lastLineFeed = text_.rfind('\n');
  const std::size_t tailStart = lastLineFeed == kNone ? bodyStart_ : lastLineFeed + 1;
  if (position >= tailStart) {
    const std::size_t carriageReturn = text_.find('\r', tailStart);
    if (carriageReturn != kNone && carriageReturn < position) return "\r";
  }
  const std::size_t lineFeed = text_.find('\n');
  if (lineFeed != kNone) return lineFeed > 0 && text_[lineFeed - 1] == '\r' ? "\r\n" : "\n";
  return "\r\n";
}

void IniFile::InsertLines(std::size_t position, bool breakFirst, const std::vector<std::string>& lines) {
  const std::string lineBreak = LineBreakAt(position);
  std::string inserted = breakFirst ? lineBreak : std::string();
  for (const std::string& line : lines) inserted.append(line).append(lineBreak);
  text_.insert(position, inserted);
  Parse();
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  value = TrimLeft(value);
  value = value.substr(0, value.find_first_of(kLineBreaks));
  const std::string_view sectionName = Trim(section);
  const std::string_view keyName = Trim(key);
  const std::string entry = std::string(keyName).append("=").append(value);

  const std::size_t start = FindSection(sectionName);
  if (start == kNone) {
    const bool unfinished = !text_.empty() && kLineBreaks.find(text_.back()) == std::string_view::npos;
    const std::string header = std::string("[").append(sectionName).append("]");
    InsertLines(text_.size(), unfinished, {header, entry});
    return true;
  }

  const std::size_t found = FindKey(start, keyName);
  if (found != kNone) {
    const Line& line = lines_[found];
    if (line.value && *line.value == value) return false;
    text_.replace(line.begin, line.end - line.begin, line.name + "=" + std::string(value));
    Parse();
    return true;
  }

  // After the section's last line that is not blank, or right after its header.
  std::size_t after = kNone;
  const std::size_t end = SectionEnd(start);
  for (std::size_t i = start; i < end; ++i) {
    if (lines_[i].kind != LineKind::Blank) after = i;
  }
  if (after == kNone && start > 0) after = start - 1;
  if (after == kNone) {
    InsertLines(bodyStart_, false, {entry});
  } else {
    const bool unfinished = lines_[after].next == lines_[after].end;  // the file's last line, without a break
    InsertLines(lines_[after].next, unfinished, {entry});
  }
  return true;
}

}  // namespace settings
