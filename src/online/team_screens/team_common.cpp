/*
 * Gives the team pages their common helpers: null-tolerant wrappers for masks, tips, labels and
 * images, a restartable poll timer, badge art, localised text and clock readings. Badges take two
 * steps: RegisterBadgeSprites stores a painted sprite under each path, and SetBadge later loads by
 * that path, so registration has to come first. TypeText and PlayerName both build their wording
 * through Localised. AcceptMembers guards the member list kept in TeamDataMgr.
 */
#include "online/team_screens/team_common.h"

#include <algorithm>
#include <cmath>

#include "activities/common/activity_clock.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween/tweens.h"
#include "foundation/http/service_texts.h"
#include "foundation/text/format.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "screens/home/scene_main.h"
#include "shell/kit/art/pictures.h"
#include "shell/language/language_manager.h"

namespace online::team {

void ShowMask(shell::MaskCtl* mask) {
  if (mask) mask->Show(1, true);
}

void HideMask(shell::MaskCtl* mask) {
  if (mask) mask->Hide(true);
}

void ShowNetworkTip() {
  if (TeamNetworkTip* tip = TeamNetworkTip::I()) tip->Show();
}

void HideNetworkTip() {
  if (TeamNetworkTip* tip = TeamNetworkTip::I()) tip->Hide();
}

// Only stores the settings. A sequence already running keeps its old interval and callback until
// Restart builds a new one.
void LoopTimer::Setup(const engine::Lifetimed* owner, double seconds, std::string id, std::function<void()> tick) {
  owner_ = owner;
  seconds_ = seconds;
  id_ = std::move(id);
  tick_ = std::move(tick);
}

void LoopTimer::Restart() {
  // Killing the old sequence first keeps two loops from ticking side by side.
  sequence_.Kill();
  if (!tick_) return;
  engine::Sequence sequence = engine::tween::MakeSequence(owner_);
  // The interval comes before the call, so the first tick is one full interval away; a page that
  // needs data at once must fetch it itself. The callback holds its own copy of tick_.
  sequence.AppendInterval(seconds_).AppendCallback([tick = tick_] { tick(); });
  sequence.SetLoops(-1).SetId(id_);
  sequence_ = sequence;
}

// Range leaves out its upper bound, hence the + 1: DrawSeconds(3, 5) can give 3, 4 or 5.
int DrawSeconds(int low, int high) { return engine::Engine::Current().SharedRandom().Range(low, high + 1); }

namespace {

using shell::kit::Color;
namespace art = shell::kit::art;

// Four shapes in seventeen colours, each with a white star.
art::Shape BadgeShape(int shape) {
  switch (shape) {
    case 0:
      return art::Circle(0, 0, 46);
    case 1:
      return art::Polygon({{-42, 40}, {42, 40}, {42, -5}, {0, -46}, {-42, -5}}).Grown(3);
    case 2:
      return art::Polygon({{0, 47}, {41, 23}, {41, -23}, {0, -47}, {-41, -23}, {-41, 23}});
    default:
      return art::Box(0, 0, 84, 84, 18);
  }
}

// Hues around the colour wheel at three brightnesses.
shell::kit::Shades BadgeShades(int colour) {
  // Colours 0 to 16 map to hues from 0 up to just under 6; 17 would wrap round to the hue of 0.
  const float hue = static_cast<float>(colour) / 17.f * 6.f;
  const auto shade = [hue](float whiten, float value) {
    const auto channel = [&](float offset) {
      const float h = std::fmod(hue + offset, 6.f);
      const float pure = std::clamp(std::abs(h - 3.f) - 1.f, 0.f, 1.f);
      // Whitening lifts only the weaker channels. Colour 0 has pure values 1, 0, 0, so its first
      // shade is (1, 0.45, 0.45).
      return value * (pure + (1.f - pure) * whiten);
    };
    return Color{channel(0), channel(4), channel(2), 1};
  };
  return {shade(0.45f, 1.f), shade(0.15f, 0.92f), shade(0.1f, 0.5f)};
}

}  // namespace

void RegisterBadgeSprites() {
  auto& resources = engine::Service<engine::Resources>();
  for (int i = 0; i < kBadgeCount; ++i) {
    const std::string name = foundation::Format("team-icon-{0}", i + 1);
    // Shape changes fastest: i = 5 is "team-icon-6" with shape 1 and colour 1, and the last, i =
    // 67, has shape 3 and colour 16. Reordering this would change the look of existing badge
    // names.
    const int shape = i % 4, colour = i / 4;
    // Captured by value, so painting does not depend on this iteration's locals.
    auto paint = [shape, colour] {
      art::Painter painter(glm::vec2(art::kIconSize), 2);
      const art::Shape body = BadgeShape(shape);
      painter.Solid(body, BadgeShades(colour));
      painter.Symbol(art::Star(5, 24, 11));
      return painter.Finish();
    };
    resources.Register("Sprites/TeamIcon/" + name,
                       std::make_shared<engine::Sprite>(paint, glm::vec2(art::kIconSize), engine::Insets{}, name));
  }
}

void SetBadge(engine::Image* image, const std::string& badge) {
  if (!image) return;
  auto& resources = engine::Service<engine::Resources>();
  engine::SpritePtr sprite = resources.Load<engine::Sprite>("Sprites/TeamIcon/" + badge);
  if (!sprite) {
    engine::Log::Error("Team badge \"" + badge + "\" is unknown; showing " + kDefaultBadge);
    sprite = resources.Load<engine::Sprite>(std::string("Sprites/TeamIcon/") + kDefaultBadge);
  }
  image->SetSprite(sprite);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Arguments are filled in after translation, so each language can place {0} and {1} where its
// grammar needs them.
std::string Localised(const std::string& key, const std::string& arg0, const std::string& arg1) {
  return foundation::Format(shell::LanguageManager::Instance().Translate(key), arg0, arg1);
}

std::string TypeText(const std::string& type) {
  if (type == "Open") return Localised("Team_Open");
  if (type == "Close") return Localised("Team_Close");
  return type;
}

data::AnalyticsPort& Analytics() { return engine::Service<data::AnalyticsPort>(); }

std::string MyUserId() { return data::DB::Account().Userid(); }

// A name of only blanks counts as missing. An id shorter than 8 characters is used whole.
std::string PlayerName(const std::string& name, const std::string& userId) {
  const bool shown = !name.empty() && !foundation::service_texts::IsBlank(name);
  return shown ? name : Localised("Team_PlayerName", userId.substr(0, 8));
}

// Reads the device's clock, so it can disagree with ServiceUtcNow; avoid mixing the two in one
// calculation.
int64_t UtcNowSeconds() { return foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow()); }

foundation::DateTime ServiceUtcNow() {
  return foundation::TimeUtils::ZeroUTC.AddSeconds(static_cast<double>(activities::ActivityClock::UtcSeconds()));
}

// Null when there is no home scene, so callers must check before flying anything to it.
engine::SceneObject* HomeGoldIcon() {
  screens::SceneMain* home = screens::SceneMain::ins();
  return home ? home->Nodes().goldIcon.Get() : nullptr;
}

engine::SceneObject* HomeEnergyIcon() {
  screens::SceneMain* home = screens::SceneMain::ins();
  return home ? home->Nodes().energyIcon.Get() : nullptr;
}

}  // namespace online::team

#include "online/team/team_data_mgr.h"

namespace online::team {

bool AcceptMembers(const std::vector<TradeUnion::MemberInfo>& members) {
  TeamDataMgr& cache = TeamDataMgr::I();
  // An empty list names no team to compare, so it passes and clears the cached members. The
  // emptiness test also protects front() below.
  if (!members.empty() && !cache.IsMyTeamMemberInfos(&members)) {
    engine::Log::Error("Team members: the list is of team \"" + members.front().projection.Team.TeamId +
                       "\", not of the player's; it is not kept");
    return false;
  }
  cache.MyTeamMemberInfos = members;
  return true;
}

}  // namespace online::team
