#include "BackgroundMusic.h"

namespace brickvault {

using audio::MusicPlayer;

BackgroundMusic::BackgroundMusic(const Game& game, const Settings& settings, QObject* parent)
    : QObject(parent), game_(game), settings_(settings), player_(new MusicPlayer(this))
{
    connect(player_, &MusicPlayer::notify, this, &BackgroundMusic::PieceEnded);
    // Only the file is opened here, while the window is made; the soundfont
    // and the piece are loaded at the first Play.
    player_->Open("./zirodo.mid");
}

void BackgroundMusic::PieceEnded()
{
    // The piece reached its end during a game: start it again. A notice of
    // a request that a later command replaced finds the music playing again,
    // the game paused or over, or the music off, and restarts nothing.
    if (settings_.musicOn && game_.Playing() && player_->Mode() == MusicPlayer::MusicMode::Stopped) {
        Rewind();
        Play();
    }
    player_->RequestNotify();
}

} // namespace brickvault
