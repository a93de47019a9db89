#include "MusicPlayer.h"

#include "AudioLog.h"
#include "AudioOutput.h"
#include "MidiFileCheck.h"
#include "RegularFile.h"
#include "SoundFont.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace brickvault::audio {

namespace {

// After a stop the released notes fade for a moment instead of clicking off.
constexpr int kStopTailFrames = AudioOutput::kSampleRate / 4;
// After the end of the piece its last notes ring out, unless
// the piece is restarted first.
constexpr int kEndTailFrames = AudioOutput::kSampleRate;
// A music file larger than this is not played. The game's piece is a few
// kilobytes; the synthesizer holds some twenty times a file's size as parsed
// events, and an enormous file would stall every render and the exit.
constexpr std::size_t kMaxMusicFileBytes = 4 * 1024 * 1024;
// Frames rendered between two looks at the commands (about 6 ms).
constexpr int kCommandSlice = 256;

} // namespace

// Connects the player to the sound device without exposing the device in
// the player's header.
class MusicBridge : public MusicSource {
public:
    explicit MusicBridge(MusicPlayer& player) : player_(player) {}
    void Render(std::int16_t* stereoFrames, int frameCount) override
    {
        player_.RenderFromAudioThread(stereoFrames, frameCount);
    }
    bool Busy() const override { return busy.load(); }

    std::atomic<bool> busy{false};

private:
    MusicPlayer& player_;
};

MusicPlayer::MusicPlayer(QObject* parent)
    : QObject(parent), bridge_(std::make_unique<MusicBridge>(*this))
{
}

MusicPlayer::~MusicPlayer()
{
    {
        // A render working through a burst of notes passes over the rest of
        // them, so unhooking the music below waits for as little as it can.
        std::lock_guard lock(mutex_);
        if (synth_)
            synth_->SkipNotes(true);
        playing_ = false;
        ++commandCount_;
    }
    AudioOutput::Instance().DetachMusic(bridge_.get());
}

void MusicPlayer::Open(const std::string& fileName)
{
    if (open_)
        return;
    // A file that cannot be read whole, or would never play to an end, is
    // treated like a missing one: the player stays closed and silent.
    const QString shownName = QFileInfo(QString::fromStdString(fileName)).absoluteFilePath();
    std::optional<std::vector<std::uint8_t>> file = ReadRegularFile(fileName, kMaxMusicFileBytes);
    if (!file) {
        qCWarning(lcAudio).noquote() << "no music: cannot read" << shownName
                                     << "(missing, unreadable, not a regular file or larger than"
                                     << kMaxMusicFileBytes << "bytes)";
        return;
    }
    if (!formats::IsPlayableMidiFile(*file)) {
        qCWarning(lcAudio).noquote() << "no music:" << shownName << "is no MIDI file that plays to an end";
        return;
    }
    qCDebug(lcAudio).noquote() << "music file opened:" << shownName << file->size() << "bytes";
    // Which soundfonts the first Play will load, for the log only: finding
    // them costs a look at the piece and the folders, which a start without
    // debug lines does not pay.
    if (lcAudio().isDebugEnabled())
        SoundFontsForPiece(*file);
    // Loading the soundfont takes a tenth of a second or more and much
    // memory: it waits for the first Play on a sound device, so a program
    // that only starts, never plays music or has no device pays neither.
    midiFile_ = std::move(*file);
    open_ = true;
}

bool MusicPlayer::EnsureLoaded()
{
    if (!open_)
        return false;
    if (!midiFile_.empty()) {
        std::unique_ptr<Synthesizer> synth;
        if (AudioBackend* backend = AudioOutput::Instance().Backend())
            synth = backend->CreateSynthesizer(midiFile_, AudioOutput::kSampleRate, SoundFontsForPiece(midiFile_));
        midiFile_ = {};
        if (!synth) {
            open_ = false;
            qCWarning(lcAudio, "no music: the synthesizer cannot use the music file");
        }
        std::lock_guard lock(mutex_);
        synth_ = std::move(synth);
    }
    return open_;
}

void MusicPlayer::Play()
{
    if (!open_)
        return;
    // Marked busy before the device is asked for, so it cannot be closed
    // as idle in between.
    bridge_->busy = true;
    if (!AudioOutput::Instance().StartMusic(bridge_.get())) {
        bridge_->busy = false; // there is no device to keep open
        return;
    }
    // The device renders silence until the synthesizer is there.
    if (!EnsureLoaded()) {
        bridge_->busy = false;
        return;
    }
    notifyRequested_ = false;
    std::lock_guard lock(mutex_);
    if (unplayable_)
        return;
    if (playRequestPending_)
        EndPlayRequestLocked(NotifyResult::Superseded);
    if (!playing_ && atEnd_) {
        // The synthesizer starts a piece that is at its end from the start.
        atEnd_ = false;
        position_ = 0;
    }
    playing_ = true;
    playRequestPending_ = true;
    ++commandCount_;
}

void MusicPlayer::HaltLocked()
{
    if (playing_ && synth_) {
        // A render now running finishes early instead of sounding notes
        // that are about to be stopped anyway.
        synth_->SkipNotes(true);
    }
    playing_ = false;
    ++commandCount_;
    if (playRequestPending_)
        EndPlayRequestLocked(NotifyResult::Aborted);
}

void MusicPlayer::Stop()
{
    if (!open_)
        return;
    const bool notifyThisStop = std::exchange(notifyRequested_, false);
    std::lock_guard lock(mutex_);
    if (unplayable_)
        return;
    HaltLocked();
    if (notifyThisStop)
        PostNotify(NotifyResult::Successful);
}

void MusicPlayer::Rewind()
{
    if (!open_)
        return;
    std::lock_guard lock(mutex_);
    HaltLocked();
    rewindPending_ = true;
    atEnd_ = false;
    position_ = 0;
}

MusicPlayer::MusicMode MusicPlayer::Mode() const
{
    if (!open_)
        return MusicMode::NotOpen;
    std::lock_guard lock(mutex_);
    if (unplayable_)
        return MusicMode::NotOpen;
    return playing_ ? MusicMode::Playing : MusicMode::Stopped;
}

void MusicPlayer::RequestNotify()
{
    notifyRequested_ = true;
}

int MusicPlayer::Position() const
{
    std::lock_guard lock(mutex_);
    return position_;
}

MusicPlayer::RenderCount MusicPlayer::RenderSlices() const
{
    return {slicesStarted_.load(), slicesFinished_.load()};
}

void MusicPlayer::EndPlayRequestLocked(NotifyResult result)
{
    playRequestPending_ = false;
    PostNotify(result);
}

void MusicPlayer::PostNotify(NotifyResult result)
{
    // Queued even when called on this object's own thread: the notification
    // always arrives after the command that caused it has returned.
    QMetaObject::invokeMethod(this, [this, result] { emit notify(result); }, Qt::QueuedConnection);
}

void MusicPlayer::RenderFromAudioThread(std::int16_t* stereoFrames, int frameCount)
{
    // In slices, so that a command given during a device buffer takes
    // effect within a few milliseconds of music.
    for (int done = 0; done < frameCount;) {
        const int n = std::min(kCommandSlice, frameCount - done);
        RenderSlice(stereoFrames + 2 * done, n);
        done += n;
    }
}

void MusicPlayer::RenderSlice(std::int16_t* stereoFrames, int frameCount)
{
    Synthesizer* synth = nullptr;
    long commandsSeen = 0;
    bool wantPlaying = false;
    bool rewind = false;
    {
        std::lock_guard lock(mutex_);
        synth = synth_.get();
        if (synth)
            synth->SkipNotes(false); // every command given so far is applied below
        commandsSeen = commandCount_;
        wantPlaying = playing_ && !unplayable_;
        rewind = std::exchange(rewindPending_, false);
    }
    if (!synth) {
        std::fill_n(stereoFrames, 2 * frameCount, std::int16_t{0});
        return;
    }

    if (rewind) {
        if (synthPlaying_) {
            synth->Stop();
            synthPlaying_ = false;
            tailFrames_ = kStopTailFrames;
        }
        synth->SeekStart();
    }
    if (wantPlaying && !synthPlaying_) {
        synth->Play();
        synthPlaying_ = true;
    } else if (!wantPlaying && synthPlaying_) {
        synth->Stop();
        synthPlaying_ = false;
        tailFrames_ = kStopTailFrames;
    }

    Synthesizer::RenderResult result = Synthesizer::RenderResult::Running;
    if (synthPlaying_) {
        ++slicesStarted_;
        result = synth->Render(stereoFrames, frameCount);
        ++slicesFinished_;
    } else if (tailFrames_ > 0) {
        synth->Render(stereoFrames, frameCount);
        tailFrames_ -= frameCount;
    } else {
        std::fill_n(stereoFrames, 2 * frameCount, std::int16_t{0});
    }

    std::lock_guard lock(mutex_);
    // A command given while this slice rendered wins over what the slice
    // found; the next slice applies it.
    const bool current = commandCount_ == commandsSeen;
    switch (result) {
    case Synthesizer::RenderResult::Ended:
        synthPlaying_ = false;
        tailFrames_ = kEndTailFrames;
        if (current) {
            playing_ = false;
            atEnd_ = true;
            position_ = synth->Position();
            if (playRequestPending_)
                EndPlayRequestLocked(NotifyResult::Successful);
        }
        break;
    case Synthesizer::RenderResult::Failed:
        // The synthesizer could not use the file after all: from now on the
        // player counts as not open, so nothing restarts it.
        synthPlaying_ = false;
        tailFrames_ = 0;
        playing_ = false;
        unplayable_ = true;
        if (playRequestPending_)
            EndPlayRequestLocked(NotifyResult::Aborted);
        break;
    case Synthesizer::RenderResult::Running:
        if (synthPlaying_ && current)
            position_ = synth->Position();
        break;
    }
    bridge_->busy = playing_ || synthPlaying_ || tailFrames_ > 0;
}

} // namespace brickvault::audio
