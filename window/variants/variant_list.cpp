#include "window/variants/variant_list.h"

#include <exception>
#include <map>

#include "regional/translation.h"
#include "solver/methods/method_key_list.h"
#include "solver/solver.h"

namespace rootscan {

namespace {

constexpr std::size_t kFieldsWithoutMethod = 7;
constexpr std::size_t kFieldsWithMethod = 8;
// A file name holds at most 255 bytes on the usual file systems, ".pdf" included.
constexpr std::size_t kLongestName = 255 - 4;
const char* const kNumberFieldNames[] = {N_("начало интервала"), N_("конец интервала"),
                                         N_("шаг поиска"), N_("погрешность"), N_("шаг таблицы")};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// At semicolons; at tabs only when there is none, so that a tab beside a semicolon is a blank.
std::vector<std::string> Fields(std::string_view line) {
  const char separator = line.find(';') != std::string_view::npos ? ';' : '\t';
  std::vector<std::string> fields;
  for (std::size_t from = 0;;) {
    const std::size_t to = line.find(separator, from);
    fields.emplace_back(Trimmed(line.substr(from, to - from)));
    if (to == std::string_view::npos)
      break;
    from = to + 1;
  }
  // A spreadsheet writes the empty cells at the end of a row too.
  while (fields.size() > kFieldsWithoutMethod && fields.back().empty())
    fields.pop_back();
  return fields;
}

bool IsNumber(const std::string& text, char separator) {
  try {
    TextToNumber(text, separator);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A header names the columns: not one of its number fields is a number, whichever the
// decimal separator.
bool IsHeader(const std::vector<std::string>& fields) {
  if (fields.size() < kFieldsWithoutMethod)
    return false;
  for (std::size_t n = 2; n < kFieldsWithoutMethod; ++n) {
    if (IsNumber(fields[n], ',') || IsNumber(fields[n], '.'))
      return false;
  }
  return true;
}

std::optional<MethodId> MethodFromText(const std::string& text) {
  if (text.empty())
    return MethodId::kSecant;
  if (const auto method = MethodFromKey(text))
    return method;
  for (const MethodId method : kAllMethods) {
    if (text == MethodRussianName(method) || text == Translated(MethodRussianName(method)))
      return method;
  }
  return std::nullopt;
}

// The variant of a line split into its fields, or what is wrong with it.
std::variant<Variant, std::string> ReadVariant(const std::vector<std::string>& fields,
                                               char decimalSeparator) {
  Variant variant;
  variant.name = fields[0];
  if (!fields[1].empty()) {
    try {
      variant.equation = Equation::Parse(fields[1], decimalSeparator);
    } catch (const std::exception& error) {
      return Filled(Translated("уравнение: %1"), {ErrorBoxText(error)});
    }
  }
  for (std::size_t n = 0; n < variant.fields.size(); ++n) {
    variant.fields[n] = fields[n + 2];
    try {
      TextToNumber(variant.fields[n], decimalSeparator);
    } catch (const std::exception& error) {
      return std::string(Translated(kNumberFieldNames[n])) + ": " + ErrorBoxText(error);
    }
  }
  const std::string methodText = fields.size() > kFieldsWithoutMethod ? fields.back() : "";
  const auto method = MethodFromText(methodText);
  if (!method)
    return Filled(Translated("неизвестный метод «%1»: нужен %2 или его название в окне"),
                  {methodText, MethodKeyList(TranslatedIn("the last of a list of keys", " или "))});
  variant.method = *method;
  return variant;
}

}  // namespace

std::optional<std::string> VariantNameProblem(std::string_view name) {
  if (name.empty())
    return Translated("нет имени варианта");
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return Translated("в имени варианта есть управляющий знак: имя файла его не содержит");
  }
  // Any of these would put the report elsewhere than in the folder given.
  for (const std::string_view part : {"/", "\\", ".."}) {
    if (name.find(part) != std::string_view::npos)
      return Filled(Translated("имя «%1» не годится для файла: в нём есть «%2»"), {name, part});
  }
  if (name == ".")
    return Filled(Translated("имя «%1» не годится для файла: это имя самой папки"), {name});
  if (name == kAnswerKeyName)
    return Filled(Translated("имя «%1» занято: так называются файлы ответов"), {name});
  if (name.size() > kLongestName)
    return Filled(Translated("имя варианта длиннее %1 байт: такой файл не создать"),
                  {std::to_string(kLongestName)});
  return std::nullopt;
}

std::vector<VariantLine> ReadVariantList(std::string_view text, char decimalSeparator) {
  // A byte order mark, as some editors write it, is no part of the first name.
  if (text.starts_with("\xEF\xBB\xBF"))
    text.remove_prefix(3);
  std::vector<VariantLine> lines;
  std::map<std::string, int, std::less<>> names;  // a name and the line that gave it first
  bool first = true;
  int number = 0;
  for (std::size_t from = 0; from <= text.size(); ++number) {
    std::size_t to = text.find('\n', from);
    if (to == std::string_view::npos)
      to = text.size();
    const std::string_view line = text.substr(from, to - from);
    from = to + 1;
    if (Trimmed(line).empty())
      continue;
    const std::vector<std::string> fields = Fields(line);
    const bool header = first && IsHeader(fields);
    first = false;
    if (header)
      continue;
    VariantLine read{number + 1, std::string()};
    if (fields.size() != kFieldsWithoutMethod && fields.size() != kFieldsWithMethod) {
      read.content = Filled(Translated("полей %1, а нужно 7 или 8: имя; уравнение; A; B; шаг "
                                       "поиска; погрешность; шаг таблицы; метод (его можно не "
                                       "давать)"),
                            {std::to_string(fields.size())});
    } else if (const auto problem = VariantNameProblem(fields[0])) {
      read.content = *problem;
    } else if (const auto given = names.find(fields[0]); given != names.end()) {
      read.content = Filled(Translated("имя «%1» уже дано в строке %2"),
                            {fields[0], std::to_string(given->second)});
    } else {
      names.emplace(fields[0], read.number);
      read.content = ReadVariant(fields, decimalSeparator);
    }
    lines.push_back(std::move(read));
  }
  return lines;
}

}  // namespace rootscan
