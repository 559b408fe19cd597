// Runs the first-day executable as players and CI do, and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct ProgramRun {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;  // stdout and stderr together
};

// Runs a shell command line (an executable elsewhere, or with its environment set).
inline ProgramRun run_command(const std::string& command) {
  const std::string cmd = command + " 2>&1";
  ProgramRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// `args` are appended to the executable's path as a shell word list.
inline ProgramRun run_program(const std::string& args) { return run_command(std::string(FD_EXE) + " " + args); }

}  // namespace test
