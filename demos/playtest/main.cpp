// demo_playtest: measures how the game plays. It runs headless levels for a range of seeds with
// the built-in player or one of the naive players and prints what a designer tunes against: the
// share of levels completed (overall, on the first try of level 1, and by level band), how long
// runs, completed levels and each of the three fights last, and where the runs were lost.
//
//   demo_playtest [--player autoplay|idle|drag|blind|mash] [--seeds A-B] [--levels N]
//                 [--jobs N] [--width W --height H] [--runs] [--fights]
//
// Each seed plays N finished runs (default 20 for the built-in player, 1 for the others) in a
// scratch data folder of its own, as a new player would. --jobs splits the seeds over N worker
// processes (the figures do not depend on it); --width and --height set the screen (540x960).
// --runs also prints every run line, --fights every fight with the two powers at its start.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/autoplay.h"
#include "app/runner.h"
#include "demos/playtest/naive_players.h"
#include "demos/playtest/tally.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"

namespace fs = std::filesystem;
using namespace crowdpull;
using demos::FightRecord;
using demos::RunRecord;

namespace {

constexpr float kFps = 60;
// The crowd's root lies within these z while its head meets the stair's two steps.
constexpr float kStairFrom = 246, kStairTo = 264;

struct Settings {
  std::string kind = "autoplay";
  unsigned from = 1, to = 5;
  long levels = -1;
  int jobs = 1;
  int width = 540, height = 960;
  bool printRuns = false, printFights = false;
};

// Where a lost run ended, read from the crowd at the moment of the loss.
std::string LostWhere(int fightsWon) {
  Player* p = A::Player();
  if (!p) return "unknown";
  if (p->isFighting) return "fight " + std::to_string(fightsWon + 1);
  const float z = p->transform()->position().z;
  if (p->isStacking || (z >= kStairFrom && z <= kStairTo)) return "stair";
  return "on the run";
}

int IntField(const std::string& line, const char* key) {
  const size_t at = line.find(key);
  return at == std::string::npos ? 0 : std::stoi(line.substr(at + std::string(key).size()));
}

void PlaySeed(unsigned seed, const Settings& s, std::vector<RunRecord>& records) {
  // One folder per process and seed: several measurements may run side by side.
  const fs::path data =
      fs::temp_directory_path() /
      ("crowdpull-playtest-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  fs::remove_all(data);
  app::Options options;
  options.headless = true;
  options.seed = seed;
  options.seedGiven = true;
  options.levels = s.levels;
  options.frames = s.levels * 60 * 60 * 5;  // a stuck game cannot run forever
  options.dataDir = data.string();
  options.width = s.width;
  options.height = s.height;
  app::Runner runner(options);

  demos::FramePlayer player = demos::NaivePlayer(s.kind);
  if (!player) {
    auto autoplay = std::make_shared<app::Autoplay>(seed);
    player = [autoplay](engine::World& w, engine::InputState& in) { autoplay->BeforeFrame(w, in); };
  }
  RunRecord current;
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
      current.menAtStair = p->manCount;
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
      const bool won = GameController::State != GameState::GameOver;
      current.fights.push_back({fightNumber, seconds, won});
      if (s.printFights)
        std::printf("seed %u fight %d: power %d against %d, %.1f s, %s\n", seed, fightNumber,
                    crowdPower, groupPower, seconds, won ? "won" : "lost");
      fightStart = -1;
    }
    player(w, in);
  };
  runner.output = [&](const std::string& line) {
    if (s.printRuns) std::printf("seed %u: %s\n", seed, line.c_str());
    current.seed = seed;
    current.level = IntField(line, "\"level\": ");
    current.completed = line.find("\"completed\"") != std::string::npos;
    current.seconds = float(IntField(line, "\"frames\": ")) / kFps;
    if (!current.completed) current.lostAt = LostWhere(IntField(line, "\"fights_won\": "));
    records.push_back(current);
    const int next = current.run + 1;
    current = RunRecord{};
    current.run = next;
  };
  runner.Run();
  std::fflush(stdout);
  fs::remove_all(data);
}

// Plays every `jobs`-th seed from `first` on and writes the records to `file`.
void Work(const Settings& s, unsigned first, const fs::path& file) {
  std::vector<RunRecord> records;
  for (unsigned seed = first; seed <= s.to; seed += unsigned(s.jobs)) PlaySeed(seed, s, records);
  std::ofstream out(file);
  for (const RunRecord& r : records) out << demos::FormatRecord(r) << "\n";
}

// Runs the workers side by side and gathers their records, in seed order.
bool PlayAll(const Settings& s, std::vector<RunRecord>& records) {
  if (s.jobs <= 1) {
    for (unsigned seed = s.from; seed <= s.to; ++seed) PlaySeed(seed, s, records);
    return true;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("crowdpull-playtest-jobs-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::vector<pid_t> workers;
  for (int j = 0; j < s.jobs; ++j) {
    const unsigned first = s.from + unsigned(j);
    if (first > s.to) break;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("demo_playtest: fork");
      return false;
    }
    if (pid == 0) {
      Work(s, first, dir / std::to_string(j));
      std::fflush(stdout);
      _exit(0);
    }
    workers.push_back(pid);
  }
  bool ok = true;
  for (size_t j = 0; j < workers.size(); ++j) {
    int status = 0;
    waitpid(workers[j], &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << "demo_playtest: worker " << j << " failed\n";
      ok = false;
      continue;
    }
    std::ifstream in(dir / std::to_string(j));
    std::string line;
    while (std::getline(in, line)) {
      RunRecord r;
      if (demos::ParseRecord(line, r)) records.push_back(r);
    }
  }
  fs::remove_all(dir);
  std::stable_sort(records.begin(), records.end(),
                   [](const RunRecord& a, const RunRecord& b) { return a.seed < b.seed; });
  return ok;
}

bool ParseArgs(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (arg == "--player" && hasValue) {
        s.kind = argv[++i];
      } else if (arg == "--seeds" && hasValue) {
        const std::string range = argv[++i];
        const size_t dash = range.find('-');
        s.from = unsigned(std::stoul(range.substr(0, dash)));
        s.to = dash == std::string::npos ? s.from : unsigned(std::stoul(range.substr(dash + 1)));
      } else if (arg == "--levels" && hasValue) {
        s.levels = std::stol(argv[++i]);
      } else if (arg == "--jobs" && hasValue) {
        s.jobs = std::stoi(argv[++i]);
      } else if (arg == "--width" && hasValue) {
        s.width = std::stoi(argv[++i]);
      } else if (arg == "--height" && hasValue) {
        s.height = std::stoi(argv[++i]);
      } else if (arg == "--runs") {
        s.printRuns = true;
      } else if (arg == "--fights") {
        s.printFights = true;
      } else {
        return false;
      }
    } catch (const std::exception&) {
      std::cerr << "demo_playtest: '" << argv[i] << "' is not a number\n";
      return false;
    }
  }
  return s.from <= s.to && s.jobs >= 1 && s.jobs <= 256 && s.width > 0 && s.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArgs(argc, argv, s)) {
    std::cerr << "usage: demo_playtest [--player autoplay|idle|drag|blind|mash] [--seeds A-B] "
                 "[--levels N] [--jobs N] [--width W --height H] [--runs] [--fights]\n";
    return 2;
  }
  if (s.kind != "autoplay" && !demos::NaivePlayer(s.kind)) {
    std::cerr << "demo_playtest: unknown player '" << s.kind << "'\n";
    return 2;
  }
  if (s.levels < 1) s.levels = s.kind == "autoplay" ? 20 : 1;

  std::vector<RunRecord> records;
  const bool ok = PlayAll(s, records);
  demos::PrintReport({s.kind, s.from, s.to, s.levels, s.width, s.height}, records, stdout);
  return ok ? 0 : 1;
}
