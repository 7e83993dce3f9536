#pragma once
// The folder where the game keeps everything it writes: stored settings, analytics events, saves.

#include <filesystem>

namespace engine {

// The data folder, created on first use: the folder given to SetDataDir, else
// $XDG_DATA_HOME/crowdpull, else $HOME/.local/share/crowdpull. When it cannot be created the
// path is still returned (writers then report their own failures) and the log says why.
std::filesystem::path DataDir();

// Chooses the data folder (the app passes --data-dir here before anything is stored). A relative
// path is taken relative to the current folder at the time of the call. An empty path goes back
// to the folder from the environment.
void SetDataDir(const std::filesystem::path& dir);

}  // namespace engine
