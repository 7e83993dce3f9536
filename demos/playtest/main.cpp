// demo_playtest: measures how the game plays. It runs headless levels for a range of seeds with
// the built-in player or one of the naive players and prints what a designer tunes against: the
// share of levels completed, how long a completed level takes, how long each of the three fights
// lasts, and where the runs were lost.
//
//   demo_playtest [--player autoplay|idle|drag|blind|mash] [--seeds A-B] [--levels N] [--runs]
//                 [--fights]
//
// Each seed plays N finished runs (default 20 for the built-in player, 1 for the others) in a
// scratch data folder of its own, as a new player would. --runs also prints every run line,
// --fights every fight with the two powers at its start.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/autoplay.h"
#include "app/runner.h"
#include "demos/playtest/naive_players.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"

namespace fs = std::filesystem;
using namespace crowdpull;

namespace {

constexpr float kFps = 60;
// The crowd's root lies within these z while its head meets the stair's two steps.
constexpr float kStairFrom = 246, kStairTo = 264;

struct Tally {
  int runs = 0, completed = 0;
  std::vector<float> levelSeconds;                 // completed runs
  std::map<int, std::vector<float>> fightSeconds;  // by fight number, won or lost
  std::map<std::string, int> lostAt;
  std::map<int, int> menAtStair;  // runs that reached the stair, by the men they brought
};

float Percentile(std::vector<float> v, float p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t rank = size_t(std::max(1.0f, std::ceil(p * float(v.size()))));
  return v[std::min(rank, v.size()) - 1];
}

// Where a lost run ended, read from the crowd at the moment of the loss.
std::string LostWhere(int fightsWon) {
  Player* p = A::Player();
  if (!p) return "unknown";
  if (p->isFighting) return "fight " + std::to_string(fightsWon + 1);
  const float z = p->transform()->position().z;
  if (p->isStacking || (z >= kStairFrom && z <= kStairTo)) return "stair";
  return "on the run";
}

void PlaySeed(unsigned seed, const std::string& kind, long levels, bool printRuns, bool printFights,
              Tally& tally) {
  // One folder per process and seed: several measurements may run side by side.
  const fs::path data =
      fs::temp_directory_path() /
      ("crowdpull-playtest-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  fs::remove_all(data);
  app::Options options;
  options.headless = true;
  options.seed = seed;
  options.seedGiven = true;
  options.levels = levels;
  options.frames = levels * 60 * 60 * 5;  // a stuck game cannot run forever
  options.dataDir = data.string();
  app::Runner runner(options);

  demos::FramePlayer player = demos::NaivePlayer(kind);
  if (!player) {
    auto autoplay = std::make_shared<app::Autoplay>(seed);
    player = [autoplay](engine::World& w, engine::InputState& in) { autoplay->BeforeFrame(w, in); };
  }
  long fightStart = -1;
  int fightNumber = 0, crowdPower = 0, groupPower = 0;
  long loads = -1;
  bool stairSeen = false;
  runner.beforeFrame = [&](engine::World& w, engine::InputState& in) {
    const Player* p = w.activeSceneName() == "Main" ? A::Player() : nullptr;
    const bool fighting = p && p->isFighting && GameController::State == GameState::Playing;
    if (w.sceneLoadCount() != loads) {
      loads = w.sceneLoadCount();
      stairSeen = false;
    }
    if (p && !stairSeen && p->transform()->position().z >= kStairFrom) {
      stairSeen = true;
      ++tally.menAtStair[p->manCount];
    }
    if (fighting && fightStart < 0) {
      fightStart = runner.framesRun();
      fightNumber = p->numberOfFightWin + 1;
      crowdPower = p->manPower;
      const GroupEnemy* group =
          p->currentFightingEnemy ? p->currentFightingEnemy->GetComponent<GroupEnemy>() : nullptr;
      groupPower = group ? group->enemyPower : 0;
    } else if (!fighting && fightStart >= 0) {
      const float seconds = float(runner.framesRun() - fightStart) / kFps;
      tally.fightSeconds[fightNumber].push_back(seconds);
      if (printFights)
        std::printf("seed %u fight %d: power %d against %d, %.1f s, %s\n", seed, fightNumber,
                    crowdPower, groupPower, seconds,
                    GameController::State == GameState::GameOver ? "lost" : "won");
      fightStart = -1;
    }
    player(w, in);
  };
  runner.output = [&](const std::string& line) {
    if (printRuns) std::cout << "seed " << seed << ": " << line << "\n";
    ++tally.runs;
    const bool completed = line.find("\"completed\"") != std::string::npos;
    const size_t framesAt = line.find("\"frames\": ");
    const float seconds =
        framesAt == std::string::npos ? 0 : std::stof(line.substr(framesAt + 10)) / kFps;
    const size_t wonAt = line.find("\"fights_won\": ");
    const int won = wonAt == std::string::npos ? 0 : std::stoi(line.substr(wonAt + 14));
    if (completed) {
      ++tally.completed;
      tally.levelSeconds.push_back(seconds);
    } else {
      ++tally.lostAt[LostWhere(won)];
    }
  };
  runner.Run();
  fs::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind = "autoplay";
  unsigned from = 1, to = 5;
  long levels = -1;
  bool printRuns = false, printFights = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--player" && hasValue) {
      kind = argv[++i];
    } else if (arg == "--seeds" && hasValue) {
      const std::string range = argv[++i];
      const size_t dash = range.find('-');
      from = unsigned(std::stoul(range.substr(0, dash)));
      to = dash == std::string::npos ? from : unsigned(std::stoul(range.substr(dash + 1)));
    } else if (arg == "--levels" && hasValue) {
      levels = std::stol(argv[++i]);
    } else if (arg == "--runs") {
      printRuns = true;
    } else if (arg == "--fights") {
      printFights = true;
    } else {
      std::cerr << "usage: demo_playtest [--player autoplay|idle|drag|blind|mash] [--seeds A-B] "
                   "[--levels N] [--runs] [--fights]\n";
      return 2;
    }
  }
  if (kind != "autoplay" && !demos::NaivePlayer(kind)) {
    std::cerr << "demo_playtest: unknown player '" << kind << "'\n";
    return 2;
  }
  if (levels < 1) levels = kind == "autoplay" ? 20 : 1;

  Tally tally;
  for (unsigned seed = from; seed <= to; ++seed)
    PlaySeed(seed, kind, levels, printRuns, printFights, tally);

  std::printf("player %s, seeds %u-%u, %ld runs each\n", kind.c_str(), from, to, levels);
  std::printf("completed %d of %d runs (%.0f %%)\n", tally.completed, tally.runs,
              tally.runs ? 100.0 * tally.completed / tally.runs : 0.0);
  if (!tally.levelSeconds.empty())
    std::printf("completed level: median %.1f s, 90th percentile %.1f s, longest %.1f s\n",
                Percentile(tally.levelSeconds, 0.5f), Percentile(tally.levelSeconds, 0.9f),
                Percentile(tally.levelSeconds, 1.0f));
  for (const auto& [number, seconds] : tally.fightSeconds)
    std::printf("fight %d: %zu fought, median %.1f s, 90th percentile %.1f s, longest %.1f s\n",
                number, seconds.size(), Percentile(seconds, 0.5f), Percentile(seconds, 0.9f),
                Percentile(seconds, 1.0f));
  std::printf("reached the stair with (men: runs):");
  for (const auto& [men, count] : tally.menAtStair) std::printf(" %d: %d", men, count);
  std::printf("\n");
  const int lost = tally.runs - tally.completed;
  for (const auto& [where, count] : tally.lostAt)
    std::printf("lost at %s: %d of %d\n", where.c_str(), count, lost);
  return 0;
}
