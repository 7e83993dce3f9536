#include "demos/playtest/tally.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace crowdpull::demos {

namespace {

// Nearest-rank percentile, with no interpolation: for four values and p 0.5 the rank is 2, so the
// lower middle value is returned. The list is taken by value, so sorting leaves the caller's order
// alone.
float Percentile(std::vector<float> v, float p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // A rank of at least 1 keeps the index below from wrapping under zero when p is 0.
  const size_t rank = size_t(std::max(1.0f, std::ceil(p * float(v.size()))));
  return v[std::min(rank, v.size()) - 1];
}

// The 100.0 comes first so that the division is not an integer one.
double Share(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

void PrintSpread(std::FILE* out, const char* what, const std::vector<float>& seconds) {
  if (seconds.empty()) return;
  std::fprintf(out, "%s: median %.1f s, 90th percentile %.1f s, longest %.1f s\n", what,
               Percentile(seconds, 0.5f), Percentile(seconds, 0.9f), Percentile(seconds, 1.0f));
}

// The level bands a rising challenge is judged by.
struct Band {
  int from, to;
};
// Both ends are inclusive. The huge last bound means open-ended, and PrintReport tests for it to
// choose the wording.
constexpr Band kBands[] = {{1, 3}, {4, 10}, {11, 20}, {21, 1 << 30}};

}  // namespace

std::string FormatRecord(const RunRecord& r) {
  std::ostringstream s;
  // An empty field would vanish between the separators and shift all later ones, so "-" holds its
  // place.
  std::string lost = r.lostAt.empty() ? "-" : r.lostAt;
  std::replace(lost.begin(), lost.end(), ' ', '_');
  s << "run " << r.seed << ' ' << r.run << ' ' << r.level << ' ' << (r.completed ? 1 : 0) << ' '
    << r.seconds << ' ' << lost << ' ' << r.menAtStair << ' ' << r.fights.size();
  // The fight count written before these triples tells the parser how many to read.
  for (const FightRecord& f : r.fights)
    s << ' ' << f.number << ' ' << f.seconds << ' ' << (f.won ? 1 : 0);
  return s.str();
}

// Fills r as it reads, so after a false return r may be partly overwritten.
bool ParseRecord(const std::string& line, RunRecord& r) {
  std::istringstream s(line);
  std::string tag;
  int completed = 0;
  size_t fights = 0;
  if (!(s >> tag) || tag != "run") return false;
  if (!(s >> r.seed >> r.run >> r.level >> completed >> r.seconds >> r.lostAt >> r.menAtStair >>
        fights))
    return false;
  r.completed = completed != 0;
  if (r.lostAt == "-") r.lostAt.clear();
  std::replace(r.lostAt.begin(), r.lostAt.end(), '_', ' ');
  r.fights.clear();
  for (size_t i = 0; i < fights; ++i) {
    FightRecord f;
    int won = 0;
    if (!(s >> f.number >> f.seconds >> won)) return false;
    f.won = won != 0;
    r.fights.push_back(f);
  }
  return true;
}

void PrintReport(const Report& what, const std::vector<RunRecord>& runs, std::FILE* out) {
  int completed = 0, firstTries = 0, firstWins = 0;
  std::vector<float> runSeconds, levelSeconds;
  // Ordered maps make the fights and stair counts print in ascending order.
  std::map<int, std::vector<float>> fightSeconds;
  std::map<std::string, int> lostAt;
  std::map<int, int> menAtStair;
  for (const RunRecord& r : runs) {
    runSeconds.push_back(r.seconds);
    if (r.completed) {
      ++completed;
      levelSeconds.push_back(r.seconds);
    } else {
      ++lostAt[r.lostAt];
    }
    if (r.run == 0 && r.level == 1) {
      ++firstTries;
      firstWins += r.completed ? 1 : 0;
    }
    if (r.menAtStair >= 0) ++menAtStair[r.menAtStair];
    for (const FightRecord& f : r.fights) fightSeconds[f.number].push_back(f.seconds);
  }
  const int total = int(runs.size());
  std::fprintf(out, "player %s, seeds %u-%u, %ld runs each, screen %dx%d\n", what.player.c_str(),
               what.from, what.to, what.levels, what.width, what.height);
  std::fprintf(out, "completed %d of %d runs (%.1f %%)\n", completed, total,
               Share(completed, total));
  // A seed whose game stalls stops at the frame limit with fewer runs than asked for.
  const long asked = long(what.to - what.from + 1) * what.levels;
  // Seeds 1-4 with 10 runs each ask for 40; 37 records leave 3 unfinished.
  if (total < asked)
    std::fprintf(out, "unfinished: %ld of %ld runs did not end within the frame limit\n",
                 asked - total, asked);
  std::fprintf(out, "level 1 on the first try: won %d of %d (%.1f %%)\n", firstWins, firstTries,
               Share(firstWins, firstTries));
  for (const Band& band : kBands) {
    int played = 0, won = 0;
    for (const RunRecord& r : runs) {
      if (r.level < band.from || r.level > band.to) continue;
      ++played;
      won += r.completed ? 1 : 0;
    }
    if (!played) continue;
    if (band.to >= (1 << 30))
      std::fprintf(out, "levels %d and up: completed %d of %d (%.1f %%)\n", band.from, won, played,
                   Share(won, played));
    else
      std::fprintf(out, "levels %d-%d: completed %d of %d (%.1f %%)\n", band.from, band.to, won,
                   played, Share(won, played));
  }
  PrintSpread(out, "run (won or lost)", runSeconds);
  PrintSpread(out, "completed level", levelSeconds);
  for (const auto& [number, seconds] : fightSeconds) {
    char label[64];
    std::snprintf(label, sizeof label, "fight %d (%zu fought)", number, seconds.size());
    PrintSpread(out, label, seconds);
  }
  std::fprintf(out, "reached the stair with (men: runs):");
  for (const auto& [men, count] : menAtStair) std::fprintf(out, " %d: %d", men, count);
  std::fprintf(out, "\n");
  // Only lost runs enter lostAt, so its counts add up to this number.
  const int lost = total - completed;
  for (const auto& [where, count] : lostAt)
    std::fprintf(out, "lost at %s: %d of %d\n", where.c_str(), count, lost);
}

}  // namespace crowdpull::demos
