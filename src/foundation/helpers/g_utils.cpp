/*
 * Finds or makes scene objects that are kept across scenes, and turns separated text into
 * integers.
 */
#include "foundation/helpers/g_utils.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace foundation {

engine::SceneObject& GUtils::GetPersistentObject(const std::string& name) {
  auto& engine = engine::Engine::Current();
  engine::SceneObject* object = engine.Find(name);
  // A destroyed object may still be found by its name, so it is replaced like a missing one.
  if (!object || object->Destroyed()) object = engine.CreateObject(name);
  engine.MakePersistent(object);
  return *object;
}

std::vector<int> GUtils::strSplit2Int(std::string_view text, char separator) {
  const std::vector<std::string> parts = Split(text, separator);
  // Sized and zeroed up front, so stopping early keeps the length: "1,x,3" gives 1, 0, 0.
  std::vector<int> values(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto value = TryParseInt(parts[i]);
    if (!value) {
      engine::Log::Error("[strSplit2Int] invalid str:" + std::string(text));
      break;
    }
    values[i] = *value;
  }
  return values;
}

}  // namespace foundation
