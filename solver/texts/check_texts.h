// The words of a student's table checked row by row, for the command line and the window:
// one line per row ("3: верно", "4: ошибка: ожидалось 0,61906 — арифметическая ошибка"),
// then the stopping and the answer lines, and the reasons those name.
#pragma once

#include <string>
#include <vector>

#include "solver/check/row_judgement.h"
#include "solver/check/table_check.h"

namespace rootscan {

// Reading mistakes: each names what is wrong with the line; the line's number is added by
// CheckReadingMistakeLine.
std::string CheckBrentMistakeText();
std::string CheckNoRowNumberText(const std::string& cell);
std::string CheckMissingCellText(std::size_t column);
std::string CheckNotANumberText(const std::string& cell);
std::string CheckMissingXText();
std::string CheckRowNumberText(int n, int previous);
std::string CheckNoRowsText();
std::string CheckCombinedNeedsEndsText();
std::string CheckBracketForOnePointMethodText();
// "Строка 4: «abc» — не число" (no line number for a mistake of the whole table).
std::string CheckReadingMistakeLine(const TableReadingMistake& mistake);
// A tolerance that is no positive number.
std::string CheckToleranceMistakeText(const std::string& text);

// The reasons a checked row gives.
std::string WrongFormulaReason(WrongFormula formula);
std::string StartRowReason(StartRow start);
std::string SlipReason();
std::string BracketSlipReason(Extended a, Extended b, int decimals, char separator);
std::string UndefinedStepReason();
std::string DigitsReason(Extended halfUnit, Extended tolerance, char separator);

// The columns besides x_n a row may carry.
enum class CheckedColumn { kValue, kSlope, kStep };
// "f(xₙ) записано неверно: должно быть 1,86e-04".
std::string ColumnSlipReason(CheckedColumn column, const std::string& right);
// A column's right value, as finely as the student wrote theirs: fixed as long as that
// keeps three significant digits, else in the exponent form.
std::string CheckColumnValueText(Extended value, Extended halfUnit, char separator);

// The expected value as finely as the student wrote the given one, one digit more where
// that would read as the given.
std::string ExpectedText(const CheckedRow& row, char separator);

// The verdict of a row that is right, as the row's line says it: "верно".
std::string CorrectRowText();
// What a row's line says after its number: "верно", "ошибка: ожидалось 0,61906 —
// арифметическая ошибка", "начальное приближение"; the window shows it beside the row.
std::string CheckedRowVerdict(const CheckedRow& row, char separator);
// "3: верно", "4: ошибка: ожидалось 0,61906 — арифметическая ошибка", "0: начальное
// приближение".
std::string CheckedRowLine(const CheckedRow& row, char separator);
// The stopping line, then the answer line.
std::vector<std::string> CheckEndLines(const TableCheck& check, Extended tolerance, char separator);
// Every line: the rows, then the end.
std::vector<std::string> CheckLines(const TableCheck& check, Extended tolerance, char separator);

}  // namespace rootscan
