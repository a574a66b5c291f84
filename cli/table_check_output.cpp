/*
 * Turns a finished table check into one line of JSON, with two lookup functions giving the fixed
 * words for a row's status and for the stopping verdict. The rows are built first, then the root,
 * and both go into the document that is dumped at the end. Absent values become null, so the keys
 * of a row and of the document are there in every case.
 */
#include "cli/table_check_output.h"

#include "cli/extended_json.h"

namespace rootscan {

const char* RowStatusKey(RowStatus status) {
  switch (status) {
    case RowStatus::kOk:
      return "ok";
    case RowStatus::kOff:
      return "off";
    case RowStatus::kMethod:
      return "method";
    case RowStatus::kDigits:
      return "digits";
  }
  // Reached only by a value that matches none of the cases above.
  return "";
}

const char* StoppingKey(StoppingVerdict verdict) {
  switch (verdict) {
    case StoppingVerdict::kOk:
      return "ok";
    case StoppingVerdict::kEarly:
      return "early";
    case StoppingVerdict::kLate:
      return "late";
  }
  return "";
}

std::string TableCheckJson(const TableCheck& check) {
  const auto orNull = [](const auto& value) {
    return value ? ExtendedJson(*value) : ExtendedJson(nullptr);
  };
  ExtendedJson rows = ExtendedJson::array();
  for (const CheckedRow& row : check.rows) {
    rows.push_back(
        {{"n", row.n},
         {"given", row.given},
         {"expected", orNull(row.expected)},
         {"status", RowStatusKey(row.status)},
         {"reason", row.reason.empty() ? ExtendedJson(nullptr) : ExtendedJson(row.reason)}});
  }
  // Stays null when the check holds no root; "answer" then reads "not_root".
  ExtendedJson root = nullptr;
  if (check.root) {
    // A multiplicity of 0 or less is written as null.
    root = {{"low", check.root->low},
            {"high", check.root->high},
            {"multiplicity", check.root->multiplicity > 0 ? ExtendedJson(check.root->multiplicity)
                                                          : ExtendedJson(nullptr)}};
  }
  const ExtendedJson document = {{"rows", rows},
                                 {"first_error", orNull(check.firstError)},
                                 {"stopping", StoppingKey(check.stopping)},
                                 {"stopped_at", orNull(check.stoppedAt)},
                                 {"answer", check.root ? "root" : "not_root"},
                                 {"root", root}};
  // Indent -1 keeps the text on one line; invalid UTF-8 is replaced, where the default handler
  // would throw.
  return document.dump(-1, ' ', false, ExtendedJson::error_handler_t::replace);
}

}  // namespace rootscan
