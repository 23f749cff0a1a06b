#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace gc::JXToolbox::Packages::LevelSerializer {
namespace Models {

struct LevelElementModel {
  void Describe(Fields& fields);

  Vec3 Position;
  Vec3 Rotation;
  Vec3 LocalScale{1};
};

struct SerializedData {
  void Describe(Fields& fields);

  std::string Name;
  LevelElementModel Data;
};

/// A level as a list of named, placed elements.
struct LevelModel {
  static constexpr std::string_view kSuffix = ".level-model.yaml";
  void Describe(Fields& fields);

  int StepCount = 0;
  std::vector<SerializedData> Data;
};

struct LevelThemeModel {
  static constexpr std::string_view kSuffix = ".level-theme.yaml";
  void Describe(Fields&) {}
};

}  // namespace Models

namespace Interfaces {

/// Something in a level that tooling can save to a `LevelModel` and set up from one.
class LevelElement : public Component {
 public:
  virtual Models::LevelElementModel GetParameters() const = 0;
  virtual void Initialize(const Models::LevelElementModel& data) = 0;
};

}  // namespace Interfaces
}  // namespace gc::JXToolbox::Packages::LevelSerializer
