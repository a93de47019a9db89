#pragma once
// The background music: one MIDI file, opened once, played, stopped and
// rewound like a media-control device.
//
// Notifications. Every Play asks for a notification when that play request
// ends; Stop asks for one only when RequestNotify() was called before it.
// RequestNotify() sets a one-shot flag that the next Play or Stop clears.
// A play request ends when
//   - the piece reaches its end (NotifyResult::Successful; Mode() is then
//     Stopped and the position is at the end),
//   - a later Play supersedes it (Superseded), or
//   - a Stop or Rewind ends it (Aborted).
// A Stop that asked for one notifies Successful. Each request notifies at
// most once, and always later: the signal notify() is emitted from the event
// loop of the thread this object lives on, never from inside a command and
// never from the audio thread. By the time it arrives other commands may
// have been given, so a handler looks at Mode() rather than trusting the
// result alone.
//
// Failures are silent: a file that cannot be read, is not a regular file,
// is larger than 4 MiB, does not parse or has no length leaves the player
// NotOpen and every command does nothing (so does a file the synthesizer
// rejects at the first play); without a sound device Play does nothing and
// asks for no notification.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace brickvault::audio {

class Synthesizer;
class MusicBridge;

class MusicPlayer : public QObject {
    Q_OBJECT

public:
    enum class MusicMode { NotOpen, Stopped, Playing };
    Q_ENUM(MusicMode)
    enum class NotifyResult { Successful, Superseded, Aborted };
    Q_ENUM(NotifyResult)

    explicit MusicPlayer(QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Reads and checks the MIDI file; the soundfont and the piece are
    // prepared by the first Play that finds a sound device, which waits for
    // them. Only the first successful Open counts.
    void Open(const std::string& fileName);

    void Rewind();         // to the start; a playing piece stops
    void Play();           // from the current position, or from the start at the end
    void Stop();           // keeps the position for the next Play
    MusicMode Mode() const;
    void RequestNotify();  // the next Play or Stop asks for a notification

    // Position in MIDI ticks from the start of the piece.
    int Position() const;

    // How many slices of music the audio thread has begun and finished
    // rendering (for tests and the cost probe).
    struct RenderCount {
        long started = 0;
        long finished = 0;
    };
    RenderCount RenderSlices() const;

signals:
    void notify(brickvault::audio::MusicPlayer::NotifyResult result);

private:
    friend class MusicBridge;

    bool EnsureLoaded();
    void EndPlayRequestLocked(NotifyResult result);
    // Halts a playing piece (keeping its position) and ends its play request.
    void HaltLocked();
    void PostNotify(NotifyResult result);
    void RenderFromAudioThread(std::int16_t* stereoFrames, int frameCount);
    void RenderSlice(std::int16_t* stereoFrames, int frameCount);

    std::unique_ptr<MusicBridge> bridge_;
    std::vector<std::uint8_t> midiFile_; // until the synthesizer has been made of it
    bool open_ = false;
    bool notifyRequested_ = false;
    std::atomic<long> slicesStarted_{0};
    std::atomic<long> slicesFinished_{0};

    // The commands hand their effect to the audio thread through these
    // fields. The audio thread holds mutex_ only to read or update them
    // between slices, never while it synthesises, so no command waits for a
    // render.
    mutable std::mutex mutex_;
    std::unique_ptr<Synthesizer> synth_; // set by the first Play on a device; then synthesised only on the audio thread
    bool playing_ = false;          // what Mode() reports
    bool playRequestPending_ = false;
    bool unplayable_ = false;       // the synthesizer rejected the file while playing
    bool rewindPending_ = false;    // a Rewind the audio thread has not applied yet
    bool atEnd_ = false;            // the piece played to its end and was not rewound since
    int position_ = 0;              // what Position() reports
    long commandCount_ = 0;         // counts the commands that change what plays

    // Only on the audio thread.
    bool synthPlaying_ = false;     // the synthesizer's player is running
    int tailFrames_ = 0;            // frames still rendered after a stop, for release tails
};

} // namespace brickvault::audio
