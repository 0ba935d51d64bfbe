// Whose turn it is: one share's requests beyond its bound wait in order while others go on, and replies
// wait for room in the reply memory instead of piling up.
#include "server/request_shares.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using server::RequestShares;

class RequestSharesTest : public testing::Test {
 protected:
  static server::ConnectionLimits Limits() {
    server::ConnectionLimits limits;
    limits.shareRequests = 2;
    limits.replyMemory = 800;  // a share holds 100 of it
    limits.shortReplyBytes = 10;
    return limits;
  }
  // A start that records its turn; `gone` ones say that their request waits no longer.
  RequestShares::Start Starts(const std::string& name, bool gone = false) {
    return [this, name, gone] {
      started.push_back(name);
      return !gone;
    };
  }

  // A request of the share handled at once, whose reply of that many bytes is counted, or waits for room.
  std::optional<RequestShares::Charge> Handled(const std::string& key, std::size_t bytes, RequestShares::Start again) {
    EXPECT_TRUE(shares.Enter(key, Starts("unused")));
    auto counted = shares.Count(key, bytes, std::move(again));
    shares.Leave(key);
    return counted;
  }

  server::ConnectionLimits limits = Limits();
  RequestShares shares{limits};
  std::vector<std::string> started;
};

TEST_F(RequestSharesTest, AShareBeyondItsBoundWaitsInOrderWhileOthersGoOn) {
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 1")));
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 2")));
  EXPECT_FALSE(shares.Enter("ann", Starts("ann 3")));
  EXPECT_FALSE(shares.Enter("ann", Starts("ann 4")));
  EXPECT_TRUE(shares.Enter("bob", Starts("bob 1"))) << "another share is not held up";
  EXPECT_TRUE(started.empty());

  shares.Leave("ann");
  EXPECT_EQ(started, std::vector<std::string>{"ann 3"});
  EXPECT_FALSE(shares.Enter("ann", Starts("ann 5"))) << "no overtaking of those that wait";
  shares.Leave("ann");
  shares.Leave("ann");
  EXPECT_EQ(started, (std::vector<std::string>{"ann 3", "ann 4", "ann 5"}));
}

TEST_F(RequestSharesTest, ATurnThatNobodyWaitsForAnyMorePassesOn) {
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 1")));
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 2")));
  EXPECT_FALSE(shares.Enter("ann", Starts("gone", true)));
  EXPECT_FALSE(shares.Enter("ann", Starts("ann 4")));
  shares.Leave("ann");
  EXPECT_EQ(started, (std::vector<std::string>{"gone", "ann 4"}));
  shares.Leave("ann");
  shares.Leave("ann");
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 5")));
  EXPECT_TRUE(shares.Enter("ann", Starts("ann 6"))) << "every turn was given back";
}

TEST_F(RequestSharesTest, ALongReplyWaitsForRoomAndGoesWhenThereIsSome) {
  auto first = Handled("ann", 60, Starts("unused"));
  ASSERT_TRUE(first);
  EXPECT_FALSE(Handled("ann", 60, Starts("again"))) << "beyond the share's 100";
  EXPECT_TRUE(started.empty()) << "it waits for room, not for a turn";
  EXPECT_FALSE(shares.Enter("ann", Starts("behind"))) << "and the share's later requests wait behind it";
  const auto bobs = Handled("bob", 60, Starts("unused"));
  EXPECT_TRUE(bobs) << "others have room";

  first.reset();  // ann's first reply is sent
  EXPECT_EQ(started, (std::vector<std::string>{"again", "behind"}));
  EXPECT_EQ(shares.UnsentBytes(), 60u) << "bob's";
}

TEST_F(RequestSharesTest, RepliesTogetherStayWithinTheReplyMemory) {
  std::vector<RequestShares::Charge> held;
  for (int i = 0; i < 8; ++i) {
    auto counted = Handled("player " + std::to_string(i), 100, Starts("unused"));
    ASSERT_TRUE(counted) << i;
    held.push_back(std::move(*counted));
  }
  EXPECT_FALSE(Handled("eve", 50, Starts("eve again"))) << "even a share that holds nothing";
  const std::pair<std::size_t, bool> alwaysCounted[] = {{10, true}, {500, false}};
  for (const auto& [bytes, again] : alwaysCounted)
    EXPECT_TRUE(Handled("carl", bytes, again ? Starts("unused") : RequestShares::Start()))
        << bytes << ": a short reply, and one whose request cannot be handled again";
  EXPECT_TRUE(started.empty());
  held.pop_back();  // another share's reply is sent
  EXPECT_EQ(started, std::vector<std::string>{"eve again"});
}

TEST_F(RequestSharesTest, OneReplyLargerThanAShareGoesWhenTheShareHoldsNothing) {
  auto large = Handled("ann", 300, Starts("unused"));
  EXPECT_TRUE(large);
  EXPECT_FALSE(Handled("ann", 300, Starts("second")));
  large.reset();
  EXPECT_EQ(started, std::vector<std::string>{"second"});
}

TEST_F(RequestSharesTest, AnEmptyReplyMayOutliveItsShare) {
  auto empty = Handled("ann", 0, Starts("unused"));  // the share holds nothing after it, and goes
  empty.reset();
  EXPECT_EQ(shares.UnsentBytes(), 0u);
}

}  // namespace
