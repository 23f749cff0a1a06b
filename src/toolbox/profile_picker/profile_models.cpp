/*
 * Reads the name database in two steps: the text is cut into filled lines that remember their
 * numbers, then `ParseNames` walks them block by block. The numbers serve the error messages.
 */
#include "toolbox/profile_picker/profile_models.h"

#include <sstream>

namespace gc::JXToolbox::Packages::InGameProfile {
namespace {

struct Line {
  int number;
  std::string text;
};

std::vector<Line> FilledLines(std::string_view text) {
  std::vector<Line> lines;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty()) lines.push_back({number, std::string(line)});
    text.remove_prefix(line.size());
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  }
  return lines;
}

Nationality ReadNationality(const Line& line) {
  const std::optional<Nationality> nationality = ParseEnum<Nationality>(line.text);
  // Comparing the name back lets only the exact spelling pass, whatever else `ParseEnum` accepts.
  if (!nationality || EnumName(*nationality) != line.text) {
    Fail("line {} of the name database: '{}' is no nationality", line.number, line.text);
  }
  return *nationality;
}

int ReadCount(const Line& line) {
  std::istringstream stream(line.text);
  int count = 0;
  // The number must fill the line: "12 " gives 12, but "12 x" and "-3" give 0.
  return stream >> count && (stream >> std::ws).eof() ? std::max(count, 0) : 0;
}

}  // namespace

GC_ASSET(ColorStorage);
GC_ASSET(FlagDictionary);

void FlagDictionary::Describe(Fields& fields) {
  fields.Add("global", _global);
  fields.Add("flags", _flags);
}

NationalityStringListDictionary Models::ParseNames(std::string_view text) {
  NationalityStringListDictionary database;
  const std::vector<Line> lines = FilledLines(text);
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    std::vector<std::string>& names = database[ReadNationality(*line)];
    if (line + 1 == lines.end()) Fail("line {} of the name database: no count follows", line->number);

    const int count = ReadCount(*++line);
    // The distance includes the count line itself: a count of 2 needs a distance of at least 3.
    if (count >= lines.end() - line)
      Fail("line {} of the name database: fewer than {} names follow", line->number, count);

    // A later block for the same nationality replaces the earlier one.
    names.clear();
    while (std::ssize(names) < count) names.push_back((++line)->text);
  }
  return database;
}

}  // namespace gc::JXToolbox::Packages::InGameProfile
