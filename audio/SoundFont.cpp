#include "SoundFont.h"

#include "AudioLog.h"
#include "LoadableModule.h"

#include <algorithm>
#include <filesystem>

namespace brickvault::audio {

using formats::InstrumentsPlayed;
using formats::MidiInstruments;

namespace {

const char* const kOwnSoundFontFileName = "zirodo.sf2";

// What our own soundfont holds; tools/soundgen/soundgen.py makes it.
const std::set<std::pair<int, int>> kOwnMelodic = {{0, 4}, {0, 33}, {0, 73}};
const std::set<int> kOwnDrumKits = {0};
const std::set<int> kOwnDrumKeys = {36, 38, 42, 49};

template <typename T>
bool Holds(const std::set<T>& have, const std::set<T>& wanted)
{
    return std::includes(have.begin(), have.end(), wanted.begin(), wanted.end());
}

bool OwnKitHolds(const MidiInstruments& played)
{
    return Holds(kOwnDrumKits, played.drumKits) && Holds(kOwnDrumKeys, played.drumKeys);
}

} // namespace

std::string FindSoundFont()
{
    namespace fs = std::filesystem;
    static const char* const preferred[] = {
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
    std::error_code error;
    for (const char* path : preferred)
        if (fs::is_regular_file(path, error))
            return path;
    // Any other soundfont a distribution may have put in the usual places.
    for (const char* dir : {"/usr/share/sounds/sf3", "/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
        for (const auto& entry : fs::directory_iterator(dir, error)) {
            const auto ext = entry.path().extension();
            if ((ext == ".sf2" || ext == ".sf3") && entry.is_regular_file(error))
                return entry.path().string();
        }
    }
    return {};
}

std::string FindOwnSoundFont()
{
    const std::string path = ModulePath(kOwnSoundFontFileName);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

bool OwnSoundFontHolds(const MidiInstruments& played)
{
    return Holds(kOwnMelodic, played.melodic) && OwnKitHolds(played);
}

std::vector<std::string> SoundFontsFor(const MidiInstruments& played, const std::string& own,
                                       const std::string& system)
{
    if (own.empty())
        return system.empty() ? std::vector<std::string>{} : std::vector<std::string>{system};
    if (OwnSoundFontHolds(played) || system.empty())
        return {own};
    // Other instruments come from the system font, ours on top of it, unless
    // the piece plays a drum our kit lacks: our kit would silence it.
    if (!OwnKitHolds(played))
        return {system};
    return {system, own};
}

std::vector<std::string> SoundFontsForPiece(const std::vector<std::uint8_t>& midiFile)
{
    // Our own soundfont, when it has the piece's instruments, costs a
    // fraction of the memory of a whole General MIDI set.
    const std::optional<MidiInstruments> played = InstrumentsPlayed(midiFile);
    const std::string own = FindOwnSoundFont();
    const std::string system = FindSoundFont();
    std::vector<std::string> chosen = SoundFontsFor(played.value_or(MidiInstruments{}), own, system);
    if (chosen.empty()) {
        qCWarning(lcAudio, "no soundfont found (none beside the program, no General MIDI one "
                           "installed): the music plays silently");
        return chosen;
    }
    std::string names;
    for (const std::string& path : chosen)
        names += (names.empty() ? "" : ", ") + path;
    qCDebug(lcAudio, "soundfonts chosen for the music: %s (own: %s; system General MIDI: %s)", names.c_str(),
            own.empty() ? "none" : own.c_str(), system.empty() ? "none" : system.c_str());
    return chosen;
}

} // namespace brickvault::audio
