#pragma once
// The standard error box: every error that escapes an event handler, a
// window's creation handler or its destroy handler ends up here, is shown to
// the player, and the program goes on.

#include <QString>

#include <exception>
#include <utility>

namespace brickvault {

// The message as the box shows it: a full stop is appended when the last
// character sorts after "." (one of the player's language: Chinese and
// Japanese have their own, and a message already ending in it gets none).
QString StandardErrorText(const QString& message);

// Shows `message`, which is already in the player's language.
void ShowStandardErrorBox(const QString& message);

// Shows what an exception says in the standard error box: a file error in
// the player's language, any other as it says it. The log gets it in English.
void ReportException(std::exception_ptr error);

// Runs a creation or destroy handler; an error that escapes it is shown in
// the standard error box and the caller goes on.
template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace brickvault
