// The first start: a store file that does not exist yet, created by two copies
// of the game at once (a double-click) or by a start that is killed halfway.
// Both are real processes here, forked from the test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/store/store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// Files beside the store that say something went wrong.
std::vector<std::string> damaged_leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) found.push_back(name);
  }
  return found;
}

// A child that waits for `go` to close, then opens the store and writes its own key.
// Exit 0: opened without a recovery and wrote; 1: a recovery message; 2: an error.
pid_t start_opener(const std::string& path, const int go[2], int number) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  close(go[1]);
  char byte;
  if (read(go[0], &byte, 1) < 0) _exit(3);
  try {
    auto store = Store::open_file(path);
    if (store->recovery_message()) _exit(1);
    store->set_int("copy_" + std::to_string(number), 1);
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

TEST(StoreCreation, CopiesStartedAtOnceShareOneFreshStore) {
  constexpr int rounds = 20;
  constexpr int copies = 4;
  for (int round = 0; round < rounds; ++round) {
    store_test::TempFolder folder;
    const std::string path = folder.file("first-day/progress.sqlite");
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < copies; ++n) children.push_back(start_opener(path, go, n));
    close(go[0]);
    close(go[1]);  // every child reads end-of-file at the same moment
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status)) << "round " << round;
      ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round << " (1: called the store damaged, 2: failed)";
    }
    EXPECT_EQ(damaged_leftovers(folder.file("first-day")), std::vector<std::string>{}) << "round " << round;
    auto store = Store::open_file(path);
    EXPECT_FALSE(store->recovery_message().has_value());
    for (int n = 0; n < copies; ++n) EXPECT_EQ(store->get_int("copy_" + std::to_string(n)), 1) << "round " << round;
  }
}

TEST(StoreCreation, KillDuringCreationLeavesNothingTheNextStartCallsDamaged) {
  constexpr int rounds = 150;
  std::mt19937 random{20261225};
  std::uniform_int_distribution<int> delay_us(0, 3000);
  store_test::TempFolder folder;
  for (int round = 0; round < rounds; ++round) {
    const std::string path = folder.file("progress-" + std::to_string(round) + ".sqlite");
    const pid_t child = fork();
    if (child == 0) {
      try {
        Store::open_file(path);
      } catch (...) {
        _exit(2);
      }
      for (;;) pause();
    }
    usleep(static_cast<useconds_t>(delay_us(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto store = Store::open_file(path);
    ASSERT_FALSE(store->recovery_message().has_value()) << "round " << round << ": " << *store->recovery_message();
  }
  EXPECT_EQ(damaged_leftovers(folder.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine
