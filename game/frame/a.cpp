/*
 * Implements the parts of A that need the full manager, physics, sprite and vibrator types, which
 * a.h only forward-declares. The manager short-cuts look up the singleton on each call, and the
 * end-of-run calls and list access go through them without a null check, so the manager concerned
 * must exist by then. The text, time and sprite helpers work on their arguments alone. Vibration
 * by kind also depends on a game controller flag.
 */
#include "game/frame/a.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/services/vibrator.h"
#include "game/devtools/game_settings.h"
#include "game/frame/game_controller.h"
#include "game/modes/bot_spawner.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid while the program runs. Given names sit at even indices and surnames at odd ones; an edit
// has to keep the pairs aligned. A word may occur in both roles, as "Craig" does.
const std::vector<std::string>& A::Names() {
  static const std::vector<std::string> names{
      "Guy",        "Hill",      "Brittany",  "Townsend", "Santos",    "Roberson", "Jeffrey",
      "Jackson",    "Lindsey",   "Whitfield", "Craig",    "Marsh",     "Megan",    "Delgado",
      "Dale",       "Pruitt",    "Ruth",      "Hensley",  "Arnold",    "Calloway", "Sonia",
      "Barlow",     "Wendell",   "Kincaid",   "Tracy",    "Ashby",     "Homer",    "Renner",
      "Gloria",     "Lockhart",  "Elias",     "Doyle",    "Naomi",     "Pickett",  "Victor",
      "Ramos",      "Celia",     "Talbot",    "Bernard",  "Voss",      "Harriet",  "Ogden",
      "Curtis",     "Hatcher",   "Marlene",   "Mayfield", "Desmond",   "Quinlan",  "Ivy",
      "Strand",     "Warren",    "Wexler",    "Pauline",  "Burnett",   "Floyd",    "Crowder",
      "Noreen",     "Fairchild", "Leon",      "Galloway", "Adele",     "Holcomb",  "Rufus",
      "Ingram",     "Maxine",    "Jessup",    "Clifford", "Kirby",     "Lorna",    "Langley",
      "Percy",      "Merritt",   "Dolores",   "Norwood",  "Gideon",    "Oakes",    "Yvonne",
      "Pennington", "Ellis",     "Radcliffe", "Beatrice", "Sheffield", "Quentin",  "Thornton",
      "Fern",       "Underwood", "Dwight",    "Vickers",  "Rosalind",  "Whitaker", "Otis",
      "Yardley",    "Lucille",   "Abbott",    "Wilbur",   "Beckett",   "Greta",    "Cordell",
      "Emmett",     "Dunmore",   "Hazel",     "Ellery",   "Lowell",    "Fenwick",  "Opal",
      "Garrity",    "Morris",    "Hollis",    "Trudy",    "Jarrett",   "Calvin",   "Keller",
      "Imogen",     "Lowry",     "Roscoe",    "Maddox",   "Della",     "Newcomb",  "Harvey",
      "Orton",      "Mabel",     "Prescott",  "Seth",     "Rowland",   "Verna",    "Sutter",
      "Lyle",       "Tolliver",  "Colette",   "Upton",    "Ambrose",   "Varga",    "Winifred",
      "Winslow",    "Jasper",    "Aldridge",  "Esther",   "Bramwell",  "Roland",   "Chandler",
      "Thea",       "Dorsey",    "Grady",     "Eckert",   "Leona",     "Forsyth",  "Murray",
      "Gentry",     "Edith",     "Harlow",    "Stuart",   "Ivers",     "Nadine",   "Judd",
      "Conrad",     "Kendrick",  "Iris",      "Lennox",   "Barton",    "Mercer",   "Minerva",
      "Nash",       "Alvin",     "Osgood",    "Flora",    "Pryor",     "Irving",   "Rigby",
      "Janet",      "Sloane",    "Nolan",     "Tanner",   "Rhoda",     "Vance",    "Silas",
      "Wade",       "Tamsin",    "Ashcroft",  "Ulysses",  "Blevins",   "Viola",    "Carver",
      "Wallace",    "Danforth",  "Xenia",     "Eastman",  "Yusuf",     "Fuller",   "Zelda",
      "Goodwin",    "Basil",     "Haines",    "Lindsey",  "Inman",     "Craig",    "Jolley",
      "Alex",       "Ferguson",  "Johanna",   "Estrada",
  };
  return names;
}

Vector3 A::G() { return Physics::gravity(); }
void A::G(const Vector3& gravity) { Physics::SetGravity(gravity); }

GameController* A::GC() { return GameController::Instance(); }
CanvasController* A::CC() { return CanvasController::Instance(); }
GameSettings* A::GS() { return GameSettings::Instance(); }
BotSpawner* A::BS() { return BotSpawner::Instance(); }

Camera* A::Cam() { return Camera::main(); }
crowdpull::FollowType A::FollowType() { return GC()->followType; }
// Hands out the spawner's own list, not a copy: adding or removing elements here changes what the
// spawner holds.
std::vector<Ref<Character>>& A::Characters() { return BS()->characters; }

void A::GameOver(bool isComplete) { GC()->GameOver(isComplete); }
void A::GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas) {
  GC()->GameOver(isComplete, datas);
}
void A::LevelCompleted() { GC()->LevelCompleted(); }
void A::LevelCompleted(const std::vector<LeaderBoardData>& datas) { GC()->LevelCompleted(datas); }
void A::Replay(float time) { CC()->Replay(time); }
// The path is ignored and the result is null for every call, so callers have to cope with nullptr.
const Template* A::LoadAsset(std::string_view /*path*/) { return nullptr; }

namespace {

void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
  // An empty key matches at every position, so the loop below would never end.
  if (key.empty()) return;
  // The search resumes behind the inserted value, so a value containing its key is not expanded
  // again: "x" to "xx" turns "axb" into "axxb" and stops.
  for (std::size_t at = text.find(key); at != std::string::npos;
       at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

}  // namespace

std::string A::Format(std::string_view format, const std::vector<std::string>& keyDatas) {
  std::string text(format);
  if (keyDatas.size() < 2) return text;
  if (keyDatas.size() == 2) {
    // With ("{0}", "5"), "Lv {0}" and "Lv " both become "Lv 5". An empty key counts as absent, so
    // its value is appended.
    if (!keyDatas[0].empty() && text.find(keyDatas[0]) != std::string::npos)
      ReplaceAll(text, keyDatas[0], keyDatas[1]);
    else
      text += keyDatas[1];
    return text;
  }
  // Pairs apply one after another to the same text, so a later key also matches inside values
  // inserted earlier: "a" with a→b, b→c ends as "c". Unlike the single pair, an absent key appends
  // nothing.
  for (std::size_t i = 0; i + 1 < keyDatas.size(); i += 2)
    ReplaceAll(text, keyDatas[i], keyDatas[i + 1]);
  return text;
}

std::string A::TimeStr(float time) {
  // Whole seconds; the hours of hh:mm:ss are dropped (a day wraps as a duration text does).
  const double whole = std::floor(static_cast<double>(time));
  // NaN and infinities have no integer value and read as 0, giving "00:00".
  long long seconds = std::isfinite(whole) ? static_cast<long long>(whole) : 0;
  const bool negative = seconds < 0;
  // The remainder of a negative number is negative in C++, so -65 would print as "-1:-5"; with the
  // sign split off it gives "-01:05". Flooring comes first, so -1.5 shows as "-00:02".
  if (negative) seconds = -seconds;
  char buf[16];
  // Minutes wrap at 60: 3725 s is 62 min 5 s and prints "02:05".
  std::snprintf(buf, sizeof buf, "%s%02lld:%02lld", negative ? "-" : "", (seconds / 60) % 60,
                seconds % 60);
  return buf;
}

std::shared_ptr<Texture2D> A::SprTex(const Sprite& spr) { return spr.texture; }

std::shared_ptr<Sprite> A::TexSpr(std::shared_ptr<Texture2D> tex) {
  if (!tex) return nullptr;
  // The size is read in its own statement because the next one moves tex away, and argument
  // evaluation order is not fixed.
  const Rect whole(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  return Sprite::Create(std::move(tex), whole, {0.5f, 0.5f});
}

// Does not look at IsVibration, so a caller that must respect the setting has to use the Vib
// overload or test the flag itself.
void A::Vibrate(long ms) { Vibrator::Vibrate(ms); }

void A::Vibrate(Vib v) {
  if (!GameController::IsVibration) return;
  switch (v) {
    case Vib::Success:
      Vibrator::VibratePattern({20, 20});
      break;
    case Vib::Warning:
      Vibrator::VibratePattern({10, 10});
      break;
    case Vib::Error:
      Vibrator::VibratePattern({20, 20, 20});
      break;
    case Vib::Light:
      Vibrator::Vibrate(10);
      break;
    case Vib::Medium:
      Vibrator::Vibrate(15);
      break;
    case Vib::Heavy:
      Vibrator::Vibrate(20);
      break;
  }
}

}  // namespace crowdpull
