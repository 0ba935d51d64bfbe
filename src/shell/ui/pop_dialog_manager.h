#pragma once
// The queue of automatic pop-ups, which the home screen opens one at a time.
#include <deque>
#include <string>

#include "foundation/delegate.h"
#include "foundation/singletons/singleton.h"

namespace shell {

// Opens one pop-up. Every creator has an identity, so that none can be queued twice: its owner and its method
// or lambda expression. A lambda that opens different pop-ups tells them apart with the key.
//
//   PopDialogManager::Push({this, &BattlePassManager::OpenDialog});
//   PopDialogManager::Push({this, [this, id] { OpenGift(id); }, std::to_string(id)}, true);
class ContentCreator {
 public:
  template <class Owner, class F>
  ContentCreator(Owner* owner, F open, std::string key = {}) : open_(owner, std::move(open)), key_(std::move(key)) {}
  ContentCreator(void (*open)()) : open_(open) {}

  void operator()() const { open_(); }
  // Its owner was a component that has been destroyed.
  bool Expired() const { return open_.Expired(); }
  bool operator==(const ContentCreator&) const = default;

 private:
  foundation::Delegate<void()> open_;
  std::string key_;
};

class PopDialogManager : public foundation::Singleton<PopDialogManager> {
 public:
  // Emits "Popup_Added", unless an equal creator is queued already.
  static void Push(ContentCreator contentCreator, bool isFirst = false);
  // Takes the first creator out and runs it; false when there is none.
  static bool Pop();
  static void Clear();
  bool IsContains(const ContentCreator& contentCreator) const;

 private:
  std::deque<ContentCreator> popContentCreators_;
};

}  // namespace shell
