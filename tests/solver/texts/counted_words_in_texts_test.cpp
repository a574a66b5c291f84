// Every sentence of the explanations (rootscan-cli --explain, «Подробности», the lab report)
// that counts iterations, over every count of testkit::CountsToCheck, in the case its
// preposition asks for: «за 21 итерацию», «на пределе в 3 итерации», «после 21 итерации».
// Each sentence is written from a real solve's record, its verdict and count set to the case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/texts/explanation_lines.h"
#include "testkit/counted_forms_reference.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

// «за …», «в …»: the accusative; «после …»: the genitive.
std::string Accusative(long long n) {
  return testkit::ByDigits(n, "итерацию", "итерации", "итераций");
}
std::string Genitive(long long n) {
  return testkit::ByDigits(n, "итерации", "итераций", "итераций");
}

// The built-in equation on its default input: line 1 is a root.
SolveExplanation DefaultSolve() {
  ExplainingView view({"4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(view.SolveCatching(Equation::BuiltIn()), "");
  return view.log.Explain();
}

std::string FirstLineOf(const SolveExplanation& explanation) {
  for (const std::string& line : ExplanationLines(explanation, ','))
    if (line.starts_with("Строка 1:"))
      return line;
  return "";
}

TEST(CountedWordsInTexts, IterationsInEveryExplanationSentence) {
  const SolveExplanation solved = DefaultSolve();
  ASSERT_FALSE(solved.records.empty());
  ASSERT_EQ(solved.verdicts.records[0].verdict, Verdict::kRoot);
  const struct {
    const char* name;
    Verdict verdict;
    bool stoppedShort;
    std::string (*phrase)(long long);  // the words around the count
  } cases[] = {
      {"root", Verdict::kRoot, false,
       [](long long n) { return "; за " + Accusative(n) + " секущие сошлись"; }},
      {"other root", Verdict::kOtherRoot, false,
       [](long long n) { return ", но за " + Accusative(n) + " секущие ушли"; }},
      {"not converged", Verdict::kNotConverged, false,
       [](long long n) { return "на пределе в " + Accusative(n) + ", f(значение)"; }},
      {"no root", Verdict::kNoRoot, false,
       [](long long n) { return "погрешности за " + Accusative(n) + ", но корня рядом нет"; }},
      {"stopped short of a root", Verdict::kNoRoot, true,
       [](long long n) { return "погрешности за " + Accusative(n) + ", но до доказанного"; }},
      {"fault", Verdict::kFault, false,
       [](long long n) { return "; после " + Genitive(n) + " уточнение прервано"; }},
  };
  for (const auto& c : cases) {
    for (const long long n : testkit::CountsToCheck()) {
      SolveExplanation e = solved;
      RefinementRecord& record = e.records[0];
      RecordVerdict& verdict = e.verdicts.records[0];
      record.run.iterations = static_cast<int>(n);
      record.run.fault = "Invalid floating point operation.";
      verdict.verdict = c.verdict;
      verdict.duplicateOf.reset();
      if (c.stoppedShort)
        verdict.stoppedShort = StoppedShort{false, 0, 0.001L};
      const std::string line = FirstLineOf(e);
      EXPECT_NE(line.find(c.phrase(n)), std::string::npos)
          << c.name << ", " << n << ": «" << c.phrase(n) << "» not in\n"
          << line;
    }
  }
}

}  // namespace
}  // namespace rootscan
