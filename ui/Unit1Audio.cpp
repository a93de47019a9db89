// Sound effects and the background music of the main window. The music
// plays exactly while a game is running and the music is switched on;
// every handler here keeps that so.
#include "Unit1.h"

#include "SoundEffects.h"

using namespace brickvault;
using audio::MusicPlayer;

void TMainform::PlaySound(const std::string& file, SoundWait wait)
{
    audio::PlaySound(file, wait == SoundWait::Sync);
}

void TMainform::RewindMusic() { GameMusic->Rewind(); }

void TMainform::PlayMusic() { GameMusic->Play(); }

void TMainform::StopMusic() { GameMusic->Stop(); }

void TMainform::GameMusicNotify()
{
    // The piece reached its end during a game: start it again. A notice of
    // a request that a later command replaced finds the music playing again,
    // the game paused or over, or the music off, and restarts nothing.
    if (game_.MusicOn && game_.Playing && GameMusic->Mode() == MusicPlayer::MusicMode::Stopped) {
        RewindMusic();
        PlayMusic();
    }
    GameMusic->RequestNotify();
}

void TMainform::Musicon1Click()
{
    game_.MusicOn = !game_.MusicOn;
    Musicon1->setChecked(game_.MusicOn);
    if (game_.MusicOn && game_.Playing) {
        RewindMusic(); // switched on during a game: from the beginning
        PlayMusic();
    } else {
        StopMusic();
    }
}

void TMainform::Soundon1Click()
{
    game_.SoundOn = !game_.SoundOn;
    Soundon1->setChecked(game_.SoundOn);
    if (game_.SoundOn)
        PlaySound("dummy.wav", SoundWait::Async);
}
