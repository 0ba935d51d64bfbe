/*
 * Tests the alerts of the time manager, which call back after a delay or at a moment of the device
 * clock. Each callback made by Note adds its mark to order, so one string shows which alerts ran
 * and in what sequence. Step passes engine time, while clock->Advance moves the device clock by
 * milliseconds.
 */
#include <stdexcept>

#include "clock_fixture.h"
#include "foundation/time/time_manager.h"

namespace foundation {
namespace {

class Alerts : public ClockFixture {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { order += mark; };
  }

  TimeManager& time = TimeManager::Instance();
  std::string order;
};

TEST_F(Alerts, RunByDueTimeAndEqualOnesNewestFirstWhateverTheTimeScale) {
  engine->SetTimeScale(0);
  EXPECT_EQ(time.SetupAlert(2, Note('a')), 1);
  EXPECT_EQ(time.SetupAlert(1, Note('b')), 2);
  time.SetupAlert(3, Note('c'));
  time.SetupAlert(2, Note('d'));
  time.SetupAlert(1, nullptr);
  engine->Step(1);
  EXPECT_EQ(order, "") << "an alert waits until its time has passed";
  engine->Step(2.5);
  // After 3.5 seconds all are due: 'b' at 1, then 'd' before 'a' because it is the newer of the
  // two at 2, then 'c'. The null callback is passed over.
  EXPECT_EQ(order, "bdac");
}

TEST_F(Alerts, ACallbackMayAddAndCancelDuringAPass) {
  const int later = time.SetupAlert(0.2f, Note('x'));
  time.SetupAlert(0.3f, Note('b'));
  // Ids are handed out one by one, so this is the id of the alert set up next, which then cancels
  // itself while running.
  const int own = later + 2;
  time.SetupAlert(0.1f, [&] {
    time.CancelAlert(later);
    time.CancelAlert(own);
    time.CancelAlert(0);
    time.SetupAlert(0, Note('z'));
    // Due 0.9 before the current second, at about 0.1, so it runs in this same pass and ahead of
    // 'b' at 0.3. The 'z' is due right now, which has not passed yet, and waits for the next
    // frame.
    time.SetupAlert(-0.9f, Note('n'));
    order += 'a';
  });
  engine->Step(1);
  EXPECT_EQ(order, "anb");
  engine.Frames(1);
  EXPECT_EQ(order, "anbz");
}

TEST_F(Alerts, AbsoluteOnesCountFromTheDeviceClockAndPastOnesRunAtOnce) {
  const int64_t now = clock->UtcSeconds();
  // A past alert runs inside the call and gets no id, hence 0.
  EXPECT_EQ(time.SetupAlertUTC(now - 1, Note('p')), 0);
  EXPECT_EQ(time.SetupAlertUTC(now, Note('n')), 1);
  time.SetupAlertUTC(now + 10, Note('f'));
  EXPECT_EQ(order, "p");
  engine->Step(9.9);
  EXPECT_EQ(order, "pn");
  engine->Step(0.2);
  EXPECT_EQ(order, "pnf");
}

TEST_F(Alerts, AbsoluteOnesRunOnceTheDeviceClockIsMovedPastThem) {
  const int64_t now = clock->UtcSeconds();
  time.SetupAlertUTC(now + 86'400, Note('d'));
  time.SetupAlertUTC(now + 600, Note('m'));
  time.SetupAlert(600, Note('r'));
  engine.Frames(1);
  EXPECT_EQ(order, "");
  clock->Advance(601'000);
  engine.Frames(1);
  EXPECT_EQ(order, "m") << "a real-time alert waits for real time";
  // Set back: what is left runs on real time, at the latest, for its callback to look again.
  clock->Advance(-3'600'000);
  engine->Step(601);
  EXPECT_EQ(order, "mr");
  // The moves by hand add up to 601 - 3600 + 90000 = 87001 seconds, past the 86400 of 'd'.
  clock->Advance(90'000'000);
  engine.Frames(1);
  EXPECT_EQ(order, "mrd");
}

TEST_F(Alerts, EndWithTheirOwnerOrAReset) {
  engine::SceneObject* owner = engine->CreateObject("owner");
  time.SetupAlert(1, owner, Note('x'));
  time.SetupAlert(1, engine->CreateObject("other"), Note('a'));
  time.SetupAlert(3, Note('y'));
  engine->DestroyImmediate(owner);
  engine->Step(2);
  time.ResetAll();
  engine->Step(2);
  EXPECT_EQ(order, "a");
}

TEST_F(Alerts, AFailingCallbackLeavesTheRestToTheNextFrame) {
  time.SetupAlert(0.1f, [] { throw std::runtime_error("broken"); });
  time.SetupAlert(0.2f, Note('a'));
  engine->Step(1);
  EXPECT_EQ(order, "");
  engine.Frames(2);
  EXPECT_EQ(order, "a");
  // The failed alert was removed before or despite the throw, so it isn't tried again.
  EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace foundation
