#pragma once
// The game's sound effects: what each reaction of the game sounds like, by name, and how loud it
// sits in the mix. The clips themselves are scene data (made by the content at start-up and added
// to the world's audio system under these names); the game only says which to play.
//
// Playing never touches the game's random sequence or its timing: the small pitch variation that
// keeps repeated sounds from sounding mechanical comes from a sequence of its own, and a sound
// asked for again within its minimum gap (a dozen men falling in one frame) is heard once.

#include <array>
#include <string_view>

namespace crowdpull {

enum class Sfx {
  Pop,     // men join the crowd
  Whoosh,  // the crowd runs through a gate
  Thud,    // an obstacle knocks a man off
  Step,    // a man is left on a stair step
  TapBad,  // meter taps, duller to brighter by rating
  TapGood,
  TapGreat,
  Creak,  // the rope on a pull
  Fall,   // a man falls off the ground
  Cheer,  // the level is completed
  Sting,  // game over
  Click,  // a button is pressed
};

inline constexpr std::array kAllSfx{Sfx::Pop,    Sfx::Whoosh,  Sfx::Thud,     Sfx::Step,
                                    Sfx::TapBad, Sfx::TapGood, Sfx::TapGreat, Sfx::Creak,
                                    Sfx::Fall,   Sfx::Cheer,   Sfx::Sting,    Sfx::Click};

// The clip name a sound is stored under ("pop", "tap_great" …).
std::string_view SfxName(Sfx sfx);
// How loud it sits in the mix: the volume its clip is played at, 0 … 1.
float SfxLevel(Sfx sfx);

// Plays `sfx` in the current world at its mix level × `volume`, at its pitch × `pitch` (with a
// slight variation for the sounds that repeat often). Nothing without an audio system.
void PlaySfx(Sfx sfx, float volume = 1, float pitch = 1);

}  // namespace crowdpull
