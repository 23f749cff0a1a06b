/*
 * Registers the level and theme models as assets and ties each field to its name in the data;
 * changing such a name cuts it off from files that use the old one.
 */
#include "toolbox/level_system/level_serializer.h"

namespace gc::JXToolbox::Packages::LevelSerializer::Models {

GC_ASSET(LevelModel);
GC_ASSET(LevelThemeModel);

void LevelElementModel::Describe(Fields& fields) {
  fields.Add("position", Position);
  fields.Add("rotation", Rotation);
  fields.Add("localScale", LocalScale);
}

void SerializedData::Describe(Fields& fields) {
  fields.Add("name", Name);
  fields.Add("data", Data);
}

void LevelModel::Describe(Fields& fields) {
  fields.Add("stepCount", StepCount);
  fields.Add("data", Data);
}

}  // namespace gc::JXToolbox::Packages::LevelSerializer::Models
