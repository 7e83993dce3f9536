/*
 * Exercises Vibrator, which turns requests into lists of durations, remembers the last accepted
 * one and hands it to a backend if one is set. Tests install a recording or counting backend, send
 * requests, then compare what arrived with LastRequest.
 */
#include "engine/services/vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using Durations = std::vector<long>;

class VibratorTest : public ::testing::Test {
 protected:
  void SetUp() override { Vibrator::Reset(); }
  void TearDown() override { Vibrator::Reset(); }
};

TEST_F(VibratorTest, RequestsReachTheBackendAsDurations) {
  std::vector<Durations> played;
  Vibrator::SetBackend([&](const Durations& d) { played.push_back(d); });
  // A single duration becomes a pattern with a leading 0, so 15 arrives as {0, 15}; patterns
  // arrive unchanged.
  Vibrator::Vibrate(15);
  Vibrator::VibratePattern({20, 20});
  Vibrator::VibratePattern({20, 20, 20});
  Vibrator::VibratePattern({0, 0});  // zero-length parts are still a pattern
  EXPECT_EQ(played, (std::vector<Durations>{{0, 15}, {20, 20}, {20, 20, 20}, {0, 0}}));
  EXPECT_EQ(Vibrator::LastRequest(), (Durations{0, 0}));
}

TEST_F(VibratorTest, EmptyZeroAndNegativeRequestsPlayNothing) {
  int calls = 0;
  Vibrator::SetBackend([&](const Durations&) { ++calls; });
  LogCapture log;
  Vibrator::Vibrate(0);
  Vibrator::Vibrate(-5);
  Vibrator::VibratePattern({});
  Vibrator::VibratePattern({10, -1, 10});
  EXPECT_EQ(calls, 0);
  // A refused request is not recorded either, so there is still no last request.
  EXPECT_FALSE(Vibrator::LastRequest().has_value());
  EXPECT_EQ(log.Count(LogType::Warning, {"negative"}), 1);
}

TEST_F(VibratorTest, WithoutABackendRequestsAreOnlyRecorded) {
  EXPECT_FALSE(Vibrator::LastRequest().has_value());
  Vibrator::Vibrate(20);
  EXPECT_EQ(Vibrator::LastRequest(), (Durations{0, 20}));

  int calls = 0;
  Vibrator::SetBackend([&](const Durations&) { ++calls; });
  // An empty backend takes the counting one out again, yet the next request is still recorded.
  Vibrator::SetBackend({});
  Vibrator::VibratePattern({10, 10});
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Vibrator::LastRequest(), (Durations{10, 10}));

  Vibrator::Reset();
  EXPECT_FALSE(Vibrator::LastRequest().has_value());
}

TEST_F(VibratorTest, BackendMayReplaceItselfWhilePlaying) {
  std::vector<Durations> first, second;
  Vibrator::SetBackend([&](const Durations& d) {
    first.push_back(d);
    // This replaces the stored backend while that backend is still running, so its callable must
    // stay alive until the call returns. The new one takes effect from the next request: 10 goes
    // to the first list and 11 to the second.
    Vibrator::SetBackend([&](const Durations& e) { second.push_back(e); });
  });
  Vibrator::Vibrate(10);
  Vibrator::Vibrate(11);
  EXPECT_EQ(first, (std::vector<Durations>{{0, 10}}));
  EXPECT_EQ(second, (std::vector<Durations>{{0, 11}}));
}

}  // namespace
}  // namespace engine
