// The program: parses the command line, opens the store, installs the
// backends (headless or windowed), loads the first scene and runs the loop.
#pragma once

#include <memory>

namespace app {

// Runs the game to its end and gives the exit status, for main to return: the
// run's window, scene and heap are left for the process's exit to take back.
int run_program(int argc, char** argv);

// The same run in steps, for a host that owns the frame loop (the browser):
// start (null when the run ends at once, with exit_code set), one frame per
// step while it returns true, then finish for the exit status.
struct ProgramRun;
struct EndProgramRun {
  void operator()(ProgramRun* run) const;
};
using ProgramRunPtr = std::unique_ptr<ProgramRun, EndProgramRun>;
ProgramRunPtr start_program(int argc, char** argv, int& exit_code);
bool step_program(ProgramRun& run);
bool program_is_windowed(const ProgramRun& run);
int finish_program(ProgramRun& run);

}  // namespace app
