/*
 * Keeps a vertex array and buffers on the GL side for each mesh and draws from them. Draw binds
 * the mesh's vertex array before it compares versions, because Upload stores its index buffer and
 * attribute pointers in whichever array is bound. While the versions agree, a draw sends no vertex
 * data.
 */
#include "engine/sdl/gl_mesh_cache.h"

#include <cstddef>

namespace engine {
namespace {

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

void Attribute(GLuint location, GLint floats, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so the matching Fill
  // has to come first.
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void GlMeshCache::Draw(const MeshPtr& mesh) {
  Copy& copy = copies_.Of(mesh);
  glBindVertexArray(copy.layout.Name());
  if (copy.version != mesh->Version()) Upload(*mesh, copy);
  glDrawElements(GL_TRIANGLES, copy.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlMeshCache::Upload(const Mesh& mesh, Copy& copy) {
  // Version 0 marks a copy that was never filled. The first upload is therefore hinted as static,
  // and any later one, which means the mesh changes, as streamed.
  const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  copy.version = mesh.Version();
  copy.indexCount = static_cast<GLsizei>(mesh.indices.size());
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, usage);
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices, usage);
  Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  // The extra stream is used when it has one entry per vertex. A mesh of 24 vertices with an empty
  // uv3 takes the else branch, where outlines grow along the normals in the vertex buffer that is
  // still bound.
  if (mesh.uv3.size() == mesh.vertices.size()) {
    Fill(GL_ARRAY_BUFFER, copy.uv3, mesh.uv3, usage);
    Attribute(4, 3, sizeof(glm::vec3), 0);
  } else {
    Attribute(4, 3, sizeof(Vertex), offsetof(Vertex, normal));
  }
}

}  // namespace engine
