#include "frontend/open_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/core/engine.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

extern char** environ;

namespace game {

void open_link(engine::Engine& engine, const std::string& url) {
  engine.log("open link " + url);
  if (engine.headless || url.empty()) return;
#ifdef __EMSCRIPTEN__
  engine::web::open_in_new_tab(url);  // a browser has no programs to start
#else
  // An argument vector, never a shell line: the address cannot become a command.
  std::string program = "xdg-open";
  std::string address = url;
  std::vector<char*> argv = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    engine.log("could not start xdg-open for " + url);
    return;
  }
  // The opener returns quickly; reap it off the game thread so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
#endif
}

}  // namespace game
