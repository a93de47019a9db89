// Effects on the dummy driver: real playback, timed by the device.
#include "AudioTestSupport.h"
#include "DefaultAlert.h"
#include "SoundEffects.h"

#include <chrono>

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
