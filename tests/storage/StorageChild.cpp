// Runs one save of a data file in a process of its own, so that a test can
// run it as another user. Prints what each step said: "ok" or the error.
//
//   storage_child scores <path> [<name>] load, then save the high-score
//                                        table, with rank 1 renamed if a
//                                        name is given
//   storage_child settings <path> <host> read the settings, set the proxy
//                                        host, write them
#include "FileError.h"
#include "HighScoreTable.h"
#include "Settings.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

void Report(const char* step, const std::function<void()>& action)
{
    try {
        action();
        std::printf("%s: ok\n", step);
    } catch (const brickvault::FileError& e) {
        std::printf("%s: %s\n", step, e.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "scores") == 0) {
        brickvault::HighScoreTable table;
        Report("load", [&] { table.Load(argv[2]); });
        if (argc == 4)
            table[1].SetName(argv[3]);
        Report("save", [&] { table.Save(argv[2]); });
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "settings") == 0) {
        brickvault::Settings settings = brickvault::ReadSettings(argv[2]);
        settings.online.proxyServer = argv[3];
        Report("save", [&] { brickvault::WriteSettings(argv[2], settings); });
        return 0;
    }
    std::fprintf(stderr, "usage: storage_child scores <path> [<name>] | settings <path> <host>\n");
    return 2;
}
