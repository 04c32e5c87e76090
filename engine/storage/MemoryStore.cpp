/*
 * Keeps preference values in one vector sorted by key, with binary search behind reads and writes
 * alike. Setters and deleteAll change the vector first, then note in owed_ whether the faults
 * would have kept the write from a file. Transactions stack whole copies of the vector, so undoing
 * a level puts its copy back.
 */
#include "engine/storage/MemoryStore.h"

#include <algorithm>

namespace engine {

std::unique_ptr<PrefStore> makeMemoryStore(std::shared_ptr<StoreFaults> faults) {
  return std::make_unique<MemoryStore>(std::move(faults));
}

// A write with both faults cleared also resets owed_, since it stands for everything owed reaching
// the file.
void MemoryStore::written() {
  if (faults_) owed_ = faults_->full || faults_->readOnly;
}

void MemoryStore::flush() {
  if (faults_ && !faults_->full && !faults_->readOnly) owed_ = false;
}

MemoryStore::Values::iterator MemoryStore::position(Values& values, const std::string& key) {
  return std::lower_bound(values.begin(), values.end(), key, [](const auto& entry, const std::string& k) { return entry.first < k; });
}

MemoryStore::Values::const_iterator MemoryStore::position(const Values& values, const std::string& key) {
  return std::lower_bound(values.begin(), values.end(), key, [](const auto& entry, const std::string& k) { return entry.first < k; });
}

// Keys in rising order skip the search: after "a" and "c", "d" goes straight to the end. "b" is
// searched for and inserted between them, and a second "c" replaces the first one's value.
void MemoryStore::append(Values& values, std::string key, PrefValue value) {
  if (values.empty() || values.back().first < key) {
    values.emplace_back(std::move(key), std::move(value));
    return;
  }
  auto it = position(values, key);
  if (it != values.end() && it->first == key) it->second = std::move(value);
  else values.emplace(it, std::move(key), std::move(value));
}

void MemoryStore::set(const std::string& key, PrefValue value) {
  auto it = position(values_, key);
  if (it != values_.end() && it->first == key) it->second = std::move(value);
  else values_.emplace(it, key, std::move(value));
  written();
}

// The pointer leads into values_, so a later insert, deleteAll or rollback can leave it dangling.
const PrefValue* MemoryStore::find(const std::string& key) const {
  auto it = position(values_, key);
  return it != values_.end() && it->first == key ? &it->second : nullptr;
}

std::int32_t MemoryStore::getInt(const std::string& key) {
  const PrefValue* value = find(key);
  const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
  return number ? *number : 0;
}

void MemoryStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }

std::string MemoryStore::getString(const std::string& key) {
  const PrefValue* value = find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string();
}

void MemoryStore::setString(const std::string& key, const std::string& value) { set(key, value); }

bool MemoryStore::hasKey(const std::string& key) { return find(key) != nullptr; }

void MemoryStore::deleteAll() {
  values_.clear();
  written();
}

void MemoryStore::begin() { saved_.push_back(values_); }

void MemoryStore::commit() {
  // The current values stay; only this level's copy goes. An outer level's older copy can still
  // undo them.
  if (!saved_.empty()) saved_.pop_back();
}

void MemoryStore::rollback() {
  if (saved_.empty()) return;
  values_ = std::move(saved_.back());
  saved_.pop_back();
}

std::vector<PrefEntry> MemoryStore::entries() {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace engine
