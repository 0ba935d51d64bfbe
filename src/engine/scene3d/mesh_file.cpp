/*
 * Turns a mesh into one flat byte string and back. EncodeMesh appends the header, the vertex
 * records and the indices; DecodeMesh takes them off the front of the view in that same order, so
 * the two have to change together. The exact length is checked before the arrays are sized, which
 * is what lets Take read without a bounds check of its own.
 */
#include "engine/scene3d/mesh_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "records are copied as they lie in memory");

constexpr std::array<char, 4> kMagic{'M', 'E', 'S', 'H'};
constexpr uint32_t kVersion = 1;

struct Header {
  std::array<char, 4> magic;
  uint32_t version, vertexCount, indexCount;
};

struct VertexRecord {
  glm::vec3 position, normal;
  glm::vec2 uv;
  uint8_t r, g, b, a;
};
// These sizes prove that neither record has padding: 4 + 3 * 4 = 16 and 8 * 4 + 4 = 36 bytes.
static_assert(sizeof(Header) == 16 && sizeof(VertexRecord) == 36);

template <class T>
void Append(std::string& bytes, const T& record) {
  bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class T>
T Take(std::string_view& bytes) {
  T record;
  // Copied rather than cast, since the bytes may lie at an address that is not aligned for T.
  std::memcpy(&record, bytes.data(), sizeof record);
  bytes.remove_prefix(sizeof record);
  return record;
}

MeshPtr Refuse(const std::string& name, const std::string& reason) {
  Log::Error("mesh file '" + name + "' " + reason);
  return nullptr;
}

}  // namespace

std::string EncodeMesh(const Mesh& mesh) {
  std::string bytes;
  Append(bytes, Header{kMagic, kVersion, uint32_t(mesh.vertices.size()), uint32_t(mesh.indices.size())});
  for (const auto& [position, normal, uv, c] : mesh.vertices)
    Append(bytes, VertexRecord{position, normal, uv, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
  for (uint32_t index : mesh.indices) Append(bytes, index);
  return bytes;
}

MeshPtr DecodeMesh(std::string_view bytes, const std::string& name) {
  if (bytes.size() < sizeof(Header)) return Refuse(name, "has no header");
  const auto header = Take<Header>(bytes);
  if (header.magic != kMagic || header.version != kVersion) return Refuse(name, "has an unknown format");
  // Worked out in 64 bits because a 32-bit product could wrap round and match a short file. One
  // triangle with three vertices needs 3 * 36 + 3 * 4 = 120 bytes after the header.
  const uint64_t expected = uint64_t{header.vertexCount} * sizeof(VertexRecord) + uint64_t{header.indexCount} * 4;
  if (bytes.size() != expected || header.indexCount % 3 != 0) return Refuse(name, "has the wrong length");

  auto mesh = std::make_shared<Mesh>();
  mesh->vertices.resize(header.vertexCount);
  mesh->indices.resize(header.indexCount);
  for (Vertex& vertex : mesh->vertices) {
    const auto v = Take<VertexRecord>(bytes);
    // A NaN or an infinity in one coordinate carries over into the sum, so one test covers all
    // three.
    if (!std::isfinite(v.position.x + v.position.y + v.position.z)) return Refuse(name, "has a vertex without a place");
    vertex = {v.position, v.normal, v.uv, {v.r / 255.f, v.g / 255.f, v.b / 255.f, v.a / 255.f}};
  }
  for (uint32_t& index : mesh->indices) {
    index = Take<uint32_t>(bytes);
    // FrontSurfaceAt, for one, looks vertices up by index without checking.
    if (index >= header.vertexCount) return Refuse(name, "has an index past its last vertex");
  }
  return mesh;
}

}  // namespace engine
