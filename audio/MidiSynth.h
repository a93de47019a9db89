#pragma once
// A General MIDI synthesizer with a MIDI file sequencer (FluidSynth), driven
// entirely by the caller: time advances only while Render is called, so the
// position stays put between renders and no timer thread of its own runs.
//
// Not thread-safe: the owner serialises every call, except SkipNotes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _fluid_midi_event_t; // FluidSynth's MIDI event

namespace brickvault::audio {

class MidiSynth {
public:
    // Loads the General MIDI soundfont (when one is installed; without it the
    // piece still runs its course, silently) and parses midiFile.
    // Returns nullptr when the MIDI data cannot be used.
    static std::unique_ptr<MidiSynth> Create(const std::vector<std::uint8_t>& midiFile,
                                             int sampleRate);
    ~MidiSynth();

    void Play();      // from the current position; from the start after the end
    void Stop();      // keeps the position; sounding notes are released
    void SeekStart();

    enum class RenderResult {
        Running,  // still playing, or not playing at all
        Ended,    // the piece reached its end during this call
        Failed,   // the sequencer gave up on the file; it will never play
    };
    // Renders interleaved stereo.
    RenderResult Render(std::int16_t* stereoFrames, int frameCount);

    // Position in MIDI ticks from the start of the piece.
    int Position() const;

    // While set, the note events the sequencer reaches are passed over
    // instead of played; every other event still takes effect. Safe to call
    // from any thread: it lets a render that is working through a burst of
    // notes finish early when the music is being stopped.
    void SkipNotes(bool skip);

    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

private:
    MidiSynth() = default;
    static int HandleEvent(void* self, ::_fluid_midi_event_t* event);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    bool playing_ = false;
    bool atEnd_ = false;        // stopped by reaching the end of the piece
    int pendingSeek_ = -1;      // a seek not yet applied by a render
    std::atomic<bool> skipNotes_{false};
};

// The installed General MIDI soundfont, or an empty string.
std::string FindSoundFont();

} // namespace brickvault::audio
