// Random equations in the notation, for the differential tests: each is generated as a
// small tree of its own, printed as the text a user would type, and can be evaluated in
// 50-digit arithmetic (MPFR through Boost.Multiprecision), apart from everything the program
// computes.
//
// The generator reaches every function of the notation, its powers name^n(u), the natural
// powers u^n, real powers, e^u and exp(u), the four operations and the sign, with
// arguments that are linear in x often enough that a range of x holds their turning
// points, poles and domain edges.
#pragma once

#include <boost/multiprecision/mpfr.hpp>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "equation/equation.h"

namespace rootscan::testkit {

using Precise = boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<50>,
                                              boost::multiprecision::et_off>;

struct Expression {
  enum class Kind {
    kX,
    kNumber,    // `text`, a decimal with a comma, read as the program reads it
    kPi,        // written "pi" or "π"
    kE,         // the constant e
    kNegate,    // -(a)
    kAdd,       // (a)+(b)
    kSubtract,  // (a)-(b)
    kMultiply,  // (a)*(b)
    kDivide,    // (a)/(b)
    kPowerN,    // (a)^n, n natural
    kPower,     // (a)^(b), any other power
    kExp,       // e^(a) or exp(a)
    kFunction,  // name^n(a), n >= 1
  };
  Kind kind = Kind::kX;
  std::string text;  // kNumber: the literal; kFunction: the name as written
  int n = 1;         // kPowerN, kFunction
  std::shared_ptr<const Expression> a, b;
};

// The functions of the notation by every name it knows them by.
const std::vector<std::string>& FunctionNames();
// Those, "exp" and "e^", and the operations "*" (a parabola), "/" (a bump), "^n" (a natural
// power), "^r" (a real one) and "b^x" (a number to a variable power): everything WithATurn
// knows.
const std::vector<std::string>& EveryFunctionAndOperation();

struct Turns;  // random_equations.cpp

// An equation with the interval it is meant for.
struct Placed {
  Expression f;
  double low, high;
};

class RandomEquations {
 public:
  explicit RandomEquations(std::uint64_t seed) : random_(seed) {}

  // A tree of at most `depth` levels of operations.
  Expression Generate(int depth);
  // G(x) - c with c = G(x0) rounded to 7 digits for an x0 in [low, high] where G is
  // defined: f then has a root near x0. G itself when G is defined at none of the points
  // tried.
  Expression Through(const Expression& g, double low, double high);
  // G(x) - c with c just inside the values of G next to one of its turning points (or
  // kinks) in [low, high], so that f has two roots a little apart with the turning point
  // between them: a proof that misses the turning point misses both. Through() when G has
  // none that a grid of 400 steps shows.
  Expression ThroughATurn(const Expression& g, double low, double high);
  // The same about a turning point of G found in [low, high], with an interval of its own
  // around it; nothing when G has none there.
  std::optional<Placed> AroundATurn(const Expression& g, double low, double high);
  // The function or operation `name` (EveryFunctionAndOperation) of a linear argument, its
  // argument kept in the domain; `sloped`, with a multiple of x taken off that halves its
  // slope at a point of [low, high], so that even a monotone function turns where its slope
  // falls below that.
  Expression WithATurn(const std::string& name, bool sloped, double low, double high);
  // Equation n of a family that goes through every function and operation twice, plain
  // and sloped, each with two roots about a turning point in its interval found in
  // [low, high].
  Placed Family(std::size_t n, double low, double high);

  std::mt19937_64& Random() { return random_; }

 private:
  Expression LevelNear(const Expression& g, const Turns& turns, int turn);
  Expression Leaf();
  Expression Linear();  // a*x+b, to place turning points and poles inside a range
  Expression Argument(int depth);
  double Uniform(double low, double high);
  int Between(int low, int high);
  bool Chance(double p);

  std::mt19937_64 random_;
};

// The text of `e` in the notation, with a comma as the decimal separator.
std::string Text(const Expression& e);

// f in 50 digits, its literals rounded to the extended numbers the program reads them as
// (so the same function is meant); nothing where f is undefined (outside a domain, at a
// pole) or beyond the extended range.
std::optional<Precise> PreciseValue(const Expression& e, const Precise& x);

// An extended number, exactly.
Precise ToPrecise(Extended x);

}  // namespace rootscan::testkit
