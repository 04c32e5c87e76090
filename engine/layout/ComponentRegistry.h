#pragma once
// Maps the type names of scene files to C++ component types.
//
//   registry.add<ManagerStart>(ManagerStart::describe);
//
// A type is registered under its typeName(), the one place its scene-file name is written;
// registering a second type under a name already taken replaces the first. A type must be
// default-constructible (add builds one to ask its name); `describe` declares its fields
// once (Fields.h), nullptr for a type without fields.
// The engine's widgets are registered by registerEngineComponents.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/layout/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Maker = std::function<std::unique_ptr<Component>(const Json&, BindContext&)>;

  template <class T>
  void add(void (*describe)(Fields<T>&) = nullptr) {
    makers_[T().typeName()] = [describe](const Json& settings, BindContext& ctx) -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      Fields<T> fields;
      if (describe) describe(fields);
      fields.apply(*c, settings, ctx);
      return c;
    };
  }
  bool has(const std::string& name) const { return makers_.count(name) > 0; }
  std::unique_ptr<Component> make(const std::string& name, const Json& settings, BindContext& ctx) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Maker> makers_;
};

// Image, Text, Button, InputField, Slider, Animator, AudioSource.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
