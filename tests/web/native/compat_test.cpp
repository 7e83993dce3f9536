// The browser build's standard-library fallbacks (engine/platform/web/compat.h), compiled to
// wasm and run under node by the browser suite. Prints each failed case; exits 1 on any.

#include <charconv>
#include <cmath>
#include <compare>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Exercises number formatting and parsing, bit casts, vector ordering and coroutines through their
// standard names. The helpers turn values into text and back, and main feeds them chosen edge
// cases. Results go through Check, which adds to this counter and lets the run continue, so one
// run reports all the failures it meets; main derives the exit status from the count.
int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s\n", what.c_str());
}

// to_chars writes no terminating zero, so the string is cut at the returned pointer. The error
// text begins with a character no number starts with, so RoundTrips fails on it too.
template <class F>
std::string Shortest(F value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return r.ec == std::errc() ? std::string(buffer, r.ptr) : "<error>";
}

// Demands that the whole text is consumed and the value is exactly equal, so a NaN could not pass.
template <class F>
void RoundTrips(F value) {
  const std::string text = Shortest(value);
  F back = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
  Check(r.ec == std::errc() && r.ptr == text.data() + text.size() && back == value,
        "round trip of " + text);
}

struct Generator {
  struct promise_type {
    int value = 0;
    Generator get_return_object() {
      return Generator{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    // The body does not start until the first resume, so a reader must resume before taking a
    // value.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the coroutine frame alive, which both done() and the
    // destroy() in the destructor need.
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(int v) {
      value = v;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
  ~Generator() { handle.destroy(); }
};

Generator Count(int n) {
  for (int i = 1; i <= n; ++i) co_yield i;
}

}  // namespace

int main() {
  // Shortest text: the fewest digits that read back as the same value.
  Check(Shortest(0.1f) == "0.1", "0.1f is written as " + Shortest(0.1f));
  Check(Shortest(1.5f) == "1.5", "1.5f is written as " + Shortest(1.5f));
  Check(Shortest(-2.0f) == "-2", "-2.0f is written as " + Shortest(-2.0f));
  Check(Shortest(0.1) == "0.1", "0.1 is written as " + Shortest(0.1));
  // Includes 2^24, the largest finite float, the next float above 1 and the smallest subnormal.
  for (float f : {0.1f, 1.0f / 3.0f, 16777216.0f, 1e-38f, 3.4028235e38f, -7.25e-5f,
                  std::nextafter(1.0f, 2.0f), std::numeric_limits<float>::denorm_min()}) {
    RoundTrips(f);
  }
  for (double d : {0.1, 1.0 / 3.0, 1e300, 5e-324, -123456.789}) RoundTrips(d);

  char small[3];
  // "1.25" needs four characters and the buffer holds three.
  Check(std::to_chars(small, small + sizeof small, 1.25f).ec == std::errc::value_too_large,
        "a short buffer is reported");
  char fixed[32];
  const auto f = std::to_chars(fixed, fixed + sizeof fixed, 2.5f, std::chars_format::fixed, 2);
  Check(std::string(fixed, f.ptr) == "2.50", "fixed with 2 decimals: " + std::string(fixed, f.ptr));

  // Reading: what is not a number is refused; a float too big is out of range.
  for (const std::string bad : {"", " 1", "+1", "x", "-"}) {
    // Starts at 7 to show that a refused parse leaves the target untouched.
    float v = 7;
    const auto r = std::from_chars(bad.data(), bad.data() + bad.size(), v);
    Check(r.ec == std::errc::invalid_argument && v == 7, "\"" + bad + "\" is refused");
  }
  const std::string big = "1e39";
  float v = 0;
  Check(
      std::from_chars(big.data(), big.data() + big.size(), v).ec == std::errc::result_out_of_range,
      "1e39 is out of a float's range");
  const std::string partial = "2.5kg";
  const auto p = std::from_chars(partial.data(), partial.data() + partial.size(), v);
  // Parsing stops at the "k", three characters in.
  Check(p.ec == std::errc() && v == 2.5f && p.ptr == partial.data() + 3, "2.5kg reads 2.5");

  // bit_cast and <=> on vectors.
  Check(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast of 1.0f");
  using V = std::vector<int>;
  // Ordering is lexicographic, and a vector that extends another is the greater one.
  Check((V{1, 2} <=> V{1, 3}) < 0 && (V{1, 2} <=> V{1, 2}) == 0 && (V{1, 2, 0} <=> V{1, 2}) > 0,
        "vector <=>");

  // Coroutines through the <coroutine> shim.
  Generator g = Count(3);
  int sum = 0;
  // The fourth resume runs the body to its end, so done() stops the loop before the last value is
  // added twice.
  for (g.handle.resume(); !g.handle.done(); g.handle.resume()) sum += g.handle.promise().value;
  Check(sum == 6, "a coroutine yields 1, 2, 3");

  if (failures == 0) std::printf("compat: all cases passed\n");
  return failures == 0 ? 0 : 1;
}
