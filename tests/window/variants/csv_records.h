// CSV read as RFC 4180 has it, strictly, so that a file a spreadsheet would misread fails
// the test that reads it: records end with CR LF; a field that holds a comma, a quote or a
// line break is quoted, its quotes doubled.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rootscan {

using CsvRecords = std::vector<std::vector<std::string>>;

// The records, or none when the text breaks the rules (a bare line feed or a quote outside
// a quoted field, a quoted field not closed, a last record without its CR LF).
inline std::optional<CsvRecords> ReadCsv(const std::string& text) {
  CsvRecords records;
  std::vector<std::string> record;
  std::string field;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '"' && field.empty()) {
      for (++at;; ++at) {
        if (at >= text.size())
          return std::nullopt;
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            ++at;
            continue;
          }
          ++at;
          break;
        }
        field += text[at];
      }
    } else {
      while (at < text.size() && text[at] != ',' && text[at] != '\r') {
        if (text[at] == '"' || text[at] == '\n')
          return std::nullopt;
        field += text[at++];
      }
    }
    if (at < text.size() && text[at] == ',') {
      record.push_back(field);
      field.clear();
      ++at;
    } else if (text.compare(at, 2, "\r\n") == 0) {
      record.push_back(field);
      field.clear();
      records.push_back(record);
      record.clear();
      at += 2;
    } else {
      return std::nullopt;
    }
  }
  if (!record.empty() || !field.empty())
    return std::nullopt;
  return records;
}

}  // namespace rootscan
