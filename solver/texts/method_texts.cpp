/*
 * Turns the figures of a method's run and the verdict on its conditions into text. Numbers are
 * printed with a point, which is then swapped for the caller's separator. The order and rate texts
 * put the observed figure, or the caller's placeholder, before the textbook one in parentheses.
 * Conditions come out either as a short key or as translated lines with the bounds after them.
 */
#include "solver/texts/method_texts.h"

#include <cstdio>
#include <vector>

#include "regional/translation.h"

namespace rootscan {

namespace {

std::string WithSeparator(std::string text, char separator) {
  // Replaces every point, so the text must be a bare number, not a sentence.
  for (char& c : text) {
    if (c == '.')
      c = separator;
  }
  return text;
}

// x with `digits` significant digits: "0,0097", "76,1".
std::string SignificantText(Extended x, int digits, char separator) {
  char text[48];
  // %Lg drops trailing zeros and switches to an exponent for small values: with two digits 0.50
  // gives 0.5 and 0.00001 gives 1e-05.
  std::snprintf(text, sizeof text, "%.*Lg", digits, x);
  return WithSeparator(text, separator);
}

}  // namespace

std::string FixedText(Extended x, int decimals, char separator) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, x);
  return WithSeparator(text, separator);
}

std::string TextbookOrderText(MethodId method, char separator, int multiplicity) {
  const std::optional<double> order = TextbookOrderAt(method, multiplicity);
  if (!order)
    return {};
  // An exact comparison: an order of 1.9999 would miss it and print with three places, as 2,000.
  if (*order == 1 || *order == 2)
    return FixedText(static_cast<Extended>(*order), 0, separator);
  return FixedText(static_cast<Extended>(*order), 3, separator);
}

std::string OrderText(const MethodReport& report, char separator, std::string_view none) {
  std::string text = report.order ? FixedText(*report.order, 2, separator) : std::string(none);
  const std::string textbook = TextbookOrderText(report.run.method, separator, report.multiplicity);
  if (!textbook.empty())
    text += " (" + textbook + ")";
  return text;
}

std::string RateText(const MethodReport& report, char separator, std::string_view none) {
  const MethodId method = report.run.method;
  if (!ConvergesLinearlyAt(method, report.multiplicity))
    return {};
  std::string text = report.rate ? SignificantText(*report.rate, 2, separator) : std::string(none);
  // The fraction rests on the method and multiplicity alone, so it follows the placeholder too.
  if (const auto rate = TextbookRate(method, report.multiplicity))
    text += " (" + std::to_string(rate->first) + "/" + std::to_string(rate->second) + ")";
  if (method == MethodId::kIteration && report.run.q)
    text += " (≤ " + SignificantText(*report.run.q, 2, separator) + ")";
  return text;
}

std::string ConditionsKeyText(const MethodConditions& conditions) {
  std::string text = ConditionsVerdictKey(conditions.verdict);
  // The condition is named only after a failure; an undecided verdict leaves it out even when one
  // is set.
  if (conditions.verdict == ConditionsVerdict::kFailed && conditions.condition)
    text += std::string(":") + ConditionKey(*conditions.condition);
  return text;
}

std::string ConditionsDescription(MethodId method, const MethodConditions& conditions,
                                  char separator) {
  std::vector<std::string> lines;
  switch (conditions.verdict) {
    case ConditionsVerdict::kProven: {
      std::string proven = Translated("Доказано:");
      for (const Condition condition : ConditionsOfMethod(method))
        proven += std::string("\n  ") + ConditionStatement(condition, method);
      lines.push_back(proven);
      break;
    }
    case ConditionsVerdict::kFailed:
      // A failed verdict must carry its condition, which is read here without a test.
      lines.push_back(Filled(Translated("Не выполнено: %1"),
                             {ConditionStatement(*conditions.condition, method)}));
      lines.push_back(Translated("Метод работает как обычно, но сходимость не гарантирована."));
      break;
    case ConditionsVerdict::kUndecided:
      lines.push_back(conditions.condition
                          ? Filled(Translated("Не удалось ни доказать, ни опровергнуть: %1"),
                                   {ConditionStatement(*conditions.condition, method)})
                          : std::string(Translated("Условия не проверялись.")));
      break;
  }
  std::string bounds;
  // Missing bounds are skipped and the comma goes only before a later one, so M₁ = 2 and q = 0.5
  // alone give "M₁ = 2, q = 0,5".
  const auto add = [&](const char* name, const std::optional<Extended>& value) {
    if (!value)
      return;
    if (!bounds.empty())
      bounds += ", ";
    bounds += std::string(name) + " = " + SignificantText(*value, 3, separator);
  };
  add("m₁", conditions.m1);
  add("M₁", conditions.M1);
  add("M₂", conditions.M2);
  add("q", conditions.q);
  if (!bounds.empty())
    lines.push_back(Filled(
        method == MethodId::kSecant ? Translated("На [X; B]: %1") : Translated("На [X; X′]: %1"),
        {bounds}));
  // The count arrives already worked out; by the formula, a bracket of length 1 with ε = 0.001
  // gives 10.
  if (conditions.aPrioriSteps)
    lines.push_back(Filled(Translated("Шагов не больше ⌈log₂((X′ − X)/ε)⌉ = %1"),
                           {std::to_string(*conditions.aPrioriSteps)}));
  std::string text;
  for (const std::string& line : lines)
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace rootscan
