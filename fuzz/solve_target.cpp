// The solve action on five arbitrary field texts, checked on its own and against the
// literal reading of the action (testkit/literal_reference), which evaluates f twice at
// every scan point and converts the table step after every table point.
//
// Input: a first line whose first byte chooses the separator ("." gives ".", anything
// else ","), then the texts of fields 1 to 5, one per line; missing lines are empty
// fields. Inputs whose interval and steps would need more than kMaxPoints table or scan
// points are skipped, since the action's work grows with that count.
//
// Checked for every action:
// - the report box is cleared once, before anything else;
// - an error is either the conversion error quoting the first field, in reading order,
//   that is no number, or an arithmetic fault with its own message;
// - with an empty field, the one message about empty fields and nothing else;
// - messages are well-formed UTF-8 and start with the input-error line; at most one;
// - chart points are red, unlabelled, finite and in ascending order of x;
// - report lines are numbered roots "K-й корень= <number>", K = 1, 2, ..., whose numbers
//   read back with TextToNumber, or the single no-roots line of a solve that ended well;
// - the literal reading gives the same chart points bit for bit, the same report lines and
//   messages, and the same error.
#include <utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "testkit/literal_reference.h"
#include "testkit/recording_view.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

constexpr Extended kMaxPoints = 20000;
const std::string kInputErrorLine = "Ошибка ввода данных!\r";
const std::string kEmptyFieldMessage = kInputErrorLine + "Все поля должны быть заполнены!";
const std::string kRootLineMiddle = "-й корень= ";
const std::string kNoRootsLine = "На заданном интервале простых корней нет";
const std::string kMathMessages[] = {"Invalid floating point operation",
                                     "Floating point division by zero", "Floating point overflow"};

struct Input {
  char separator = ',';
  std::array<std::string, 5> fields;
};

Input Read(std::string_view data) {
  Input input;
  std::size_t line = data.find('\n');
  input.separator = !data.empty() && data[0] == '.' ? '.' : ',';
  for (std::string& field : input.fields) {
    if (line == std::string_view::npos)
      break;
    const std::size_t start = line + 1;
    line = data.find('\n', start);
    field = std::string(data.substr(start, line == std::string_view::npos ? line : line - start));
  }
  return input;
}

// Whether a loop from `start` past `end` in steps `step` stays within kMaxPoints, or is
// refused at its first step because the step does not move it forward.
bool BoundedLoop(Extended start, Extended end, Extended step) {
  if (!(step > 0) || start + step == start)
    return true;
  return (end - start) / step <= kMaxPoints;
}

bool WorkIsBounded(const Input& input) {
  const auto a = fz::ConvertOrNothing(input.fields[0], input.separator);
  const auto b = fz::ConvertOrNothing(input.fields[1], input.separator);
  const auto h = fz::ConvertOrNothing(input.fields[2], input.separator);
  const auto tableStep = fz::ConvertOrNothing(input.fields[4], input.separator);
  if (!a || !b || !h || !(*b > *a))
    return true;  // ends before the first loop
  return (!tableStep || BoundedLoop(*a, *b, *tableStep)) && BoundedLoop(*a, *b, *h);
}

// What one solve action did: the view's record and the error that ended it, if any.
struct Outcome {
  explicit Outcome(const Input& input) : view(input.fields) {}
  rootscan::RecordingView view;
  enum { kNone, kConvertError, kMathError } error = kNone;
  std::string message;
};

Outcome Record(void (*solve)(rootscan::SolveView&, char), const Input& input) {
  Outcome outcome(input);
  try {
    solve(outcome.view, input.separator);
  } catch (const rootscan::EConvertError& e) {
    outcome.error = Outcome::kConvertError;
    outcome.message = e.message();
  } catch (const rootscan::EMathError& e) {
    outcome.error = Outcome::kMathError;
    outcome.message = e.message();
  }  // anything else escapes and ends the run
  return outcome;
}

void SolveBuiltIn(rootscan::SolveView& view, char separator) {
  rootscan::Solve(view, separator, rootscan::Equation::BuiltIn());
}

bool SamePoints(const std::vector<rootscan::ChartPoint>& a,
                const std::vector<rootscan::ChartPoint>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
    return std::memcmp(&p.x, &q.x, sizeof p.x) == 0 && std::memcmp(&p.y, &q.y, sizeof p.y) == 0 &&
           p.label == q.label && p.colour == q.colour;
  });
}

class Checker {
 public:
  explicit Checker(const Input& input)
      : input_(input), outcome_(Record(SolveBuiltIn, input)), view_(outcome_.view) {}

  void Run() {
    const bool failed = outcome_.error != Outcome::kNone;
    if (outcome_.error == Outcome::kConvertError)
      CheckConversionError(outcome_.message);
    if (outcome_.error == Outcome::kMathError &&
        std::find(std::begin(kMathMessages), std::end(kMathMessages), outcome_.message) ==
            std::end(kMathMessages))
      Fail("an arithmetic fault with the message \"" + outcome_.message + "\"");
    if (view_.clears != 1)
      Fail("the report box was not cleared exactly once");
    CheckMessages(failed);
    CheckChart();
    CheckReport(failed);
    CheckAgainstLiteralReading();
  }

 private:
  void CheckAgainstLiteralReading() {
    const Outcome literal = Record(rootscan::reference::LiteralSolve, input_);
    if (literal.error != outcome_.error || literal.message != outcome_.message)
      Fail("the literal reading ends with another error: \"" + fz::Printable(literal.message) +
           "\"");
    if (!SamePoints(literal.view.points, view_.points))
      Fail("the literal reading draws other chart points (" +
           std::to_string(literal.view.points.size()) + " of them)");
    if (literal.view.report != view_.report)
      Fail("the literal reading reports other lines");
    if (literal.view.messages != view_.messages)
      Fail("the literal reading shows other messages");
  }

  void CheckConversionError(const std::string& message) {
    // Fields 1 to 4 are read in order, field 5 after them.
    for (const std::string& field : input_.fields) {
      if (fz::ConvertOrNothing(field, input_.separator))
        continue;
      if (message != fz::RejectionMessage(field))
        Fail("the conversion error does not quote the first field that is no number");
      return;
    }
    Fail("a conversion error, but every field is a number");
  }

  void CheckMessages(bool failed) {
    const auto& messages = view_.messages;
    if (messages.size() > 1)
      Fail("more than one message");
    const bool anyEmpty = std::any_of(input_.fields.begin(), input_.fields.end(),
                                      [](const std::string& f) { return f.empty(); });
    if (anyEmpty) {
      if (failed || messages.size() != 1 || messages[0] != kEmptyFieldMessage ||
          !view_.points.empty() || !view_.report.empty())
        Fail("an empty field, but not just the message about empty fields");
      return;
    }
    for (const std::string& message : messages) {
      if (failed)
        Fail("a message and an error in one action");
      if (!utf8::is_valid(message.begin(), message.end()))
        Fail("a message that is not UTF-8");
      if (message.rfind(kInputErrorLine, 0) != 0 || message.size() == kInputErrorLine.size())
        Fail("a message that is not an input error");
    }
  }

  void CheckChart() {
    double previousX = -INFINITY;
    for (const rootscan::ChartPoint& point : view_.points) {
      if (!std::isfinite(point.x) || !std::isfinite(point.y))
        Fail("a chart point that is not finite");
      if (point.x < previousX)
        Fail("chart points out of order");
      if (!point.label.empty() || point.colour != rootscan::kChartRed)
        Fail("a chart point that is labelled or not red");
      previousX = point.x;
    }
  }

  void CheckReport(bool failed) {
    const auto& report = view_.report;
    for (const std::string& line : report) {
      if (!utf8::is_valid(line.begin(), line.end()))
        Fail("a report line that is not UTF-8");
    }
    if (report.size() == 1 && report[0] == kNoRootsLine) {
      if (failed || !view_.messages.empty())
        Fail("the no-roots line in a solve that ended early");
      return;
    }
    for (std::size_t k = 0; k < report.size(); ++k) {
      const std::string prefix = std::to_string(k + 1) + kRootLineMiddle;
      if (report[k].rfind(prefix, 0) != 0)
        Fail("report line " + std::to_string(k + 1) + " is not that root's line");
      if (!fz::ConvertOrNothing(report[k].substr(prefix.size()), input_.separator))
        Fail("report line " + std::to_string(k + 1) + " shows no number");
    }
  }

  [[noreturn]] void Fail(const std::string& what) {
    std::string fields = "\n  separator: '" + std::string(1, input_.separator) + "'";
    for (const std::string& field : input_.fields)
      fields += "\n  field: \"" + fz::Printable(field) + "\"";
    std::string shown;
    for (const std::string& line : view_.report)
      shown += "\n  report: \"" + fz::Printable(line) + "\"";
    for (const std::string& message : view_.messages)
      shown += "\n  message: \"" + fz::Printable(message) + "\"";
    fz::Fail(what + fields + shown);
  }

  const Input& input_;
  Outcome outcome_;
  const rootscan::RecordingView& view_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Read(fz::AsText(data, size));
  if (!WorkIsBounded(input))
    return -1;  // not added to the corpus
  Checker(input).Run();
  return 0;
}
