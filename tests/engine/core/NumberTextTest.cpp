#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace wp {
namespace {

TEST(NumberTextTest, FormatFloatWritesTheShortestTextThatReadsBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.75F, "0.75"},
      {80.0F, "80"},
      {1.01F, "1.01"},
      {0.1F, "0.1"},
      {-3.099997F, "-3.099997"},
      {1e30F, "1e+30"},
      {0.0F, "0"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

TEST(NumberTextTest, FormatIntWritesPlainDigits) {
  EXPECT_EQ(FormatInt(1250), "1250");
  EXPECT_EQ(FormatInt(-5), "-5");
  EXPECT_EQ(FormatInt(0), "0");
}

}  // namespace
}  // namespace wp
