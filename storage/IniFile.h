#pragma once
// A settings file in INI form, read and changed line by line so that a save
// keeps everything it did not change.
//
// How lines are understood:
// - Lines end with CR LF or LF; every line is written back with CR LF.
// - "[name]" starts a section; a "[" with no "]" takes the rest of the line
//   as the name. Section and key names are matched without regard to ASCII
//   letter case, ignoring blanks around them.
// - "key=value" inside a section is a key; the key is the text before the
//   first "=". Lines before the first section are in no section.
// - Blank lines, comment lines (first non-blank character ";" or "#") and
//   any other line are kept as they are and never read as keys.
// - Duplicates: the first section with a name, and the first line with a key
//   within it, is the one read and written; later ones are left alone.
// Writing a key rewrites its line as "<key as spelled in the file>=<value>";
// a missing key is added after the last key line of its section (or right
// after its header when it has none), a missing section at the end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brickvault {

class IniFile {
public:
    explicit IniFile(std::string_view text = {});

    // The file's contents; a missing or unreadable file reads as empty.
    static IniFile FromFile(const std::string& path);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // A malformed, empty or out-of-range value gives the fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    // Read as an integer with fallback 1 or 0; any nonzero number is true.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // All lines, each ended by CR LF.
    std::string Text() const;

    // Replaces the file with Text() in one step. Any failure throws
    // FileError "Unable to write to <path>".
    void Save(const std::string& path) const;

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const;
    std::optional<std::string_view> RawValue(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

} // namespace brickvault
