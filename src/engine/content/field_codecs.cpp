/*
 * Converts YAML nodes to plain values and back. Numbers pass through one strict parser, on which
 * vectors and colours build by way of the float codec. The macro makes a codec from a reading and
 * a writing expression, while the types that need checks of their own are written out. Bad input
 * is reported at the node it came from.
 */
#include <charconv>

#include "engine/content/fields.h"
#include "engine/content/project_settings.h"

namespace gc {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, const Node& place) {
  Number number{};
  const char* end = text.data() + text.size();
  // `from_chars` does not accept a leading plus, so one is skipped here.
  const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
  // Text left over, as in "12px", is an error, and so is a number out of range. The last test is
  // there because `from_chars` takes "inf" and "nan" for floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) {
    place.Fail("expected a {}, not '{}'", std::is_integral_v<Number> ? "whole number" : "number", text);
  }
  return number;
}

template <class Vector>
Vector ReadVector(const Node& node) {
  if (node.IsScalar()) return Vector(ReadAs<float>(node));
  if (std::ssize(node.Items()) != Vector::length())
    node.Fail("expected {} numbers, or one", Vector::length());

  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = ReadAs<float>(node.Items()[axis]);
  return vector;
}

template <class Vector>
Node WriteVector(Vector vector) {
  Node node = Node::List();
  for (int axis = 0; axis < Vector::length(); ++axis) node.Append(WriteValue(vector[axis]));
  return node;
}

/// Cuts what follows the first of `marks` off `text`, and returns it with the mark.
std::string_view CutSuffix(std::string_view& text, const char* marks) {
  // Without a mark the search gives `npos`, which the minimum turns into the text's end: the
  // suffix is empty and `text` stays whole.
  const std::string_view suffix = text.substr(std::min(text.find_first_of(marks), text.size()));
  text.remove_suffix(suffix.size());
  return suffix;
}

Color ParseColor(const Node& node) {
  std::string_view text = node.Scalar();
  const std::string_view opacity = CutSuffix(text, "@");
  const std::string_view shade = CutSuffix(text, "+-");

  if (!text.starts_with('#')) {
    const auto& palette = ProjectSettings::Get().palette;
    // The entry's text is not looked up again, so a palette name cannot stand for another name.
    if (const auto named = palette.find(text); named != palette.end()) text = named->second;
  }
  const std::optional<Color> base = Color::FromHex(text);
  if (!base) node.Fail("'{}' is neither \"#RRGGBB\" nor in the palette", text);

  Color color = *base;
  if (!shade.empty()) {
    // The sign only picks the target: "+20" goes 0.2 of the way to white, "-20" 0.2 of the way to
    // black.
    const float amount = ParseNumber<float>(shade, node) / 100;
    color = Lerp(color, amount > 0 ? kWhite : kBlack, std::abs(amount));
  }
  // Alpha is taken from the base colour, not from the mix, and a given opacity replaces it.
  // `substr(1)` drops the "@".
  return color.WithAlpha(opacity.empty() ? base->a : ParseNumber<float>(opacity.substr(1), node));
}

}  // namespace

// Both expressions refer to the parameters `node` and `value` by name, so renaming those breaks
// the uses below.
#define GC_DEFINE_FIELD_CODEC(Type, read, write)                                                    \
  void FieldCodec<Type>::Read(const Node& node, Type& value, const FieldContext&) { value = read; } \
  Node FieldCodec<Type>::Write(const Type& value, const FieldContext&) { return write; }

// For `float` and `double`, fmt writes the shortest digits that read back as the same value, so
// saving loses no precision.
GC_DEFINE_FIELD_CODEC(int, ParseNumber<int>(node.Scalar(), node), Node::Literal(fmt::to_string(value)))
GC_DEFINE_FIELD_CODEC(std::int64_t, ParseNumber<std::int64_t>(node.Scalar(), node),
                      Node::Literal(fmt::to_string(value)))
GC_DEFINE_FIELD_CODEC(float, ParseNumber<float>(node.Scalar(), node), Node::Literal(fmt::to_string(value)))
GC_DEFINE_FIELD_CODEC(double, ParseNumber<double>(node.Scalar(), node), Node::Literal(fmt::to_string(value)))
GC_DEFINE_FIELD_CODEC(std::string, node.Scalar(), Node::Text(value))
GC_DEFINE_FIELD_CODEC(Vec2, ReadVector<Vec2>(node), WriteVector(value))
GC_DEFINE_FIELD_CODEC(Vec3, ReadVector<Vec3>(node), WriteVector(value))
GC_DEFINE_FIELD_CODEC(Vec4, ReadVector<Vec4>(node), WriteVector(value))
GC_DEFINE_FIELD_CODEC(Quat, Euler(ReadVector<Vec3>(node)), WriteVector(ToEuler(value)))
GC_DEFINE_FIELD_CODEC(Node, node, value)

void FieldCodec<bool>::Read(const Node& node, bool& value, const FieldContext&) {
  // Exact spelling is required: "True" and "yes" are refused.
  if (node.Scalar() != "true" && node.Scalar() != "false") node.Fail("expected true or false");
  value = node.Scalar() == "true";
}

Node FieldCodec<bool>::Write(const bool& value, const FieldContext&) {
  return Node::Literal(fmt::to_string(value));
}

void FieldCodec<Color>::Read(const Node& node, Color& value, const FieldContext&) {
  if (!node.IsList()) {
    value = ParseColor(node);
    return;
  }
  // Three items make an opaque colour: [1, 0, 0] gets an alpha of 1. Other counts go to the `Vec4`
  // reader, which fails unless there are four.
  const Vec4 rgba = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
  value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

// The four numbers are all that is saved; a palette name or shade that the colour was read from
// does not come back.
Node FieldCodec<Color>::Write(const Color& value, const FieldContext&) { return WriteVector(value.Rgba()); }

// Works on plain integers, so that the codec template for enums only has to cast.
int ReadEnumerator(const Node& node, const EnumTable& table) {
  const std::optional<int> value = table.ValueOf(node.Scalar());
  if (!value) node.Fail("'{}' is not one of: {}", node.Scalar(), table.List());
  return *value;
}

}  // namespace gc
