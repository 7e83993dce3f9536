#pragma once
// Engine errors: raised for misuse the engine can detect (a destroyed object dereferenced, a child
// index out of range). Callbacks that raise them are caught by the frame loop and logged.

#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
