#pragma once
// A player's name as the operator reads it in the access log and in
// `brickvault-scores list`, and writes it back to `remove --name`: in
// double quotes, as UTF-8, so that leading and trailing spaces show, with
// escapes for what a terminal would not show or would show as something
// else: \\ and \" for the backslash and the quote, \uXXXX (\UXXXXXXXX
// beyond the BMP) for control and format characters, spaces other than
// U+0020 and characters without a meaning (unassigned, lone surrogates).
// Everything else is written as it is, so a grep for a name finds it.
#include <QString>

#include <optional>

namespace brickvault::server {

// "\"Top Player\"", "\"J\u00f6rg\"" (as UTF-8), "\"Ann\\u00a0\"".
QString ReadableName(const QString& name);

// The name a readable form stands for; empty when text is not one
// (no quotes around it, a stray backslash, a bad escape).
std::optional<QString> ParseReadableName(const QString& text);

// A name given on the command line: its readable form (starting with a
// double quote), or else the name itself, as stored. Empty when it starts
// with a quote but is no readable form; why then says so.
std::optional<QString> NameArgument(const QString& text, QString* why);

} // namespace brickvault::server
