// The game's own soundfont: what it holds, that it plays the piece in tune
// and about as loud as a General MIDI soundfont, and which soundfonts the
// music loads for which piece.
#include "AudioOutput.h"
#include "MidiInstruments.h"
#include "SoundFont.h"

#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using brickvault::audio::AudioOutput;
using brickvault::formats::InstrumentsPlayed;
using brickvault::formats::MidiInstruments;
using brickvault::audio::SoundFontsFor;
using brickvault::audio::Synthesizer;

namespace {

// The test renders at the output's sample rate, so lengths in samples below are multiples of
// kRate.
constexpr int kRate = AudioOutput::kSampleRate;

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the game's piece plays.
MidiInstruments PieceInstruments()
{
    // Melodic instruments are (bank, program) pairs; the drums are kit 0 and four keys. The first
    // test checks this against what the piece file names.
    MidiInstruments played;
    played.melodic = {{0, 73}, {0, 33}, {0, 4}};
    played.drumKits = {0};
    played.drumKeys = {36, 38, 42, 49};
    return played;
}

double Rms(const std::vector<float>& x)
{
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    // The max with 1 makes an empty input give 0 instead of dividing by zero.
    return std::sqrt(sum / std::max<std::size_t>(1, x.size()));
}

// The pitch near expectedHz, from the autocorrelation peak at a lag of
// several periods, refined by a parabola through its neighbours.
double PitchNear(const std::vector<float>& x, double expectedHz)
{
    // Searches lags covering a whole number of periods near 2000 samples, within 3 percent. For a
    // period of 100 samples: cycles 20, lo 1940, hi 2061.
    const double period = kRate / expectedHz;
    const int cycles = std::max(1, int(2000 / period));
    const int lo = int(cycles * period * 0.97), hi = int(cycles * period * 1.03) + 1;
    // Shortened so that x[i + lag] stays in range for lags up to hi + 1, which the parabola step
    // reads.
    const int n = int(x.size()) - hi - 1;
    auto correlation = [&](int lag) {
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += double(x[i]) * x[i + lag];
        return sum;
    };
    int best = lo;
    for (int lag = lo; lag <= hi; ++lag)
        if (correlation(lag) > correlation(best))
            best = lag;
    const double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
    const double bend = a - 2 * b + c;
    // The vertex of the parabola through the three correlations, as a fraction of a sample; a flat
    // neighbourhood (bend 0) leaves the peak as found.
    const double shift = bend != 0 ? 0.5 * (a - c) / bend : 0;
    // The best lag spans cycles periods, so the frequency is kRate * cycles / lag.
    return kRate * cycles / (best + shift);
}

// A synthesizer with only our own soundfont loaded, as the game sets one up.
class OwnFontSynth {
public:
    OwnFontSynth()
    {
        // Renders into our buffers only. With FluidSynth's audio drivers
        // registered, a new settings object probes them, and the sound
        // server's client may start a daemon of its own.
        static const bool driversOff = [] {
            const char* none[] = {nullptr};
            fluid_audio_driver_register(none);
            return true;
        }();
        (void)driversOff;
        settings_ = new_fluid_settings();
        // Reverb and chorus are off so that each rendered note holds only the preset's own sound.
        fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        // font_ is the soundfont's id, or FLUID_FAILED when loading fails; Loaded reports which.
        font_ = fluid_synth_sfload(synth_, brickvault::audio::FindOwnSoundFont().c_str(), 1);
    }
    ~OwnFontSynth()
    {
        // The synth is deleted before the settings it was created from.
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    bool Loaded() const { return font_ != FLUID_FAILED; }
    bool HasPreset(int bank, int program) const
    {
        // The tests call this only after Loaded() has succeeded.
        return fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth_, font_), bank, program) != nullptr;
    }
    // Mono samples of one note held for seconds on channel (9: the kit).
    std::vector<float> Note(int channel, int program, int key, double seconds)
    {
        fluid_synth_program_change(synth_, channel, program);
        fluid_synth_noteon(synth_, channel, key, 92);
        std::vector<float> left(int(seconds * kRate)), right(left.size());
        // Renders the held note into separate left and right buffers.
        fluid_synth_write_float(synth_, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_noteoff(synth_, channel, key);
        // Renders one more second after the note off and throws it away, so a release tail does
        // not leak into the next Note call.
        std::vector<float> silence(kRate);
        fluid_synth_write_float(synth_, kRate, silence.data(), 0, 1, silence.data(), 0, 1);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = (left[i] + right[i]) / 2;
        return left;
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int font_ = FLUID_FAILED;
};

// The first seconds of midiFile through the game's synthesizer, mono.
std::vector<float> RenderPiece(const std::vector<std::uint8_t>& midiFile,
                               const std::vector<std::string>& fonts, double seconds, int& peak)
{
    // A null synthesizer gives an empty result, which the loudness test catches with its empty
    // check.
    auto synth = AudioOutput::Instance().Backend()->CreateSynthesizer(midiFile, kRate, fonts);
    std::vector<float> out;
    if (!synth)
        return out;
    synth->Play();
    // Interleaved stereo, 1024 frames per block.
    std::vector<std::int16_t> block(2 * 1024);
    peak = 0;
    // Whole blocks are rendered, so the result may run up to 1023 samples past the asked length.
    while (out.size() < seconds * kRate) {
        synth->Render(block.data(), 1024);
        for (std::size_t i = 0; i < block.size(); i += 2) {
            out.push_back((block[i] + block[i + 1]) / 2.0f);
            // The peak over both channels; reaching 32767 would mean the 16-bit output hit its
            // limit, which the no-clip test rules out.
            peak = std::max({peak, std::abs(int(block[i])), std::abs(int(block[i + 1]))});
        }
    }
    return out;
}

} // namespace

TEST(audioOwnSoundFont, PieceFileNamesWhatItPlays)
{
    EXPECT_EQ(InstrumentsPlayed(ReadFile(MUSIC_DIR "/zirodo.mid")), PieceInstruments());
    MidiInstruments piano;
    piano.melodic = {{0, 0}};
    // The short fixture plays only a bank 0, program 0 piano.
    EXPECT_EQ(InstrumentsPlayed(ReadFile(FIXTURES_DIR "/short.mid")), piano);
}

TEST(audioOwnSoundFont, LoadsWithEveryInstrumentOfThePiece)
{
    ASSERT_FALSE(brickvault::audio::FindOwnSoundFont().empty());
    EXPECT_TRUE(brickvault::audio::OwnSoundFontHolds(PieceInstruments()));
    OwnFontSynth synth;
    ASSERT_TRUE(synth.Loaded());
    for (const auto& [bank, program] : PieceInstruments().melodic)
        EXPECT_TRUE(synth.HasPreset(bank, program)) << "program " << program;
    // Bank 128 is the SoundFont percussion bank, and preset 0 there is the kit the piece uses.
    EXPECT_TRUE(synth.HasPreset(128, 0));
    EXPECT_FALSE(synth.HasPreset(0, 0)) << "holds more than the piece plays";
    for (int key : PieceInstruments().drumKeys)
        EXPECT_GT(Rms(synth.Note(9, 0, key, 0.2)), 0.001) << "drum " << key << " is silent";
}

TEST(audioOwnSoundFont, MelodicInstrumentsPlayInTune)
{
    OwnFontSynth synth;
    ASSERT_TRUE(synth.Loaded());
    // The lowest and highest notes each part plays, and one between.
    const struct { int program; std::vector<int> keys; } parts[] = {
        {73, {64, 72, 84}}, {33, {40, 50, 62}}, {4, {53, 60, 64}},
    };
    for (const auto& part : parts) {
        for (int key : part.keys) {
            const std::vector<float> note = synth.Note(0, part.program, key, 0.5);
            // Skips the first 0.1 s attack and measures a 0.2 s stretch of the held sound.
            const std::vector<float> held(note.begin() + kRate / 10, note.begin() + kRate / 10 + kRate / 5);
            // Equal temperament from key 69 at 440 Hz; key 81 would give 880 Hz.
            const double expected = 440.0 * std::pow(2.0, (key - 69) / 12.0);
            // A 3 cent limit allows a frequency error of about 0.17 percent.
            const double cents = 1200 * std::log2(PitchNear(held, expected) / expected);
            EXPECT_LT(std::abs(cents), 3.0) << "program " << part.program << " key " << key;
        }
    }
}

TEST(audioOwnSoundFont, PieceDoesNotClipAndIsAsLoudAsWithTheSystemFont)
{
    const std::string system = brickvault::audio::FindSoundFont();
    ASSERT_FALSE(system.empty()) << "no General MIDI soundfont installed";
    const auto piece = ReadFile(MUSIC_DIR "/zirodo.mid");
    int ownPeak = 0, systemPeak = 0;
    // Both renders take 16 s of the same piece, differing only in the soundfont.
    const auto own = RenderPiece(piece, {brickvault::audio::FindOwnSoundFont()}, 16, ownPeak);
    const auto general = RenderPiece(piece, {system}, 16, systemPeak);
    ASSERT_FALSE(own.empty());
    EXPECT_LT(ownPeak, 32767);
    // A ratio of RMS levels in decibels; plus or minus 3 dB allows about a factor of 1.41 either
    // way.
    const double db = 20 * std::log10(Rms(own) / Rms(general));
    EXPECT_LT(std::abs(db), 3.0) << "ours is " << db << " dB against the system's";
}

TEST(audioOwnSoundFont, SoundFontsLoadedForEachPiece)
{
    const std::string own = "own.sf2", system = "system.sf2";
    MidiInstruments piano;
    piano.melodic = {{0, 0}};
    MidiInstruments pieceWithPiano = PieceInstruments();
    pieceWithPiano.melodic.insert({0, 0});
    MidiInstruments otherBank = PieceInstruments();
    otherBank.melodic.insert({8, 4});
    MidiInstruments otherDrum = PieceInstruments();
    otherDrum.drumKeys.insert(46);
    MidiInstruments otherKit = PieceInstruments();
    otherKit.drumKits.insert(25);
    MidiInstruments flute;
    flute.melodic = {{0, 73}};
    MidiInstruments nothing;
    // By these cases, our font alone serves pieces it covers; a missing melodic instrument puts
    // the system font before ours; a missing drum or kit uses the system font alone; an empty path
    // is never listed.
    const struct {
        const char* name;
        MidiInstruments played;
        std::string own, system;
        std::vector<std::string> expected;
    } cases[] = {
        {"the piece", PieceInstruments(), own, system, {own}},
        {"part of the piece", flute, own, system, {own}},
        {"a piece that plays nothing", nothing, own, system, {own}},
        {"another instrument", piano, own, system, {system, own}},
        {"the piece and a piano", pieceWithPiano, own, system, {system, own}},
        {"another bank", otherBank, own, system, {system, own}},
        {"a drum our kit lacks", otherDrum, own, system, {system}},
        {"another kit", otherKit, own, system, {system}},
        {"ours missing", PieceInstruments(), "", system, {system}},
        {"ours missing, another instrument", piano, "", system, {system}},
        {"no system soundfont", piano, own, "", {own}},
        {"no system soundfont, another drum", otherDrum, own, "", {own}},
        {"none at all", PieceInstruments(), "", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundFontsFor(c.played, c.own, c.system), c.expected) << c.name;
}

TEST(audioOwnSoundFont, GamePieceUsesOursAloneAndAnotherPieceGetsTheSystemFontToo)
{
    const std::string own = brickvault::audio::FindOwnSoundFont();
    const std::string system = brickvault::audio::FindSoundFont();
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(system.empty()) << "no General MIDI soundfont installed";
    const auto piece = ReadFile(MUSIC_DIR "/zirodo.mid");
    const auto pianoPiece = ReadFile(FIXTURES_DIR "/short.mid");
    // Reads the piece's instruments and applies the same rule with the fonts found on this system.
    EXPECT_EQ(brickvault::audio::SoundFontsForPiece(piece), std::vector<std::string>{own});
    const std::vector<std::string> both{system, own};
    EXPECT_EQ(brickvault::audio::SoundFontsForPiece(pianoPiece), both);

    // Loaded for real, the piano comes from the system's soundfont; ours
    // alone would leave that piece silent.
    int peak = 0;
    // The RMS thresholds are on the 16-bit sample scale: above 100 is clearly audible, under 1 is
    // silence.
    EXPECT_GT(Rms(RenderPiece(pianoPiece, both, 1.0, peak)), 100.0);
    EXPECT_LT(Rms(RenderPiece(pianoPiece, {own}, 1.0, peak)), 1.0);
    EXPECT_GT(Rms(RenderPiece(piece, {own}, 2.0, peak)), 100.0);
}
