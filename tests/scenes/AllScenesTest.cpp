// Every scene file of the game loads with every reference bound, and the screens keep the
// rules that the controllers rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "engine/ui/Widgets.h"
#include "game/GameSetup.h"
#include "game/core/BtnHan.h"
#include "game/core/EEEvent.h"

namespace {

class AllScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(AllScenes, LoadsWithEveryReferenceBound) {
  const std::string name = GetParam();
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  game::registerComponents(e.service<engine::ComponentRegistry>());
  auto file = game::locateSceneFiles(e.resources().root()) / (name + ".json");
  ASSERT_TRUE(std::filesystem::exists(file)) << "missing scene file " << file;
  std::vector<std::string> errors;
  auto doc = engine::readSceneFile(file, errors);
  ASSERT_TRUE(doc) << errors.front();
  engine::Scene scene(e, name, 0);
  bool ok = engine::buildScene(scene, *doc, file.filename().string(), e.service<engine::ComponentRegistry>(),
                               e.resources(), errors);
  std::string all;
  for (auto& err : errors) all += "\n  " + err;
  EXPECT_TRUE(ok) << all;

  // Screen rules: one event hub on every screen; every BtnHan sits on a Button; every
  // picture a scene names exists; a field's submit button is a button of its screen.
  int hubs = 0;
  std::vector<engine::Object*> stack;
  for (auto& r : scene.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    engine::Object* o = stack.back();
    stack.pop_back();
    hubs += o->get<game::EEEvent>() ? 1 : 0;
    if (o->get<game::BtnHan>()) {
      EXPECT_NE(o->get<engine::Button>(), nullptr) << o->path() << ": BtnHan without a Button";
    }
    if (auto* f = o->get<engine::InputField>(); f && !f->submitButton.empty()) {
      engine::Object* submit = scene.find(f->submitButton);
      EXPECT_TRUE(submit && submit->get<engine::Button>())
          << o->path() << ": submitButton \"" << f->submitButton << "\" names no button of " << name;
    }
    if (auto* img = o->get<engine::Image>(); img && !img->picture.path.empty()) {
      EXPECT_FALSE(img->picture.empty()) << o->path() << ": picture " << img->picture.path << " not found";
    }
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  if (name != "UiScene") {
    EXPECT_EQ(hubs, 1) << name << " needs exactly one EEEvent";
  } else {
    EXPECT_EQ(hubs, 0) << "the hub overlay shares the hub of the screen underneath";
  }
}

INSTANTIATE_TEST_SUITE_P(Game, AllScenes, ::testing::ValuesIn(game::sceneNames()),
                         [](const auto& info) { return info.param; });

// Scene files name component types by typeName(): every type the game registers is made
// under the name it reports itself.
TEST(ComponentRegistry, EveryRegisteredTypeIsMadeUnderItsOwnTypeName) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  auto& registry = e.service<engine::ComponentRegistry>();
  game::registerComponents(registry);
  engine::Scene scene(e, "S", 0);
  engine::BindContext ctx(scene, e.resources(), "probe.json");
  std::vector<std::string> names = registry.names();
  for (const char* expected : {"Image", "Button", "VideoPlayer", "BtnHan", "EEEvent", "ManagerStart", "ManagerUi"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  for (const auto& name : names) {
    auto made = registry.make(name, engine::Json::object(), ctx);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->typeName(), name);
  }
}

}  // namespace
