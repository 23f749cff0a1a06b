/*
 * Gives all callers one shared settings asset, loaded under the name "Project", and binds its
 * fields to content keys, of which only "layers" goes through Require.
 */
#include "engine/content/project_settings.h"

#include "engine/content/asset.h"
#include "engine/core/global.h"

namespace gc {

GC_ASSET(ProjectSettings);

const ProjectSettings& ProjectSettings::Get() {
  static Global<Asset<ProjectSettings>> settings{[] { return Asset<ProjectSettings>::Load("Project"); }};
  return **settings;
}

void ProjectSettings::Describe(Fields& fields) {
  fields.Add("palette", palette);
  fields.Require("layers", layers);
  fields.Add("ignoredCollisions", ignoredCollisions);
}

}  // namespace gc
