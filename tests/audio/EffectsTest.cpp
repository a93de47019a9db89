// Effects on the dummy driver: real playback, timed by the device.
#include "AudioTestSupport.h"
#include "DefaultAlert.h"
#include "SoundEffects.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <unistd.h>

using brickvault::audio::AudioOutput;
using brickvault::audio::PlaySound;
using namespace audio_test;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsToPlay(const std::string& file)
{
    const auto start = Clock::now();
    PlaySound(file, true);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double DefaultAlertSeconds()
{
    const auto& wav = brickvault::audio::DefaultAlertWav();
    const auto bytes = wav.size() - 44;
    return double(bytes) / (22050 * 2);
}

} // namespace

using audioEffects = SoundsInWorkingDir;

TEST_F(audioEffects, SynchronousPlayReturnsOnlyAfterTheSoundHasPlayed)
{
    for (const char* name : {"drop.wav", "remove.wav"}) {
        const double length = WavSeconds(Path(name));
        ASSERT_GT(length, 0.05) << name;
        EXPECT_GE(SecondsToPlay(name), length) << name;
        EXPECT_FALSE(EffectPlaying()) << name;
    }
}

TEST_F(audioEffects, AsynchronousPlayReturnsWhileTheSoundPlays)
{
    PlaySound("congrats.wav", false);
    EXPECT_TRUE(EffectPlaying());
}

TEST_F(audioEffects, NewEffectCutsOffTheOneStillPlaying)
{
    ASSERT_GT(WavSeconds(Path("congrats.wav")), 1.0);
    PlaySound("congrats.wav", false);
    ASSERT_TRUE(EffectPlaying());
    // drop.wav lasts 0.1 s; when it has ended, nothing of the 1.2 s
    // fanfare may be left playing beside it.
    PlaySound("drop.wav", true);
    EXPECT_FALSE(EffectPlaying());
}

TEST_F(audioEffects, MissingFilePlaysTheDefaultSoundAsAsked)
{
    PlaySound("no-such-sound.wav", false);
    EXPECT_TRUE(EffectPlaying());
    EXPECT_GE(SecondsToPlay("no-such-sound.wav"), DefaultAlertSeconds());
}

TEST_F(audioEffects, UnreadableFilePlaysTheDefaultSound)
{
    QFile garbage(Path("broken.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF, but not really a wave file at all");
    garbage.close();
    EXPECT_GE(SecondsToPlay("broken.wav"), DefaultAlertSeconds());
}

TEST_F(audioEffects, DeviceClosesWhenNothingHasPlayedForAWhile)
{
    PlaySound("flip.wav", true);
    EXPECT_TRUE(AudioOutput::Instance().IsOpen());
    EXPECT_TRUE(WaitUntil([] { return !AudioOutput::Instance().IsOpen(); }, 6000));
    // And it opens again for the next sound.
    PlaySound("flip.wav", false);
    EXPECT_TRUE(AudioOutput::Instance().IsOpen());
}

namespace {

// Length in bytes of the default alert as the mixer holds it.
Uint32 DefaultAlertChunkBytes()
{
    Uint32 bytes = 0;
    AudioOutput::Instance().WithDevice([&] {
        const auto& wav = brickvault::audio::DefaultAlertWav();
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (chunk) {
            bytes = chunk->alen;
            Mix_FreeChunk(chunk);
        }
    });
    return bytes;
}

// Length in bytes of the chunk on the effect channel, 0 when it is idle.
Uint32 PlayingChunkBytes()
{
    Uint32 bytes = 0;
    AudioOutput::Instance().WithDevice([&] {
        if (Mix_Playing(0))
            bytes = Mix_GetChunk(0)->alen;
    });
    return bytes;
}

} // namespace

TEST_F(audioEffects, LongSynchronousSoundPlaysOnAfterTheCallReturns)
{
    // A drop sound far longer than the one second a landing may wait.
    ASSERT_TRUE(WriteToneWav(Path("drop.wav"), 8));
    PlaySound("drop.wav", true);
    EXPECT_TRUE(EffectPlaying()) << "the call waited for the whole sound";
    PlaySound("flip.wav", false); // cut it off again
}

// Every effect, played as the game plays it, with a FIFO in place of its file.
TEST_F(audioEffects, FifoUnderAnEffectsNamePlaysTheDefaultSound)
{
    struct Case {
        const char* name;
        bool synchronous;
    };
    const Case cases[] = {{"dummy.wav", false},  {"flip.wav", false},  {"drop.wav", true},
                          {"remove.wav", false}, {"pause.wav", false}, {"congrats.wav", false}};
    const Uint32 alertBytes = DefaultAlertChunkBytes();
    ASSERT_GT(alertBytes, 0u);

    for (const Case& c : cases) {
        ASSERT_TRUE(MakeFifo(Path(c.name))) << c.name;
        auto play = std::async(std::launch::async, [&] { PlaySound(c.name, c.synchronous); });
        const bool returned = play.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!returned) {
            // Release a reader stuck in the FIFO's open, so the test can end.
            const int fd = ::open(QFile::encodeName(Path(c.name)).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        play.wait();
        EXPECT_TRUE(returned) << c.name << " blocked";
        if (!c.synchronous) {
            EXPECT_EQ(PlayingChunkBytes(), alertBytes) << c.name;
        }
        QFile::remove(Path(c.name));
    }
}
