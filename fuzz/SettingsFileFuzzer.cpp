// Reads any bytes as the settings file, then saves settings into it.
// Reading never fails and gives a port in range; a file's own text read
// again gives the same values; a save reads back exactly what was saved,
// whatever else the file held.
#include "FuzzCheck.h"
#include "IniFile.h"
#include "IniValue.h"
#include "ScratchFile.h"
#include "Settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>

using namespace brickvault;
using fuzz::ScratchFile;

namespace {

bool operator==(const Settings& a, const Settings& b)
{
    return a.musicOn == b.musicOn && a.soundOn == b.soundOn && a.firstStarted == b.firstStarted
        && a.online.submit == b.online.submit && a.online.automaticSubmit == b.online.automaticSubmit
        && a.online.useProxy == b.online.useProxy && a.online.proxyServer == b.online.proxyServer && a.online.proxyPort == b.online.proxyPort;
}

// Prints both sides of a failed round trip, so a finding says which value
// came back changed.
void CheckSame(const Settings& saved, const Settings& read)
{
    if (saved == read)
        return;
    auto show = [](const char* what, const Settings& s) {
        std::fprintf(stderr, "%s: music %d sound %d first %d online %d auto %d proxy %d port %d server [%s]\n",
                     what, s.musicOn, s.soundOn, s.firstStarted, s.online.submit, s.online.automaticSubmit,
                     s.online.useProxy, s.online.proxyPort, s.online.proxyServer.c_str());
    };
    show("saved", saved);
    show("read ", read);
    FUZZ_CHECK(saved == read);
}

void CheckInRange(const Settings& s)
{
    FUZZ_CHECK(s.online.proxyPort >= kMinProxyPort && s.online.proxyPort <= kMaxProxyPort);
    FUZZ_CHECK(s.online.proxyServer.size() <= kMaxIniValueLength);
}

// What the settings window can hand over: a one-line text of 8-bit
// characters (a line edit holds no line breaks or NULs) no longer than a
// value can be read back, and a port from the spin box.
Settings SettingsFrom(FuzzedDataProvider& input)
{
    Settings s;
    s.musicOn = input.ConsumeBool();
    s.soundOn = input.ConsumeBool();
    s.firstStarted = input.ConsumeBool();
    s.online.submit = input.ConsumeBool();
    s.online.automaticSubmit = input.ConsumeBool();
    s.online.useProxy = input.ConsumeBool();
    s.online.proxyPort = input.ConsumeIntegralInRange<int>(kMinProxyPort, kMaxProxyPort);
    s.online.proxyServer = input.ConsumeRandomLengthString(kMaxIniValueLength);
    std::erase_if(s.online.proxyServer, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return s;
}

// Any section and key asked for read the same from the parsed text and
// from the text that IniFile writes back.
void CheckTextRereads(const IniFile& ini, const std::string& section, const std::string& key)
{
    const IniFile again(ini.Text());
    FUZZ_CHECK(again.Text() == ini.Text());
    FUZZ_CHECK(again.ReadString(section, key, "-") == ini.ReadString(section, key, "-"));
    FUZZ_CHECK(again.ReadInteger(section, key, 7) == ini.ReadInteger(section, key, 7));
    const std::string text = ini.ReadString(section, key, "");
    FUZZ_CHECK(text.size() <= kMaxIniValueLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile file("settings.dat");
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(24);
    const Settings toSave = SettingsFrom(input);
    const std::string fileText = input.ConsumeRemainingBytesAsString();

    CheckTextRereads(IniFile(fileText), section, key);

    file.Write(reinterpret_cast<const std::uint8_t*>(fileText.data()), fileText.size());
    const Settings read = ReadSettings(file.path());
    CheckInRange(read);

    // Saving what was read keeps it; saving new values gives them back.
    WriteSettings(file.path(), read);
    CheckSame(read, ReadSettings(file.path()));
    WriteSettings(file.path(), toSave);
    CheckSame(toSave, ReadSettings(file.path()));
    return 0;
}
