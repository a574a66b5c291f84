// The public face of the rootscan solver: the equation, the secant refinement, the
// conversions between field text and numbers, the error classes, and the solve action
// that works on a window through five operations. Plain C++; no UI library, no locale.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "equation/built_in/built_in_value.h"
#include "equation/equation.h"
#include "equation/extended.h"

#include "solver/methods/method_id.h"

namespace rootscan {

// The text the error box shows for an error: its message, with a period appended when
// the message is not empty and its last character's code is above that of ".".
std::string ErrorBoxText(const std::exception& error);

// ---- Root refinement (module Metod_Vegsteina) ---------------------------------------
// Secant iteration from X0 and X1 until two successive points lie closer than Eps, or
// after 500 iterations; returns the last point. Arithmetic faults propagate as EMathError.
Extended RefineRoot(Extended (*F)(Extended), Extended X0, Extended X1, Extended Eps);

// ---- The equation -------------------------------------------------------------------
// EquationValue, f(x) = e^x / x^3 - sin^3(x) - 2: equation/built_in/built_in_value.h.

// ---- Number text --------------------------------------------------------------------
// Field text to number: blanks, sign, digits with one optional decimal separator,
// optional exponent, blanks. Throws EConvertError("'<text>' is not a valid floating
// point value") for anything else and for values beyond the extended range.
Extended TextToNumber(std::string_view text, char decimalSeparator);

// Fixed-notation text with at most `precision` (2..18) significant digits and exactly
// `decimals` (0..18) places after the separator; scientific form above 10^precision.
std::string NumberToFixedText(Extended value, int precision, int decimals, char decimalSeparator);

std::string IntegerToText(std::int32_t value);

// ---- The solve action ---------------------------------------------------------------
struct RefinementRecord;  // solver/refinement_record.h
struct ScanCoverage;

// What the solve action needs from a window. Texts are UTF-8.
class SolveView {
 public:
  virtual ~SolveView() = default;
  // The current text of entry field `field`: 1 start, 2 end, 3 search step,
  // 4 tolerance, 5 table step.
  virtual std::string FieldText(int field) = 0;
  virtual void ClearReport() = 0;
  virtual void AppendReportLine(const std::string& line) = 0;
  // `colour` is an RGB value in the 0x00BBGGRR order of the window system (255 is red).
  virtual void AppendChartPoint(double x, double y, const std::string& label,
                                std::uint32_t colour) = 0;
  // Shows `text` in a modal message box and returns when the user has closed it; a
  // carriage return in the text starts a new line.
  virtual void ShowMessage(const std::string& text) = 0;

  // How many more points the chart may take. A table that would need more is refused
  // before it grows, so that the points of all solves stay within a memory budget.
  virtual std::uint64_t ChartPointsAllowed() { return kChartPointBudget; }
  // How many points the chart holds, the running solve's included. A table refused only
  // because of the earlier solves' points gets a message that says so and how to clear
  // the chart.
  virtual std::uint64_t ChartPointsHeld() { return 0; }
  // Called now and then while the action runs, with the share of its work done (0..1).
  // Returning false ends the action where it is; what it added stays.
  virtual bool KeepGoing(double /*shareDone*/) { return true; }

  // A view that explains the roots asks for a record of every refinement. Tracing costs a
  // little, so only such a view pays for it.
  virtual bool KeepsRefinementRecords() { return false; }
  // The record is the view's to keep: the solve has no more use for it.
  virtual void KeepRefinementRecord(RefinementRecord&& /*record*/) {}
  // How far the scan got, told once when it ends, also when a fault ends it; so it must
  // not throw.
  virtual void ScanEnded(const ScanCoverage& /*coverage*/) {}

  // The method whose values the report lines give: RefineRoot's secant from X and B unless
  // the view asks for another (solver/methods/), which then refines on [X, X + H].
  virtual MethodId RefinementMethod() { return MethodId::kSecant; }

  // 2^25 points of two doubles are 512 MiB.
  static constexpr std::uint64_t kChartPointBudget = std::uint64_t{1} << 25;
};

inline constexpr std::uint32_t kChartRed = 255;

// Reads the five fields, draws f over the interval, scans it for sign changes, refines
// each root and reports it. Input mistakes go to ShowMessage; EConvertError and
// EMathError propagate to the caller, which shows them in its error box.
void Solve(SolveView& view, char decimalSeparator, const Equation& equation);

}  // namespace rootscan
