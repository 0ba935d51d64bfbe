#pragma once
#include <string>

namespace data {

class RegionPort {
 public:
  virtual ~RegionPort() = default;

  // The country code that the platform reports; empty when it has none.
  virtual std::string GetCountryCode() const { return {}; }
};

}  // namespace data
