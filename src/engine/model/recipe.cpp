#include "engine/model/recipe.h"

#include "engine/model/model.h"
#include "engine/model/shape_reader.h"

namespace gc::model {
namespace {

constexpr float kDegreesPerSlice = 18;

void ReadBend(const Node& node, Deformation& deformation) {
  if (node.IsScalar()) return ReadValue(node, deformation.bend);

  RecipeFields fields(node);
  ReadValue(fields.At("angle"), deformation.bend);
  if (const Node* along = fields.Find("along")) deformation.bendAlong = ReadAxis(*along);
  if (const Node* toward = fields.Find("toward")) deformation.bendToward = ReadAxis(*toward);
  fields.RejectTheRest();
  // Checked only after both are read, since a recipe may give one axis and leave the other as it
  // was.
  if (deformation.bendAlong == deformation.bendToward) node.Fail("along and toward must be different axes");
}

/// Leaves what the fields do not give as it is.
void ReadForm(RecipeFields& fields, Form& form) {
  Deformation& deformation = form.deformation;
  deformation.taper = fields.Get("taper", deformation.taper);
  deformation.twist = fields.Get("twist", deformation.twist);
  if (const Node* lumps = fields.Find("lumps")) {
    const Vec3 numbers = ReadLengths(*lumps, 2, false);
    if (numbers.y == 0) lumps->Fail("the spacing must be above 0");
    deformation.lumpHeight = numbers.x;
    deformation.lumpSize = numbers.y;
  }
  if (const Node* bend = fields.Find("bend")) ReadBend(*bend, deformation);
  form.scale = fields.Get("scale", form.scale);
  form.turn = fields.Get("turn", form.turn);
  form.at = fields.Get("at", form.at);
}

void ReadMorphs(const Node& node, Part& part) {
  for (const Node& entry : node.Entries()) {
    RecipeFields fields(entry);
    // Starts from the part's own form, so an entry names only what differs. ReadForm must
    // therefore have filled the part first.
    Form form = part.form;
    if (form.shape) MorphShape(fields, *form.shape);
    ReadForm(fields, form);
    fields.RejectTheRest();
    // An odd number of negative factors mirrors and reverses the winding of the triangles; two
    // only make a half turn. So (-1, -1, 1) is allowed on an unmirrored part and (-1, 1, 1) is
    // not.
    const auto mirrors = [](Vec3 scale) { return scale.x * scale.y * scale.z < 0; };
    if (mirrors(form.scale) != mirrors(part.form.scale)) entry.Fail("a blend shape cannot mirror a part");
    part.morphs.emplace(entry.Key(), std::move(form));
  }
}

/// Enough for the strongest bend and twist, at rest or in a blend shape.
glm::ivec3 NeededSlices(const Part& part) {
  constexpr float kMostSlices = 64;
  glm::ivec3 slices(1);
  const auto allowFor = [&](const Deformation& deformation) {
    for (auto [axis, degrees] :
         {std::pair(deformation.bendAlong, deformation.bend), std::pair(1, deformation.twist)}) {
      // A bend of 90 degrees needs 90 / 18 = 5 slices along its axis. The cap comes before the
      // conversion, so that a huge angle still fits an int.
      slices[axis] = std::max(
          slices[axis], RoundToInt(std::min(std::ceil(std::abs(degrees) / kDegreesPerSlice), kMostSlices)));
    }
  };
  allowFor(part.form.deformation);
  for (const auto& [name, form] : part.morphs) allowFor(form.deformation);
  return slices;
}

Color ReadColor(const Node& node, const Palette& palette) {
  if (!node.IsScalar()) return ReadAs<Color>(node);

  const std::string& text = node.Scalar();
  // Splits a palette name from the adjustment after it: 'wood+0.1' looks up 'wood' and puts '+0.1'
  // behind that colour's hex form. Names in a palette must therefore do without these three
  // characters. A text whose name is not in the palette is read as a colour itself.
  const std::string name = text.substr(0, text.find_first_of("+-@"));
  if (!palette.contains(name)) return ReadAs<Color>(node);

  try {
    return ReadAs<Color>(Node::Text(palette.at(name).ToHex() + text.substr(name.size())));
  } catch (const EngineError&) {
    // Reports the recipe's own node and text instead of the text put together above, which the
    // recipe does not contain.
    node.Fail("'{}' is not a colour", text);
  }
}

std::vector<Color> ReadColors(const Node& node, const Palette& palette) {
  if (node.Items().empty()) node.Fail("expected a list of colours");

  std::vector<Color> colors;
  for (const Node& item : node.Items()) colors.push_back(ReadColor(item, palette));
  return colors;
}

Palette ReadPalette(RecipeFields& fields, Palette palette) {
  if (const Node* names = fields.Find("palette")) {
    // A name that came from outside wins over the part's own, so a model's palette holds defaults
    // that whoever includes it can replace. Entries are read in order, and each can build on the
    // ones before it.
    for (const Node& entry : names->Entries()) palette.try_emplace(entry.Key(), ReadColor(entry, palette));
  }
  return palette;
}

Bounds ReadKept(const Node& node, Bounds kept) {
  // An axis without an entry keeps the bounds passed in.
  for (const Node& entry : node.Entries()) {
    const int axis = ReadAxis(entry.KeyAsScalar());
    const auto range = ReadAs<Vec2>(entry);
    if (range.x >= range.y) entry.Fail("expected [lowest, highest]");
    kept.min[axis] = range.x;
    kept.max[axis] = range.y;
  }
  return kept;
}

Paint ReadPaint(RecipeFields& fields, const Palette& palette) {
  Paint paint;
  // Only the first of these is asked for, which makes a second an error.
  if (const Node* color = fields.Find("color")) {
    paint.gradient = {ReadColor(*color, palette)};
  } else if (const Node* gradient = fields.Find("gradient")) {
    paint.gradient = ReadColors(*gradient, palette);
    // Asked for only beside a gradient, so with any other paint it is rejected as unknown.
    paint.axis = fields.Get("gradientAxis", paint.axis);
  } else if (const Node* colors = fields.Find("colors")) {
    paint.perCopy = ReadColors(*colors, palette);
  }
  paint.shade = fields.Get("shade", paint.shade);
  paint.slot = fields.Get("material", paint.slot);
  return paint;
}

Copies ReadRow(RecipeFields& fields) {
  return Row(ReadCount(fields.At("count")), fields.Get("step", Vec3(0)), fields.Get("turn", Vec3(0)),
             fields.Get("scale", 1.0f));
}

Copies ReadGrid(RecipeFields& fields) {
  return Grid(ReadCounts(fields.At("count")), ReadAs<Vec3>(fields.At("step")));
}

Copies ReadRing(RecipeFields& fields) {
  const Node* arc = fields.Find("arc");
  const Node* axis = fields.Find("axis");
  return Ring(ReadCount(fields.At("count")), fields.Get("radius", 0.0f), arc ? ReadArc(*arc) : 360,
              axis ? ReadAxis(*axis) : 1);
}

Copies ReadScatter(RecipeFields& fields) {
  // The count, size and seed are read alike for each region; only the field that holds the size
  // differs.
  const auto scatter = [&](Region region, const Node& size) {
    return Scatter(ReadCount(fields.At("count")), region, ReadLengths(size, 3, true), fields.Get("seed", 0));
  };
  if (const Node* ball = fields.Find("ball")) return scatter(Region::Ball, *ball);
  if (const Node* shell = fields.Find("shell")) return scatter(Region::Shell, *shell);
  return scatter(Region::Box, fields.At("box"));
}

Copies ReadPattern(RecipeFields& fields) {
  constexpr std::pair<std::string_view, Copies (*)(RecipeFields&)> kPatterns[] = {
      {"repeat", ReadRow}, {"grid", ReadGrid}, {"ring", ReadRing}, {"scatter", ReadScatter}};
  // Takes the first pattern present and leaves a second one unread, which ReadFields then rejects.
  // The pattern's own fields are checked separately, because they sit in a node of their own.
  for (const auto& [key, read] : kPatterns) {
    if (const Node* node = fields.Find(key)) {
      RecipeFields pattern(*node);
      Copies copies = read(pattern);
      pattern.RejectTheRest();
      return copies;
    }
  }
  // Without any pattern the part still appears once, at the origin.
  return Spots(fields.Get("spots", std::vector{Vec3(0)}));
}

Variation ReadVariation(const Node& node) {
  RecipeFields fields(node);
  // The values follow the order of Variation's members. Scale and shade are both floats, so
  // swapping them there would go unnoticed here.
  const Variation variation{fields.Get("at", Vec3(0)), fields.Get("turn", Vec3(0)), fields.Get("scale", 0.0f),
                            fields.Get("shade", 0.0f), fields.Get("seed", 0)};
  fields.RejectTheRest();
  return variation;
}

std::vector<int> ReadAxes(const Node& node) {
  if (node.IsScalar()) return {ReadAxis(node)};

  std::vector<int> axes;
  for (const Node& item : node.Items()) axes.push_back(ReadAxis(item));
  return axes;
}

void ReadChildren(const Node& list, const Palette& palette, Part& part) {
  for (const Node& item : list.Items()) part.children.push_back(ReadPart(item, palette));
}

void ReadBody(const Node& node, RecipeFields& fields, const Palette& palette, Part& part) {
  part.form.shape = ReadShape(fields);
  if (part.form.shape) {
    if (const Node* sides = fields.Find("sides")) part.sides = ReadCount(*sides, 3);
  } else if (fields.Has("parts")) {
    ReadChildren(fields.At("parts"), palette, part);
  } else if (fields.Has("model")) {
    const auto model = ReadAs<Asset<Model>>(fields.At("model"));
    if (!model) node.At("model").Fail("expected a model");
    // The included recipe is read again with this palette rather than taken as a built mesh, which
    // lets the including part recolour it.
    part.children.push_back(ReadPart(model->Recipe(), palette));
  } else {
    node.Fail(
        "expected a shape (box, sphere, dome, capsule, cylinder, cone, torus, lathe, extrude, tube, plane), "
        "parts or a model");
  }
}

void ReadFields(const Node& node, const Palette& outerPalette, Part& part) {
  RecipeFields fields(node);
  fields.Find("definitions");  // Holds anchors, which are read where they are used.
  const Palette palette = ReadPalette(fields, outerPalette);
  ReadBody(node, fields, palette, part);
  ReadForm(fields, part.form);
  if (const Node* morphs = fields.Find("morph")) ReadMorphs(*morphs, part);

  if (const Node* keep = fields.Find("keep")) part.kept = ReadKept(*keep, part.kept);
  // Comes after the blend shapes, whose bends and twists count too. Slices given in the recipe
  // then replace the result, even with fewer.
  part.slices = NeededSlices(part);
  if (const Node* slices = fields.Find("slices"))
    part.slices = slices->IsList() ? ReadCounts(*slices) : glm::ivec3(1, ReadCount(*slices), 1);
  if (const Node* detail = fields.Find("detail")) part.detail = ReadLength(*detail);
  part.standsOnOrigin = fields.Get("base", false);
  part.faceted = fields.Get("flat", false);
  part.insideOut = fields.Get("inside", false);
  part.twoSided = fields.Get("twoSided", false);
  part.paint = ReadPaint(fields, palette);
  part.slotOrder = fields.Get("slots", part.slotOrder);
  if (const Node* coarse = fields.Find("coarse")) {
    // A plain false gives an empty part, so nothing is built in the coarse mesh; a plain true has
    // no meaning and fails.
    if (coarse->IsScalar() && ReadAs<bool>(*coarse)) coarse->Fail("expected false or a part");
    part.coarse = std::make_shared<const Part>(coarse->IsScalar() ? Part() : ReadPart(*coarse, palette));
  }

  part.copies = ReadPattern(fields);
  // Has to follow the pattern, as it changes the copies already listed.
  if (const Node* variation = fields.Find("vary")) Vary(part.copies, ReadVariation(*variation));
  if (const Node* mirror = fields.Find("mirror")) part.mirrorAxes = ReadAxes(*mirror);
  // Must stay last: a field asked for after this would already have been rejected.
  fields.RejectTheRest();
}

}  // namespace

Part ReadPart(const Node& node, const Palette& palette) {
  Part part;
  // A bare list is a group with no fields of its own, so its part keeps the defaults apart from
  // its children.
  if (node.IsList()) {
    ReadChildren(node, palette, part);
  } else {
    ReadFields(node, palette, part);
  }
  return part;
}

}  // namespace gc::model
