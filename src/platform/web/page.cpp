/*
 * Calls hooks on the page's Module object, skipping absent ones, and opens web links.
 */
#include "platform/web/page.h"

#include <emscripten.h>

namespace engine::web {

void flush_store() {
  EM_ASM({
    if (Module.fdFlushStore) Module.fdFlushStore();
  });
}

void open_in_new_tab(const std::string& url) {
  EM_ASM({
    var address = UTF8ToString($0);
    var lower = address.toLowerCase();
    if (lower.indexOf("https://") == 0 || lower.indexOf("http://") == 0) window.open(address, "_blank", "noopener");
  }, url.c_str());
}

void report_exit(int status) {
  EM_ASM({
    if (Module.fdExit) Module.fdExit($0);
  }, status);
}

}  // namespace engine::web
