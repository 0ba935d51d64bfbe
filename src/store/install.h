#pragma once

namespace store {

// The catalogue tables and indexes, the purchase manager behind shell::StorePort.
void Install();

}  // namespace store
