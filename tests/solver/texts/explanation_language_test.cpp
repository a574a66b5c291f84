// The solver's texts in English — the explanation (--explain, the lab report), the notes and
// tables of «Подробности», the verdicts, the methods and their conditions — against the same
// texts in Russian: no Russian letter left, and every line with the numbers of its Russian
// twin. Written from real solves, from every verdict and reason set on a real record, and
// from generated equations.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "solver/solve_tables.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/explanation_lines.h"
#include "solver/texts/method_subject.h"
#include "solver/texts/method_texts.h"
#include "solver/texts/verdict_texts.h"
#include "testkit/explaining_view.h"
#include "testkit/random_equations.h"
#include "testkit/text_language.h"
#include "testkit/text_numbers.h"

namespace rootscan {
namespace {

using Lines = std::vector<std::string>;

// `texts` written under the C locale (the Russian texts) and under English.
struct TwoLanguages {
  Lines russian, english;
};
TwoLanguages InBoth(const std::function<Lines()>& texts) {
  TwoLanguages both;
  {
    const testkit::TextLanguage russian("C");
    both.russian = texts();
  }
  {
    const testkit::TextLanguage english("en_US.UTF-8");
    both.english = texts();
  }
  return both;
}

// Line by line: the English one has no Russian letter and the numbers of the Russian one.
void ExpectTranslated(const TwoLanguages& both, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(both.english.size(), both.russian.size());
  for (std::size_t n = 0; n < both.russian.size(); ++n) {
    const std::string& ru = both.russian[n];
    const std::string& en = both.english[n];
    EXPECT_FALSE(testkit::HasCyrillic(en)) << en;
    EXPECT_EQ(testkit::NumbersIn(en), testkit::NumbersIn(ru)) << ru << "\n" << en;
  }
}

Lines TableLines(const TextTable& table) {
  Lines lines = table.header;
  for (const auto& row : table.rows)
    lines.insert(lines.end(), row.begin(), row.end());
  return lines;
}

SolveExplanation Solved(const Equation& equation, const std::array<std::string, 5>& fields) {
  ExplainingView view(fields);
  EXPECT_EQ(view.SolveCatching(equation), "");
  return view.log.Explain();
}

// The built-in equation on its default input: line 1 is a root at 4,595…, lines 2 and 3 the
// roots near 5,16 and 6,13.
const SolveExplanation& DefaultSolve() {
  static const SolveExplanation solved =
      Solved(Equation::BuiltIn(), {"4", "7", "0,01", "0,0001", "0,1"});
  return solved;
}

TEST(ExplanationLanguage, EveryVerdictSentenceOfEveryMethod) {
  const SolveExplanation& solved = DefaultSolve();
  ASSERT_GE(solved.records.size(), 3U);
  const RefinementRecord& first = solved.records[0];
  const Extended inside = first.scanPoint + (first.nextScanPoint - first.scanPoint) / 3;
  for (const MethodId method : kAllMethods) {
    for (int verdict = 0; verdict <= static_cast<int>(Verdict::kNoRoot); ++verdict) {
      // Each sentence with and without its optional clauses: a nearest root or none, a
      // repeated root, a multiple root or an existence enclosure stopped short of.
      for (int variant = 0; variant < 3; ++variant) {
        SolveExplanation e = solved;
        e.records.resize(1);
        e.verdicts.records.resize(1);
        e.verdicts.missed.clear();
        RefinementRecord& record = e.records[0];
        RecordVerdict& v = e.verdicts.records[0];
        record.run.method = method;
        record.run.iterations = 21;
        record.run.fault = "Floating point division by zero.";
        record.run.residual = 1.5e-3L;
        if (variant == 2)
          record.line.clear();  // a refinement whose line was never written
        v.verdict = static_cast<Verdict>(verdict);
        v.stoppedShort.reset();
        v.duplicateOf = variant == 1 ? std::optional<std::int32_t>(7) : std::nullopt;
        const bool findsARoot = v.verdict == Verdict::kRoot || v.verdict == Verdict::kOtherRoot;
        if (variant == 1 && !findsARoot) {
          v.nearestRoot.reset();
          v.distance.reset();
        }
        e.certification.roots[0].multiplicity = 3;
        e.certification.existence = {{inside, inside + 1e-9L}};
        if (v.verdict == Verdict::kNoRoot && variant > 0)
          v.stoppedShort = StoppedShort{variant == 2, 0, 2.5e-6L};
        if (v.verdict == Verdict::kPole)
          e.certification.knownPoles = {inside};
        const TwoLanguages both = InBoth([&] { return ExplanationLines(e, ','); });
        ExpectTranslated(both, std::string(MethodKey(method)) + ", " + VerdictName(v.verdict) +
                                   ", variant " + std::to_string(variant));
      }
    }
  }
}

TEST(ExplanationLanguage, EveryReasonForAMissedRootAndEveryNote) {
  const SolveExplanation& solved = DefaultSolve();
  const RefinementRecord& first = solved.records[0];
  const Extended inside = first.scanPoint + (first.nextScanPoint - first.scanPoint) / 3;
  for (const MethodId method : {MethodId::kSecant, MethodId::kNewton}) {
    for (const bool fault : {false, true}) {
      SolveExplanation e = solved;
      e.records[0].run.method = method;
      if (fault)
        e.records[0].line.clear();
      e.certification.roots[1].multiplicity = 2;
      e.verdicts.records[0].stoppedShort = StoppedShort{false, 2, 1e-5L};
      e.certification.roots[2].low = e.certification.roots[2].high = inside;
      e.verdicts.missed = {{0, MissReason::kAtScanPoint, 4.6L},
                           {1, MissReason::kNoSignChange},
                           {2, MissReason::kWentElsewhere},
                           {0, MissReason::kWentElsewhere},
                           {0, MissReason::kBetweenScanPoints}};
      // An existence enclosure, a region left undecided, one around a pole the equation
      // knows, one that is a pinned pole and one that holds a pinned pole besides.
      e.certification.existence = {{5.5L, 5.5000001L}};
      e.certification.knownPoles = {5.75L};
      e.certification.poles = {{5.9L, 5.9000001L}, {6.4L, 6.4000001L}};
      e.certification.undecided = {{5.6L, 5.61L}, {5.7L, 5.8L}, {5.9L, 5.9000001L}, {6.3L, 6.5L}};
      const TwoLanguages both = InBoth([&] {
        Lines lines = ExplanationLines(e, ',');
        for (const Enclosure& region : e.certification.undecided)
          lines.push_back(UndecidedText(region, e.certification, ','));
        for (const MissedRoot& m : e.verdicts.missed)
          lines.push_back(MissReasonText(m, e.records, e.verdicts, e.certification, ','));
        return lines;
      });
      ExpectTranslated(both, std::string(MethodKey(method)) + (fault ? ", a fault" : ""));
    }
  }
}

TEST(ExplanationLanguage, NoRootsLineRefutedByOneRootOrSeveral) {
  const SolveExplanation solved =
      Solved(Equation::Parse("x^3-x=0", ','), {"-2", "2", "0,5", "0,0001", "1"});
  ASSERT_TRUE(solved.records.empty());
  ASSERT_EQ(solved.certification.roots.size(), 3U);
  for (std::size_t roots = 1; roots <= 3; ++roots) {
    for (const bool onScanPoints : {true, false}) {
      SolveExplanation e = solved;
      e.certification.roots.resize(roots);
      e.verdicts.missed.resize(roots);
      if (!onScanPoints)
        e.verdicts.missed[0].reason = MissReason::kBetweenScanPoints;
      const TwoLanguages both = InBoth([&] { return ExplanationLines(e, '.'); });
      ExpectTranslated(both, std::to_string(roots) + " roots");
      // The refutation is the last line, and names the report line in its language.
      EXPECT_NE(both.english.back().find("There are no simple roots"), std::string::npos)
          << both.english.back();
    }
  }
}

TEST(ExplanationLanguage, TablesAndConditionsOfEveryMethod) {
  const SolveExplanation& solved = DefaultSolve();
  const std::vector<std::vector<MethodReport>> methods =
      CompareMethodsOnEveryRecord(EquationFunction(Equation::BuiltIn()), solved);
  ASSERT_FALSE(methods.empty());
  const TwoLanguages both = InBoth([&] {
    Lines lines = TableLines(LinesTable(solved, ','));
    for (std::size_t n = 0; n < methods.size(); ++n) {
      lines.push_back(SignChangeHeading(solved.records[n], ','));
      Lines table = TableLines(MethodsTable(methods[n], ','));
      lines.insert(lines.end(), table.begin(), table.end());
      for (const MethodReport& report : methods[n]) {
        table = TableLines(IterationTable(report, ','));
        lines.insert(lines.end(), table.begin(), table.end());
        lines.push_back(ConditionsDescription(report.run.method, report.conditions, ','));
      }
    }
    return lines;
  });
  ExpectTranslated(both, "the tables of the default solve");

  // Each verdict of the conditions, with each condition a method may name.
  for (const MethodId method : kAllMethods) {
    for (const Condition condition : ConditionsOfMethod(method)) {
      for (const ConditionsVerdict verdict :
           {ConditionsVerdict::kProven, ConditionsVerdict::kFailed,
            ConditionsVerdict::kUndecided}) {
        MethodConditions conditions{verdict, condition, 0.5L, 2.25L, 1e3L, 0.75L, 14};
        const TwoLanguages described = InBoth([&] {
          return Lines{ConditionsDescription(method, conditions, ','),
                       ConditionStatement(condition, method),
                       ConditionStatement(Condition::kContinuity, method)};
        });
        ExpectTranslated(described,
                         std::string(MethodKey(method)) + ", " + ConditionKey(condition));
      }
    }
    const TwoLanguages unchecked =
        InBoth([&] { return Lines{ConditionsDescription(method, MethodConditions{}, ',')}; });
    ExpectTranslated(unchecked, std::string(MethodKey(method)) + ", nothing checked");
  }
}

// A reader tells the verdicts and the methods apart by their words: two that read alike in a
// language would make a table say two things the same way.
TEST(ExplanationLanguage, VerdictsAndMethodsKeepTheirOwnWords) {
  for (const char* locale : {"C", "en_US.UTF-8"}) {
    SCOPED_TRACE(locale);
    const testkit::TextLanguage language(locale);
    std::set<std::string> labels, meanings;
    for (int verdict = 0; verdict <= static_cast<int>(Verdict::kNoRoot); ++verdict) {
      labels.insert(VerdictLabel(static_cast<Verdict>(verdict)));
      meanings.insert(VerdictMeaningWords(static_cast<Verdict>(verdict)));
    }
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(Verdict::kNoRoot) + 1);
    EXPECT_EQ(meanings.size(), labels.size());
    std::set<std::string> names, subjects, openings, genitives;
    for (const MethodId method : kAllMethods) {
      names.insert(MethodName(method));
      subjects.insert(MethodSubject(method));
      openings.insert(MethodSubjectOpening(method));
      genitives.insert(MethodGenitive(method));
    }
    for (const auto* words : {&names, &subjects, &openings, &genitives})
      EXPECT_EQ(words->size(), kAllMethods.size());
  }
  const testkit::TextLanguage english("en_US.UTF-8");
  const struct {
    MethodId method;
    const char* name;
  } textbook[] = {{MethodId::kBisection, "bisection"},
                  {MethodId::kChords, "false position"},
                  {MethodId::kNewton, "Newton's method"},
                  {MethodId::kIteration, "fixed-point iteration"},
                  {MethodId::kBrent, "Brent's method"}};
  for (const auto& t : textbook)
    EXPECT_EQ(std::string(MethodName(t.method)), t.name);
  for (const MethodId method : kAllMethods) {
    for (const std::string& words :
         {std::string(MethodName(method)), MethodSubject(method), MethodSubjectOpening(method),
          MethodGenitive(method), OwnMethodSubject(method)})
      EXPECT_FALSE(testkit::HasCyrillic(words)) << words;
  }
}

std::string Field(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.')
      c = ',';
  }
  return result;
}

// Whatever the equation: generated ones through turning points and random points, with
// poles and domain edges in their intervals, each explained in both languages.
TEST(ExplanationLanguage, GeneratedEquationsExplainedAlikeInBothLanguages) {
  testkit::RandomEquations generate(32);
  int explained = 0;
  for (int n = 0; n < 80 && !HasFailure(); ++n) {
    const double low = std::uniform_real_distribution<double>(-4, 2)(generate.Random());
    const double high = low + std::uniform_real_distribution<double>(1, 6)(generate.Random());
    const testkit::Expression g = generate.Generate(n % 3 + 1);
    const testkit::Expression f =
        n % 2 == 0 ? generate.ThroughATurn(g, low, high) : generate.Through(g, low, high);
    const int scanPoints = std::uniform_int_distribution<int>(20, 400)(generate.Random());
    const std::array<std::string, 5> fields = {
        Field(low, "%.2f"), Field(high, "%.2f"), Field((high - low) / scanPoints, "%.3e"),
        n % 4 == 0 ? "1E-12" : "0,0001", Field((high - low) / 10, "%.3e")};
    const std::string text = testkit::Text(f);
    SCOPED_TRACE(text + " on " + fields[0] + " .. " + fields[1] + ", step " + fields[2]);
    ExplainingView view(fields);
    view.SolveCatching(Equation::Parse(text, ','));
    const SolveExplanation e = view.log.Explain();
    const TwoLanguages both = InBoth([&] {
      Lines lines = ExplanationLines(e, ',');
      const Lines table = TableLines(LinesTable(e, ','));
      lines.insert(lines.end(), table.begin(), table.end());
      return lines;
    });
    ExpectTranslated(both, text);
    explained += e.records.empty() ? 0 : 1;
  }
  // Most generated equations have a sign change, so most explanations have a line's sentence.
  EXPECT_GT(explained, 40);
}

}  // namespace
}  // namespace rootscan
