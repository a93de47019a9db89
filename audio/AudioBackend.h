#pragma once
// What the sound library behind the game provides: one sound device for the
// effects and the music, and a General MIDI synthesizer. The program reaches
// it through a plugin loaded the first time something must sound (see
// AudioPlugin.h), so a player who never hears anything never loads the
// sound libraries at all.
//
// Both sides are built from this one header by the same compiler; the
// plugin stays loaded until the process ends, so objects it made may be
// destroyed by the program.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brickvault::audio {

// What the device plays as music: interleaved 16-bit stereo frames at the
// device's rate. Render runs on the audio thread.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual void Render(std::int16_t* stereoFrames, int frameCount) = 0;
    // Something is still sounding or about to sound; keeps the device open.
    virtual bool Busy() const = 0;
};

// A MIDI file sequencer with a synthesizer, driven entirely by the caller:
// time advances only while Render is called.
//
// Not thread-safe: the owner serialises every call, except SkipNotes.
class Synthesizer {
public:
    virtual ~Synthesizer() = default;

    virtual void Play() = 0;      // from the current position; from the start after the end
    virtual void Stop() = 0;      // keeps the position; sounding notes are released
    virtual void SeekStart() = 0;

    enum class RenderResult {
        Running,  // still playing, or not playing at all
        Ended,    // the piece reached its end during this call
        Failed,   // the sequencer gave up on the file; it will never play
    };
    // Renders interleaved stereo.
    virtual RenderResult Render(std::int16_t* stereoFrames, int frameCount) = 0;

    // Position in MIDI ticks from the start of the piece.
    virtual int Position() const = 0;

    // While set, the note events the sequencer reaches are passed over
    // instead of played; every other event still takes effect. Safe to call
    // from any thread.
    virtual void SkipNotes(bool skip) = 0;
};

// Where the backend tells the program what it found: the device it opened
// or why it could not, the soundfonts it could not load. The program writes
// it to its log. Called only on the thread that called into the backend,
// never on the audio thread.
class BackendReport {
public:
    virtual ~BackendReport() = default;
    // Debug lines are wanted at all: without them the backend does not
    // even ask the sound library for what they would say.
    virtual bool WantsDebug() const = 0;
    virtual void Debug(const std::string& text) = 0;
    virtual void Warning(const std::string& text) = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Runs action with the device open and its lock held; returns false
    // without running it when there is no usable device.
    virtual bool WithDevice(const std::function<void()>& action) = 0;

    enum class EffectStart { NoDevice, NotDecodable, Started };
    // Cuts off the effect still playing and starts the WAV file image wav;
    // on Started, length is how long the sound lasts in microseconds.
    virtual EffectStart PlayEffect(const std::vector<std::uint8_t>& wav,
                                   std::int64_t& lengthMicroseconds) = 0;
    // The effect is still being mixed (false without a device).
    virtual bool EffectPlaying() = 0;

    // Opens the device and makes source the music it plays.
    virtual bool StartMusic(MusicSource* source) = 0;
    // Forgets source; its Render is not running and will not run again.
    virtual void DetachMusic(MusicSource* source) = 0;

    // The device is open right now.
    virtual bool IsOpen() = 0;
    // The calling thread is about to end: frees what the sound libraries
    // keep for it (their per-thread error text, for one).
    virtual void ReleaseCallingThread() = 0;

    // A synthesizer for midiFile at sampleRate with the soundfonts at
    // soundFontPaths, loaded in that order; an instrument is taken from the
    // last one that has it. With none the piece runs its course silently;
    // one that cannot be loaded is reported as a warning and left out.
    // nullptr when the MIDI data cannot be used.
    virtual std::unique_ptr<Synthesizer> CreateSynthesizer(const std::vector<std::uint8_t>& midiFile,
                                                           int sampleRate,
                                                           const std::vector<std::string>& soundFontPaths) = 0;
};

// The one function the plugin exports: a new backend, which the caller owns
// and deletes before the process ends, telling report what it finds (report
// outlives the backend).
// The version in the name changes whenever this header changes.
inline constexpr const char* kAudioBackendEntryPoint = "brickvault_audio_backend_v4";
using AudioBackendEntryPoint = AudioBackend* (*)(BackendReport* report);

} // namespace brickvault::audio
