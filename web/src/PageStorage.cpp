#include "web/src/PageStorage.h"

#include <emscripten.h>

#include <vector>

namespace web {

void requestSave() {
  EM_ASM({
    if (Module.thRequestSave) Module.thRequestSave();
  });
}

namespace {

class SavingStore : public engine::PrefStore {
 public:
  explicit SavingStore(std::unique_ptr<engine::PrefStore> inner) : inner_(std::move(inner)) {}

  std::int32_t getInt(const std::string& key) override { return inner_->getInt(key); }
  std::string getString(const std::string& key) override { return inner_->getString(key); }
  bool hasKey(const std::string& key) override { return inner_->hasKey(key); }
  std::vector<engine::PrefEntry> entries() override { return inner_->entries(); }
  void setInt(const std::string& key, std::int32_t value) override {
    inner_->setInt(key, value);
    written();
  }
  void setString(const std::string& key, const std::string& value) override {
    inner_->setString(key, value);
    written();
  }
  void deleteAll() override {
    inner_->deleteAll();
    written();
  }
  Health health() override { return inner_->health(); }
  std::optional<Health> takeNotice() override { return inner_->takeNotice(); }
  void flush() override {
    inner_->flush();
    requestSave();
  }

 protected:
  // The inner store's own transactions, through its public guard.
  void begin() override { open_.push_back(std::make_unique<Transaction>(*inner_)); }
  void commit() override {
    open_.back()->commit();
    open_.pop_back();
    written();
  }
  void rollback() override { open_.pop_back(); }

 private:
  // Inside a transaction nothing reaches the file before the outermost commit.
  void written() {
    if (open_.empty()) requestSave();
  }

  std::unique_ptr<engine::PrefStore> inner_;
  std::vector<std::unique_ptr<Transaction>> open_;
};

class SavingHost : public engine::HostBackend {
 public:
  explicit SavingHost(std::unique_ptr<engine::HostBackend> inner) : inner_(std::move(inner)) {}
  void call(const std::string& method, const std::vector<std::string>& args) override {
    struct SaveAfter {
      ~SaveAfter() { requestSave(); }
    } save;
    inner_->call(method, args);
  }
  void settle() override { inner_->settle(); }

 private:
  std::unique_ptr<engine::HostBackend> inner_;
};

}  // namespace

std::unique_ptr<engine::PrefStore> savingStore(std::unique_ptr<engine::PrefStore> store) {
  return std::make_unique<SavingStore>(std::move(store));
}

std::unique_ptr<engine::HostBackend> savingHost(std::unique_ptr<engine::HostBackend> host) {
  return std::make_unique<SavingHost>(std::move(host));
}

}  // namespace web
