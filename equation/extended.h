// The number type and the error classes that the equation library and the solver share.
// Every value is an x87 extended number; every fault of the arithmetic unit travels as an
// EMathError whose message is the one the error box shows.
#pragma once

#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace rootscan {

// Every value of the solver is an x87 extended number: sign, 15-bit exponent and a
// 64-bit significand. The shown roots and the fault points depend on that width.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "rootscan needs long double to be the x87 80-bit extended type");

// ---- Errors -------------------------------------------------------------------------
// Exception
//   EConvertError                a field text that is no number
//   EExternal                    faults of the arithmetic unit
//     EMathError
//       EInvalidOp               0/0 and other invalid operations
//       EZeroDivide              a non-zero number divided by zero
//       EOverflow                a result beyond the range of its type

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  // The whole message; unlike what(), it keeps a NUL that a field text brought in.
  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace rootscan
