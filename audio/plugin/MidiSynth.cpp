#include "MidiSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

namespace brickvault::audio {

namespace {

// Frames rendered between two looks at the sequencer, so the end of the
// piece is noticed within about 6 ms.
constexpr int kRenderSlice = 256;

void Quiet(int, const char*, void*) {}

// Process-wide FluidSynth set-up, before the first settings object.
void PrepareFluidSynth()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, &Quiet, nullptr);
        // The synthesizer only renders into our own buffers. With its audio
        // drivers registered, every new settings object would ask SDL for
        // its device names, racing the sound device being shut down on the
        // idle-close thread.
        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
    });
}

} // namespace

struct MidiSynth::Handles {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Handles()
    {
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

std::unique_ptr<MidiSynth> MidiSynth::Create(const std::vector<std::uint8_t>& midiFile,
                                             int sampleRate, const std::vector<std::string>& soundFontPaths,
                                             std::vector<std::string>* failedFonts)
{
    PrepareFluidSynth();
    std::unique_ptr<MidiSynth> midi(new MidiSynth);
    midi->handles_ = std::make_unique<Handles>();
    Handles& h = *midi->handles_;

    h.settings = new_fluid_settings();
    if (!h.settings)
        return nullptr;
    fluid_settings_setnum(h.settings, "synth.sample-rate", sampleRate);
    // The sequencer follows the rendered samples, not a clock thread.
    fluid_settings_setstr(h.settings, "player.timing-source", "sample");
    // Synthesis cost: one core, no chorus and no reverb (the reverb alone
    // costs half as much again as the notes), a voice limit far above the piece.
    fluid_settings_setint(h.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(h.settings, "synth.chorus.active", 0);
    fluid_settings_setint(h.settings, "synth.reverb.active", 0);
    fluid_settings_setint(h.settings, "synth.polyphony", 64);
    // Only the samples of the instruments the piece selects are loaded.
    fluid_settings_setint(h.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(h.settings, "synth.gain", 0.6);

    h.synth = new_fluid_synth(h.settings);
    if (!h.synth)
        return nullptr;
    // The soundfont loaded last is searched first for each instrument.
    for (const std::string& path : soundFontPaths)
        if (fluid_synth_sfload(h.synth, path.c_str(), 1) == FLUID_FAILED && failedFonts)
            failedFonts->push_back(path);

    h.player = new_fluid_player(h.synth);
    if (!h.player || fluid_player_add_mem(h.player, midiFile.data(), midiFile.size()) != FLUID_OK)
        return nullptr;
    fluid_player_set_playback_callback(h.player, &MidiSynth::HandleEvent, midi.get());
    return midi;
}

MidiSynth::~MidiSynth() = default;

void MidiSynth::Play()
{
    if (playing_)
        return;
    if (atEnd_)
        SeekStart();
    fluid_player_play(handles_->player);
    playing_ = true;
}

void MidiSynth::Stop()
{
    if (!playing_)
        return;
    fluid_player_stop(handles_->player); // keeps the tick; notes are released
    playing_ = false;
}

void MidiSynth::SeekStart()
{
    fluid_player_seek(handles_->player, 0);
    atEnd_ = false;
    pendingSeek_ = 0;
}

MidiSynth::RenderResult MidiSynth::Render(std::int16_t* stereoFrames, int frameCount)
{
    RenderResult result = RenderResult::Running;
    for (int done = 0; done < frameCount;) {
        const int n = std::min(kRenderSlice, frameCount - done);
        std::int16_t* out = stereoFrames + 2 * done;
        fluid_synth_write_s16(handles_->synth, n, out, 0, 2, out, 1, 2);
        done += n;
        if (!playing_)
            continue;
        pendingSeek_ = -1; // the sequencer applies a seek on its first step
        // The sequencer itself runs on for a grace period of about two
        // seconds after the last event; the piece ends at its last tick.
        const int length = TotalTicks();
        if (length > 0 && fluid_player_get_current_tick(handles_->player) >= length) {
            Stop();
            atEnd_ = true;
            result = RenderResult::Ended;
        } else if (fluid_player_get_status(handles_->player) == FLUID_PLAYER_DONE) {
            // Done without reaching a last tick: the file did not load.
            Stop();
            result = RenderResult::Failed;
        }
    }
    return result;
}

int MidiSynth::TotalTicks()
{
    // FluidSynth walks every track for this, and it is asked once per slice;
    // the length is known once the sequencer has read the file and never
    // changes after that.
    if (totalTicks_ <= 0)
        totalTicks_ = fluid_player_get_total_ticks(handles_->player);
    return totalTicks_;
}

int MidiSynth::HandleEvent(void* self, fluid_midi_event_t* event)
{
    auto* midi = static_cast<MidiSynth*>(self);
    if (midi->skipNotes_.load(std::memory_order_relaxed)) {
        const int type = fluid_midi_event_get_type(event);
        if (type == 0x80 || type == 0x90) // note off, note on
            return FLUID_OK;
    }
    return fluid_synth_handle_midi_event(midi->handles_->synth, event);
}

void MidiSynth::SkipNotes(bool skip)
{
    skipNotes_.store(skip, std::memory_order_relaxed);
}

int MidiSynth::Position() const
{
    if (pendingSeek_ >= 0)
        return pendingSeek_;
    return fluid_player_get_current_tick(handles_->player);
}

} // namespace brickvault::audio
