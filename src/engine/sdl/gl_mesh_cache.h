#pragma once
// Uploads meshes on first use and again when they change. Attributes: 0 position, 1 normal, 2 texture coordinates,
// 3 colour, 4 the direction an outline grows in.
#include "engine/scene3d/mesh.h"
#include "engine/sdl/gl_mirror.h"
#include "engine/sdl/gl_object.h"

namespace engine {

class GlMeshCache {
 public:
  void Draw(const MeshPtr& mesh);
  void DropUnused() { copies_.DropUnused(); }

 private:
  struct Copy {
    GlVertexArray layout;
    GlBuffer vertices, uv3, indices;
    uint32_t version = 0;
    GLsizei indexCount = 0;
  };

  static void Upload(const Mesh& mesh, Copy& copy);

  GlMirror<Mesh, Copy> copies_;
};

}  // namespace engine
