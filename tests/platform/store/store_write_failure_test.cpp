// A write the disk refuses ends the run with one line that names the file and
// what failed, in words a player can act on, never SQLite's statement text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/sqlite_connection.h"
#include "platform/store/store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ReasonCase {
  const char* name;
  int code;
  const char* reason;
};

class WriteFailureReason : public testing::TestWithParam<ReasonCase> {};

TEST_P(WriteFailureReason, SaysWhatFailedInPlainWords) {
  const SqliteError error(GetParam().code, "INSERT INTO entries (key, value) VALUES (?1, ?2): whatever SQLite said");
  EXPECT_EQ(error.plain_reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Codes, WriteFailureReason,
                         testing::Values(ReasonCase{"full", SQLITE_FULL, "the disk is full"},
                                         ReasonCase{"read_only", SQLITE_READONLY_DBMOVED, "the file is read-only"},
                                         ReasonCase{"io", SQLITE_IOERR_WRITE,
                                                    "the disk could not be written (I/O error)"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A child process whose files may not grow past a limit, as on a disk that
// fills up mid-run: it writes until the store refuses and sends the message back.
std::string message_when_the_disk_refuses(const std::string& path) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    std::string message = "no write failed";
    try {
      auto store = Store::open_file(path);
      signal(SIGXFSZ, SIG_IGN);  // a refused write, not a killed process
      const rlimit limit{60013, 60013};
      setrlimit(RLIMIT_FSIZE, &limit);
      for (int n = 0; n < 1000; ++n) store->set_text("page_" + std::to_string(n), std::string(3000, 'x'));
    } catch (const std::exception& error) {
      message = error.what();
    }
    if (write(pipe_fds[1], message.data(), message.size()) < 0) _exit(2);
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string message;
  char buffer[1024];
  for (ssize_t got; (got = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
  close(pipe_fds[0]);
  waitpid(child, nullptr, 0);
  return message;
}

TEST(StoreWriteFailure, RefusedWriteIsOneLineNamingTheFileAndTheKey) {
  store_test::TempFolder folder;
  const std::string path = folder.file("progress.sqlite");
  const std::string message = message_when_the_disk_refuses(path);
  EXPECT_THAT(message, HasSubstr("cannot save progress to " + path + " (writing page_"));
  EXPECT_THAT(message, Not(HasSubstr("INSERT")));
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  // What was written before the disk refused is still there.
  auto store = Store::open_file(path);
  EXPECT_FALSE(store->recovery_message().has_value());
  EXPECT_EQ(store->get_text("page_0"), std::string(3000, 'x'));
}

}  // namespace
}  // namespace engine
