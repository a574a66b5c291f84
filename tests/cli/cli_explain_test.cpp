/*
 * Runs the command-line program as a separate process and pins down two of its outputs: the JSON
 * document of --json and the Russian prose of --explain. Cli starts each run, and With puts an
 * option in front of a ready argument list. The JSON tests parse the output and hold it against a
 * plain run of the same input, against the solver called in process, or against literal
 * expectations; the prose tests look at the text that follows the report. Many numbers are
 * compared for exact equality, which rests on the first test: a value written as JSON must read
 * back bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/extended_json.h"
#include "solver/solver.h"
#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

// Passes LANG=C.UTF-8 with each run; the Russian texts and the UTF-8 quotes expected below hold
// for that setting.
ProcessResult Cli(const Args& args) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, {"LANG=C.UTF-8"});
}

// Reads at the full width of Extended. Going through double would round the low bits away, and the
// exact comparisons below would then fail or compare the wrong number.
Extended Number(const ExtendedJson& value) {
  return value.get<Extended>();
}

// The values cover different ways to lose a number: the neighbour of 1 needs the last bit, 1e-4000
// and 1e4000 lie outside the range of double, the smallest denormal and the maximum sit at the
// ends of the type, and -0.1 has no finite binary form.
TEST(ExtendedJson, NumbersReadBackToTheSameExtendedValue) {
  const Extended values[] = {4.595296716527509747L,
                             std::nextafter(Extended{1}, Extended{2}),
                             -1e-4000L,
                             1e4000L,
                             std::numeric_limits<Extended>::denorm_min(),
                             std::numeric_limits<Extended>::max(),
                             4,
                             -0.1L};
  for (const Extended x : values) {
    const std::string text = ExtendedJson(x).dump();
    const ExtendedJson back = ExtendedJson::parse(text);
    // Matters for the whole value 4: dumped as a bare 4 it would parse back as an integer, so the
    // text has to keep a mark of a floating number.
    EXPECT_TRUE(back.is_number_float()) << text;
    EXPECT_EQ(Number(back), x) << text;
  }
}

// Search step 0,5: the second line repeats the first root, and the root near 5,16 inside
// its bracket is missed.
const Args kRepeated = {"--separator", ",", "4", "7", "0,5", "0,0001", "0,1"};

// Takes the list by value, so the shared constant kRepeated stays as it is. The option goes to the
// very front, ahead of the positional fields, and it is a single argument: an option with a value
// has to be joined to it, as in --method=newton.
Args With(Args args, const std::string& option) {
  args.insert(args.begin(), option);
  return args;
}

TEST(CliJson, OneDocumentWithTheLinesTracesVerdictsAndCertifiedRoots) {
  // The plain run of the same input is the reference for the document's lines.
  const ProcessResult plain = Cli(kRepeated);
  const ProcessResult json = Cli(With(kRepeated, "--json"));
  ASSERT_EQ(json.status, 0);
  EXPECT_EQ(json.err, "");
  const ExtendedJson doc = ExtendedJson::parse(json.out);

  // The fields come back as the strings that were typed, decimal comma included, and not as parsed
  // numbers.
  EXPECT_EQ(doc["fields"], ExtendedJson::array({"4", "7", "0,5", "0,0001", "0,1"}));
  EXPECT_EQ(doc["separator"], ",");
  // The document holds the lines without their line ends; adding one to each must give the plain
  // report byte for byte.
  std::string lines;
  for (const auto& line : doc["lines"])
    lines += line.get<std::string>() + "\n";
  EXPECT_EQ(lines, plain.out);
  EXPECT_TRUE(doc["message"].is_null());
  EXPECT_TRUE(doc["error"].is_null());

  const auto& roots = doc["roots"];
  // Stops the test on a wrong count, because the loop below indexes two arrays of three by the
  // record number.
  ASSERT_EQ(roots.size(), 3u);
  const char* verdicts[] = {"root", "other_root", "root"};
  // Left ends of the three brackets [4,5; 5], [5; 5,5] and [6; 6,5]. Halves are exact in binary,
  // so the bracket ends can be compared without a tolerance.
  const Extended scanPoints[] = {4.5L, 5, 6};
  for (std::size_t n = 0; n < roots.size(); ++n) {
    SCOPED_TRACE("record " + std::to_string(n + 1));
    const auto& r = roots[n];
    // "index" counts from 1, as the report lines do, while n counts from 0.
    EXPECT_EQ(r["index"], n + 1);
    EXPECT_EQ(r["line"], doc["lines"][n]);
    EXPECT_EQ(r["verdict"], verdicts[n]);
    EXPECT_EQ(r["stopped"], "tolerance");
    EXPECT_EQ(Number(r["bracket"][0]), scanPoints[n]);
    EXPECT_EQ(Number(r["bracket"][1]), scanPoints[n] + 0.5L);
    // The value, read back, is the very extended number the refinement returns.
    const Extended value = RefineRoot(EquationValue, scanPoints[n], 7, 0.0001L);
    EXPECT_EQ(Number(r["value"]), value);
    // The residual is f at the value as returned, recomputed here in process; rounding the value
    // before evaluating it would break the equality.
    EXPECT_EQ(Number(r["residual"]), EquationValue(value));
    const auto& trace = r["trace"];
    // Two starting points and then one evaluation per iteration: the first record takes 6
    // iterations, so its trace has 8 entries. The assertion also keeps trace[0] and trace[1]
    // within range.
    ASSERT_EQ(trace.size(), r["iterations"].get<std::size_t>() + 2);
    EXPECT_EQ(Number(trace[0][0]), scanPoints[n]);
    EXPECT_EQ(Number(trace[0][1]), EquationValue(scanPoints[n]));
    // The second starting point is B = 7, the end of the whole interval, and not the right end of
    // the bracket. This is how the second record's secants can leave [5; 5,5].
    EXPECT_EQ(Number(trace[1][0]), 7);
    EXPECT_EQ(Number(trace.back()[0]), value);
    EXPECT_LE(Number(r["distance"]), 1e-4L);
  }
  // Two numberings meet here: "nearest_root" is a position in certified_roots counted from 0,
  // while "duplicate_of" is a record's index counted from 1. So the second record, which landed on
  // 4,5953 again, has nearest root 0 and duplicates record 1.
  EXPECT_EQ(roots[0]["nearest_root"], 0);
  EXPECT_TRUE(roots[0]["duplicate_of"].is_null());
  EXPECT_EQ(roots[1]["nearest_root"], 0);
  EXPECT_EQ(roots[1]["duplicate_of"], 1);
  EXPECT_EQ(roots[2]["nearest_root"], 2);

  const auto& certified = doc["certified_roots"];
  ASSERT_EQ(certified.size(), 3u);
  for (const auto& root : certified)
    EXPECT_EQ(root["multiplicity"], 1);
  EXPECT_EQ(doc["existence"], ExtendedJson::array());
  // mpmath: 5.160559316228067208444147
  EXPECT_LE(Number(certified[1]["low"]), 5.160559316228067208L);
  // With the check before it, this asks that the enclosure contain the reference value; an end
  // that equals it passes.
  EXPECT_GE(Number(certified[1]["high"]), 5.160559316228067208L);
  EXPECT_EQ(doc["undecided"], ExtendedJson::array());
  // "root" 1 is the second certified root, 5,1606. It lies in the bracket [5; 5,5], but that
  // bracket's refinement ended at 4,5953.
  EXPECT_EQ(doc["missed_roots"],
            ExtendedJson::parse(R"([{"root": 1, "reason": "went_elsewhere"}])"));
}

// Exact roots with their multiplicity, an existence enclosure, and the roots the scan cannot
// see, as the document gives them.
TEST(CliJson, MultiplicitiesExistenceAndWhyTheScanMissedARoot) {
  // Each row shows another reason for a missed root. For x^2-4 the fourth step of 0,5 lands
  // exactly on 2; x^2-2x+1 touches zero without changing sign; (x-1)^3 does change sign between
  // 0,99 and 1,02, but its refinement does not arrive. The root 1/3 of (3x-1)^3 has no exact
  // binary value, so it is expected as an existence enclosure and not as a certified root.
  const struct {
    std::string equation;
    Args fields;
    std::string certified;  // as JSON
    // A count is enough here, since the ends of such an enclosure depend on rounding; the loop
    // below checks what it encloses.
    std::size_t existence;
    std::string missed;  // as JSON
  } cases[] = {
      {"x^2-4",
       {"0", "4", "0,5", "0,0001", "0,1"},
       R"([{"low": 2.0, "high": 2.0, "multiplicity": 1}])",
       0,
       R"([{"root": 0, "reason": "at_scan_point"}])"},
      {"x^2-2x+1",
       {"0", "2", "0,3", "0,0001", "0,1"},
       R"([{"low": 1.0, "high": 1.0, "multiplicity": 2}])",
       0,
       R"([{"root": 0, "reason": "no_sign_change"}])"},
      {"(x-1)^3",
       {"0", "2", "0,03", "0,0001", "0,1"},
       R"([{"low": 1.0, "high": 1.0, "multiplicity": 3}])",
       0,
       R"([{"root": 0, "reason": "went_elsewhere"}])"},
      {"(3x-1)^3", {"0", "1", "0,1", "0,0001", "0,1"}, "[]", 1, "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equation);
    Args args = {"--json", "--separator", ",", "--equation", c.equation};
    // The options come first and the five positional fields after them.
    args.insert(args.end(), c.fields.begin(), c.fields.end());
    const ProcessResult run = Cli(args);
    ASSERT_EQ(run.status, 0);
    const ExtendedJson doc = ExtendedJson::parse(run.out);
    EXPECT_EQ(doc["certified_roots"], ExtendedJson::parse(c.certified));
    ASSERT_EQ(doc["existence"].size(), c.existence);
    // The bounds can name 1/3 outright because (3x-1)^3 is the one case that expects an existence
    // entry; for the others the size check above has made this loop empty.
    for (const auto& e : doc["existence"]) {
      // mpmath: 1/3 = 0.333333333333333333333
      EXPECT_LE(Number(e["low"]), 0.333333333333333333333L);
      EXPECT_GE(Number(e["high"]), 0.333333333333333333333L);
    }
    EXPECT_EQ(doc["undecided"], ExtendedJson::array());
    EXPECT_EQ(doc["missed_roots"], ExtendedJson::parse(c.missed));
  }
}

// Two ways to fail: input that is refused, with status 1, and a solve ended by a floating-point
// fault, with status 2. In both, standard output must still be a complete document that parses.
TEST(CliJson, MessagesAndErrorsGoIntoTheDocumentWithThePlainExitStatus) {
  // A = 7 lies above B = 4, so nothing is scanned and both arrays stay empty.
  const ProcessResult message =
      Cli({"--json", "--separator", ",", "7", "4", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(message.status, 1);
  const ExtendedJson m = ExtendedJson::parse(message.out);
  EXPECT_EQ(m["message"], "Ошибка ввода данных!\nИнтервал задан неправильно!");
  EXPECT_TRUE(m["error"].is_null());
  EXPECT_EQ(m["lines"], ExtendedJson::array());
  EXPECT_EQ(m["roots"], ExtendedJson::array());

  // The pole, then a refinement that overflows far out.
  const ProcessResult fault = Cli({"--json", "--separator", ",", "-20", "8", "0,01", "0,1", "0,1"});
  EXPECT_EQ(fault.status, 2);
  // With --json the fault still goes to standard error as a line of its own; the document carries
  // the same text without the line end.
  EXPECT_EQ(fault.err, "Floating point overflow.\n");
  const ExtendedJson f = ExtendedJson::parse(fault.out);
  EXPECT_EQ(f["error"], "Floating point overflow.");
  // The refinement that faulted keeps its record but prints no line: two records, one line. Code
  // that pairs roots with lines by position has to allow for this last record.
  ASSERT_EQ(f["roots"].size(), 2u);
  EXPECT_EQ(f["roots"][0]["verdict"], "pole");
  EXPECT_EQ(f["roots"][1]["verdict"], "fault");
  EXPECT_EQ(f["roots"][1]["stopped"], "fault");
  EXPECT_TRUE(f["roots"][1]["line"].is_null());
  EXPECT_EQ(f["lines"].size(), 1u);
}

TEST(CliExplain, ThePlainReportThenOneExplanationPerLineAndMissedRoot) {
  const ProcessResult plain = Cli(kRepeated);
  const ProcessResult explained = Cli(With(kRepeated, "--explain"));
  ASSERT_EQ(explained.status, 0);
  // The extra character is the newline that makes the blank line between report and explanation;
  // everything before it must equal the plain report.
  ASSERT_EQ(explained.out.substr(0, plain.out.size() + 1), plain.out + "\n");
  // The whole text is pinned, number formats included: scan points with seven decimals, roots with
  // ten, distances with three significant digits. The noun after a count follows Russian plural
  // rules, so 6 and 5 take «итераций» and 4 takes «итерации».
  const std::string expected =
      "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 6 итераций секущие "
      "сошлись к доказанному корню 4,5952967165, расстояние 3,83e-08.\n"
      "Строка 2: другой корень. Смена знака между 5,0000000 и 5,5000000, но за 5 итераций "
      "секущие ушли к доказанному корню 4,5952967165 вне этого отрезка; этот корень уже дан в "
      "строке 1.\n"
      "Строка 3: корень. Смена знака между 6,0000000 и 6,5000000; за 4 итерации секущие "
      "сошлись к доказанному корню 6,1320009031, расстояние 1,21e-07.\n"
      "Пропущен корень 5,1605593162: он лежит на отрезке смены знака строки 2, но её секущие "
      "ушли к другому значению.\n"
      "Доказано корней на [4,0000000; 7,0000000]: 3.\n";
  // Compares up to the end of the output, so a sentence added after the closing count fails here
  // too.
  EXPECT_EQ(explained.out.substr(plain.out.size() + 1), expected);
}

// Both runs print more than is checked, so each expected sentence is searched for instead of
// comparing the whole output.
TEST(CliExplain, NamesAStallAndTheRootsBetweenScanPoints) {
  const ProcessResult stall =
      Cli({"--explain", "--separator", ",", "0,1", "20", "0,1", "0,0001", "0,1"});
  EXPECT_NE(stall.out.find("Строка 1: не корень. Шаг секущих стал меньше погрешности за 2 "
                           "итерации, но корня рядом нет: итерации застряли; ближайший "
                           "доказанный корень 1,0191219364, расстояние 1,92e-02.\n"),
            std::string::npos)
      << stall.out;
  // Scan points 4,5, 5,5 and 6,5: the roots 4,5953 and 5,1606 both fall between the first two, so
  // f changes sign twice there and has the same sign at both points.
  const ProcessResult between =
      Cli({"--explain", "--separator", ",", "4,5", "7", "1", "0,0001", "0,1"});
  EXPECT_NE(between.out.find("Пропущен корень 4,5952967165: он лежит между двумя соседними "
                             "точками поиска с одним знаком f"),
            std::string::npos)
      << between.out;
}

// What the scan cannot see, a multiple root a line stopped short of, and a root that may be
// multiple, and a refinement a fault ended, each told in its own words. A double root leaves
// the no-roots line true.
TEST(CliExplain, TellsExactMultipleAndExistenceRoots) {
  const struct {
    std::string equation;
    Args fields;
    std::vector<std::string> lines;  // the explanation after the report and its blank line
    // Cases that leave this out expect success; the case of ln(x)+3, whose refinement faults, sets
    // 2.
    int status = 0;
  } cases[] = {
      {"x^2-4",
       {"0", "4", "0,5", "0,0001", "0,1"},
       {"Пропущен корень 2,0000000000: в точке поиска 2,0000000 f = 0, и знак f не меняется ни "
        "с одной из соседних точек; другой шаг поиска его найдёт.",
        "Доказано корней на [0,0000000; 4,0000000]: 1.",
        // The report's one line stays as the solve prints it, and is said to be wrong.
        "Строка отчёта «На заданном интервале простых корней нет» здесь неверна: доказан "
        "простой корень 2,0000000000. Он лежит точно в точке поиска, где f = 0, поэтому поиск "
        "не увидел смены знака."}},
      {"x^2-2x+1",
       {"0", "2", "0,3", "0,0001", "0,1"},
       {"Пропущен корень 1,0000000000 (кратность 2): это корень кратности 2: f касается нуля, "
        "не меняя знака, и поиск смены знака не найдёт его ни при каком шаге.",
        "Доказано корней на [0,0000000; 2,0000000]: 1."}},
      {"(x-1)^3",
       {"0", "2", "0,03", "0,0001", "0,1"},
       {"Строка 1: не корень. Шаг секущих стал меньше погрешности за 2 итерации, но до "
        "доказанного корня 1,0000000000 кратности 3 осталось 1,00e-02: у кратного корня секущие "
        "сходятся лишь линейно, и шаг становится меньше погрешности, когда ошибка ещё намного "
        "больше её.",
        "Пропущен корень 1,0000000000 (кратность 3): он лежит на отрезке смены знака строки 1, "
        "но её секущие остановились, не дойдя до него.",
        "Доказано корней на [0,0000000; 2,0000000]: 1."}},
      {"(3x-1)^3",
       {"0", "1", "0,1", "0,0001", "0,1"},
       {"Строка 1: не корень. Шаг секущих стал меньше погрешности за 2 итерации, но до корня на "
        "[0,333333333333333333; 0,333333333333333333], возможно кратного, осталось 3,32e-02: у "
        "кратного корня секущие сходятся лишь линейно, и шаг становится меньше погрешности, "
        "когда ошибка ещё намного больше её.",
        "На [0,333333333333333333; 0,333333333333333333] есть корень (f меняет знак), но "
        "единственность не доказана: возможно, кратный.",
        "Доказано корней на [0,0000000; 1,0000000]: 0."}},
      // A fault ends the refinement: the count after «после» is in the genitive.
      {"ln(x)+3",
       {"0,01", "1", "0,1", "0,0001", "0,1"},
       {"Уточнение 1: сбой. Смена знака между 0,0100000 и 0,1100000; после 2 итераций "
        "уточнение прервано ошибкой «Invalid floating point operation».",
        "Пропущен корень 0,0497870684: он лежит на отрезке смены знака уточнения 1, прерванного "
        "сбоем.",
        "Доказано корней на [0,0100000; 0,1100000]: 1."},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equation);
    Args args = {"--explain", "--separator", ",", "--equation", c.equation};
    args.insert(args.end(), c.fields.begin(), c.fields.end());
    const ProcessResult run = Cli(args);
    ASSERT_EQ(run.status, c.status);
    // The explanation follows the report and a blank line; a fault before the first root
    // leaves the report empty.
    const std::size_t blank = run.out.starts_with("\n") ? 0 : run.out.find("\n\n") + 1;
    // The index points at the newline that forms the blank line, so the explanation starts one
    // past it. For a report "abc\n" followed by "\n", find gives 3 and the index is 4; for an
    // empty report it is 0. Being below the size keeps the substr below within range.
    ASSERT_LT(blank, run.out.size()) << run.out;
    std::string expected;
    for (const std::string& line : c.lines)
      expected += line + "\n";
    EXPECT_EQ(run.out.substr(blank + 1), expected);
  }
}

// With a search step of 1E-11 the two scan points agree in the report's seven decimals;
// the explanation shows them with as many as it takes to tell them apart.
TEST(CliExplain, ShowsAFineBracketWithDistinctEnds) {
  const ProcessResult fine =
      Cli({"--explain", "--separator", ",", "6,13", "6,14", "1E-11", "0,0001", "0,1"});
  // At ten decimals both ends would still read 6,1320009031; the eleventh tells them apart. The
  // match ends at the semicolon and leaves the iteration count open.
  EXPECT_NE(fine.out.find("Строка 1: корень. Смена знака между 6,13200090306 и 6,13200090307;"),
            std::string::npos)
      << fine.out;
}

// Each line is told with the method that refined it, as the methods table names it; only
// the secants are «секущие».
TEST(CliExplain, NamesTheMethodThatRan) {
  // All five rows refine the same first bracket, [4,5; 5]. The 13 steps of the bisection agree
  // with its width: 0,5/2^12 = 1,22e-4 is still above the tolerance 0,0001, and 0,5/2^13 = 6,1e-5
  // is below it. The secants from X and X′ end at 6,1320, outside the bracket, so their verdict
  // differs.
  const struct {
    std::string method;
    std::string first;  // the first line of the explanation
  } cases[] = {
      {"secant",
       "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 6 итераций секущие "
       "сошлись к доказанному корню 4,5952967165, расстояние 3,83e-08."},
      {"bisection",
       "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 13 итераций метод "
       "половинного деления сошёлся к доказанному корню 4,5952967165, расстояние 2,08e-05."},
      {"newton",
       "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 4 итерации метод "
       "касательных сошёлся к доказанному корню 4,5952967165, расстояние 2,10e-14."},
      {"combined",
       "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 3 итерации "
       "комбинированный метод сошёлся к доказанному корню 4,5952967165, расстояние 1,16e-06."},
      {"secant_bracket",
       "Строка 1: другой корень. Смена знака между 4,5000000 и 5,0000000, но за 10 итераций "
       "секущие (от X и X′) ушли к доказанному корню 6,1320009031 вне этого отрезка."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    const ProcessResult run = Cli(With(With(kRepeated, "--explain"), "--method=" + c.method));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t blank = run.out.find("\n\n");
    // Without this, adding 2 to npos would wrap round to 1 and the comparison would read from the
    // wrong place.
    ASSERT_NE(blank, std::string::npos) << run.out;
    // One character more than the expected line is taken, so the line must also end there.
    EXPECT_EQ(run.out.substr(blank + 2, c.first.size() + 1), c.first + "\n");
  }
  // Wherever the explanation speaks of the method, on every method: no secants but theirs.
  for (const char* method : {"bisection", "chords", "newton", "combined", "iteration", "brent"}) {
    // The inputs lead to different wordings: brackets with simple roots, a triple root that a
    // method may stop short of, and an interval where the secants stall.
    for (const Args& input :
         {kRepeated,
          Args{"--separator", ",", "--equation", "(x-1)^3", "0", "2", "0,3", "0,0000001", "0,1"},
          Args{"--separator", ",", "0,1", "20", "0,1", "0,0001", "0,1"}}) {
      SCOPED_TRACE(std::string(method) + " " + testing::PrintToString(input));
      const ProcessResult run =
          Cli(With(With(input, "--explain"), std::string("--method=") + method));
      ASSERT_EQ(run.status, 0) << run.err;
      // The stem without its ending matches «секущие» and «секущих» alike, and the search covers
      // the report as well as the explanation.
      EXPECT_EQ(run.out.find("секущ"), std::string::npos) << run.out;
    }
  }
  // A multiple root the method stopped short of, and the root it therefore missed.
  const ProcessResult stopped = Cli({"--explain", "--method", "newton", "--separator", ",",
                                     "--equation", "(x-1)^3", "0", "2", "0,3", "0,0000001", "0,1"});
  // Newton's step at a triple root is a third of the error e, leaving 2e/3. From 1,2 the error
  // after 35 steps is 0,2·(2/3)^35 = 1,37e-07. The last step was half of that, 6,9e-08, and so
  // below the tolerance 1e-07, although the error is still above it.
  EXPECT_NE(stopped.out.find("Строка 1: не корень. Шаг метода касательных стал меньше "
                             "погрешности за 35 итераций, но до доказанного корня 1,0000000000 "
                             "кратности 3 осталось 1,37e-07: у кратного корня метод касательных "
                             "сходится лишь линейно"),
            std::string::npos)
      << stopped.out;
  EXPECT_NE(stopped.out.find("он лежит на отрезке смены знака строки 1, но метод касательных "
                             "остановился, не дойдя до него."),
            std::string::npos)
      << stopped.out;
}

// Across the pole of 1/(x-1): the undecided stretch the proof left about it is the pole, and
// is told so, its ends with the digits that tell them apart.
TEST(CliExplain, TellsAPoleAsThePole) {
  // The scan point shown as 1,0000000 is not exactly 1: there the division would fault, and the
  // run is expected to end with status 0. It lies just past the pole, where f has turned positive.
  const ProcessResult run = Cli(
      {"--explain", "--separator", ",", "--equation", "1/(x-1)", "0", "2", "0,1", "0,0001", "0,1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t blank = run.out.find("\n\n");
  ASSERT_NE(blank, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(blank + 2),
            "Строка 1: полюс. Между 0,9000000 и 1,0000000 лежит полюс x = 1,0000000000: знак f "
            "меняется скачком, а не в корне.\n"
            "На [0,999999999999999; 1,000000000000001] лежит полюс x = 1,0000000000: f там не "
            "ограничена.\n"
            "Доказано корней на [0,0000000; 2,0000000]: 0.\n");
}

}  // namespace
}  // namespace rootscan
