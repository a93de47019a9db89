#pragma once
// The launcher's messages (packaging/brickvault.in), shown in the game's
// error box when the launcher cannot prepare the player's folder. The
// launcher hands over its English text with %1, %2 ... and the arguments
// apart, so that the box says it in the player's language.

#include <QString>

#include <string>
#include <vector>

namespace brickvault {

// The launcher's texts as it writes them, each marked for translation in
// kLauncherContext.
extern const char* const kLauncherMessages[4];
inline constexpr const char* kLauncherContext = "brickvault::Launcher";

// `text` in the player's language with `arguments` (in the program's
// locale encoding) in its %1, %2 ..., starting with a capital letter. A
// text that is none of kLauncherMessages is shown as given.
QString LauncherMessage(const std::string& text, const std::vector<std::string>& arguments);

} // namespace brickvault
