// The answer key's CSV as a spreadsheet reads it: every cell back as written, the report
// lines with their decimal commas, a name with a comma and quotes, the values of a variant
// with several lines one a line in their cells.
#include <gtest/gtest.h>

#include "testkit/text_language.h"
#include "tests/window/variants/csv_records.h"
#include "window/variants/answer_key.h"

namespace rootscan {
namespace {

TEST(AnswerKeyCsv, ReadsBackCellForCell) {
  VariantAnswer hostile;
  hostile.name = "Петров, \"второй\"";
  hostile.equation = "x^2-2=0";
  hostile.method = MethodId::kNewton;
  hostile.lines = {"1-й корень= -1,4142136", "2-й корень= 1,4142136"};
  CertifiedRoot minus{{-1.41421356237309504880L, -1.41421356237309504880L}, 1};
  CertifiedRoot plus{{1.41421356237309504880L, 1.41421356237309504880L}, 1};
  hostile.roots = {minus, plus};
  hostile.runs = {{5, -1.414213562373095L}, {12, std::nullopt}};
  VariantAnswer none;
  none.name = "v2";
  none.equation = "x^2+1=0";
  none.lines = {"На заданном интервале простых корней нет"};
  CertifiedRoot triple{{1, 1}, 3};
  VariantAnswer multiple = none;
  multiple.name = "v3";
  multiple.roots = {triple};

  const auto records = ReadCsv(AnswerKeyCsv({hostile, none, multiple}));
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 4u);
  EXPECT_EQ((*records)[0], (std::vector<std::string>{"name", "equation", "method", "lines", "roots",
                                                     "iterations", "last_iterate"}));
  EXPECT_EQ((*records)[1], (std::vector<std::string>{
                               "Петров, \"второй\"", "x^2-2=0", "касательных",
                               "1-й корень= -1,4142136\n2-й корень= 1,4142136",
                               "-1.4142135624\n1.4142135624", "5\n12", "-1.414213562373\n—"}));
  EXPECT_EQ((*records)[2],
            (std::vector<std::string>{"v2", "x^2+1=0", "секущих (от X и B)",
                                      "На заданном интервале простых корней нет", "", "", ""}));
  EXPECT_EQ((*records)[3][4], "1.0000000000 (кратность 3)");
}

TEST(AnswerKeyCsv, WithoutAnswersHoldsItsHeader) {
  EXPECT_EQ(AnswerKeyCsv({}), "name,equation,method,lines,roots,iterations,last_iterate\r\n");
}

// The answer key's page under an English desktop: its title, its paragraphs with the same
// counts and line numbers as in Russian, and its table's header, English; and in Russian
// as it was.
TEST(AnswerKeyContent, IsWrittenInTheReadersLanguage) {
  VariantAnswer answer;
  answer.name = "v1";
  answer.equation = "x^2-2=0";
  answer.lines = {"Root 1 = 1.4142136"};
  const AnswerKeyRun run{"list.csv", 3, {2, 3}, "18.12.2026", "1.2.3"};
  const auto texts = [&] {
    const ReportContent content = AnswerKeyContent({answer}, run, '.');
    std::vector<std::string> shown{content.title};
    for (const ReportBlock& block : content.sections.at(0).blocks) {
      if (block.kind == ReportBlock::Kind::kParagraph)
        shown.push_back(block.text);
      if (block.kind == ReportBlock::Kind::kTable)
        shown.insert(shown.end(), block.table.header.begin(), block.table.header.end());
    }
    return shown;
  };
  {
    testkit::TextLanguage english("en_US.UTF-8");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Answers to the variants",
                  "List of variants: list.csv. Made on 18.12.2026, rootscan 1.2.3.",
                  "Reports written: 1 of 3.",
                  "Variants not written, by their lines in the list: 2, 3.", "Variant", "Equation",
                  "Method", "Report lines", "Certified roots", "Iterations", "Last iterate"}));
  }
  testkit::TextLanguage russian("C");
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "Ответы к вариантам",
                         "Список вариантов: list.csv. Составлено 18.12.2026, rootscan 1.2.3.",
                         "Записано отчётов: 1 из 3.", "Не записаны варианты строк списка: 2, 3.",
                         "Вариант", "Уравнение", "Метод", "Строки отчёта", "Доказанные корни",
                         "Итераций", "Последнее приближение"}));
}

}  // namespace
}  // namespace rootscan
