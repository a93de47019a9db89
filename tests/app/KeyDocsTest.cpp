// The README and the manual page name every key of the command table, and
// no key that the table does not have.
#include "Commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace brickvault;

namespace {

std::vector<std::string> LinesOf(const char* path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The lines after `heading` up to the next line starting with `nextHeading`.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading,
                                 const std::string& nextHeading)
{
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line == heading)
            inside = true;
        else if (inside && line.starts_with(nextHeading))
            break;
        else if (inside)
            section.push_back(line);
    }
    EXPECT_FALSE(section.empty()) << "no section " << heading;
    return section;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "F7, F8" -> {"F7", "F8"}
std::vector<std::string> KeysIn(const std::string& text)
{
    std::vector<std::string> keys;
    std::istringstream parts(text);
    for (std::string key; std::getline(parts, key, ',');)
        keys.push_back(Trimmed(key));
    return keys;
}

std::set<std::string> KeysOfTable(bool withMenuItem)
{
    std::set<std::string> keys;
    for (const CommandInfo& info : kCommands)
        if ((info.menu != Menu::None) == withMenuItem)
            keys.emplace(info.key);
    return keys;
}

std::set<std::string> AllKeysOfTable()
{
    std::set<std::string> keys = KeysOfTable(true);
    keys.merge(KeysOfTable(false));
    return keys;
}

} // namespace

// Its KEYS section has one tagged paragraph per key, or per keys that go
// together (".B F7, F8").
TEST(KeyDocs, ManualPageNamesEveryKey)
{
    std::set<std::string> named;
    for (const std::string& line : Section(LinesOf(MANUAL_PAGE), ".SH KEYS", ".SH "))
        if (line.starts_with(".B "))
            for (const std::string& key : KeysIn(line.substr(3)))
                named.insert(key);
    EXPECT_EQ(named, AllKeysOfTable());
}

// "Playing" names the keys that steer the block in its text and the menu's
// keys in its key table ("| Key | Command | Key | Command |").
TEST(KeyDocs, ReadmeNamesEveryKey)
{
    std::set<std::string> inTable;
    std::string text;
    for (const std::string& line : Section(LinesOf(README), "## Playing", "## ")) {
        if (!line.starts_with("|")) {
            text += " " + line + " ";
            continue;
        }
        if (line.starts_with("|---") || line.starts_with("| Key "))
            continue;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');)
            cells.push_back(Trimmed(cell));
        ASSERT_EQ(cells.size() % 2, 0u) << line;
        for (std::size_t i = 0; i < cells.size(); i += 2)
            if (!cells[i].empty())
                inTable.insert(cells[i]);
    }
    EXPECT_EQ(inTable, KeysOfTable(true));
    for (const std::string& key : KeysOfTable(false))
        EXPECT_NE(text.find(" " + key + " "), std::string::npos) << key << " is not named in the text";
}
