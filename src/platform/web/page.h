// What the game tells the page it runs in (web/shell.html and page_glue.js).
#pragma once

#include <string>

namespace engine::web {

// Saves the saved-progress folder (IDBFS) to the browser's IndexedDB. Cheap to
// call after every write: flushes that arrive while one runs are merged into one more.
void flush_store();

// Opens an http(s) address in a new tab (anything else is refused).
void open_in_new_tab(const std::string& url);

// The run has ended with this exit status (shown on the page, read by the tests).
void report_exit(int status);

}  // namespace engine::web
