// `rootscan --variants` of a course's list of ten variants (one line of it no variant), start
// to exit, as a teacher runs it: every report and the answer key are to be written within
// 5 s of wall time and 200 MB of peak memory. Beside it, the nine reports written by nine
// runs of `rootscan --report`, one process each, as a teacher would have made them before.
// Run: build/bench/variants_process_bench
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/window/variants/ten_variants.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMostSeconds = 5;
constexpr double kMostMegabytes = 200;

struct Figures {
  int status = -1;
  double seconds = 0;
  double megabytes = 0;
};

// Standard error carries the progress, which is no part of the figures.
Figures Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(ROOTSCAN_WINDOW)};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // No display: written offscreen; the Russian locale, whose decimal comma the list uses.
  std::string locale = "LANG=ru_RU.UTF-8";
  char* envp[] = {locale.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Figures figures;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, ROOTSCAN_WINDOW, &actions, nullptr, argv.data(), envp) == 0) {
    rusage usage{};
    wait4(pid, &figures.status, 0, &usage);
    figures.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  }
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return figures;
}

}  // namespace

int main() {
  using namespace rootscan;
  const fs::path dir = fs::temp_directory_path() / "rootscan-variants-bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string list = (dir / "variants.txt").string();
  std::ofstream(list) << TenVariants();

  const Figures all = Run({"--variants", list, (dir / "out").string()});
  // Status 1: the line that is no variant is left out, the nine others are written.
  const bool written = WIFEXITED(all.status) && WEXITSTATUS(all.status) == 1 &&
                       fs::exists(dir / "out" / "answers.csv");
  double oneByOne = 0;
  for (const ListedVariant& v : kTen) {
    std::vector<std::string> arguments{"--report", (dir / "alone.pdf").string(), "--method",
                                       MethodKey(v.method)};
    if (!v.equation.empty())
      arguments.insert(arguments.end(), {"--equation", v.equation});
    arguments.push_back("--");
    arguments.insert(arguments.end(), v.fields.begin(), v.fields.end());
    oneByOne += Run(arguments).seconds;
  }
  fs::remove_all(dir);
  if (!written) {
    std::printf("rootscan --variants failed (wait status %d)\n", all.status);
    return 1;
  }
  const bool fastEnough = all.seconds <= kMostSeconds;
  const bool smallEnough = all.megabytes <= kMostMegabytes;
  std::printf(
      "ten variants, nine written: %.2f s wall time (within %.0f s: %s), %.0f MB peak memory "
      "(within %.0f MB: %s); the nine by --report one process each: %.2f s\n",
      all.seconds, kMostSeconds, fastEnough ? "yes" : "NO", all.megabytes, kMostMegabytes,
      smallEnough ? "yes" : "NO", oneByOne);
  return fastEnough && smallEnough ? 0 : 1;
}
