#pragma once
// A full disk for SQLite files, without filling one: while it lives, a database opened after it was made (the
// player's store, the billing ledger) is refused its writes to the files it names with SQLite's own "database or
// disk is full", and a connection that writes may not grow a shared memory file that is too small (a leftover
// of a few bytes) either. It wraps SQLite's default file system from the first one made in the process on, so a
// connection opened before that is out of its reach.
//
//   FullDisk disk;                  // nothing is full yet
//   RunningGame game;               // the stores open through it
//   disk.Fill("store.db");          // the player's store, its log and its shared memory
//   disk.Fill();                    // every file
//   disk.Free();
#include <string>

namespace testing_support {

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Writes to files whose name contains `part` fail; an empty part stands for every file.
  void Fill(const std::string& part = "");
  void Free();
  // Writes refused since the last Fill.
  int Refused() const;
};

}  // namespace testing_support
