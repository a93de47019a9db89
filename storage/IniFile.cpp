#include "IniFile.h"

#include "FileError.h"
#include "FileIo.h"
#include "IniValue.h"

#include <algorithm>

namespace brickvault {
namespace {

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
    // A line break inside a value would split it into lines of its own.
    std::copy_if(value.begin(), value.end(), std::back_inserter(line),
                 [](char c) { return c != '\r' && c != '\n'; });
    return line;
}

} // namespace

IniFile::IniFile(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

IniFile IniFile::FromFile(const std::string& path)
{
    if (!IsRegularFile(path))
        return IniFile();
    try {
        return IniFile(ReadWholeFile(path));
    } catch (const FileError&) {
        return IniFile();
    }
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i]))
        ++i;
    return i;
}

std::optional<std::size_t> IniFile::FindKey(std::size_t header, std::string_view key) const
{
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto name = KeyName(lines_[i]);
        if (name && SameName(*name, key))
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
    const std::string_view text = lines_[*line];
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

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const auto header = FindSection(section);
    if (!header) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(KeyLine(key, value));
        return;
    }
    if (const auto line = FindKey(*header, key)) {
        lines_[*line] = KeyLine(*KeyName(lines_[*line]), value);
        return;
    }
    // After the section's last key line, so blank lines and comments that
    // close the section stay after it.
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < SectionEnd(*header); ++i)
        if (KeyName(lines_[i]))
            insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const
{
    std::string text;
    for (const auto& line : lines_)
        text += line + "\r\n";
    return text;
}

void IniFile::Save(const std::string& path) const
{
    try {
        WriteFileAtomically(path, Text());
    } catch (const FileError&) {
        throw FileError::UnableToWrite(path);
    }
}

} // namespace brickvault
