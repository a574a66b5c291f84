// The check of a whole table: each row against its judgement (the bracket of the
// bracketing layouts first, then x_n), the stopping test, the answer.
#include "solver/check/table_check.h"

#include <algorithm>

#include "solver/check/answer_check.h"
#include "solver/check/column_check.h"
#include "solver/check/row_judge.h"
#include "solver/check/stopping_check.h"
#include "solver/texts/check_texts.h"

namespace rootscan {

namespace {

// Against the written x_n: the right step, else the wrong formulas, else a slip.
void JudgeX(const RowJudgement& judgement, const WrittenNumber& x, CheckedRow& row) {
  const Span given = SpreadOf(x);
  if (!judgement.expected) {
    row.status = RowStatus::kOff;
    row.reason = UndefinedStepReason();
    return;
  }
  row.expected = judgement.expected->Middle();
  if (Meet(given, *judgement.expected))
    return;
  for (const WrongStep& wrong : judgement.wrong) {
    if (Meet(given, wrong.value)) {
      row.status = RowStatus::kMethod;
      row.reason = WrongFormulaReason(wrong.formula);
      return;
    }
  }
  row.status = RowStatus::kOff;
  row.reason = SlipReason();
}

// The bracketing layouts: [a_n, b_n] from the row before. False when it is wrong; `row`
// then says how, with the x_n the right bracket gives.
bool JudgeBracket(const RowJudgement& judgement, const StudentRow& student, char separator,
                  CheckedRow& row) {
  if (!judgement.expectedA || !student.a || !student.b)
    return true;
  const Span a = SpreadOf(*student.a);
  const Span b = SpreadOf(*student.b);
  if (Meet(a, *judgement.expectedA) && Meet(b, *judgement.expectedB))
    return true;
  if (judgement.expectedFromRightBracket)
    row.expected = judgement.expectedFromRightBracket->Middle();
  for (const auto& [wrongA, wrongB] : judgement.wrongBrackets) {
    if (Meet(a, wrongA) && Meet(b, wrongB) && judgement.wrongBracketFormula) {
      row.status = RowStatus::kMethod;
      row.reason = WrongFormulaReason(*judgement.wrongBracketFormula);
      return false;
    }
  }
  row.status = RowStatus::kOff;
  row.reason = BracketSlipReason(judgement.expectedA->Middle(), judgement.expectedB->Middle(),
                                 DecimalsOfHalfUnit(student.a->halfUnit), separator);
  return false;
}

}  // namespace

TableCheck CheckStudentTable(const Equation& equation, MethodId method, const StudentTable& written,
                             Extended tolerance, char separator) {
  TableCheck check;
  StudentTable table = written;
  for (std::size_t i = 0; i < std::min(GivenRows(method), table.rows.size()); ++i) {
    StudentRow& row = table.rows[i];
    if (row.a && row.b) {
      TakeAsGiven(*row.a);
      TakeAsGiven(*row.b);
    } else {
      TakeAsGiven(row.x);
    }
  }
  // An end of [a, b] copied from the row before is as exact as the number it copies: "2"
  // carried down from the given bracket is 2, not 2 +- 0,5.
  for (std::size_t i = 1; i < table.rows.size(); ++i) {
    const StudentRow& before = table.rows[i - 1];
    for (std::optional<WrittenNumber>* end : {&table.rows[i].a, &table.rows[i].b}) {
      if (!*end || !before.a || !before.b)
        continue;
      for (const WrittenNumber* source : {&*before.a, &*before.b, &before.x}) {
        if (source->value == (*end)->value)
          (*end)->halfUnit = std::min((*end)->halfUnit, source->halfUnit);
      }
    }
  }
  const std::unique_ptr<RowJudge> judge = MakeRowJudge(equation, method, table);
  if (!judge || table.rows.empty())
    return check;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const StudentRow& student = table.rows[i];
    const RowJudgement judgement = judge->Judge(i);
    CheckedRow& row = check.rows.emplace_back();
    row.line = student.line;
    row.n = student.n;
    row.given = student.x.text;
    row.givenHalfUnit = written.rows[i].x.halfUnit;
    if (judgement.start) {
      row.judged = false;
      row.reason = StartRowReason(*judgement.start);
    } else if (judgement.wrongAnyway) {
      row.status = RowStatus::kMethod;
      row.reason = WrongFormulaReason(*judgement.wrongAnyway);
      if (judgement.expected)
        row.expected = judgement.expected->Middle();
    } else if (JudgeBracket(judgement, student, separator, row)) {
      JudgeX(judgement, student.x, row);
    }
    // The other columns, where x_n is right or given: a mistake counts once.
    if (row.status == RowStatus::kOk) {
      if (auto reason = CheckColumns(equation, table, i, separator)) {
        row.status = RowStatus::kOff;
        row.reason = std::move(*reason);
      }
    }
    // Too coarse to matter only where the row is otherwise right: a slip is told first.
    if (row.judged && row.status == RowStatus::kOk && !(row.givenHalfUnit < tolerance)) {
      row.status = RowStatus::kDigits;
      row.reason = DigitsReason(row.givenHalfUnit, tolerance, separator);
    }
    if (row.status != RowStatus::kOk && !check.firstError)
      check.firstError = row.n;
  }
  const Stopping stopping = CheckStopping(*judge, table, tolerance);
  check.stopping = stopping.verdict;
  check.stoppedAt = stopping.stoppedAt;
  check.lastTested = stopping.lastTested;
  check.lastGiven = table.rows.back().x.text;
  check.root = RootNear(equation, table.rows.back().x, tolerance);
  return check;
}

}  // namespace rootscan
