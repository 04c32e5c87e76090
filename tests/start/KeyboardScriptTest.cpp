// The scripted runner plays the forms and panels by keyboard alone where a player can.
#include <gtest/gtest.h>

#include "start/ScriptFile.h"

namespace {

class KeyboardScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(KeyboardScripts, RunToTheEnd) {
  testing_support::StartWorld w;
  std::string out;
  auto result = testing_support::runScriptFile(w, GetParam(), out);
  EXPECT_TRUE(result.ok) << GetParam() << ":" << result.line << ": " << result.message << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardScripts,
                         ::testing::Values("keys_forms.txt", "keys_returning.txt", "keys_panels.txt"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(5, name.size() - 9);  // keys_forms.txt -> forms
                         });

}  // namespace
