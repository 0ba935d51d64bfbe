// Writes the mesh files of the goods and the rooms into a folder that is packed with the assets.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/art/goods_art.h"
#include "engine/art/room_art.h"
#include "engine/scene3d/mesh_file.h"

namespace {

bool WriteMeshes(const std::filesystem::path& folder, const std::vector<std::string_view>& names,
                 engine::MeshPtr (*build)(std::string_view)) {
  std::error_code ignored;  // a folder that cannot be made fails the first write
  std::filesystem::create_directories(folder, ignored);
  for (std::string_view name : names) {
    const auto path = folder / (std::string(name) + ".mesh");
    if (!(std::ofstream(path, std::ios::binary) << engine::EncodeMesh(*build(name)) << std::flush)) {
      std::cerr << "makemodels: cannot write " << path << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: makemodels FOLDER\n";
    return 2;
  }
  namespace art = engine::art;
  const auto models = std::filesystem::path(argv[1]) / "models";
  const bool written = WriteMeshes(models / "goods", art::GoodsNames(), art::BuildGoodsMesh) &&
                       WriteMeshes(models / "rooms", art::RoomNames(), art::BuildRoomMesh);
  return written ? 0 : 1;
}
