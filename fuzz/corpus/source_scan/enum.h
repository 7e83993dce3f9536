// The game's enumerations.
enum class GameState : int32_t {
  Starting = 0,
  Playing = 1  // still playing
};
enum class Vib { Light, Heavy };
enum class Open {
