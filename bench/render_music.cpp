// Renders a MIDI file to a 16-bit stereo WAV file through the game's own
// synthesizer (the same settings and soundfont order as the game), for
// comparing soundfonts by ear and by numbers (tools/soundgen/compare-soundfonts.py).
//
//   render_music <file.mid> <out.wav> <soundfont>...   later soundfonts take priority
//   render_music --check <soundfont>                    loads it; prints FluidSynth's
//                                                       warnings, fails on any

#include "AudioOutput.h"
#include "MidiSynth.h"

#include <fluidsynth.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int g_warnings = 0;

void CountMessage(int level, const char* message, void*)
{
    // A new synthesizer looks for program 0 on every channel; a soundfont
    // without a piano is no fault.
    if (level <= FLUID_WARN && std::string(message).rfind("No preset found", 0) != 0) {
        ++g_warnings;
        std::cerr << "fluidsynth: " << message << "\n";
    }
}

int CheckSoundFont(const char* path)
{
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, &CountMessage, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    const int id = fluid_synth_sfload(synth, path, 1);
    if (id != FLUID_FAILED) {
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth, id);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
            std::cout << "bank " << fluid_preset_get_banknum(preset) << " program "
                      << fluid_preset_get_num(preset) << ": " << fluid_preset_get_name(preset) << "\n";
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return id == FLUID_FAILED || g_warnings > 0 ? 1 : 0;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const char* path, const std::vector<std::int16_t>& stereo, int rate)
{
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 4, 4);
    PutLittleEndian(out, 4, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    out.write(reinterpret_cast<const char*>(stereo.data()), dataBytes);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    using brickvault::audio::MidiSynth;
    using brickvault::audio::Synthesizer;
    if (argc == 3 && std::string(argv[1]) == "--check")
        return CheckSoundFont(argv[2]);
    if (argc < 3) {
        std::cerr << "usage: render_music <file.mid> <out.wav> <soundfont>...\n"
                     "       render_music --check <soundfont>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> midi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> fonts(argv + 3, argv + argc);

    constexpr int kRate = brickvault::audio::AudioOutput::kSampleRate;
    auto synth = MidiSynth::Create(midi, kRate, fonts);
    if (!synth) {
        std::cerr << "render_music: cannot use " << argv[1] << "\n";
        return 1;
    }
    synth->Play();
    std::vector<std::int16_t> stereo;
    std::vector<std::int16_t> block(2 * 1024);
    // The piece, then one second for its last notes to ring out.
    int tailBlocks = -1;
    while (tailBlocks != 0) {
        const auto result = synth->Render(block.data(), 1024);
        stereo.insert(stereo.end(), block.begin(), block.end());
        if (result == Synthesizer::RenderResult::Failed)
            return 1;
        if (result == Synthesizer::RenderResult::Ended)
            tailBlocks = kRate / 1024;
        else if (tailBlocks > 0)
            --tailBlocks;
    }
    return WriteWav(argv[2], stereo, kRate) ? 0 : 1;
}
