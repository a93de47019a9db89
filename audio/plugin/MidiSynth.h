#pragma once
// A General MIDI synthesizer with a MIDI file sequencer (FluidSynth), driven
// entirely by the caller: time advances only while Render is called, so the
// position stays put between renders and no timer thread of its own runs.
//
// Not thread-safe: the owner serialises every call, except SkipNotes.

#include "AudioBackend.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _fluid_midi_event_t; // FluidSynth's MIDI event

namespace brickvault::audio {

class MidiSynth : public Synthesizer {
public:
    // Loads the soundfonts at soundFontPaths in order, a later one taking
    // priority for the instruments it has (without any the piece still runs
    // its course, silently), and parses midiFile.
    // Returns nullptr when the MIDI data cannot be used. The soundfonts that
    // cannot be loaded are added to failedFonts, when given.
    static std::unique_ptr<MidiSynth> Create(const std::vector<std::uint8_t>& midiFile,
                                             int sampleRate, const std::vector<std::string>& soundFontPaths,
                                             std::vector<std::string>* failedFonts = nullptr);
    ~MidiSynth() override;

    void Play() override;
    void Stop() override;
    void SeekStart() override;
    RenderResult Render(std::int16_t* stereoFrames, int frameCount) override;
    int Position() const override;
    // Lets a render that is working through a burst of notes finish early
    // when the music is being stopped.
    void SkipNotes(bool skip) override;

    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

private:
    MidiSynth() = default;
    static int HandleEvent(void* self, ::_fluid_midi_event_t* event);
    int TotalTicks();

    struct Handles;
    std::unique_ptr<Handles> handles_;
    bool playing_ = false;
    bool atEnd_ = false;        // stopped by reaching the end of the piece
    int pendingSeek_ = -1;      // a seek not yet applied by a render
    int totalTicks_ = 0;        // the piece's length, once the sequencer knows it
    std::atomic<bool> skipNotes_{false};
};

} // namespace brickvault::audio
