#pragma once
// A settings file in INI form, read and changed line by line so that a save
// keeps everything it did not change.
//
// How lines are understood:
// - Lines end with CR LF or LF; every line is written back with CR LF.
// - A UTF-8 byte-order mark at the very start is not part of the first line;
//   it is written back in front of the text.
// - "[name]" starts a section; a "[" with no "]" takes the rest of the line
//   as the name. Section and key names are matched without regard to ASCII
//   letter case, ignoring blanks around them.
// - "key=value" inside a section is a key; the key is the text before the
//   first "=". Lines before the first section are in no section.
// - Blank lines, comment lines (first non-blank character ";" or "#") and
//   any other line are kept as they are and never read as keys.
// - Duplicates: the first section with a name, and the first line with a key
//   within it, is the one read and written; later ones are left alone.
// Writing a key rewrites its line as "<key as spelled in the file>=<value>",
// the value quoted where needed so that it reads back the same (see
// IniTextForValue); a missing key is added after the last key line of its
// section (or right after its header when it has none), a missing section at
// the end.
//
// The text is held once, as read, with the positions of its header and key
// lines beside it; other lines cost nothing beyond their bytes. So a huge
// file of blank lines or comments is read and written in linear time, in
// little more memory than its own size.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brickvault {

class IniFile {
public:
    explicit IniFile(std::string_view text = {});

    // Takes the text over without copying it.
    static IniFile FromBytes(std::string&& text);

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

    // Replaces the file with Text() through WriteFileAtomically, written
    // out piece by piece. Any failure throws FileError "Unable to write to
    // <path>".
    void Save(const std::string& path) const;

    // Room kept free after a file's text for the few lines a save changes.
    static constexpr std::size_t kEditRoom = 64 * 1024;

private:
    // One line of text_: its content [begin, end) without the line end, and
    // where the next line starts.
    struct Line {
        std::size_t begin;
        std::size_t end;
        std::size_t next;
    };

    void TakeText(std::string&& text);
    Line LineAt(std::size_t begin) const;
    std::string_view ContentAt(std::size_t begin) const;
    bool IsHeader(std::size_t mark) const;

    // These work on indexes into marks_.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const;
    std::optional<std::string_view> RawValue(std::string_view section, std::string_view key) const;

    // Replaces `length` bytes at `at` and moves the marks from index
    // `firstMoved` on by the change in size.
    void Splice(std::size_t at, std::size_t length, std::string_view replacement,
                std::size_t firstMoved);
    void Emit(const std::function<void(std::string_view)>& put) const;

    std::string text_;              // the lines as read or changed
    bool byteOrderMark_ = false;    // the file started with a UTF-8 BOM
    std::vector<std::size_t> marks_; // where each header and key line starts
};

} // namespace brickvault
