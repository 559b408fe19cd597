/*
 * Answers reads from a map in memory and sends each change through the same steps: database, map,
 * then report. While a transaction is open, reports queue in pending_events_ instead of reaching
 * the observer. A transaction remembers the map and the queue length at its start, so a failure
 * can restore both together with the database savepoint.
 */
#include "platform/store/store.h"

#include "platform/store/store_database.h"

namespace engine {
namespace {

// A write that fails ends the run with one line naming the file and what
// failed; SQLite's own text names a statement, which tells a player nothing.
template <class Write>
void write_or_explain(const std::string& path, std::string_view doing, Write write) {
  try {
    write();
  } catch (const SqliteError& failure) {
    // Only SqliteError is reworded; a full disk while writing the key score ends in "(writing
    // score): the disk is full".
    throw StoreError("cannot save progress to " + path + " (" + std::string(doing) + "): " + failure.plain_reason());
  }
}

}  // namespace

// values_ is declared after database_, so load() runs once database_ is set; swapping the members
// in the class would break this.
Store::Store(std::unique_ptr<StoreDatabase> database, std::string path,
             std::optional<std::string> recovery_message)
    : database_(std::move(database)),
      path_(std::move(path)),
      recovery_message_(std::move(recovery_message)),
      values_(database_->load()) {}

// Defined here because unique_ptr needs the complete StoreDatabase to delete it.
Store::~Store() = default;

int Store::get_int(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : 0;
}

std::string Store::get_text(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string();
}

// Disk first: if the write fails, memory still matches the file.
void Store::set_int(std::string_view key, int value) {
  write_or_explain(path_, "writing " + std::string(key), [&] { database_->put(key, value); });
  values_.insert_or_assign(std::string(key), value);
  report({StoreEvent::Kind::write, std::string(key), std::to_string(value)});
}

void Store::set_text(std::string_view key, std::string_view value) {
  write_or_explain(path_, "writing " + std::string(key), [&] { database_->put(key, value); });
  values_.insert_or_assign(std::string(key), std::string(value));
  report({StoreEvent::Kind::write, std::string(key), std::string(value)});
}

void Store::delete_all() {
  write_or_explain(path_, "deleting every key", [&] { database_->erase_all(); });
  values_.clear();
  report({StoreEvent::Kind::delete_all, {}, {}});
}

void Store::transaction(const std::function<void()>& writes) {
  auto values_before = values_;
  const auto events_before = pending_events_.size();
  // Outside the try: when begin fails, no savepoint exists and the depth is unchanged, so there is
  // nothing to undo.
  write_or_explain(path_, "starting a transaction", [&] { database_->begin(); });
  ++transaction_depth_;
  try {
    writes();
    write_or_explain(path_, "committing a transaction", [&] { database_->commit(); });
  } catch (...) {
    --transaction_depth_;
    database_->roll_back();
    values_ = std::move(values_before);
    // With 2 events queued at the start and 3 added since, erasing from index 2 leaves the first 2
    // for the enclosing transaction.
    pending_events_.erase(pending_events_.begin() + static_cast<std::ptrdiff_t>(events_before),
                          pending_events_.end());
    throw;
  }
  --transaction_depth_;
  // An inner transaction leaves its events queued, as an outer failure may still drop them.
  if (transaction_depth_ > 0) return;
  // Moved out first, so an observer that starts a transaction of its own cannot disturb the loop.
  auto committed = std::move(pending_events_);
  pending_events_.clear();
  for (const auto& event : committed)
    if (observer_) observer_(event);
}

std::vector<std::pair<std::string, std::string>> Store::dump() const {
  std::vector<std::pair<std::string, std::string>> lines;
  lines.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value))
      lines.emplace_back(key, std::to_string(*number));
    else
      lines.emplace_back(key, std::get<std::string>(value));
  }
  return lines;
}

void Store::set_observer(std::function<void(const StoreEvent&)> observer) {
  observer_ = std::move(observer);
}

const std::string& Store::path() const { return path_; }

const std::optional<std::string>& Store::recovery_message() const { return recovery_message_; }

// Callers have already changed disk and map, so an observer told at once reads the new value.
void Store::report(StoreEvent event) {
  if (transaction_depth_ > 0)
    pending_events_.push_back(std::move(event));
  else if (observer_)
    observer_(event);
}

}  // namespace engine
