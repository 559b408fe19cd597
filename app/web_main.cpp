// first-day in the browser: the same program as main.cpp, with the browser's
// frame callback stepping it. The page passes the command line (edition,
// language, store path, autoplay).
#include "app/program.h"
#include "platform/web/main_loop.h"
#include "platform/web/page.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  app::ProgramRunPtr run = app::start_program(argc, argv, exit_code);
  if (!run) {
    engine::web::report_exit(exit_code);
    return exit_code;
  }
  // A windowed game steps once per browser frame; a headless one (the playtest
  // bot) runs its fixed steps for most of each browser frame.
  engine::web::MainLoopOptions options;
  if (!app::program_is_windowed(*run)) options.busy_ms = 12;
  app::ProgramRun* r = run.release();
  engine::web::run_main_loop([r] { return app::step_program(*r); },
                             [r] {
                               app::ProgramRunPtr ended(r);
                               engine::web::report_exit(app::finish_program(*ended));
                             },
                             options);
  return 0;
}
