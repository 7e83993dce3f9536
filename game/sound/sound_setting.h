#pragma once
// The player's sound switch, kept in the stored settings under "IsSound" (1 on, 0 off; on when
// missing) and carried out as the world's master volume, so it takes effect at once and lasts
// from one launch to the next. Vibration keeps its own setting.
//
// A stored value of another kind or number is reported once in the log, reads as on and is left
// as it is until the player switches.

namespace engine {
class World;
}

namespace crowdpull::sound {

inline constexpr const char* kSoundKey = "IsSound";

bool IsOn();
// Stores the switch and applies it to the current world.
void SetOn(bool on);
// Sets `world`'s master volume from the stored switch.
void Apply(engine::World& world);

}  // namespace crowdpull::sound
