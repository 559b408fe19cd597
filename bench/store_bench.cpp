// Saved progress store: a read from memory, a durable write, and a transaction
// of 24 writes (the size of the first-run creation), on a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/store.h"

namespace {

// A store file in a scratch folder that is removed afterwards.
class ScratchStore {
 public:
  ScratchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    store_ = engine::Store::open_file((folder_ / "progress.sqlite").string());
    for (int i = 0; i < 24; ++i) store_->set_int("key_" + std::to_string(i), i);
    store_->set_text("id_player", "asd");
  }
  ~ScratchStore() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  engine::Store& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Store> store_;
};

void read_int(benchmark::State& state) {
  ScratchStore scratch;
  for (auto _ : state) benchmark::DoNotOptimize(scratch.store().get_int("key_12"));
}
BENCHMARK(read_int);

void read_text(benchmark::State& state) {
  ScratchStore scratch;
  for (auto _ : state) benchmark::DoNotOptimize(scratch.store().get_text("id_player"));
}
BENCHMARK(read_text);

void durable_write(benchmark::State& state) {
  ScratchStore scratch;
  int value = 0;
  for (auto _ : state) scratch.store().set_int("cek_point", ++value);
}
BENCHMARK(durable_write)->Unit(benchmark::kMicrosecond);

void transaction_of_24_writes(benchmark::State& state) {
  ScratchStore scratch;
  int value = 0;
  for (auto _ : state) {
    ++value;
    scratch.store().transaction([&] {
      for (int i = 0; i < 24; ++i) scratch.store().set_int("key_" + std::to_string(i), value);
    });
  }
}
BENCHMARK(transaction_of_24_writes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
