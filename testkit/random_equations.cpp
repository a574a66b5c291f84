/*
 * Builds random expression trees, prints them as equation text and evaluates the same trees in
 * 50-digit arithmetic. Generation recurses with a falling depth. The placing methods sample a tree
 * G through PreciseValue and subtract a constant read off those samples, so that roots fall where
 * they are wanted; Family chains WithATurn and AroundATurn, with Through as its last resort. An
 * empty optional means undefined or out of range, and it spreads from any operand to the whole
 * value. The draws come from the one engine in random_, so a result depends on the seed and on the
 * calls made before it.
 */
#include "testkit/random_equations.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace rootscan::testkit {

namespace {

using Kind = Expression::Kind;
using Node = std::shared_ptr<const Expression>;

// Nodes are const and reference counted, so copying an Expression, as Through does with g, shares
// its subtrees without letting one copy change another.
Node Share(Expression e) {
  return std::make_shared<const Expression>(std::move(e));
}

Expression Number(const std::string& text) {
  return {Kind::kNumber, text, 1, nullptr, nullptr};
}

Expression Binary(Kind kind, Expression a, Expression b) {
  return {kind, "", 1, Share(std::move(a)), Share(std::move(b))};
}

Expression Unary(Kind kind, Expression a, const std::string& text = "", int n = 1) {
  return {kind, text, n, Share(std::move(a)), nullptr};
}

// The literal read as the program reads it: the nearest extended number.
Extended LiteralValue(const std::string& text) {
  // strtold stops at a comma where the locale's decimal point is a dot: "0,5" would be read as 0.
  std::string plain = text;
  for (char& c : plain) {
    if (c == ',')
      c = '.';
  }
  return std::strtold(plain.c_str(), nullptr);
}

const Precise& LargestExtended() {
  static const Precise largest = ToPrecise(std::numeric_limits<Extended>::max());
  return largest;
}

std::optional<Precise> InRange(const Precise& v) {
  // NaN fails the first test and either infinity the second. There is no lower limit, so a value
  // too small for an extended number still passes.
  if (boost::multiprecision::isnan(v) || abs(v) > LargestExtended())
    return std::nullopt;
  return v;
}

bool IsInteger(const Precise& v) {
  return floor(v) == v;
}

// The range check is applied where a result can grow without bound near a pole or for a large
// argument. A name that matches no branch yields nothing.
std::optional<Precise> FunctionValue(const std::string& name, const Precise& u) {
  using namespace boost::multiprecision;
  if (name == "sin")
    return sin(u);
  if (name == "cos")
    return cos(u);
  if (name == "tg" || name == "tan")
    return InRange(tan(u));
  if (name == "ctg" || name == "cot") {
    // The cotangent is taken as 1/tan, so a zero tangent, as at u = 0, is its pole and has to be
    // caught before the division.
    const Precise t = tan(u);
    if (t == 0)
      return std::nullopt;
    return InRange(1 / t);
  }
  if (name == "arcsin" || name == "asin" || name == "arccos" || name == "acos") {
    if (abs(u) > 1)
      return std::nullopt;
    return name == "arcsin" || name == "asin" ? asin(u) : acos(u);
  }
  if (name == "arctg" || name == "atan")
    return atan(u);
  if (name == "arcctg" || name == "arccot")
    return 2 * atan(Precise(1)) - atan(u);  // in (0, pi)
  if (name == "sh" || name == "sinh")
    return InRange(sinh(u));
  if (name == "ch" || name == "cosh")
    return InRange(cosh(u));
  if (name == "th" || name == "tanh")
    return tanh(u);
  if (name == "ln" || name == "lg") {
    if (u <= 0)
      return std::nullopt;
    return name == "ln" ? log(u) : log10(u);
  }
  if (name == "sqrt") {
    if (u < 0)
      return std::nullopt;
    return sqrt(u);
  }
  if (name == "abs")
    return abs(u);
  return std::nullopt;
}

// arcsin and arccos take their argument from [-1, 1] alone.
bool BoundedDomain(const std::string& name) {
  return name == "arcsin" || name == "asin" || name == "arccos" || name == "acos";
}

// Callers pass nonnegative values up to 4 with at most 3 decimals, so the buffer is ample and no
// sign is printed: 2.5 with one decimal becomes "2,5".
std::string Decimal(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.')
      c = ',';
  }
  return result;
}

}  // namespace

const std::vector<std::string>& FunctionNames() {
  static const std::vector<std::string> names = {
      "sin",    "cos",  "tg",    "tan",  "ctg",    "cot",    "arcsin", "asin",
      "arccos", "acos", "arctg", "atan", "arcctg", "arccot", "sh",     "sinh",
      "ch",     "cosh", "th",    "tanh", "ln",     "lg",     "sqrt",   "abs"};
  return names;
}

double RandomEquations::Uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

int RandomEquations::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomEquations::Chance(double p) {
  return Uniform(0, 1) < p;
}

Expression RandomEquations::Leaf() {
  // Of ten equally likely picks, five give x, three a number, one pi and one e.
  const int pick = Between(0, 9);
  if (pick < 5)
    return {Kind::kX, "", 1, nullptr, nullptr};
  if (pick < 8)
    return Number(Decimal(Uniform(0, 4), Between(0, 2)));
  if (pick < 9)
    return {Kind::kPi, Chance(0.5) ? "pi" : "π", 1, nullptr, nullptr};
  return {Kind::kE, "e", 1, nullptr, nullptr};
}

Expression RandomEquations::Linear() {
  static const char* const kSlopes[] = {"1", "2", "3", "0,5", "1,5", "0,25"};
  Expression slope = Number(kSlopes[Between(0, 5)]);
  Expression ax = Binary(Kind::kMultiply, std::move(slope), {Kind::kX, "", 1, nullptr, nullptr});
  if (Chance(0.3))
    ax = Unary(Kind::kNegate, std::move(ax));
  const double b = Uniform(-3, 3);
  // The sign of b goes into the operation, so the literal stays unsigned: slope 2 with b = -1.25
  // at two decimals prints as ((2*x)-1,25).
  return Binary(b < 0 ? Kind::kSubtract : Kind::kAdd, std::move(ax),
                Number(Decimal(std::fabs(b), Between(0, 3))));
}

Expression RandomEquations::Argument(int depth) {
  // Callers have already taken one level off the depth. The operations inside Linear are not
  // counted in it.
  return Chance(0.5) ? Linear() : Generate(depth);
}

Expression RandomEquations::Generate(int depth) {
  // Depth 0 must end the recursion here. The extra one-in-ten stop gives trees of uneven depth
  // even when levels remain.
  if (depth <= 0 || Chance(0.1))
    return Chance(0.4) ? Linear() : Leaf();
  // Twelve equally likely cases: functions take four of them, a third of the draws, and the sign
  // takes the last.
  switch (Between(0, 11)) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const std::string& name = FunctionNames()[static_cast<std::size_t>(
          Between(0, static_cast<int>(FunctionNames().size()) - 1))];
      Expression u = Argument(depth - 1);
      // Half the time an argument that stays in the function's domain, so that the solve
      // goes on past the domain's edge instead of ending at it.
      if (Chance(0.5)) {
        // u^2 + 0.1 is at least 0.1, so the logarithms and the root are defined even where u = 0.
        // For arcsin and arccos, th brings u into [-1, 1], whose ends they accept.
        if (name == "ln" || name == "lg" || name == "sqrt")
          u = Binary(Kind::kAdd, Unary(Kind::kPowerN, std::move(u), "", 2), Number("0,1"));
        else if (BoundedDomain(name))
          u = Unary(Kind::kFunction, std::move(u), "th");
      }
      return Unary(Kind::kFunction, std::move(u), name, Chance(0.25) ? Between(2, 4) : 1);
    }
    case 4:
      return Unary(Kind::kExp, Argument(depth - 1), Chance(0.5) ? "e" : "exp");
    case 5:
      return Binary(Chance(0.5) ? Kind::kAdd : Kind::kSubtract, Generate(depth - 1),
                    Generate(depth - 1));
    case 6:
      return Binary(Kind::kMultiply, Generate(depth - 1), Generate(depth - 1));
    case 7:
      return Binary(Kind::kDivide, Generate(depth - 1), Argument(depth - 1));
    case 8:
      return Unary(Kind::kPowerN, Argument(depth - 1), "", Between(1, 6));
    case 9: {
      // Only "3", negated or not, is defined for a negative base; the fractional exponents make f
      // undefined there, so these trees also have domain edges.
      static const char* const kExponents[] = {"0,5", "1,5", "2,5", "0,25", "3"};
      Expression exponent = Number(kExponents[Between(0, 4)]);
      if (Chance(0.3))
        exponent = Unary(Kind::kNegate, std::move(exponent));
      return Binary(Kind::kPower, Argument(depth - 1), std::move(exponent));
    }
    case 10:  // a positive base to a variable power
      return Binary(Kind::kPower, Number(Decimal(Uniform(0.2, 3), 1)), Argument(depth - 1));
    default:
      return Unary(Kind::kNegate, Generate(depth - 1));
  }
}

namespace {

// The sign becomes a negation node around an unsigned literal: -1.5 with "%.6e" turns into the
// number 1,500000e+00 under a minus. The format sets how closely the literal keeps c.
Expression Constant(double c, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, std::fabs(c));
  std::string literal = text;
  for (char& ch : literal) {
    if (ch == '.')
      ch = ',';
  }
  Expression constant = Number(literal);
  return c < 0 ? Unary(Kind::kNegate, constant) : constant;
}

}  // namespace

Expression RandomEquations::Through(const Expression& g, double low, double high) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::optional<Precise> value = PreciseValue(g, Precise(Uniform(low, high)));
    // An undefined or very large value costs one attempt and a new x0 is drawn. Rounding c to 7
    // digits shifts it more as it grows: 123456.78 becomes 123456.8, so f(x0) is about -0.02
    // instead of 0.
    if (!value || abs(*value) > 1e6)
      continue;
    return Binary(Kind::kSubtract, g, Constant(static_cast<double>(*value), "%.6e"));
  }
  return g;
}

// The turning points (and kinks) of G on a grid of 400 steps over [low, high]: its grid
// positions, with the values there.
struct Turns {
  // One entry for each of the 401 grid points, empty where G is undefined or its magnitude reaches
  // 1e12.
  std::vector<std::optional<double>> values;
  // Ascending indices from 1 to 399. Both neighbours of each have values, which LevelNear relies
  // on.
  std::vector<int> at;
};

Turns FindTurns(const Expression& g, double low, double high) {
  constexpr int kGrid = 400;
  Turns turns;
  turns.values.resize(kGrid + 1);
  std::vector<std::optional<double>>& v = turns.values;
  for (int i = 0; i <= kGrid; ++i) {
    const std::optional<Precise> value =
        PreciseValue(g, Precise(low) + (Precise(high) - Precise(low)) * i / kGrid);
    if (value && abs(*value) < 1e12)
      v[i] = static_cast<double>(*value);
  }
  for (int i = 1; i < kGrid; ++i) {
    // The comparisons are strict: values 1, 3, 2 mark a turn at 3, while 1, 3, 3, 2 mark none.
    if (v[i - 1] && v[i] && v[i + 1] &&
        ((*v[i] < *v[i - 1] && *v[i] < *v[i + 1]) || (*v[i] > *v[i - 1] && *v[i] > *v[i + 1])))
      turns.at.push_back(i);
  }
  return turns;
}

// G - c, c a level a few grid steps up one side of the turn: two roots some steps apart.
Expression RandomEquations::LevelNear(const Expression& g, const Turns& turns, int turn) {
  const std::vector<std::optional<double>>& v = turns.values;
  const int reach = Between(1, 4);
  // The left side is used if it is on the grid and defined; otherwise the right neighbour, which
  // FindTurns has already found to have a value.
  const int side = turn - reach >= 0 && v[turn - reach] ? turn - reach : turn + 1;
  // With 2 at a minimum, 3 at the side point and a factor of 0.5, c is 2.5: G - c is -0.5 at the
  // turn and 0.5 at the side, so a continuous G crosses zero between them.
  const double c = *v[turn] + (*v[side] - *v[turn]) * Uniform(0.2, 0.9);
  // 18 digits are needed because the turn may be very shallow: between 2.00000001 and 2.00000003,
  // a level rounded to 7 digits would be 2, below the minimum, and both roots would vanish.
  return Binary(Kind::kSubtract, g, Constant(c, "%.17e"));
}

Expression RandomEquations::ThroughATurn(const Expression& g, double low, double high) {
  const Turns turns = FindTurns(g, low, high);
  if (turns.at.empty())
    return Through(g, low, high);
  return LevelNear(
      g, turns,
      turns.at[static_cast<std::size_t>(Between(0, static_cast<int>(turns.at.size()) - 1))]);
}

std::optional<Placed> RandomEquations::AroundATurn(const Expression& g, double low, double high) {
  const Turns turns = FindTurns(g, low, high);
  if (turns.at.empty())
    return std::nullopt;
  const int turn =
      turns.at[static_cast<std::size_t>(Between(0, static_cast<int>(turns.at.size()) - 1))];
  // The divisor must equal kGrid in FindTurns, or x would miss the turn: over [-2, 2], index 100
  // is x = -1.
  const double x = low + (high - low) * turn / 400;
  // The two half-widths are drawn separately, so the turn is seldom central and the interval may
  // reach beyond [low, high]. The braces fix the order of the draws: the level, then the left end,
  // then the right.
  return Placed{LevelNear(g, turns, turn), x - Uniform(0.2, 2.5), x + Uniform(0.2, 2.5)};
}

const std::vector<std::string>& EveryFunctionAndOperation() {
  // Built once, the 24 function names first and the 7 operations after them. Family numbers its
  // equations by this order, so moving a name changes which equation an n stands for.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = FunctionNames();
    for (const char* operation : {"exp", "e^", "*", "/", "^n", "^r", "b^x"})
      all.emplace_back(operation);
    return all;
  }();
  return names;
}

Expression RandomEquations::WithATurn(const std::string& name, bool sloped, double low,
                                      double high) {
  Expression u = Linear();
  Expression g;
  if (name == "exp" || name == "e^") {
    g = Unary(Kind::kExp, std::move(u), name == "e^" ? "e" : "exp");
  } else if (name == "*") {
    g = Binary(Kind::kMultiply, std::move(u), Linear());
  } else if (name == "/") {
    // A bump, which turns where the quotient's two terms cancel.
    g = Binary(Kind::kDivide, std::move(u),
               Binary(Kind::kAdd, Unary(Kind::kPowerN, Linear(), "", 2), Number("0,5")));
  } else if (name == "^n") {
    g = Unary(Kind::kPowerN, std::move(u), "", Between(2, 5));
  } else if (name == "^r") {
    static const char* const kExponents[] = {"0,5", "1,5", "2,5", "0,25"};
    Expression exponent = Number(kExponents[Between(0, 3)]);
    if (Chance(0.3))
      exponent = Unary(Kind::kNegate, std::move(exponent));
    // The base u^2 + 0.1 stays positive, which the fractional exponents require, and it turns
    // where u = 0.
    g = Binary(Kind::kPower,
               Binary(Kind::kAdd, Unary(Kind::kPowerN, std::move(u), "", 2), Number("0,1")),
               std::move(exponent));
  } else if (name == "b^x") {
    static const char* const kBases[] = {"0,5", "1,5", "2", "3"};
    // No base is 1, so this power is strictly monotone and gets a turning point only from the
    // sloped variant.
    g = Binary(Kind::kPower, Number(kBases[Between(0, 3)]), std::move(u));
  } else {
    if (name == "ln" || name == "lg" || name == "sqrt")
      u = Binary(Kind::kAdd, Unary(Kind::kPowerN, std::move(u), "", 2), Number("0,1"));
    else if (BoundedDomain(name))
      u = Unary(Kind::kFunction, std::move(u), "th");
    g = Unary(Kind::kFunction, std::move(u), name, Chance(0.2) ? Between(2, 3) : 1);
  }
  if (!sloped)
    return g;
  // A central difference estimates the slope at x0: for x^2 at 3 it is 12h / 2h = 6. Fifty digits
  // leave plenty after the two close values cancel, where a double would lose most of its own.
  const Precise x0(Uniform(low, high)), h("1e-9");
  const std::optional<Precise> before = PreciseValue(g, x0 - h), after = PreciseValue(g, x0 + h);
  if (!before || !after)
    return g;
  const double slope = static_cast<double>((*after - *before) / (2 * h));
  // Keeps g as it is when the slope is nearly flat or extremely steep; written as a negation, the
  // test also catches NaN.
  if (!(std::fabs(slope) > 1e-6 && std::fabs(slope) < 1e6))
    return g;
  char text[32];
  std::snprintf(text, sizeof text, "%.3e", std::fabs(slope) / 2);
  std::string k = text;
  for (char& c : k) {
    if (c == '.')
      c = ',';
  }
  Expression kx = Binary(Kind::kMultiply, Number(k), {Kind::kX, "", 1, nullptr, nullptr});
  // Half the slope is taken off whichever its sign: a slope of 6 gives g - 3x and -6 gives g + 3x,
  // which leaves 3 or -3 at x0.
  return Binary(slope > 0 ? Kind::kSubtract : Kind::kAdd, std::move(g), std::move(kx));
}

Placed RandomEquations::Family(std::size_t n, double low, double high) {
  const std::vector<std::string>& names = EveryFunctionAndOperation();
  const std::string& name = names[n % names.size()];
  // With 31 names, n = 0 to 30 are plain, 31 to 61 sloped, and 62 is plain again with the first
  // name.
  const bool sloped = (n / names.size()) % 2 == 1;
  // The other variant is tried if the wanted one shows no turn. Each try draws a new equation.
  for (const bool slope : {sloped, !sloped}) {
    if (const std::optional<Placed> placed =
            AroundATurn(WithATurn(name, slope, low, high), low, high))
      return *placed;
  }
  return {Through(WithATurn(name, true, low, high), low, high), low, high};
}

// Sums, products, quotients, powers and signs bring their own outer parentheses, so the text reads
// back as the same tree whatever the precedence rules: 2*x plus 1 prints as ((2*x)+1).
std::string Text(const Expression& e) {
  switch (e.kind) {
    case Kind::kX:
      return "x";
    case Kind::kNumber:
    case Kind::kPi:
    case Kind::kE:
      return e.text;
    case Kind::kNegate:
      return "(-" + Text(*e.a) + ")";
    case Kind::kAdd:
      return "(" + Text(*e.a) + "+" + Text(*e.b) + ")";
    case Kind::kSubtract:
      return "(" + Text(*e.a) + "-" + Text(*e.b) + ")";
    case Kind::kMultiply:
      return "(" + Text(*e.a) + "*" + Text(*e.b) + ")";
    case Kind::kDivide:
      return "(" + Text(*e.a) + "/" + Text(*e.b) + ")";
    case Kind::kPowerN:
      // The base in parentheses, so that e^n stays e times itself.
      return "((" + Text(*e.a) + ")^" + std::to_string(e.n) + ")";
    case Kind::kPower:
      return "((" + Text(*e.a) + ")^(" + Text(*e.b) + "))";
    case Kind::kExp:
      return e.text == "e" ? "e^(" + Text(*e.a) + ")" : "exp(" + Text(*e.a) + ")";
    case Kind::kFunction:
      // The exponent stands between name and argument and is left out when it is 1: sin(x), but
      // sin^2(x).
      return e.text + (e.n > 1 ? "^" + std::to_string(e.n) : "") + "(" + Text(*e.a) + ")";
  }
  return "";
}

Precise ToPrecise(Extended x) {
  // Exact: the 64 bits of the significand fit in the 166 of the 50-digit type.
  int exponent = 0;
  // x must be finite. The fraction lies in [0.5, 1) or is 0, so scaling by 2^64 gives a whole
  // number that fits the unsigned type: 1 splits into 0.5 and exponent 1, gives 2^63, and is
  // scaled back by 2^-63. The sign is put back at the end.
  const Extended fraction = std::frexp(std::fabs(x), &exponent);
  const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 64));
  const Precise magnitude = ldexp(Precise(significand), exponent - 64);
  return x < 0 ? -magnitude : magnitude;
}

std::optional<Precise> PreciseValue(const Expression& e, const Precise& x) {
  using namespace boost::multiprecision;
  std::optional<Precise> a, b;
  // Operands come first, and a missing one makes the whole value missing, even under a
  // multiplication by 0. Leaves have null children and skip both tests.
  if (e.a && !(a = PreciseValue(*e.a, x)))
    return std::nullopt;
  if (e.b && !(b = PreciseValue(*e.b, x)))
    return std::nullopt;
  switch (e.kind) {
    case Kind::kX:
      return x;
    case Kind::kNumber:
      return ToPrecise(LiteralValue(e.text));
    case Kind::kPi:
      return ToPrecise(std::numbers::pi_v<Extended>);
    case Kind::kE:
      return ToPrecise(std::numbers::e_v<Extended>);
    case Kind::kNegate:
      return -*a;
    case Kind::kAdd:
      return InRange(*a + *b);
    case Kind::kSubtract:
      return InRange(*a - *b);
    case Kind::kMultiply:
      return InRange(*a * *b);
    case Kind::kDivide:
      if (*b == 0)
        return std::nullopt;
      return InRange(*a / *b);
    case Kind::kPowerN:
      return InRange(pow(*a, e.n));
    case Kind::kPower:
      // A zero base is settled before the logarithm below could see it: 0^2 is 0, 0^0 is 1, and
      // 0^-1 is undefined.
      if (*a == 0)
        return *b > 0 ? std::optional<Precise>(0)
                      : (*b == 0 ? std::optional<Precise>(1) : std::nullopt);
      if (*a < 0 && !IsInteger(*b))
        return std::nullopt;
      // A negative base gets this far only with a whole exponent, and integer pow keeps the sign:
      // (-2)^-3 is -0.125. Positive bases go through exp(b*log(a)).
      if (*a < 0)
        return InRange(pow(*a, static_cast<int>(*b)));
      return InRange(exp(*b * log(*a)));
    case Kind::kExp:
      return InRange(exp(*a));
    case Kind::kFunction: {
      const std::optional<Precise> g = FunctionValue(e.text, *a);
      if (!g)
        return std::nullopt;
      // The power applies to the function's value, not to its argument: sin^2(u) is sin(u)
      // squared.
      return InRange(pow(*g, e.n));
    }
  }
  return std::nullopt;
}

}  // namespace rootscan::testkit
