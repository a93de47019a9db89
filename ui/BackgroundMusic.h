#pragma once
// The game's background music, "zirodo.mid". It plays exactly while a game
// is running and the music is switched on, and starts over whenever the
// piece reaches its end during a game.

#include "Game.h"
#include "MusicPlayer.h"
#include "Settings.h"

#include <QObject>

namespace brickvault {

class BackgroundMusic : public QObject {
public:
    // Opens the music file; reads the game's state and the music switch
    // when the piece ends.
    BackgroundMusic(const Game& game, const Settings& settings, QObject* parent);

    void Rewind() { player_->Rewind(); }
    void Play() { player_->Play(); }
    void Stop() { player_->Stop(); }

    audio::MusicPlayer& player() { return *player_; }

private:
    void PieceEnded();

    const Game& game_;
    const Settings& settings_;
    audio::MusicPlayer* player_;
};

} // namespace brickvault
