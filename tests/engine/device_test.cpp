/*
 * Checks that the device derives the language code and its English name from the locale in the
 * environment. Each case sets LC_ALL, which overrides the other locale variables, before the test
 * builds its Device, and the fixture puts the old value back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/device.h"

namespace engine {
namespace {

struct LanguageCase {
  const char* locale;
  const char* code;
  const char* name;
};

class SystemLanguage : public testing::TestWithParam<LanguageCase> {
 protected:
  SystemLanguage() {
    // Copied into a string, since the setenv that follows may invalidate the pointer. An empty
    // optional means the variable was not set and has to be unset again, which differs from an
    // empty value.
    if (const char* value = std::getenv("LC_ALL")) previous_ = value;
    ::setenv("LC_ALL", GetParam().locale, 1);
  }
  ~SystemLanguage() override { previous_ ? ::setenv("LC_ALL", previous_->c_str(), 1) : ::unsetenv("LC_ALL"); }

 private:
  std::optional<std::string> previous_;
};

TEST_P(SystemLanguage, IsTheLocalesLanguageByCodeAndByItsEnglishName) {
  const Device device{"."};
  EXPECT_EQ(device.SystemLanguage(), GetParam().code);
  EXPECT_EQ(device.SystemLanguageName(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguage,
                         testing::Values(LanguageCase{"de_AT.UTF-8", "de", "German"},
                                         LanguageCase{"es_ES.UTF-8", "es", "Spanish"},
                                         LanguageCase{"ja_JP", "ja", "Japanese"},
                                         LanguageCase{"C.UTF-8", "en", "English"},
                                         LanguageCase{"qq_QQ.UTF-8", "qq", "Unknown"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace engine
