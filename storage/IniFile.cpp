#include "IniFile.h"

#include "FileError.h"
#include "FileIo.h"
#include "IniValue.h"

#include <algorithm>

namespace brickvault {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Characters of a blank line, its end included.
bool IsLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool SameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsComment(std::string_view trimmed)
{
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The section name of a header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    const std::string_view inside = trimmed.substr(1);
    return TrimBlanks(inside.substr(0, inside.find(']')));
}

// The key part of a key line, or nullopt for any other line.
std::optional<std::string_view> KeyName(std::string_view line)
{
    const std::string_view trimmed = TrimBlanks(line);
    const std::size_t equals = trimmed.find('=');
    if (IsComment(trimmed) || equals == std::string_view::npos || SectionName(line))
        return std::nullopt;
    return TrimBlanks(trimmed.substr(0, equals));
}

std::string KeyLine(std::string_view key, std::string_view value)
{
    std::string line(key);
    line += '=';
    line += IniTextForValue(value);
    line += kLineEnd;
    return line;
}

} // namespace

IniFile::IniFile(std::string_view text)
{
    TakeText(std::string(text));
}

IniFile IniFile::FromBytes(std::string&& text)
{
    IniFile ini;
    ini.TakeText(std::move(text));
    return ini;
}

void IniFile::TakeText(std::string&& text)
{
    text_ = std::move(text);
    byteOrderMark_ = std::string_view(text_).substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (byteOrderMark_)
        text_.erase(0, kByteOrderMark.size());
    marks_.clear();
    std::size_t at = 0;
    while (at < text_.size()) {
        // Blank lines are passed over byte by byte: a file of millions of
        // them must not cost a line's worth of work each.
        std::size_t first = at;
        while (first < text_.size() && IsLineSpace(text_[first])) {
            if (text_[first] == '\n')
                at = first + 1;
            ++first;
        }
        if (first == text_.size())
            break;
        const Line line = LineAt(at);
        const std::string_view content(text_.data() + line.begin, line.end - line.begin);
        if (SectionName(content) || KeyName(content))
            marks_.push_back(at);
        at = line.next;
    }
}

IniFile::Line IniFile::LineAt(std::size_t begin) const
{
    const std::size_t lineFeed = text_.find('\n', begin);
    Line line{begin, lineFeed == std::string::npos ? text_.size() : lineFeed,
              lineFeed == std::string::npos ? text_.size() : lineFeed + 1};
    if (line.end > begin && text_[line.end - 1] == '\r')
        --line.end;
    return line;
}

std::string_view IniFile::ContentAt(std::size_t begin) const
{
    const Line line = LineAt(begin);
    return std::string_view(text_).substr(line.begin, line.end - line.begin);
}

bool IniFile::IsHeader(std::size_t mark) const
{
    return SectionName(ContentAt(marks_[mark])).has_value();
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const auto name = SectionName(ContentAt(marks_[i]));
        if (name && SameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < marks_.size() && !IsHeader(i))
        ++i;
    return i;
}

std::optional<std::size_t> IniFile::FindKey(std::size_t header, std::string_view key) const
{
    // Every mark up to the next header is a key line of this section.
    for (std::size_t i = header + 1; i < marks_.size(); ++i) {
        const std::string_view line = ContentAt(marks_[i]);
        const auto name = KeyName(line);
        if (!name)
            break;
        if (SameName(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniFile::RawValue(std::string_view section, std::string_view key) const
{
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    const std::string_view text = ContentAt(marks_[*line]);
    return text.substr(text.find('=') + 1);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    const auto raw = RawValue(section, key);
    return raw ? IniTextValue(*raw) : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const
{
    const auto raw = RawValue(section, key);
    if (!raw)
        return fallback;
    return ParseIniInteger(IniTextValue(*raw)).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::Splice(std::size_t at, std::size_t length, std::string_view replacement,
                     std::size_t firstMoved)
{
    text_.replace(at, length, replacement);
    for (std::size_t i = firstMoved; i < marks_.size(); ++i)
        marks_[i] = marks_[i] - length + replacement.size();
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const auto header = FindSection(section);
    if (!header) {
        if (!text_.empty() && text_.back() != '\n')
            text_ += '\n'; // the last line gets its end before a new one starts
        marks_.push_back(text_.size());
        text_ += "[" + std::string(section) + "]" + std::string(kLineEnd);
        marks_.push_back(text_.size());
        text_ += KeyLine(key, value);
        return;
    }
    if (const auto mark = FindKey(*header, key)) {
        // The whole line with its end is replaced, so a carriage return that
        // ends the value cannot merge with a bare line feed.
        const Line old = LineAt(marks_[*mark]);
        const std::string line = KeyLine(*KeyName(ContentAt(old.begin)), value);
        Splice(old.begin, old.next - old.begin, line, *mark + 1);
        return;
    }
    // After the section's last key line, so blank lines and comments that
    // close the section stay after it.
    const std::size_t end = SectionEnd(*header);
    std::size_t at = LineAt(marks_[end - 1]).next;
    std::string line = KeyLine(key, value);
    if (at == text_.size() && text_.back() != '\n') {
        line.insert(0, 1, '\n');
        Splice(at, 0, line, end);
        ++at;
    } else {
        Splice(at, 0, line, end);
    }
    marks_.insert(marks_.begin() + static_cast<std::ptrdiff_t>(end), at);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::Emit(const std::function<void(std::string_view)>& put) const
{
    if (byteOrderMark_)
        put(kByteOrderMark);
    // Every line ends in CR LF: a line feed without a carriage return
    // before it gets one. Text that needs no change goes out in long runs as
    // it is; the changed lines are gathered in `pending` so that a file of
    // short lines does not cost a call per line.
    constexpr std::size_t kChunk = 64 * 1024;
    const std::string_view text = text_;
    std::string pending;
    std::size_t runStart = 0;
    auto flushRun = [&](std::size_t runEnd) {
        if (runEnd - runStart >= kChunk) {
            put(pending);
            pending.clear();
            put(text.substr(runStart, runEnd - runStart));
        } else {
            pending.append(text.substr(runStart, runEnd - runStart));
        }
    };
    for (std::size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos;
         lineFeed = text.find('\n', lineFeed + 1)) {
        if (lineFeed > 0 && text[lineFeed - 1] == '\r')
            continue;
        flushRun(lineFeed);
        pending.append(kLineEnd);
        runStart = lineFeed + 1;
        if (pending.size() >= kChunk) {
            put(pending);
            pending.clear();
        }
    }
    flushRun(text.size());
    // The last line gets its end too.
    if (!text.empty() && text.back() != '\n')
        pending.append(text.back() == '\r' ? "\n" : kLineEnd);
    put(pending);
}

std::string IniFile::Text() const
{
    std::string text;
    Emit([&](std::string_view piece) { text += piece; });
    return text;
}

void IniFile::Save(const std::string& path) const
{
    try {
        WriteFileAtomically(path, [this](const ByteSink& put) { Emit(put); });
    } catch (const FileError&) {
        throw FileError::UnableToWrite(path);
    }
}

} // namespace brickvault
