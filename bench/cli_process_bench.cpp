// The whole rootscan-cli process, start to exit, as a user or a script meets it: the
// default input, and 1..7 with the search step 1E-11 (6e11 scan points), which is to take
// under 0.1 s of wall time.
// Run: build/bench/cli_process_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"

namespace {

struct Input {
  std::string name;
  std::vector<std::string> arguments;
  double mostMilliseconds;
};

const std::vector<Input> kInputs = {
    {"default input", {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"}, 100},
    {"1..7 search step 1E-11", {"--separator", ",", "1", "7", "1E-11", "0,0001", "0,1"}, 100},
};

// Runs the program with its output thrown away; returns its exit status.
int RunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(ROOTSCAN_CLI)};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, ROOTSCAN_CLI, &actions, nullptr, argv.data(), environ) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

void RunCli(benchmark::State& state, const std::vector<std::string>& arguments) {
  for (auto _ : state) {
    if (RunProgram(arguments) != 0) {
      state.SkipWithError("rootscan-cli failed");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Input& input : kInputs) {
    benchmark::RegisterBenchmark(input.name.c_str(), RunCli, input.arguments)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool fastEnough = true;
  for (const Input& input : kInputs) {
    if (const double time = reporter.Time(input.name); time > 0) {
      std::printf("%-24s %.1f ms wall time per run (under %.0f ms: %s)\n", input.name.c_str(), time,
                  input.mostMilliseconds, time < input.mostMilliseconds ? "yes" : "NO");
      fastEnough = fastEnough && time < input.mostMilliseconds;
    }
  }
  benchmark::Shutdown();
  return fastEnough ? 0 : 1;
}
