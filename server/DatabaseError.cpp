#include "DatabaseError.h"

const char* KindName(DatabaseError::Kind kind)
{
    switch (kind) {
    case DatabaseError::Kind::Unreachable:
        return "unreachable";
    case DatabaseError::Kind::Full:
        return "full";
    case DatabaseError::Kind::Busy:
        return "busy";
    case DatabaseError::Kind::ReadOnly:
        return "read-only";
    case DatabaseError::Kind::FileMoved:
        return "file moved";
    case DatabaseError::Kind::Refused:
        return "refused";
    case DatabaseError::Kind::Other:
        break;
    }
    return "other";
}
