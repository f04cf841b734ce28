/*
 * Checks that At and Last return the right element of a vector and throw IndexOutOfRangeError
 * where there is none.
 */
#include "engine/core/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace wp {
namespace {

TEST(ListTest, AtThrowsOutsideTheList) {
  std::vector<int> list{10, 20, 30};
  EXPECT_EQ(At(list, 0), 10);
  EXPECT_EQ(At(list, 2), 30);
  // Index 3 equals the size, so it is the first one past the end.
  for (const std::ptrdiff_t i : {-1, 3, 100}) {
    SCOPED_TRACE(i);
    EXPECT_THROW((void)At(list, i), IndexOutOfRangeError);
  }
}

TEST(ListTest, LastThrowsOnAnEmptyList) {
  std::vector<int> list{10, 20};
  EXPECT_EQ(Last(list), 20);
  std::vector<int> empty;
  EXPECT_THROW((void)Last(empty), IndexOutOfRangeError);
}

}  // namespace
}  // namespace wp
