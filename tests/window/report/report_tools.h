// The tools a person opens a report with, run on the files the tests write: pdftotext,
// pdffonts and pdfimages (poppler-utils), and unzip for an ODT's content.xml.
#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {

inline const std::vector<std::string> kToolEnvironment = {"LANG=C.UTF-8"};

// The text of pages `first`..`last` (all when 0), laid out as on the page.
inline std::string PdfText(const std::string& path, int first = 0, int last = 0) {
  std::vector<std::string> arguments{"-layout", "-enc", "UTF-8"};
  if (first > 0)
    arguments.insert(arguments.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
  arguments.insert(arguments.end(), {path, "-"});
  return RunProcess("/usr/bin/pdftotext", arguments, kToolEnvironment).out;
}

inline int PdfPages(const std::string& path) {
  const std::string info = RunProcess("/usr/bin/pdfinfo", {path}, kToolEnvironment).out;
  std::smatch match;
  return std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1]) : 0;
}

struct PdfFont {
  std::string name;
  bool embedded;
};

// pdffonts: after two heading lines, one font a line; "emb" is the fourth field from the
// right: name type [encoding words] emb sub uni object generation.
inline std::vector<PdfFont> PdfFonts(const std::string& path) {
  std::istringstream table(RunProcess("/usr/bin/pdffonts", {path}, kToolEnvironment).out);
  std::vector<PdfFont> fonts;
  std::string line;
  for (int n = 0; std::getline(table, line); ++n) {
    if (n < 2 || line.empty())
      continue;
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;)
      words.push_back(word);
    if (words.size() >= 6)
      fonts.push_back({words.front(), words[words.size() - 5] == "yes"});
  }
  return fonts;
}

// Raster images in the file, as pdfimages lists them.
inline int PdfImageCount(const std::string& path) {
  std::istringstream list(RunProcess("/usr/bin/pdfimages", {"-list", path}, kToolEnvironment).out);
  int lines = 0;
  for (std::string line; std::getline(list, line);)
    ++lines;
  return lines > 2 ? lines - 2 : 0;
}

inline std::string OdtContent(const std::string& path) {
  return RunProcess("/usr/bin/unzip", {"-p", path, "content.xml"}, kToolEnvironment).out;
}

// The tables of an ODT's content.xml, each as rows of cell texts (a cell's paragraphs
// joined); a cell spanned over by another is left out, as the writer writes it.
inline std::vector<std::vector<std::vector<std::string>>> OdtTables(const std::string& xml) {
  std::vector<std::vector<std::vector<std::string>>> tables;
  const std::regex tag(
      R"(<(/?)(table:table|table:table-row|table:table-cell)(?=[\s/>])[^>]*?(/?)>)");
  std::size_t textStart = 0;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    const bool closing = m[1].matched && m[1].length() > 0;
    const bool empty = m[3].matched && m[3].length() > 0;
    const std::string name = m[2];
    const auto at = static_cast<std::size_t>(m.position(0));
    if (name == "table:table" && !closing) {
      tables.emplace_back();
    } else if (name == "table:table-row" && !closing) {
      tables.back().emplace_back();
    } else if (name == "table:table-cell" && !closing) {
      tables.back().back().emplace_back();
      textStart = at + static_cast<std::size_t>(m.length(0));
      if (empty)
        textStart = std::string::npos;
    } else if (name == "table:table-cell" && closing && textStart != std::string::npos) {
      // The text of the cell: every tag taken out, entities read back.
      std::string text =
          std::regex_replace(xml.substr(textStart, at - textStart), std::regex("<[^>]*>"), "");
      const auto first = text.find_first_not_of(" \n\t");
      text = first == std::string::npos
                 ? std::string()
                 : text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
      for (const auto& [entity, character] : {std::pair{"&lt;", "<"},
                                              {"&gt;", ">"},
                                              {"&quot;", "\""},
                                              {"&apos;", "'"},
                                              {"&amp;", "&"}})
        for (std::size_t p = text.find(entity); p != std::string::npos; p = text.find(entity, p))
          text.replace(p, std::string(entity).size(), character);
      // An empty cell holds a no-break space, which keeps its row at the table's type size:
      // on the page it is as empty as a cell with nothing in it.
      tables.back().back().back() = text == "\u00A0" ? std::string() : text;
    }
  }
  return tables;
}

// The text of an ODT's content.xml as a reader sees it: every tag a space, entities read
// back.
inline std::string OdtPlainText(const std::string& xml) {
  std::string text = std::regex_replace(xml, std::regex("<[^>]*>"), " ");
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
    for (std::size_t p = text.find(entity); p != std::string::npos; p = text.find(entity, p + 1))
      text.replace(p, std::string(entity).size(), character);
  return text;
}

inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// A word of a PDF page with its box, in points from the page's top left, as pdftotext
// -bbox gives it.
struct PdfWord {
  std::string text;
  double left, top, right, bottom;
};

inline std::vector<std::vector<PdfWord>> PdfWordsByPage(const std::string& path) {
  const std::string html =
      RunProcess("/usr/bin/pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}, kToolEnvironment).out;
  std::vector<std::vector<PdfWord>> pages;
  const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      std::string text = m[5];
      for (std::size_t p = text.find("&amp;"); p != std::string::npos;
           p = text.find("&amp;", p + 1))
        text.replace(p, 5, "&");
      pages.back().push_back(
          {text, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
  }
  return pages;
}

// Whether `text` has a line that holds `parts` in this order.
inline bool HasLineWith(const std::string& text, const std::vector<std::string>& parts) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = 0;
    bool all = true;
    for (const std::string& part : parts) {
      at = line.find(part, at);
      if (at == std::string::npos) {
        all = false;
        break;
      }
      at += part.size();
    }
    if (all)
      return true;
  }
  return false;
}

}  // namespace rootscan
