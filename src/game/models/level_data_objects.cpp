/*
 * Fills a level's content from two sources: the lists named in `LevelDataObjects::Describe` come
 * with the asset, while tools, names and ID cards are read on request from JSON resources. The
 * structs in the unnamed namespace mirror the outer object of each JSON file and are dropped once
 * their list has been taken out. `ReadJson` fails on bad text, so the loading methods only handle
 * a parsed object.
 */
#include "game/models/level_data_objects.h"

#include <algorithm>

#include "engine/storage/json_mapping.h"

namespace gc {
namespace {

struct ToolsFile {
  void Describe(Fields& fields) { fields.Add("PurchasableTools", tools); }

  std::vector<PurchasableTool> tools;
};

struct NamesFile {
  // Adds only `Describe` to `NameInfos`, so copying it back into a plain `NameInfos` loses
  // nothing.
  struct Lists : NameInfos {
    void Describe(Fields& fields) {
      fields.Add("MaleNames", maleNames);
      fields.Add("FemaleNames", femaleNames);
      fields.Add("Surnames", surnames);
    }
  };

  void Describe(Fields& fields) { fields.Add("Fields", lists); }

  Lists lists;
};

struct IdCardsFile {
  struct Entry {
    void Describe(Fields& fields) {
      fields.Add("characterName", characterName);
      fields.Add("name", name);
      fields.Add("surname", surname);
    }

    std::string characterName;
    std::string name;
    std::string surname;
  };

  void Describe(Fields& fields) { fields.Add("IdCardInfos", entries); }

  std::vector<Entry> entries;
};

template <class File>
File ReadJson(std::string_view path) {
  std::optional<File> file = JsonMapping::FromJson<File>(Asset<TextAsset>::Load(path)->text);
  // `Fail` must not return here, since the next line dereferences `file`.
  if (!file) Fail("the resource '{}' is not a JSON object", path);
  return std::move(*file);
}

}  // namespace

GC_ASSET(LevelDataObjects);

// `purchasableTools` and `nameInfos` are left out: they are filled by `LoadTools` and `LoadNames`.
void LevelDataObjects::Describe(Fields& fields) {
  fields.Add("weedData", weedData);
  fields.Add("customerPrefabs", customerPrefabs);
  fields.Add("specialCustomers", specialCustomers);
  fields.Add("idCardInfo", idCardInfo);
}

void LevelDataObjects::LoadTools() {
  purchasableTools = ReadJson<ToolsFile>("tools").tools;
  // The sprite is found by name: a `toolName` of "Pipe" loads "ToolSprites/Pipe", in place of any
  // image the JSON gave.
  for (PurchasableTool& tool : purchasableTools)
    tool.image = Asset<Sprite>::Load("ToolSprites/" + tool.toolName);
}

void LevelDataObjects::LoadNames() { nameInfos = ReadJson<NamesFile>("names").lists; }

std::shared_ptr<IdCardCustomerData> LevelDataObjects::LoadIdCardInfo(
    std::string_view customerObjectName) const {
  // Kept in a local because `entry` points into it until the return.
  const auto entries = ReadJson<IdCardsFile>("IdCardInfos").entries;
  // The match is exact, and the first of several equal names wins.
  const auto entry = std::ranges::find(entries, customerObjectName, &IdCardsFile::Entry::characterName);
  if (entry == entries.end()) Fail("the resource 'IdCardInfos' has no entry for '{}'", customerObjectName);

  return std::make_shared<IdCardCustomerData>(entry->name, entry->surname,
                                              Asset<Sprite>::Load("IdCardSprites/" + entry->characterName));
}

}  // namespace gc
