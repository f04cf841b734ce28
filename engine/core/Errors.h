#pragma once

#include <stdexcept>
#include <string>

namespace wp {

/// Use of a reference that is empty or whose target was removed.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An index outside a list.
class IndexOutOfRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// A value that does not fit its field; the text is the fault alone ("expected a number"),
/// the caller adds the file, the location and the field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An operation that a type offers but does not support.
class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace wp
