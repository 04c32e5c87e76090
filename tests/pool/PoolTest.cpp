// The object pool and the object copy it makes new copies with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Widgets.h"
#include "game/pool/Instantiate.h"
#include "game/pool/Pools.h"

namespace {

using engine::Object;
using game::Quaternion;
using game::Vec3;

constexpr Quaternion kIdentity{0, 0, 0, 1};

// A copyable component that records when it is created and what its object holds then.
class Probe : public engine::Component {
 public:
  std::vector<std::string>* seen = nullptr;
  std::unique_ptr<Component> clone() const override {
    auto c = std::make_unique<Probe>();
    c->seen = seen;
    return c;
  }

 protected:
  void onCreate() override {
    if (seen) seen->push_back(object().name() + " children=" + std::to_string(object().children().size()));
  }
};

// A screen with a pool, two templates of the same name and two parents to put copies under.
struct PoolWorld {
  engine::Engine engine{engine::EngineConfig{{}, 1, false}};
  engine::Harness h{engine};
  game::Pools* pool = nullptr;
  Object* star = nullptr;   // an image with a label
  Object* star2 = nullptr;  // another template, also named "Star"
  Object* layer = nullptr;
  Object* other = nullptr;
  std::vector<std::string> seen;

  PoolWorld() {
    engine.registerScene("Pool", [this](engine::Scene& s) {
      auto& canvas = s.createRoot("Canvas");
      canvas.rect().setSize({1280, 720});
      pool = &canvas.createChild("Pool").add<game::Pools>();
      auto& templates = canvas.createChild("Templates");
      templates.setVisible(false);
      star = &templates.createChild("Star");
      star->rect().setSize({64, 48});
      star->add<engine::Image>().color = {1, 0.8f, 0, 1};
      star->add<Probe>().seen = &seen;
      auto& label = star->createChild("Label");
      label.add<engine::Text>().setText("+3");
      label.rect().setAnchoredPosition({0, -30});
      star2 = &templates.createChild("Star");
      star2->add<engine::Text>().setText("other");
      layer = &canvas.createChild("Layer");
      layer->rect().setAnchoredPosition({100, 50});
      other = &canvas.createChild("Other");
      return true;
    });
    h.load("Pool");
  }

  Object* request(Object* templ, Object* parent, Vec3 pos = {}, Quaternion q = kIdentity) {
    return pool->RequestCacheGameObejct(templ, parent, q, pos);
  }
  void giveBack(Object* go) { pool->ReturnCacheGameObejct(go); }
  Object* cachePanel() { return engine.loadedScenes().front()->find("CachePanel"); }
  bool parked(Object* go) { return go && !go->visibleSelf() && go->parent() && go->parent() == cachePanel(); }
  std::size_t errors(const std::string& text) {
    std::size_t n = 0;
    for (auto& l : engine.log().lines()) n += l.level == engine::LogLevel::Error && l.text == text;
    return n;
  }
};

TEST(Pools, ARequestedCopyReturnedAndRequestedAgainIsTheSameObjectAtItsNewPlace) {
  PoolWorld w;
  Object* a = w.request(w.star, w.layer, {10, 20, 0});
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, w.star);
  EXPECT_TRUE(a->active());
  EXPECT_EQ(a->parent(), w.layer);
  EXPECT_EQ(a->rect().worldPosition(), (engine::Vec2{10, 20}));

  w.giveBack(a);
  EXPECT_TRUE(w.parked(a));
  EXPECT_EQ(w.cachePanel()->parent(), nullptr);
  EXPECT_EQ(a->rect().worldPosition(), (engine::Vec2{10, 20}));  // parked where it was

  const Quaternion turned{0, 0, 0.70710677f, 0.70710677f};
  Object* b = w.request(w.star, w.other, {-30, 40, 5}, turned);
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->active());
  EXPECT_EQ(b->parent(), w.other);
  EXPECT_EQ(b->rect().worldPosition(), (engine::Vec2{-30, 40}));
  EXPECT_EQ(b->rect().depth(), 5);
  EXPECT_EQ(b->rect().rotation(), turned);

  // Without a parent a parked copy is shown where it is parked.
  w.giveBack(b);
  EXPECT_EQ(w.request(w.star, nullptr, {1, 2, 0}), a);
  EXPECT_EQ(a->parent(), w.cachePanel());
  EXPECT_TRUE(a->active());
  EXPECT_EQ(a->rect().worldPosition(), (engine::Vec2{1, 2}));
}

TEST(Pools, CopiesComeBackInTheOrderTheyWereReturned) {
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    PoolWorld w;
    std::vector<Object*> copies = {w.request(w.star, w.layer), w.request(w.star, w.layer), w.request(w.star, w.layer)};
    for (int i : order) w.giveBack(copies[i]);
    for (int i : order) EXPECT_EQ(w.request(w.star, w.layer), copies[i]);
    // The queue is empty again: the next request makes a fourth copy.
    Object* fourth = w.request(w.star, w.layer);
    for (Object* c : copies) EXPECT_NE(fourth, c);
  }
}

TEST(Pools, TemplatesWithTheSameNameNeverShareCopies) {
  PoolWorld w;
  Object* a = w.request(w.star, w.layer);
  Object* s = w.request(w.star2, w.layer);
  w.giveBack(a);
  w.giveBack(s);
  EXPECT_EQ(w.request(w.star2, w.layer), s);
  Object* fresh = w.request(w.star2, w.layer);
  EXPECT_NE(fresh, a);
  EXPECT_EQ(fresh->get<engine::Text>()->text(), "other");
  EXPECT_EQ(w.request(w.star, w.layer), a);
}

TEST(Pools, AfterClearCachePoolTheNextRequestMakesANewCopy) {
  PoolWorld w;
  Object* a = w.request(w.star, w.layer);
  Object* out = w.request(w.star, w.layer);
  w.giveBack(a);
  w.pool->ClearCachePool();
  Object* b = w.request(w.star, w.layer);
  EXPECT_NE(b, a);
  EXPECT_NE(b, out);
  EXPECT_TRUE(w.parked(a));  // forgotten, not destroyed or shown
  EXPECT_FALSE(a->isDestroyed());
  // A copy that was out lost its mark: returned, it is parked but never handed out again.
  w.giveBack(out);
  EXPECT_TRUE(w.parked(out));
  EXPECT_EQ(w.errors(game::kNotMarkedError), 1u);
  Object* c = w.request(w.star, w.layer);
  EXPECT_NE(c, out);
  EXPECT_NE(c, a);
}

TEST(Pools, ReturnsThatQueueNothing) {
  PoolWorld w;
  // None: only the parking parent appears.
  w.giveBack(nullptr);
  ASSERT_NE(w.cachePanel(), nullptr);
  EXPECT_TRUE(w.cachePanel()->children().empty());

  // An object already hidden is left where it is.
  Object* hidden = w.request(w.star, w.layer);
  hidden->setVisible(false);
  w.giveBack(hidden);
  EXPECT_EQ(hidden->parent(), w.layer);
  EXPECT_NE(w.request(w.star, w.layer), hidden);

  // An object the pool never handed out is parked and reported, and joins no queue.
  w.giveBack(w.other);
  EXPECT_TRUE(w.parked(w.other));
  EXPECT_EQ(w.errors("remove out mark error, gameObject has not been marked"), 1u);
  EXPECT_NE(w.request(w.star, w.layer), w.other);

  // A second return of the same copy is harmless: it is queued once.
  Object* twice = w.request(w.star, w.layer);
  w.giveBack(twice);
  w.giveBack(twice);
  EXPECT_EQ(w.request(w.star, w.layer), twice);
  EXPECT_NE(w.request(w.star, w.layer), twice);
  EXPECT_EQ(w.errors(game::kNotMarkedError), 1u);
}

TEST(Pools, ANewCopyIsAWholeShownCopyNamedAfterTheGameTime) {
  PoolWorld w;
  Object* first = w.request(w.star, w.layer);
  EXPECT_EQ(first->name(), "Star0");
  w.h.waitGame(1.5);
  Object* a = w.request(w.star, w.layer, {-200, 0, 0});
  EXPECT_EQ(a->name(), "Star1.5");
  // The template is hidden; an out copy is shown all the same.
  EXPECT_FALSE(w.star->active());
  EXPECT_TRUE(a->active());
  EXPECT_EQ(a->rect().size(), (engine::Vec2{64, 48}));
  ASSERT_NE(a->get<engine::Image>(), nullptr);
  EXPECT_EQ(a->get<engine::Image>()->color, (engine::Color{1, 0.8f, 0, 1}));
  Object* label = a->find("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->get<engine::Text>()->text(), "+3");
  EXPECT_EQ(label->rect().worldPosition(), (engine::Vec2{-200, -30}));
  // Each copy is created once, with its whole tree in place; the hidden template never was.
  EXPECT_EQ(w.seen, (std::vector<std::string>{"Star0 children=1", "Star1.5 children=1"}));
}

TEST(Pools, ACopyLeavesOutWhatCannotBeCopiedAndSaysSo) {
  PoolWorld w;
  w.star->add<engine::Button>();
  Object* a = w.request(w.star, nullptr, {5, 5, 0});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), nullptr);  // top level of the template's scene
  EXPECT_EQ(a->get<engine::Button>(), nullptr);
  EXPECT_NE(a->get<engine::Image>(), nullptr);
  EXPECT_EQ(w.engine.log().countStartingWith("instantiate: the Button of \"Canvas/Templates/Star\" cannot be copied"),
            1u);
  EXPECT_EQ(w.request(nullptr, w.layer), nullptr);
}

TEST(Instantiate, CopiesInsideTheTemplateWithoutCopyingTheCopy) {
  for (const char* under : {"", "Label"}) {
    PoolWorld w;
    Object* parent = w.star->find(under);
    Object* copy = game::instantiate(*w.star, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->name(), "Label");
    EXPECT_TRUE(copy->children()[0]->children().empty()) << under;
  }
}

}  // namespace
