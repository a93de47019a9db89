// Cost of reading and saving settings.dat when the file is large: a
// "brickvault" section of 20,000 lines, and 100 MB of blank lines. Both
// must grow linearly with the file. For the peak memory of the large case
// run, for example:
//   /usr/bin/time -v ./build/bench/settings_file_bench --benchmark_filter=BlankLines
#include "Settings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace brickvault;

namespace {

// A folder of its own under the system's temporary folder, removed at the end.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The section holds `lines` keys of its own before the program's keys,
// which are all missing, so every one of them is added at the section's end.
void BM_SaveLongSection(benchmark::State& state)
{
    const auto lines = static_cast<int>(state.range(0));
    std::string text = "[brickvault]\r\n";
    for (int i = 0; i < lines; ++i)
        text += "extra key " + std::to_string(i) + "=some value\r\n";
    BenchFolder folder;
    const std::string path = folder.File("settings.dat");
    Settings settings;
    settings.online.proxyServer = "proxy.example";
    for (auto _ : state) {
        state.PauseTiming();
        WriteFile(path, text);
        state.ResumeTiming();
        WriteSettings(path, settings);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_SaveLongSection)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Reading at start-up and saving at exit, as the program does, of a file
// whose section is followed by blank lines.
void BM_ReadAndSaveBlankLines(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const bool lineFeedsOnly = state.range(1) != 0;
    const std::string blank = lineFeedsOnly ? "\n" : "\r\n";
    BenchFolder folder;
    const std::string path = folder.File("settings.dat");
    {
        // Written in pieces, so that making the file adds nothing to the
        // peak memory being measured.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "[brickvault]\r\nsoundon=0\r\n";
        std::string piece;
        while (piece.size() < 1000 * 1000)
            piece += blank;
        for (std::size_t i = 0; i < megabytes; ++i)
            out << piece;
    }
    for (auto _ : state) {
        Settings settings = ReadSettings(path);
        benchmark::DoNotOptimize(settings);
        settings.firstStarted = false;
        WriteSettings(path, settings);
    }
}
BENCHMARK(BM_ReadAndSaveBlankLines)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
