// Times what the player's language adds to the game's start-up, in a fresh
// process as at every start: from the first instruction of main() to the
// application object made and the language installed in it, as main() does
// it (choosing the language from the locale and loading the game's and Qt's
// translations before the application object exists), and the locale the
// windows read made, which every start makes in any language. Prints the
// microseconds and the language loaded ("-" for English); the difference
// between a German and a C-locale start is the language's cost. Driven by
// bench/program-cost.sh.
#include "PlayerLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto language = brickvault::PlayerLanguage::FromLocale();
    QCoreApplication app(argc, argv);
    language->Install(app);
    const QString localeName = QLocale().name();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::printf("%lld %s %s\n", static_cast<long long>(us),
                language->Language().isEmpty() ? "-" : qPrintable(language->Language()), qPrintable(localeName));
    return 0;
}
