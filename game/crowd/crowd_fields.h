#pragma once
// The crowd game's tunables by name: what the inspector (F2) shows and edits on the crowd's
// components, and what tools find through A::Field. Only settings are listed, not the live
// state a routine keeps (a man count or a fight flag edited by hand would leave the crowd
// inconsistent).

namespace crowdpull {

void RegisterCrowdFields();

}  // namespace crowdpull
