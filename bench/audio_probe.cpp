// A stand-in for the game's use of the audio layer, for measuring its cost
// from outside (see audio-cost.sh).
//
//   audio_probe idle  <music.mid> <sounds dir>   start-up effect, music opened, then idle
//   audio_probe music <music.mid> <sounds dir>   music looping as in a running game
//   audio_probe gaps  <music.mid> <sounds dir>   loops a short piece and prints the
//                                                silence before each restart
#include "MusicPlayer.h"
#include "SoundEffects.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

using brickvault::audio::MusicPlayer;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s idle|music|gaps <music.mid> <sounds dir>\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    QDir::setCurrent(QString::fromLocal8Bit(argv[3]));

    MusicPlayer music;
    music.Open(argv[2]);
    brickvault::audio::PlaySound("dummy.wav", false); // as at the game's start-up

    // The game's loop: when the piece has ended, start it again.
    QElapsedTimer sinceStart;
    qint64 lastStartMs = 0;
    int loops = 0;
    QObject::connect(&music, &MusicPlayer::notify, &music, [&] {
        if (music.Mode() == MusicPlayer::MusicMode::Stopped) {
            music.Rewind();
            music.Play();
            const qint64 now = sinceStart.elapsed();
            std::printf("restart %d after %lld ms of playing\n", ++loops, now - lastStartMs);
            std::fflush(stdout);
            lastStartMs = now;
            if (mode == "gaps" && loops == 8)
                app.quit();
        }
        music.RequestNotify();
    });

    if (mode == "music" || mode == "gaps") {
        music.Play();
        sinceStart.start();
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
