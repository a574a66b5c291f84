/*
 * Solves a list of variants in offscreen windows, saves a PDF report for each, and then writes the
 * answer key as PDF and CSV. The list is read and the folder made before the application object
 * exists, so those failures end the run early. After that a failure costs only its own variant:
 * the loop notes the line and goes on. Each line ends up either in the answers or in the lines not
 * written, and the closing count and exit code come from these.
 */
#include "window/variants/variants_command.h"

#include <QDate>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "regional/locale_decimal_separator.h"
#include "regional/translation.h"
#include "window/chart/chart_export.h"
#include "window/form/unit1.h"
#include "window/report/lab_report.h"
#include "window/report/offscreen_window.h"
#include "window/report/report_file.h"
#include "window/variants/answer_key.h"
#include "window/variants/variant_list.h"

namespace rootscan {

namespace {

namespace fs = std::filesystem;

// Prints the reason itself, so the caller only has to return. The folder check comes first because
// some systems let a folder be opened as a file and fail only on reading.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    std::fprintf(
        stderr, "rootscan: %s\n",
        Filled(Translated("не удалось прочитать список вариантов \"%1\": это папка"), {path})
            .c_str());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in)
    text << in.rdbuf();
  // The input stream is tested, not `text`: copying an empty file sets the fail state of `text`
  // alone, so such a file is returned as an empty string and reported later as a list without
  // variants.
  if (!in || in.bad()) {
    std::fprintf(stderr, "rootscan: %s\n",
                 Filled(Translated("не удалось прочитать список вариантов \"%1\": %2"),
                        {path, std::strerror(errno)})
                     .c_str());
    return std::nullopt;
  }
  return text.str();
}

// The text goes to a temporary file that replaces `path` only at commit, so a failed write keeps
// an older file. An empty string means success.
QString Saved(const QString& path, const std::string& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return FileWriteFailure(path, file.errorString());
  if (QString failure = WriteWhole(file, QByteArray::fromStdString(text), path);
      !failure.isEmpty()) {
    file.cancelWriting();
    return failure;
  }
  if (!file.commit())
    return FileWriteFailure(path, file.errorString());
  return {};
}

void TellFailure(const QString& failure) {
  std::fprintf(stderr, "rootscan: %s\n", failure.toUtf8().constData());
}

}  // namespace

int WriteVariantsWithoutDisplay(const ProgramOptions& options, const char* programPath) {
  const std::optional<std::string> text = ReadWhole(options.variantsFile);
  if (!text)
    return kVariantListUnreadable;
  const char separator = LocaleDecimalSeparator();
  const std::vector<VariantLine> lines = ReadVariantList(*text, separator);
  // Lines with a problem are in here too, so a list of nothing but faulty lines passes the check
  // below and still gets an answer key, with no table.
  if (lines.empty()) {
    std::fprintf(
        stderr, "rootscan: %s\n",
        Filled(Translated("в списке \"%1\" нет ни одного варианта"), {options.variantsFile})
            .c_str());
    return kSomeVariantsNotWritten;
  }
  const fs::path dir = options.variantsDir;
  // False is also returned when the folder already exists, so only false together with an error
  // code is a failure.
  if (std::error_code error; !fs::create_directories(dir, error) && error) {
    std::fprintf(
        stderr, "rootscan: %s\n",
        Filled(Translated("не удалось создать папку \"%1\": %2"), {dir.string(), error.message()})
            .c_str());
    return kVariantsCannotWrite;
  }

  // Declared outside the loop so that it outlives each form made there and is still present when
  // the answer key is laid out.
  const OffscreenApplication application(programPath);
  std::vector<VariantAnswer> answers;
  AnswerKeyRun run{options.variantsFile,
                   static_cast<int>(lines.size()),
                   {},
                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                   ROOTSCAN_VERSION};
  bool cannotWrite = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const VariantLine& line = lines[n];
    const std::string where = options.variantsFile + ":" + std::to_string(line.number) + ": ";
    if (const auto* problem = std::get_if<std::string>(&line.content)) {
      std::fprintf(stderr, "%s%s\n", where.c_str(), problem->c_str());
      run.notWritten.push_back(line.number);
      continue;
    }
    const Variant& variant = std::get<Variant>(line.content);
    std::fprintf(stderr, "%s\n",
                 Filled(Translated("Вариант %1 из %2: %3"),
                        {std::to_string(n + 1), std::to_string(lines.size()), variant.name})
                     .c_str());
    // A window of its own, as a fresh start of the program: the chart holds this variant only.
    StandardErrorPresenter messages(where);
    // Made after `messages`, so it is destroyed before the presenter it was given.
    const auto form = std::make_unique<TForm1>(messages, variant.equation);
    const WindowSolveEnd end =
        SolveInWindow(*form, messages, variant.fields, variant.method, where);
    if (end == WindowSolveEnd::kInputMessage || end == WindowSolveEnd::kUnreadable) {
      run.notWritten.push_back(line.number);
      continue;
    }
    // The name has no separator and no "..", so the file lies in `dir`.
    const QString path = QString::fromStdString((dir / (variant.name + ".pdf")).string());
    if (const QString failure = form->Report->Save(path); !failure.isEmpty()) {
      TellFailure(failure);
      cannotWrite = true;
      run.notWritten.push_back(line.number);
      continue;
    }
    // Reached only once the PDF is saved, so the key lists no variant without a report. The answer
    // is a copy, since the form goes at the end of this pass.
    answers.push_back(AnswerOfReport(variant.name, form->Report->Contents()));
  }

  // VariantNameProblem refuses this name for a variant, so the key does not overwrite a report.
  const std::string key(kAnswerKeyName);
  const QString pdf = QString::fromStdString((dir / (key + ".pdf")).string());
  const QString csv = QString::fromStdString((dir / (key + ".csv")).string());
  // The answer key has no chart.
  const ReportChart noChart;
  // Both files are attempted before either result is looked at, so a failed PDF does not prevent
  // the CSV.
  for (const QString& failure :
       {SaveReport(AnswerKeyContent(answers, run, separator), noChart, pdf),
        Saved(csv, AnswerKeyCsv(answers))}) {
    if (!failure.isEmpty()) {
      TellFailure(failure);
      cannotWrite = true;
    }
  }
  std::fprintf(stderr, "%s\n",
               Filled(Translated("Записано отчётов: %1 из %2"),
                      {std::to_string(answers.size()), std::to_string(lines.size())})
                   .c_str());
  // A write failure outranks a faulty line. With three lines and the second malformed, two reports
  // are written and the result is kSomeVariantsNotWritten; if answers.csv fails as well, it is
  // kVariantsCannotWrite.
  if (cannotWrite)
    return kVariantsCannotWrite;
  return run.notWritten.empty() ? kAllVariantsWritten : kSomeVariantsNotWritten;
}

}  // namespace rootscan
