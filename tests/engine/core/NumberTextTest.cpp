/*
 * Pins down the text of numbers, first against fixed tables and then, where the library offers it,
 * against std::to_chars over a wide sweep of floats.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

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

// The shorter of plain and exponent form wins, and a tie goes to plain: 0.001 and 1e-03 both take
// five characters, while 1e-04 beats 0.0001 and 1.2e+07 beats 12000000.
TEST(NumberTextTest, FormatFloatLaysOutLikeToCharsAtEveryScale) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1e15F, "1e+15"},   {123456792.0F, "123456792"}, {0.001F, "0.001"},
      {0.0001F, "1e-04"}, {1e-05F, "1e-05"},           {1.5e-07F, "1.5e-07"},
      {-0.0F, "-0"},      {1e-45F, "1e-45"},           {3.4028235e38F, "3.4028235e+38"},
      {100.0F, "100"},    {120000.0F, "120000"},       {1.2e7F, "1.2e+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library has float to_chars, it is the reference: a sweep over every exponent.
TEST(NumberTextTest, FormatFloatMatchesToChars) {
  // Bit patterns run from the smallest subnormal up to just below infinity. A step of 99991 gives
  // about 84 samples for each exponent, whose mantissa has 2^23 values.
  for (std::uint32_t bits = 1; bits < 0x7f800000U; bits += 99991U) {
    for (const std::uint32_t sign : {0U, 0x80000000U}) {
      const std::uint32_t pattern = bits | sign;
      float value = 0;
      std::memcpy(&value, &pattern, sizeof value);
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
      // to_chars writes no terminating zero, so result.ptr marks the end of the text.
      ASSERT_EQ(FormatFloat(value), std::string(buffer, result.ptr)) << pattern;
    }
  }
}
#endif

TEST(NumberTextTest, FormatIntWritesPlainDigits) {
  EXPECT_EQ(FormatInt(1250), "1250");
  EXPECT_EQ(FormatInt(-5), "-5");
  EXPECT_EQ(FormatInt(0), "0");
}

}  // namespace
}  // namespace wp
