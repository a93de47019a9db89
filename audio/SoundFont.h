#pragma once
// The soundfonts the music is played with: the game's own, which holds just
// the instruments of its piece, and the system's General MIDI soundfont for
// any other piece.

#include "MidiInstruments.h"

#include <string>
#include <vector>

namespace brickvault::audio {

// The installed General MIDI soundfont, or an empty string.
std::string FindSoundFont();

// The game's own soundfont, beside the program (installed there, and put
// there by the build), or an empty string when it is missing.
std::string FindOwnSoundFont();

// Our own soundfont holds every instrument and drum the piece plays.
bool OwnSoundFontHolds(const formats::MidiInstruments& played);

// The soundfonts to load for a piece, in loading order (the synthesizer
// takes an instrument from the last one that has it); own and system are
// their paths, empty when missing. Our own soundfont alone when it holds
// everything the piece plays; under it the system's for the instruments
// it lacks; the system's alone when the piece plays drums our kit lacks,
// which our kit would otherwise silence.
std::vector<std::string> SoundFontsFor(const formats::MidiInstruments& played, const std::string& own,
                                       const std::string& system);

// SoundFontsFor the piece in midiFile with the soundfonts found on this machine.
std::vector<std::string> SoundFontsForPiece(const std::vector<std::uint8_t>& midiFile);

} // namespace brickvault::audio
