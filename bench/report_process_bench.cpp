// `rootscan --report` of a dense solve, start to exit, as a script meets it: sin(1/x) on
// 0,001..1 with the search step 1E-7 gives 318 lines. The report is to be written within
// 10 s of wall time and 200 MB of peak memory (the process's maximum resident set).
// Run: build/bench/report_process_bench
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kMostSeconds = 10;
constexpr double kMostMegabytes = 200;

struct Figures {
  int status = -1;
  double seconds = 0;
  double megabytes = 0;
};

Figures RunReport(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(ROOTSCAN_WINDOW)};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // No display: the report is written offscreen; the Russian locale, as a student's.
  std::vector<std::string> environment{"LANG=ru_RU.UTF-8"};
  std::vector<char*> envp;
  for (std::string& variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  Figures figures;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, ROOTSCAN_WINDOW, nullptr, nullptr, argv.data(), envp.data()) != 0)
    return figures;
  rusage usage{};
  wait4(pid, &figures.status, 0, &usage);
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  return figures;
}

}  // namespace

int main() {
  const std::string file =
      (std::filesystem::temp_directory_path() / "rootscan-dense-report.pdf").string();
  const Figures figures = RunReport({"--report", file, "--equation", "sin(1/x)", "--", "0,001", "1",
                                     "0,0000001", "0,0001", "0,001"});
  const auto bytes = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  std::filesystem::remove(file);
  if (figures.status != 0) {
    std::printf("rootscan --report failed (status %d)\n", figures.status);
    return 1;
  }
  const bool fastEnough = figures.seconds <= kMostSeconds;
  const bool smallEnough = figures.megabytes <= kMostMegabytes;
  std::printf(
      "dense sin(1/x) report, 318 lines: %.1f s wall time (within %.0f s: %s), %.0f MB "
      "peak memory (within %.0f MB: %s), PDF of %.0f kB\n",
      figures.seconds, kMostSeconds, fastEnough ? "yes" : "NO", figures.megabytes, kMostMegabytes,
      smallEnough ? "yes" : "NO", static_cast<double>(bytes) / 1024);
  return fastEnough && smallEnough ? 0 : 1;
}
