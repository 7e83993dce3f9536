#pragma once
// Level: a pre-authored level entry; the level spawner only counts its list of them.

namespace crowdpull {

class Level {};

}  // namespace crowdpull
