#include "frontend/open_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

extern char** environ;

namespace game {

namespace {

bool starts_with_scheme(const std::string& url, const std::string& scheme) {
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

// RFC 3986's unreserved characters stay as they are; every other byte is %XX.
bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

bool is_web_address(const std::string& url) {
  size_t host = 0;
  if (starts_with_scheme(url, "https://")) host = 8;
  else if (starts_with_scheme(url, "http://")) host = 7;
  else return false;
  if (host >= url.size() || url[host] == '/') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

std::string fill_link(std::string page, const std::string& slot, const std::string& value) {
  const auto at = page.find(slot);
  if (at == std::string::npos) return page;
  static const char* const kHex = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : value) {
    if (unreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return page.replace(at, slot.size(), encoded);
}

void open_link(engine::Engine& engine, const std::string& url) {
  if (url.empty()) return;
  if (!is_web_address(url)) {
    engine.log("link refused (not an http:// or https:// address): " + url);
    return;
  }
  engine.log("open link " + url);
  if (engine.headless) return;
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
