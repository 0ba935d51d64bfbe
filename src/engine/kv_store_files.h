#pragma once
// How the key-value store reaches its database file: opened for writing, or read into memory when it cannot be
// written, and what a failure to write says about the disk. Only kv_store.cpp uses it.
#include <filesystem>
#include <string>

#include "engine/kv_store.h"

struct sqlite3;

namespace engine::kv_files {

using SaveFault = KeyValueStore::SaveFault;

struct Failure {
  std::string reason;  // SQLite's text; empty when nothing failed
  SaveFault fault = SaveFault::kNone;
  bool Failed() const { return !reason.empty(); }
};

// What the connection's last error says: its text and what kept it from writing `file`.
Failure FailureOf(sqlite3* db, int result, const std::filesystem::path& file);

struct Opened {
  sqlite3* db = nullptr;  // the caller's to close; null when it failed
  int result = 0;         // SQLite's result code
  Failure failure;
};

// The file opened for writing (made when absent, mode 0600), in WAL mode, with its table, and checked.
Opened OpenForWriting(const std::filesystem::path& file);

// A database in memory holding what `file` holds, read without writing anything into its folder; an empty one
// when the file does not exist. Null, with the reason, when it cannot be read.
sqlite3* ReadIntoMemory(const std::filesystem::path& file, std::string& reason);

// Makes `to`'s table hold exactly what `from`'s holds, in one transaction of `to`.
Failure CopyAll(sqlite3* from, sqlite3* to, const std::filesystem::path& file);

}  // namespace engine::kv_files
