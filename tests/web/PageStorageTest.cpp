// The page's store and host ask for a mirror of /data after each write that reaches a file,
// and only then: a write is durable in the page once the mirror after it has finished.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bridge/HostBridge.h"
#include "engine/storage/PrefStore.h"
#include "web/src/PageStorage.h"

namespace {

// A store whose mirrors are counted; each mirror notes the value of "k" it would save.
struct MirroredStore {
  std::vector<std::string> mirrored;
  std::unique_ptr<engine::PrefStore> store;
  MirroredStore() {
    store = web::savingStore(engine::makeMemoryStore(), [this] { mirrored.push_back(store->getString("k")); });
  }
};

TEST(PageStorage, EachWriteOutsideATransactionIsMirroredAfterItAndAReadIsNot) {
  struct Case {
    const char* what;
    std::function<void(engine::PrefStore&)> act;
    std::vector<std::string> mirrored;
  } cases[] = {
      {"setString", [](auto& s) { s.setString("k", "new"); }, {"new"}},
      {"setInt", [](auto& s) { s.setInt("n", 7); }, {"old"}},
      {"deleteAll", [](auto& s) { s.deleteAll(); }, {""}},
      {"flush", [](auto& s) { s.flush(); }, {"old"}},
      {"reads", [](auto& s) { (void)s.getString("k"), (void)s.getInt("n"), (void)s.hasKey("k"), (void)s.entries(); }, {}},
  };
  for (auto& c : cases) {
    MirroredStore m;
    m.store->setString("k", "old");
    m.mirrored.clear();
    c.act(*m.store);
    EXPECT_EQ(m.mirrored, c.mirrored) << c.what;
  }
}

TEST(PageStorage, ATransactionIsMirroredOnceAtItsOutermostCommit) {
  MirroredStore m;
  m.store->transaction([&] {
    m.store->setString("k", "a");
    m.store->transaction([&] {
      m.store->setString("k", "b");
      m.store->setInt("n", 1);
    });
    EXPECT_TRUE(m.mirrored.empty()) << "an inner commit reaches no file";
    m.store->setString("k", "c");
  });
  EXPECT_EQ(m.mirrored, std::vector<std::string>{"c"});

  // A guard that ends without its commit rolls back: nothing to mirror.
  m.mirrored.clear();
  {
    engine::PrefStore::Transaction scope(*m.store);
    m.store->setString("k", "dropped");
  }
  EXPECT_TRUE(m.mirrored.empty());
  EXPECT_EQ(m.store->getString("k"), "c");
}

TEST(PageStorage, AThrowingTransactionIsNotMirroredAndAnInnerOneCaughtKeepsTheOuter) {
  MirroredStore m;
  m.store->setString("k", "before");
  m.mirrored.clear();
  EXPECT_THROW(m.store->transaction([&] {
    m.store->setString("k", "lost");
    throw std::runtime_error("broken");
  }),
               std::runtime_error);
  EXPECT_TRUE(m.mirrored.empty());
  EXPECT_EQ(m.store->getString("k"), "before");

  m.store->transaction([&] {
    m.store->setString("k", "outer");
    try {
      m.store->transaction([&] {
        m.store->setString("k", "inner");
        throw std::runtime_error("broken");
      });
    } catch (const std::runtime_error&) {
    }
  });
  EXPECT_EQ(m.mirrored, std::vector<std::string>{"outer"});
}

struct FakeHost : engine::HostBackend {
  std::vector<std::string> calls;
  void call(const std::string& method, const std::vector<std::string>&) override {
    calls.push_back(method);
    if (method == "Broken") throw engine::HostCallError("Broken: refused");
  }
};

TEST(PageStorage, EveryHostCallIsMirroredAfterItAlsoOneThatThrows) {
  auto* inner = new FakeHost;
  std::vector<std::size_t> mirroredAfter;  // how many calls the host had seen at each mirror
  auto host = web::savingHost(std::unique_ptr<engine::HostBackend>(inner), [&] { mirroredAfter.push_back(inner->calls.size()); });
  host->call("SendEvent", {"start"});
  EXPECT_THROW(host->call("Broken", {}), engine::HostCallError);
  host->settle();
  EXPECT_EQ(mirroredAfter, (std::vector<std::size_t>{1, 2}));
}

TEST(PageStorage, ThePlayersAnswerToThePurchaseQuestionIsMirroredAfterItsSaleIsRecorded) {
  host::ConfirmAnswered later;  // the player answers after the host call has returned
  std::vector<std::string> events;
  auto confirm = web::savingConfirm([&](const host::PurchaseQuestion&, host::ConfirmAnswered a) { later = std::move(a); },
                                    [&] { events.push_back("mirror"); });
  confirm(host::PurchaseQuestion{}, [&](host::ConfirmAnswer a) {
    events.push_back(a == host::ConfirmAnswer::Buy ? "recorded" : "declined");
  });
  EXPECT_TRUE(events.empty()) << "asking writes nothing";
  ASSERT_TRUE(later);
  later(host::ConfirmAnswer::Buy);
  EXPECT_EQ(events, (std::vector<std::string>{"recorded", "mirror"}));
}

}  // namespace
