/*
 * Native classes are found by name in one process-wide bridge, and the tests register, call and
 * read through it, then check that a failed lookup yields an empty value and one logged error.
 * Text becomes a JSON object only if it parses to one. Messages go the other way: SendMessage
 * queues them, and a later frame hands them to the NativeReceiver handler on the named scene
 * object. Frames have to be stepped before a message can be observed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace engine::native {
namespace {

using testing_support::HeadlessEngine;
using testing_support::LogCapture;

TEST(NativeBridge, CallsClassesByNameAndRefusesWhatIsMissing) {
  HeadlessEngine game;
  auto& bridge = NativeBridge::Instance();
  auto object = std::make_shared<NativeObject>("com.maker.Sdk");
  object->Define("twice", [](const Args& args) -> Value { return Arg<int64_t>(args, 0) * 2; });
  // The class entry and the object are separate: CallInstance reaches "twice" through the object
  // given to SetInstance, while GetStatic finds the same object only because it is also stored as
  // a field.
  NativeClass& sdk = bridge.Register("com.maker.Sdk");
  sdk.SetInstance(object);
  sdk.SetField("instance", object);
  sdk.DefineStatic("version", [](const Args&) -> Value { return std::string("1.2"); });

  EXPECT_EQ(std::get<int64_t>(bridge.CallInstance("com.maker.Sdk", "twice", {int64_t{21}})), 42);
  EXPECT_EQ(std::get<std::string>(bridge.CallStatic("com.maker.Sdk", "version")), "1.2");
  EXPECT_EQ(std::get<std::shared_ptr<NativeObject>>(bridge.GetStatic("com.maker.Sdk", "instance")), object);

  // Capturing starts after the successful calls, so the three errors counted below belong to the
  // three refused lookups, one each.
  const LogCapture log;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallStatic("com.maker.Other", "version")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallInstance("com.maker.Sdk", "thrice")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.GetStatic("com.maker.Sdk", "none")));
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(NativeBridge, JsonObjectsAreMadeFromTextAndBadTextIsRefused) {
  HeadlessEngine game;
  EXPECT_EQ(NativeBridge::NewJsonObject(R"({"a":1})")->value["a"], 1);
  const LogCapture log;
  // "[1]" and "3" are valid JSON but not objects, so they are refused just like the broken "{" and
  // the empty text.
  for (const char* text : {"{", "[1]", "", "3"}) EXPECT_FALSE(NativeBridge::NewJsonObject(text)) << text;
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST(NativeBridge, MessagesArriveInALaterFrameAfterTheirDelay) {
  HeadlessEngine game;
  SceneObject* host = game->CreateObject("Host");
  game->MakePersistent(host);
  std::vector<std::string> got;
  host->AddComponent<NativeReceiver>()->On("OnReply", [&](const std::string& text) { got.push_back(text); });

  auto& bridge = NativeBridge::Instance();
  bridge.SendMessage("Host", "OnReply", "now");
  bridge.SendMessage("Host", "OnReply", "later", 0.5);
  EXPECT_TRUE(got.empty());
  game.Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"now"});
  // The first frame has to be shorter than the 0.5 second delay, and all 41 together longer, for
  // this order to hold.
  game.Frames(40);
  EXPECT_EQ(got, (std::vector<std::string>{"now", "later"}));

  const LogCapture log;
  bridge.SendMessage("Nobody", "OnReply", "x");
  bridge.SendMessage("Host", "OnOther", "x");
  game.Frames(2);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("unknown object: Nobody"),
                                                   ::testing::HasSubstr("unknown method: Host.OnOther")));
  // Undeliverable messages are dropped with an error and not kept for another try.
  EXPECT_EQ(bridge.PendingMessages(), 0u);
}

}  // namespace
}  // namespace engine::native
