#include "MusicPlayer.h"

#include "AudioOutput.h"
#include "MidiSynth.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace brickvault::audio {

namespace {

// After a stop the released notes fade for a moment instead of clicking off.
constexpr int kStopTailFrames = AudioOutput::kSampleRate / 4;
// After the end of the piece its last notes ring out, unless
// the piece is restarted first.
constexpr int kEndTailFrames = AudioOutput::kSampleRate;

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        return {};
    std::ifstream in(fileName, std::ios::binary);
    in.exceptions(std::ios::goodbit);
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.bad() ? std::vector<std::uint8_t>{} : data;
}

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
    if (loading_.valid())
        loading_.wait();
}

void MusicPlayer::Open(const std::string& fileName)
{
    if (open_)
        return;
    std::vector<std::uint8_t> data = ReadWholeFile(fileName);
    if (!LooksLikeMidiFile(data))
        return;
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
    if (synth_->Render(stereoFrames, frameCount)) {
        playing_ = false;
        tailFrames_ = kEndTailFrames;
        if (playRequestPending_)
            EndPlayRequestLocked(NotifyResult::Successful);
    } else if (!playing_) {
        tailFrames_ -= frameCount;
    }
    UpdateBusyLocked();
}

void MusicPlayer::UpdateBusyLocked()
{
    bridge_->busy = playing_ || tailFrames_ > 0;
}

} // namespace brickvault::audio
