#pragma once
// Helpers shared by the audio tests: a working directory holding the game's
// sound files, waiting while the event loop runs, and a look at the mixer.

#include "AudioOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace audio_test {

// Bytes this process has read from files so far, -1 when unknown.
inline long long BytesReadByProcess()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Runs the event loop until done() or the time is up; returns done().
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return done();
}

inline void RunEventLoopFor(int ms)
{
    WaitUntil([] { return false; }, ms);
}

inline bool EffectPlaying()
{
    bool playing = false;
    brickvault::audio::AudioOutput::Instance().WithDevice([&] { playing = Mix_Playing(-1) > 0; });
    return playing;
}

// Length of a 16-bit mono or stereo PCM WAV file with a 44-byte header.
inline double WavSeconds(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(44);
    auto le = [&](int at, int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint32_t(std::uint8_t(head[at + i])) << (8 * i);
        return v;
    };
    return double(le(40, 4)) / double(le(28, 4));
}

// Writes a 16-bit mono PCM WAV of a quiet square wave lasting seconds.
inline bool WriteToneWav(const QString& path, int seconds)
{
    const int rate = 8000, frames = seconds * rate;
    QByteArray data;
    data.reserve(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const qint16 v = (i / 50) % 2 ? 2000 : -2000;
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    QFile f(path);
    return f.open(QIODevice::WriteOnly)
           && f.write("RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2)
                      + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data"
                      + le(data.size(), 4) + data)
                  > 0;
}

// Replaces path by a FIFO that nobody writes to.
inline bool MakeFifo(const QString& path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A temporary working directory holding copies of the game's six effects.
class SoundsInWorkingDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        for (const QString& name : QDir(SOUNDS_DIR).entryList({"*.wav"}))
            QFile::copy(QString(SOUNDS_DIR) + "/" + name, dir_.filePath(name));
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace audio_test
