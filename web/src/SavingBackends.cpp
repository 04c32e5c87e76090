// The store and the host as the page uses them: each write asks for a mirror of /data
// (PageStorage.h). Plain C++, so that the desktop's tests run it (tests/web).
#include <functional>
#include <vector>

#include "web/src/PageStorage.h"

namespace web {

namespace {

class SavingStore : public engine::PrefStore {
 public:
  SavingStore(std::unique_ptr<engine::PrefStore> inner, std::function<void()> save)
      : inner_(std::move(inner)), save_(std::move(save)) {}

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
    save_();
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
    if (open_.empty()) save_();
  }

  std::unique_ptr<engine::PrefStore> inner_;
  std::function<void()> save_;
  std::vector<std::unique_ptr<Transaction>> open_;
};

class SavingHost : public engine::HostBackend {
 public:
  SavingHost(std::unique_ptr<engine::HostBackend> inner, std::function<void()> save)
      : inner_(std::move(inner)), save_(std::move(save)) {}
  void call(const std::string& method, const std::vector<std::string>& args) override {
    // Also after a call that throws: it may have written before it failed.
    struct SaveAfter {
      std::function<void()>& save;
      ~SaveAfter() { save(); }
    } after{save_};
    inner_->call(method, args);
  }
  void settle() override { inner_->settle(); }

 private:
  std::unique_ptr<engine::HostBackend> inner_;
  std::function<void()> save_;
};

}  // namespace

std::unique_ptr<engine::PrefStore> savingStore(std::unique_ptr<engine::PrefStore> store, std::function<void()> save) {
  return std::make_unique<SavingStore>(std::move(store), std::move(save));
}

std::unique_ptr<engine::HostBackend> savingHost(std::unique_ptr<engine::HostBackend> host, std::function<void()> save) {
  return std::make_unique<SavingHost>(std::move(host), std::move(save));
}

host::PurchaseConfirm savingConfirm(host::PurchaseConfirm ask, std::function<void()> save) {
  return [ask = std::move(ask), save = std::move(save)](const host::PurchaseQuestion& question,
                                                        host::ConfirmAnswered answered) {
    ask(question, [answered = std::move(answered), save](host::ConfirmAnswer answer) {
      answered(answer);
      save();
    });
  };
}

}  // namespace web
