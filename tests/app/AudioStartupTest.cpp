// The sound libraries and the start-up of the whole program: the window
// never waits for the sound device, and a player with sound and music off
// never loads the sound libraries. Each case runs in a fresh child process,
// where nothing has sounded yet.
#include "AfterFirstPaint.h"
#include "AudioOutput.h"
#include "ProgramFixture.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// A working folder with the game's files and settings that skip the
// first-run notice.
class PlayerFolder {
public:
    explicit PlayerFolder(bool soundAndMusicOn)
    {
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        for (const QString& name : QDir(SOUNDS_DIR).entryList({"*.wav"}))
            QFile::copy(QString(SOUNDS_DIR) + "/" + name, name);
        QFile::copy(MUSIC_DIR "/zirodo.mid", "zirodo.mid");
        QFile settings("settings.dat");
        settings.open(QIODevice::WriteOnly);
        const char* on = soundAndMusicOn ? "1" : "0";
        settings.write(QByteArray("[brickvault]\r\nmusicon=") + on + "\r\nsoundon=" + on
                       + "\r\nFirststarted=0\r\nOnline submit=0\r\n");
    }
    ~PlayerFolder() { QDir::setCurrent(previous_); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

bool MapsAnySoundLibrary()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray all = maps.readAll();
    return all.contains("libSDL2") || all.contains("libfluidsynth") || all.contains("brickvault_audio_sdl");
}

} // namespace

TEST(AudioAtStartup, TheWindowIsShownBeforeTheSoundDeviceHasOpened)
{
    EXPECT_EQ(RunChild("AudioAtStartupChild.SlowDevice", "slow-device"), 0);
}

void SlowDeviceChild()
{
    PlayerFolder folder(true);
    // The sound device is a FIFO that SDL's disk driver writes to: opening
    // it waits until something reads it, which happens only once the window
    // is on screen (or after 20 s, should the window never come).
    static QTemporaryDir fifoDir;
    const std::string fifo = fifoDir.filePath("device").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(fifo));
    std::promise<void> windowShown;
    std::shared_future<void> shown = windowShown.get_future().share();
    static std::atomic<bool> openWaitedForTheWindow{false};
    std::thread([fifo, shown] {
        openWaitedForTheWindow = shown.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        // Reads whatever the device plays, each time it is opened, to the
        // end of the process.
        for (;;) {
            const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            char sink[4096];
            while (::read(fd, sink, sizeof sink) > 0) {
            }
            ::close(fd);
        }
    }).detach();

    // Plays the start-up sound.
    auto program = std::make_unique<GameProgram>(std::make_unique<FixedSeedRandom>(2024));
    program->mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    windowShown.set_value();

    // The start-up sound then opened the device.
    EXPECT_TRUE(audio::AudioOutput::Instance().IsOpen());
    EXPECT_TRUE(openWaitedForTheWindow) << "start-up waited for the sound device";
    program.reset();
}

TEST(AudioAtStartup, TheStartupSoundWaitsForTheWindowsFirstPaint)
{
    EXPECT_EQ(RunChild("AudioAtStartupChild.HeldStart", "held-start"), 0);
}

// As the program starts: the start-up sound is asked for while the windows
// are made, but nothing of the sound libraries loads until the main window
// has painted; then the sound starts by itself.
void HeldStartChild()
{
    PlayerFolder folder(true);
    audio::AudioOutput& audio = audio::AudioOutput::Instance();
    audio.HoldBackgroundStart();
    // Asks for the start-up sound.
    auto program = std::make_unique<GameProgram>(std::make_unique<FixedSeedRandom>(2024));
    QTest::qWait(100);
    EXPECT_FALSE(MapsAnySoundLibrary()) << "the start-up sound did not wait";

    program->mainWindow().show();
    RunAfterFirstPaint(&program->mainWindow(), [&audio] { audio.ReleaseBackgroundStart(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    // Polled without asking for the backend, which would load it here.
    for (int i = 0; i < 500 && !MapsAnySoundLibrary(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(MapsAnySoundLibrary()) << "the start-up sound never started";
    EXPECT_TRUE(audio.IsOpen());
    program.reset();
}

TEST(AudioAtStartup, SoundAndMusicOffNeverLoadTheSoundLibraries)
{
    EXPECT_EQ(RunChild("AudioAtStartupChild.Silent", "silent"), 0);
}

void SilentChild()
{
    PlayerFolder folder(false);
    auto program = std::make_unique<GameProgram>(std::make_unique<FixedSeedRandom>(2024));
    program->mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    // A game with every sound moment: blocks land, a pause and a resume.
    program->mainWindow().Run(Command::NewGame);
    ASSERT_TRUE(program->mainWindow().game().Playing());
    for (int i = 0; i < 40; ++i)
        program->mainWindow().game().Tick();
    program->mainWindow().TogglePause();
    program->mainWindow().TogglePause();
    QTest::qWait(100);
    EXPECT_FALSE(MapsAnySoundLibrary());
    program.reset();
    EXPECT_FALSE(MapsAnySoundLibrary());
}

const bool kSlowDeviceChild = ChildRole() == "slow-device"
    && RegisterChildTest<SlowDeviceChild>("AudioAtStartupChild", "SlowDevice");
const bool kHeldStartChild = ChildRole() == "held-start"
    && RegisterChildTest<HeldStartChild>("AudioAtStartupChild", "HeldStart");
const bool kSilentChild = ChildRole() == "silent"
    && RegisterChildTest<SilentChild>("AudioAtStartupChild", "Silent");
