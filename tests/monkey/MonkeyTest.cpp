// A seeded random player: taps on what is visible and interactable and on random points,
// random text typed and pasted, random host answers (late, repeated, malformed, for the
// wrong object), navigation, restarts on the same store, date and time-scale changes.
// Purchases are answered by a model of a store (PurchaseModel): by purchase id, out of
// order, twice, pending and later paid or declined, often while the battle or the start
// screen is loaded, and what is owed or pending is sent again at each restart. After every event the store invariants hold, every acknowledged paid purchase
// is credited exactly once (with the currency and amount of the tier tapped), and the game
// never stays behind the training lock panel. A failure names the seed and the event, so the run replays:
//   TH_MONKEY_SEED=<seed> TH_MONKEY_EVENTS=<n> build/tests/test_monkey --gtest_filter=Monkey.Replay
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "Invariants.h"
#include "PurchaseModel.h"
#include "engine/bridge/ScriptedHost.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"
#include "game/GameSetup.h"
#include "game/core/BtnHan.h"
#include "game/core/Keys.h"
#include "game/screens/hub/ManagerUi.h"

namespace {

namespace fs = std::filesystem;

class Monkey {
 public:
  Monkey(std::uint64_t seed, fs::path dir) : seed_(seed), rng_(seed), dir_(std::move(dir)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    boot();
  }

  // Runs `events` events; returns "" or what broke.
  std::string run(int events) {
    const bool trace = std::getenv("TH_MONKEY_TRACE") != nullptr;
    for (event_ = 0; event_ < events; ++event_) {
      std::string what = step();
      if (trace) std::printf("%d: %s\n", event_, what.c_str());
      std::string broken = check();
      if (!broken.empty())
        return "seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + " (" + what + "): " + broken;
    }
    return "";
  }

 private:
  void boot() {
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{{}, seed_ + restarts_, false});
    engine_->setPrefs(engine::openSqliteStore(engine::prefsFile(dir_), engine_->log()));
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    engine_->bridge().setBackend(std::move(host));
    engine_->calendar().setFixed(date_);
    engine_->network().force(engine::Reachability::LocalAreaNetwork);
    game::registerGame(*engine_);
    calls_ = 0;
    hostFailing_ = false;
    model_.restart();
    engine_->bridge().post({"UiManager", "OwedPurchases", model_.owedList()});
    h_ = std::make_unique<engine::Harness>(*engine_);
    h_->load(engine_->sceneName(0));
    h_->frames(2);
  }

  int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

  std::vector<engine::Object*> clickable() {
    std::vector<engine::Object*> out;
    engine_->forEachObject([&](engine::Object& o) {
      if (auto* b = o.get<engine::Button>(); b && b->isEnabled() && b->interactable && engine_->input().whyNotClickable(o).empty())
        out.push_back(&o);
    });
    return out;
  }

  std::string randomText() {
    static const char* pieces[] = {"a", "Z", "9", "#", " ", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xFF", "\x01", "\n", "abcdef", "123456"};
    std::string t;
    int n = pick(10) == 0 ? 500 + pick(3000) : pick(12);
    for (int i = 0; i < n; ++i) t += pieces[pick(13)];
    return t;
  }

  std::string step() {
    int r = pick(100);
    if (r < 38) {
      auto list = clickable();
      if (list.empty()) return waitSome();
      engine::Object* o = list[pick(int(list.size()))];
      std::string path = o->path();
      engine::Rect rect = o->rect().worldRect();
      lastTap_ = path;
      engine_->input().tap({rect.x + rect.w / 2, rect.y + rect.h / 2});
      return "tap " + path;
    }
    if (r < 44) {
      lastTap_.clear();  // what it hits is not known here
      engine_->input().tap({float(uniform(-640, 640)), float(uniform(-360, 360))});
      return "tap a random point";
    }
    if (r < 52) {
      std::vector<engine::InputField*> fields;
      engine_->forEachObject([&](engine::Object& o) {
        if (auto* f = o.get<engine::InputField>(); f && f->isEnabled()) fields.push_back(f);
      });
      if (fields.empty()) return waitSome();
      auto* f = fields[pick(int(fields.size()))];
      engine_->input().focus(f);
      std::string t = randomText();
      if (pick(2)) engine_->input().textInput(t);
      else engine_->input().paste(t);
      if (pick(4) == 0) engine_->input().enter();
      return "text into " + f->object().path();
    }
    if (r < 58) return hostAnswer();
    if (r < 61) return purchaseAnswer();
    if (r < 65) {
      auto& names = game::sceneNames();
      std::string s = names[pick(int(names.size()))];
      h_->load(s);
      return "load " + s;
    }
    if (r < 66) return restart();
    if (r < 68) {
      static const int deltas[] = {1, -1, 30, -400};
      std::tm t = engine_->calendar().localNow();
      t.tm_mday += deltas[pick(4)];
      std::mktime(&t);
      date_ = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
      engine_->calendar().setFixed(date_);
      return "date " + std::to_string(date_);
    }
    if (r < 70) {
      engine_->setTimeScale(pick(2) ? 1.0f : 2.0f);
      return "time scale";
    }
    if (r < 72) {
      static const engine::Reachability nets[] = {engine::Reachability::LocalAreaNetwork, engine::Reachability::CarrierData,
                                                  engine::Reachability::NotReachable};
      engine_->network().force(nets[pick(4) == 0 ? 2 : pick(2)]);
      return "network";
    }
    if (r < 73) {
      hostFailing_ = pick(2) == 0;
      host_->failAll(hostFailing_);
      return "host fails";
    }
    return waitSome();
  }

  std::string waitSome() {
    double s = pick(8) == 0 ? uniform(1, 6) : uniform(0, 0.6);
    h_->waitGame(s);
    return "wait " + std::to_string(s);
  }

  std::string hostAnswer() {
    static const char* objects[] = {"StartManager", "UiManager", "Canvas", "NoSuchObject"};
    // Purchase answers come from the store model (purchaseAnswer); to other objects they are noise.
    static const char* methods[] = {"RegResult", "LoginResult", "ThirdLoginResult", "ShopResult", "OwedPurchases", "Bogus"};
    engine::HostMessage m{objects[pick(4)], methods[pick(6)], kArgs[pick(8)]};
    if (m.object == std::string("UiManager") && (m.method == std::string("ShopResult") || m.method == std::string("OwedPurchases")))
      m.object = "Canvas";
    double delay = pick(3) == 0 ? uniform(0, 3) : 0;
    int copies = pick(5) == 0 ? 2 : 1;
    for (int i = 0; i < copies; ++i) engine_->bridge().post(m, delay);
    engine_->frame(0);
    return "host " + m.object + "." + m.method + "(" + m.arg + ")";
  }

  // The store answers the oldest unanswered purchase, "1" (paid) or a refusal, often while a
  // screen without the hub overlay is loaded.
  std::string purchaseAnswer() {
    // A host that refuses every call answers nothing either.
    if (!model_.unanswered() || hostFailing_) return waitSome();
    std::string where;
    if (pick(2) == 0) {
      where = pick(2) ? "BattleScene" : "StartScene";
      h_->load(where);
    }
    std::string what;
    std::string arg = model_.answer(what);
    if (arg.empty()) return waitSome();
    engine_->bridge().post({"UiManager", "ShopResult", arg});
    engine_->frame(0);
    return "store answers " + what + (where.empty() ? "" : " over " + where);
  }

  // What the game asked of the host since the last look, into the store model.
  std::string readCalls() {
    const auto& calls = host_->calls();
    if (hostFailing_) model_.hostRefused();
    std::string broken;
    for (; calls_ < calls.size() && broken.empty(); ++calls_) {
      const auto& c = calls[calls_];
      if (c.method == "SendPurchase") broken = model_.asked(c.args, lastTap_);
      else if (c.method == "SendPurchaseAck" && c.args.size() == 1) broken = model_.acknowledged(c.args[0]);
      else if (c.method == "SendEvent" && c.args.size() == 2 && c.args[0] == "Charge_Success") broken = model_.credited(c.args[1]);
    }
    if (broken.empty()) broken = model_.settled();
    return broken;
  }

  std::string restart() {
    auto before = engine_->prefs().entries();
    h_.reset();
    engine_.reset();
    ++restarts_;
    engine::Log log;
    log.setEcho(false);
    auto reopened = engine::openSqliteStore(engine::prefsFile(dir_), log)->entries();
    if (reopened.size() != before.size()) restartProblem_ = "the reopened store has a different number of keys";
    for (std::size_t i = 0; i < before.size() && i < reopened.size() && restartProblem_.empty(); ++i)
      if (before[i].key != reopened[i].key || before[i].value != reopened[i].value)
        restartProblem_ = "the reopened store differs at " + before[i].key;
    boot();
    return "restart";
  }

  bool lockShown() {
    auto* ui = engine_->findComponent<game::ManagerUi>();
    return ui && ui->LockPanelRoot && ui->LockPanelRoot->active();
  }

  std::string check() {
    if (!restartProblem_.empty()) return restartProblem_;
    if (std::string broken = readCalls(); !broken.empty()) return broken;
    auto bad = monkey::checkStore(engine_->prefs());
    if (!bad.empty()) return bad.front();
    // Behind the lock a course runs (at most its countdown and its video) or waits for a
    // choice the player can make; a lock with nothing to press for long is a dead end.
    if (lockShown() && clickable().empty()) {
      if (lockedSince_ < 0) lockedSince_ = engine_->gameTime();
      if (engine_->gameTime() - lockedSince_ > 40) return "stuck behind the training lock panel";
    } else {
      lockedSince_ = -1;
    }
    return "";
  }

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  fs::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Harness> h_;
  engine::ScriptedHost* host_ = nullptr;
  std::int32_t date_ = 20261229;
  int restarts_ = 0;
  int event_ = 0;
  double lockedSince_ = -1;
  std::string restartProblem_;
  std::string lastTap_;
  std::size_t calls_ = 0;  // host calls already read into the model
  bool hostFailing_ = false;
  monkey::PurchaseModel model_{seed_};
  static constexpr const char* kArgs[] = {"1", "1", "0", "", "1 ", "Wrong account or password.", "\xFF\xFE", "<color=red>x"};
};

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

fs::path runDir(std::uint64_t seed) {
  return fs::temp_directory_path() / ("th-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

// 20 fixed seeds x 10,000 events = 200,000 events; TH_MONKEY_EVENTS scales each seed.
class MonkeySeeds : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySeeds, InvariantsHoldAfterEveryEvent) {
  std::uint64_t seed = 1000 + GetParam();
  Monkey m(seed, runDir(seed));
  std::string broken = m.run(envInt("TH_MONKEY_EVENTS", 10000));
  EXPECT_EQ(broken, "") << "replay: TH_MONKEY_SEED=" << seed << " build/tests/test_monkey --gtest_filter=Monkey.Replay";
  fs::remove_all(runDir(seed));
}

INSTANTIATE_TEST_SUITE_P(Fixed, MonkeySeeds, ::testing::Range(0, 20));

TEST(Monkey, Replay) {
  int seed = envInt("TH_MONKEY_SEED", -1);
  if (seed < 0) GTEST_SKIP() << "set TH_MONKEY_SEED (and TH_MONKEY_EVENTS) to replay a run";
  Monkey m(std::uint64_t(seed), runDir(std::uint64_t(seed)));
  EXPECT_EQ(m.run(envInt("TH_MONKEY_EVENTS", 10000)), "");
}

}  // namespace
