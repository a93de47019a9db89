#pragma once
// A database that refused or could not be reached: its text, and what kind
// of failure it was. The kind lets the log tell one failure from another
// whatever the text carries (a batch size, a row's values), and tells the
// store whether a new connection could help.
#include <stdexcept>
#include <string>

class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        Unreachable, // no connection, or the connection broke
        Full,        // the disk or the database is full
        Busy,        // a lock held elsewhere, or a statement that ran too long
        ReadOnly,    // the database or this session does not take writes
        FileMoved,   // the database file is not the one the store opened
        Refused,     // the database refused the statement (a constraint, a trigger)
        Other,
    };

    explicit DatabaseError(const std::string& what, Kind kind = Kind::Other)
        : std::runtime_error(what), kind_(kind)
    {
    }

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A short name of the kind for the log: "disk full", "locked", ...
const char* KindName(DatabaseError::Kind kind);
