#pragma once
// A loaded screen: a named list of top-level display objects.
//
// Scenes are made by the Engine from the scene list (see Engine::registerScene); a scene
// builder fills a fresh Scene with objects and components *without* notifications, and the
// Engine then activates it (onCreate/onEnable in tree order, onStart later).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Scene {
 public:
  Scene(Engine& engine, std::string name, int index) : engine_(engine), name_(std::move(name)), index_(index) {}
  ~Scene();
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Engine& engine() const { return engine_; }

  // Makes a top-level object. During building no notification runs; in a live scene the
  // object is activated at once.
  Object& createRoot(std::string name);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  // Finds by path from a top-level object ("Canvas/Panel/Btn").
  Object* find(const std::string& path) const;

  bool live() const { return live_; }

 private:
  friend class Engine;
  friend class Object;
  std::unique_ptr<Object> detachRoot(Object* o);
  void attachRoot(std::unique_ptr<Object> o);

  Engine& engine_;
  std::string name_;
  int index_;
  bool live_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
