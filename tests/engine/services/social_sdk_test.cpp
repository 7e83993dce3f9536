/*
 * Exercises SocialSdk, which holds an initialised flag, a visibility callback and a count of
 * activations as state shared by all callers. Init runs its completion callback before it returns
 * and stores the visibility callback, which NotifyVisibility then calls; Reset clears all of this.
 * The fixture resets after each test because the stored callbacks refer to that test's local
 * variables.
 */
#include "engine/services/social_sdk.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;

class SocialSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { SocialSdk::Reset(); }
  void TearDown() override { SocialSdk::Reset(); }
};

TEST_F(SocialSdkTest, InitCompletesAtOnceAndKeepsTheVisibilityCallback) {
  EXPECT_FALSE(SocialSdk::IsInitialized());
  int completions = 0;
  bool initializedInCallback = false;
  std::vector<bool> shown;
  SocialSdk::Init(
      [&] {
        ++completions;
        // The flag has to be set before the completion callback runs, because start-up code calls
        // ActivateApp from inside it.
        initializedInCallback = SocialSdk::IsInitialized();
      },
      [&](bool isGameShown) { shown.push_back(isGameShown); });
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(initializedInCallback);
  EXPECT_TRUE(shown.empty());

  SocialSdk::NotifyVisibility(false);
  SocialSdk::NotifyVisibility(true);
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  // A second Init completes again and takes the new visibility callback.
  std::vector<bool> shownLater;
  SocialSdk::Init([&] { ++completions; }, [&](bool s) { shownLater.push_back(s); });
  SocialSdk::NotifyVisibility(false);
  EXPECT_EQ(completions, 2);
  // The second Init replaces the callback instead of adding one: the first list stays at two
  // entries.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(shownLater, std::vector<bool>{false});

  SocialSdk::Reset();
  SocialSdk::NotifyVisibility(true);
  EXPECT_EQ(shownLater.size(), 1u);
  EXPECT_FALSE(SocialSdk::IsInitialized());
}

TEST_F(SocialSdkTest, EmptyCallbacksAreAllowed) {
  SocialSdk::Init({}, {});
  EXPECT_TRUE(SocialSdk::IsInitialized());
  SocialSdk::NotifyVisibility(false);
}

TEST_F(SocialSdkTest, ActivationsCountOnlyOnceInitialised) {
  LogCapture log;
  SocialSdk::ActivateApp();
  EXPECT_EQ(SocialSdk::ActivationCount(), 0);
  EXPECT_EQ(log.Count(LogType::Warning, {"ActivateApp"}), 1);

  // The start-up pattern: activate from the completion callback.
  SocialSdk::Init([] { SocialSdk::ActivateApp(); }, {});
  SocialSdk::ActivateApp();
  // One activation from the completion callback and one direct call make 2; the call refused
  // before Init is not made up for later.
  EXPECT_EQ(SocialSdk::ActivationCount(), 2);
  SocialSdk::Reset();
  EXPECT_EQ(SocialSdk::ActivationCount(), 0);
}

}  // namespace
}  // namespace engine
