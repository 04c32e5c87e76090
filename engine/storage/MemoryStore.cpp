#include "engine/storage/MemoryStore.h"

namespace engine {

std::unique_ptr<PrefStore> makeMemoryStore(std::shared_ptr<StoreFaults> faults) {
  return std::make_unique<MemoryStore>(std::move(faults));
}

void MemoryStore::written() {
  if (faults_) owed_ = faults_->full || faults_->readOnly;
}

void MemoryStore::flush() {
  if (faults_ && !faults_->full && !faults_->readOnly) owed_ = false;
}

std::int32_t MemoryStore::getInt(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : 0;
}

void MemoryStore::setInt(const std::string& key, std::int32_t value) {
  values_.insert_or_assign(key, value);
  written();
}

std::string MemoryStore::getString(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string();
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
  values_.insert_or_assign(key, value);
  written();
}

const PrefValue* MemoryStore::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryStore::hasKey(const std::string& key) { return values_.count(key) != 0; }

void MemoryStore::deleteAll() {
  values_.clear();
  written();
}

void MemoryStore::begin() { saved_.push_back(values_); }

void MemoryStore::commit() {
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
