// The equation's text on the command line: numbers with the separator given, the length
// limit counted in characters whatever their script, and the JSON members that name the
// equation and count the methods' derivative evaluations, read by value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/extended_json.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "solver/solver.h"
#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

ProcessResult Cli(const Args& args) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, {"LANG=C.UTF-8"});
}

// One run of the program. The separator governs the equation and the fields alike, so a case
// writes its fields with the separator it names.
struct SeparatorCase {
  std::string name;
  std::string separator;
  std::string equation;
  Args fields;
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
  *os << c.name;
}

class EquationNumbers : public ::testing::TestWithParam<SeparatorCase> {};

// Under a comma both "0,5" and "0.5" are read as one half; under a point "x^2-0,5=0" is refused
// with status 2 at its comma, the 6th character counting from 1. Pasted signs such as U+2212, "²"
// and "·" have to work like the typed ones, in an exponent too: 2,5E−3 gives the root 0,0025.
// exp^2(x) is the square of exp(x), so exp^2(x)=e has its root at 0,5.
TEST_P(EquationNumbers, TakeTheSeparatorGiven) {
  const SeparatorCase& c = GetParam();
  Args args = {"--separator", c.separator, "--equation", c.equation};
  args.insert(args.end(), c.fields.begin(), c.fields.end());
  const ProcessResult result = Cli(args);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

// √0,5 = 0,70710678; 1,5² = 2,25.
INSTANTIATE_TEST_SUITE_P(Texts, EquationNumbers,
                         ::testing::Values(SeparatorCase{"comma_under_comma",
                                                         ",",
                                                         "x^2-0,5=0",
                                                         {"0", "1", "0,01", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 0,7071068\n",
                                                         ""},
                                           SeparatorCase{"point_under_comma",
                                                         ",",
                                                         "x^2-0.5=0",
                                                         {"0", "1", "0,01", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 0,7071068\n",
                                                         ""},
                                           SeparatorCase{"comma_on_both_sides",
                                                         ",",
                                                         "x^2=1,5x",
                                                         {"1", "2", "0,01", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 1,5000000\n",
                                                         ""},
                                           SeparatorCase{"comma_under_point",
                                                         ".",
                                                         "x^2-0,5=0",
                                                         {"0", "1", "0.01", "1E-10", "0.1"},
                                                         2,
                                                         "",
                                                         "Недопустимый символ «,» (позиция 6)\n"},
                                           SeparatorCase{"pasted_signs",
                                                         ",",
                                                         "x²\u22121,5·x=0",
                                                         {"1", "2", "0,01", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 1,5000000\n",
                                                         ""},
                                           // 2,5·10^-3 as a task sheet sets it.
                                           SeparatorCase{"pasted_minus_in_exponent",
                                                         ",",
                                                         "x\u22122,5E\u22123=0",
                                                         {"0", "1", "0,0003", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 0,0025000\n",
                                                         ""},
                                           SeparatorCase{"exp_squared",
                                                         ",",
                                                         "exp^2(x)=e",
                                                         {"0", "1", "0,01", "1E-10", "0,1"},
                                                         0,
                                                         "1-й корень= 0,5000000\n",
                                                         ""}),
                         [](const auto& info) { return info.param.name; });

// 1000 characters, most of them two bytes long in UTF-8: x + π − π + ... − π².
std::string ThousandCharacters() {
  // The length is 1 + 249*4 + 3 = 1000 characters, but 1 + 249*8 + 7 = 2000 bytes. Each group
  // added in the loop cancels itself, so the equation stays x - π²; a change here has to keep the
  // total at 1000, because the test below adds one character to pass the limit.
  std::string text = "x";
  for (int n = 0; n < 249; ++n)
    text += "+π\u2212π";
  text += "\u2212π²";
  return text;
}

TEST(EquationLength, IsCountedInCharactersOnTheCommandLine) {
  const std::string text = ThousandCharacters();
  // Makes sure the text is well past 1000 bytes; otherwise a limit counted in bytes could pass
  // this test too.
  ASSERT_GT(text.size(), 1500u);
  // f = x - π², π² = 9,8696044, shown to 7 digits.
  const ProcessResult taken =
      Cli({"--json", "--separator", ",", "--equation", text, "9", "10", "0,01", "1E-10", "1"});
  ASSERT_EQ(taken.status, 0) << taken.err;
  const ExtendedJson doc = ExtendedJson::parse(taken.out);
  EXPECT_EQ(doc["equation"], text);
  // 9,8696044 is rounded to seven significant digits, 9,869604, and then filled up to seven
  // decimals, which is where the last zero comes from.
  EXPECT_EQ(doc["lines"], ExtendedJson::array({"1-й корень= 9,8696040"}));

  // One character more makes 1001, and the refusal names the position of the first character over
  // the limit.
  const ProcessResult refused =
      Cli({"--separator", ",", "--equation", text + "²", "9", "10", "0,01", "1E-10", "1"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "Уравнение длиннее 1000 символов (позиция 1001)\n");
}

TEST(EquationJson, NamesTheEquationAsTyped) {
  // The member must be the typed text itself: outer spaces, pasted signs and a missing "=0" come
  // back unchanged. The fields only have to let the solve succeed, as its roots are not compared.
  for (const std::string text : {"e^x=3x", "x²\u22122", "  x ^ 2 -2  ", "exp^2(x)=3"}) {
    const ProcessResult run =
        Cli({"--json", "--separator", ",", "--equation", text, "0", "2", "0,01", "0,0001", "1"});
    ASSERT_EQ(run.status, 0) << text << run.err;
    EXPECT_EQ(ExtendedJson::parse(run.out)["equation"], text);
  }
  // Without --equation the program solves its built-in equation and has to name that one.
  const ProcessResult builtIn =
      Cli({"--json", "--separator", ",", "4", "7", "0,01", "0,0001", "1"});
  EXPECT_EQ(ExtendedJson::parse(builtIn.out)["equation"], "e^x/x^3-sin^3(x)-2=0");
}

// The methods expected to evaluate f'. The test below asks for at least two such evaluations from
// these and exactly none from the others, so a method that starts to use f' has to be added here.
bool UsesDerivatives(MethodId method) {
  return method == MethodId::kChords || method == MethodId::kNewton ||
         method == MethodId::kCombined;
}

// Every method's evaluations of f and of f' in the JSON are those of the same run made
// here, on the bracket the record names.
TEST(EquationJson, CountsEachMethodsDerivativeEvaluations) {
  // An empty equation stands for the built-in one. The fields keep the command line's order: the
  // test takes the second as B and the fourth as the tolerance.
  struct Input {
    std::string equation;
    Args fields;
  };
  for (const Input& input : {Input{"", {"4", "7", "0,01", "0,0001", "0,1"}},
                             Input{"x^3-2x-5", {"0", "3", "0,1", "1E-12", "1"}},
                             Input{"cos(x)=x", {"-1", "2", "0,5", "1E-9", "1"}}}) {
    Args args = {"--json", "--separator", ","};
    if (!input.equation.empty())
      args.insert(args.end(), {"--equation", input.equation});
    args.insert(args.end(), input.fields.begin(), input.fields.end());
    const ProcessResult run = Cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const ExtendedJson doc = ExtendedJson::parse(run.out);
    // Built with the same comma that the program was given, so that both sides evaluate the same
    // function.
    const Equation equation =
        input.equation.empty() ? Equation::BuiltIn() : Equation::Parse(input.equation, ',');
    const EquationFunction f(equation);
    const Extended B = TextToNumber(input.fields[1], ',');
    const Extended tolerance = TextToNumber(input.fields[3], ',');
    ASSERT_FALSE(doc["roots"].empty());
    int withDerivatives = 0;
    for (const ExtendedJson& record : doc["roots"]) {
      // The bracket is read back from the JSON as long double. Ends rounded to a shorter type
      // could start the method elsewhere and change its counts, so the JSON has to carry them
      // precisely enough to repeat the run.
      const MethodStart start{record["bracket"][0].get<long double>(),
                              record["bracket"][1].get<long double>(), B, tolerance};
      for (const ExtendedJson& method : record["methods"]) {
        const MethodId id = *MethodFromKey(method["id"].get<std::string>());
        SCOPED_TRACE(input.equation + " " + MethodKey(id));
        // Repeats the method in this process from the record's own start. Comparing all three
        // counts also catches a JSON that swaps two counters or gives one method the figures of
        // another.
        const MethodRun expected = RunMethodKeepingFaults(id, f, start);
        EXPECT_EQ(method["derivative_evaluations"].get<int>(), expected.derivativeEvaluations);
        EXPECT_EQ(method["evaluations"].get<int>(), expected.evaluations);
        EXPECT_EQ(method["iterations"].get<int>(), expected.iterations);
        if (UsesDerivatives(id)) {
          EXPECT_GE(method["derivative_evaluations"].get<int>(), 2);
          ++withDerivatives;
        } else {
          EXPECT_EQ(method["derivative_evaluations"].get<int>(), 0);
        }
      }
    }
    // The counter starts anew for each input, so each equation must have had at least one method
    // that uses f'; otherwise only the zero branch above would have been checked.
    EXPECT_GT(withDerivatives, 0);
  }
}

}  // namespace
}  // namespace rootscan
