#pragma once
// What a playtest gathers from each finished run, how worker processes hand it to the parent
// (one text line per record), and the report a designer tunes against.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace crowdpull::demos {

struct FightRecord {
  int number = 0;  // 1-3 within the level
  float seconds = 0;
  bool won = false;
};

struct RunRecord {
  unsigned seed = 0;
  int run = 0;  // 0-based within the seed: run 0 is the first try of a fresh player
  int level = 0;
  bool completed = false;
  float seconds = 0;    // the run line's frames at 60 per second
  std::string lostAt;   // where a lost run ended ("fight 2", "stair", "on the run")
  int menAtStair = -1;  // men the crowd brought to the stair; -1: it never got there
  std::vector<FightRecord> fights;
};

// One line per record, without spaces inside fields ("fight_2"), parsed back by ParseRecord.
std::string FormatRecord(const RunRecord& r);
bool ParseRecord(const std::string& line, RunRecord& r);

struct Report {
  std::string player;
  unsigned from = 0, to = 0;
  long levels = 0;
  int width = 0, height = 0;
};

// Prints the whole report of `runs` to `out`.
void PrintReport(const Report& what, const std::vector<RunRecord>& runs, std::FILE* out);

}  // namespace crowdpull::demos
