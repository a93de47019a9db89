#include "MusicPlayer.h"

#include "AudioOutput.h"
#include "MidiFileCheck.h"
#include "MidiSynth.h"
#include "RegularFile.h"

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
    AudioOutput::Instance().DetachMusic(bridge_.get());
    // A load that never ran is dropped unrun: nothing is loaded on the way out.
}

void MusicPlayer::Open(const std::string& fileName)
{
    if (open_)
        return;
    // A file that cannot be read whole, or would never play to an end, is
    // treated like a missing one: the player stays closed and silent.
    std::optional<std::vector<std::uint8_t>> file = ReadRegularFile(fileName, kMaxMusicFileBytes);
    if (!file || !IsPlayableMidiFile(*file))
        return;
    std::vector<std::uint8_t> data = std::move(*file);
    open_ = true;
    // Loading the soundfont takes a tenth of a second or more and much
    // memory: it waits for the first Play, so a program that only starts,
    // or never plays music, pays neither.
    loading_ = std::async(std::launch::deferred, [data = std::move(data)] {
        return MidiSynth::Create(data, AudioOutput::kSampleRate);
    });
}

bool MusicPlayer::EnsureLoaded()
{
    if (!open_)
        return false;
    if (loading_.valid()) {
        std::unique_ptr<MidiSynth> synth = loading_.get();
        if (!synth)
            open_ = false;
        std::lock_guard lock(mutex_);
        synth_ = std::move(synth);
    }
    return open_;
}

void MusicPlayer::Play()
{
    if (!EnsureLoaded())
        return;
    // Marked busy before the device is asked for, so it cannot be closed
    // as idle in between.
    bridge_->busy = true;
    if (!AudioOutput::Instance().StartMusic(bridge_.get())) {
        std::lock_guard lock(mutex_);
        UpdateBusyLocked();
        return;
    }
    notifyRequested_ = false;
    std::lock_guard lock(mutex_);
    if (unplayable_) {
        UpdateBusyLocked();
        return;
    }
    if (playRequestPending_)
        EndPlayRequestLocked(NotifyResult::Superseded);
    synth_->Play();
    playing_ = true;
    playRequestPending_ = true;
    UpdateBusyLocked();
}

void MusicPlayer::HaltLocked()
{
    if (playing_) {
        synth_->Stop();
        playing_ = false;
        tailFrames_ = kStopTailFrames;
    }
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
    UpdateBusyLocked();
}

void MusicPlayer::Rewind()
{
    if (!open_)
        return;
    std::lock_guard lock(mutex_);
    HaltLocked();
    if (synth_)
        synth_->SeekStart();
    UpdateBusyLocked();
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
    return synth_ ? synth_->Position() : 0;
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
    std::lock_guard lock(mutex_);
    if (!synth_ || (!playing_ && tailFrames_ <= 0)) {
        std::fill_n(stereoFrames, 2 * frameCount, std::int16_t{0});
        return;
    }
    switch (synth_->Render(stereoFrames, frameCount)) {
    case MidiSynth::RenderResult::Ended:
        playing_ = false;
        tailFrames_ = kEndTailFrames;
        if (playRequestPending_)
            EndPlayRequestLocked(NotifyResult::Successful);
        break;
    case MidiSynth::RenderResult::Failed:
        // The synthesizer could not use the file after all: from now on the
        // player counts as not open, so nothing restarts it.
        playing_ = false;
        unplayable_ = true;
        tailFrames_ = 0;
        if (playRequestPending_)
            EndPlayRequestLocked(NotifyResult::Aborted);
        break;
    case MidiSynth::RenderResult::Running:
        if (!playing_)
            tailFrames_ -= frameCount;
        break;
    }
    UpdateBusyLocked();
}

void MusicPlayer::UpdateBusyLocked()
{
    bridge_->busy = playing_ || tailFrames_ > 0;
}

} // namespace brickvault::audio
