#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace gc::JXToolbox::Packages::AI {

/// The classes that content may name for one kind of asset (`Base`: a behaviour model, a state model or a
/// condition). Such an asset is its class's name with its fields: `Dice: {rate: 0.5}`.
template <class Base>
class AIAssetClasses {
 public:
  template <class Class>
  static bool Register(std::string_view name) {
    return Factories()
        .emplace(name, []() -> std::shared_ptr<Base> { return std::make_shared<Class>(); })
        .second;
  }

  static std::shared_ptr<Base> Read(const Node& node) {
    if (node.Entries().size() != 1) node.Fail("expected one class with its fields");
    const Node& entry = node.Entries().front();
    const auto factory = Factories().find(entry.Key());
    if (factory == Factories().end()) entry.Fail("unknown kind of {}", TypeName(typeid(Base)));

    const std::shared_ptr<Base> asset = factory->second();
    Fields::Of(*asset).Read(entry);
    return asset;
  }

 private:
  static auto& Factories() {
    static std::map<std::string, std::shared_ptr<Base> (*)()> factories;
    return factories;
  }
};

/// Lets content name a class that derives from `AIBehaviourModel`, `AIStateModel` or `AICondition`.
#define GC_AI_ASSET(Class) \
  static const bool GC_JOIN(kAiAssetAtLine, __LINE__) = Class::Classes::Register<Class>(#Class)

}  // namespace gc::JXToolbox::Packages::AI
