// Writes rising numbers to a store until it is killed, printing each once its writes have returned.
#include <cstdio>

#include "engine/kv_store.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::KeyValueStore store(argv[1]);
  for (int n = store.GetInt("last") + 1;; ++n) {
    store.SetString("key" + std::to_string(n), "value" + std::to_string(n));
    store.SetInt("last", n);
    if (std::printf("%d\n", n) < 0 || std::fflush(stdout) != 0) return 1;
  }
}
