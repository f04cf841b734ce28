#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/SimRunner.h"

namespace {

/// Unsets an environment variable for the life of the guard.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;
  ~Unset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Play, WithoutADisplaySaysSoInOneLinePointingToSimAndFails) {
  const Unset x11("DISPLAY");
  const Unset wayland("WAYLAND_DISPLAY");
  for (const auto& args : {std::vector<std::string>{"play"}, std::vector<std::string>{}}) {
    const wp::testing::SimResult r = wp::testing::RunWanderpet(args);
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("wanderpet sim"), std::string::npos) << r.err;
  }
}

}  // namespace
