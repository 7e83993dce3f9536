// crowdpull: the game's executable.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
  using namespace crowdpull::app;
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "crowdpull: " << parsed.error << "\n\n" << UsageText();
    return 2;
  }
  const Options& options = *parsed.options;
  if (options.help || options.version) {
    if (options.help)
      std::cout << UsageText();
    else
      std::cout << "crowdpull " << CROWDPULL_VERSION << "\n";
    if (std::cout.flush()) return 0;
    std::cerr << "crowdpull: cannot write to standard output\n";
    return 1;
  }
  // On the heap: where the platform's main loop takes over (a browser page), Run hands control
  // back without returning and the runner must outlive this frame of the stack.
  auto runner = std::make_unique<Runner>(options);
  return runner->Run();
}
