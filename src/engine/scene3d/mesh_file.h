#pragma once
// The mesh file format, all little-endian: "MESH", then the format version, the vertex count and the index count as
// 32-bit integers; per vertex its position, normal and texture coordinates as eight floats and its colour as four
// bytes; then the indices as 32-bit integers.
#include <string>
#include <string_view>

#include "engine/scene3d/mesh.h"

namespace engine {

std::string EncodeMesh(const Mesh& mesh);
// Null, with an error logged under `name`, when the bytes are not a whole and sound mesh file.
MeshPtr DecodeMesh(std::string_view bytes, const std::string& name);

}  // namespace engine
