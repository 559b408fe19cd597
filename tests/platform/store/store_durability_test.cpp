// A write that has returned must survive the game being killed at once (SIGKILL),
// and a transaction must be all or nothing even when killed halfway.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>

#include "platform/store/store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// A child process writing to the store, reporting each finished write on a pipe.
struct Writer {
  pid_t pid;
  int acks;  // read end of the pipe
};

void acknowledge(int fd, int number) {
  if (write(fd, &number, sizeof number) != sizeof number) _exit(4);
}

Writer start_writer(const std::string& path, const std::function<void(Store&, int)>& work) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    try {
      auto store = Store::open_file(path);
      work(*store, fds[1]);
    } catch (...) {
      _exit(3);
    }
    for (;;) pause();
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Kills the writer and returns every number it acknowledged before dying.
std::vector<int> kill_writer(const Writer& writer) {
  kill(writer.pid, SIGKILL);
  int status = 0;
  waitpid(writer.pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, exit "
                                   << WEXITSTATUS(status);
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(writer.acks, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(got));
  close(writer.acks);
  std::vector<int> numbers(bytes.size() / sizeof(int));
  if (!numbers.empty()) std::memcpy(numbers.data(), bytes.data(), numbers.size() * sizeof(int));
  return numbers;
}

int wait_for_ack(const Writer& writer) {
  int number = -1;
  EXPECT_EQ(read(writer.acks, &number, sizeof number), static_cast<ssize_t>(sizeof number));
  return number;
}

std::string round_key(int round, int write) {
  return "round_" + std::to_string(round) + "_" + std::to_string(write);
}

class StoreDurability : public testing::Test {
 protected:
  void SetUp() override { Store::open_file(path_); }  // created before any child runs

  store_test::TempFolder folder_;
  std::string path_ = folder_.file("progress.sqlite");
  std::mt19937 random_{20240611};
};

TEST_F(StoreDurability, WriteSurvivesKillTheMomentItReturns) {
  const Writer writer = start_writer(path_, [](Store& store, int ack) {
    store.set_int("cek_point", 3);
    acknowledge(ack, 1);
  });
  ASSERT_EQ(wait_for_ack(writer), 1);
  kill_writer(writer);
  auto store = Store::open_file(path_);
  EXPECT_FALSE(store->recovery_message().has_value());
  EXPECT_EQ(store->get_int("cek_point"), 3);
}

TEST_F(StoreDurability, EveryAcknowledgedWriteSurvivesKillsAtRandomMoments) {
  constexpr int rounds = 300;
  std::uniform_int_distribution<int> delay_us(0, 8000);
  int acknowledged = 0;
  for (int round = 0; round < rounds; ++round) {
    const Writer writer = start_writer(path_, [round](Store& store, int ack) {
      for (int n = 0;; ++n) {
        store.set_int(round_key(round, n), n + 1);  // never 0, so "present" is visible
        acknowledge(ack, n);
      }
    });
    // Let the writer get going first (it is slow to start under sanitizers),
    // so the kill lands among writes rather than before the first.
    std::vector<int> acks{wait_for_ack(writer)};
    usleep(static_cast<useconds_t>(delay_us(random_)));
    for (int n : kill_writer(writer)) acks.push_back(n);
    acknowledged += static_cast<int>(acks.size());

    auto store = Store::open_file(path_);
    ASSERT_FALSE(store->recovery_message().has_value()) << *store->recovery_message();
    for (int n : acks) ASSERT_EQ(store->get_int(round_key(round, n)), n + 1) << "round " << round;
    // Only the one write that was under way when the kill came may be there unacknowledged.
    const int after_in_flight = static_cast<int>(acks.size()) + 1;
    ASSERT_EQ(store->get_int(round_key(round, after_in_flight)), 0) << "round " << round;
  }
  RecordProperty("acknowledged_writes", acknowledged);
  EXPECT_GT(acknowledged, rounds);  // the kills did land between writes, not only before them
}

TEST_F(StoreDurability, TransactionKilledHalfwayLeavesAllOrNothing) {
  constexpr int rounds = 60;
  constexpr int batch = 24;
  std::uniform_int_distribution<int> delay_us(0, 8000);
  for (int round = 0; round < rounds; ++round) {
    const Writer writer = start_writer(path_, [round](Store& store, int ack) {
      for (int group = 0;; ++group) {
        store.transaction([&] {
          for (int i = 0; i < batch; ++i) store.set_int(round_key(round, group * batch + i), 1);
        });
        acknowledge(ack, group);
      }
    });
    usleep(static_cast<useconds_t>(delay_us(random_)));
    const auto acks = kill_writer(writer);

    auto store = Store::open_file(path_);
    ASSERT_FALSE(store->recovery_message().has_value());
    for (int group = 0; group <= static_cast<int>(acks.size()); ++group) {
      int present = 0;
      for (int i = 0; i < batch; ++i) present += store->get_int(round_key(round, group * batch + i));
      if (group < static_cast<int>(acks.size())) {
        ASSERT_EQ(present, batch) << "round " << round << " group " << group;
      }
      ASSERT_TRUE(present == 0 || present == batch) << "round " << round << " group " << group;
    }
  }
}

}  // namespace
}  // namespace engine
