/*
 * Holds the parts of the singleton base that do not depend on the manager's type, with hosts
 * created as children of one persistent root.
 */
#include "foundation/singletons/node_singleton.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/helpers/g_utils.h"
#include "foundation/text/format.h"
#include "foundation/type_name.h"

namespace foundation {

engine::SceneObject& NodeSingletonBase::Root() { return GUtils::GetPersistentObject(ROOT_NAME); }

void NodeSingletonBase::Dispose() { Owner().Destroy(&Object()); }

engine::SceneObject& NodeSingletonBase::CreateHost(const std::type_info& type) {
  return *Root().AddChild(TypeName(type));
}

void NodeSingletonBase::ReportDuplicate() const {
  // The class is polymorphic, so `typeid(*this)` names the derived manager and not this base.
  engine::Log::Error(Format("Singleton duplicated class:{0}", TypeName(typeid(*this))));
}

}  // namespace foundation
