/*
 * Looks up the object's MeshRenderer and dereferences its material, so both must exist.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/object.h"

namespace wickora {

Material& MaterialOf(const Object& object) { return *Ref<MeshRenderer>(object.Get<MeshRenderer>())->material; }

}  // namespace wickora
