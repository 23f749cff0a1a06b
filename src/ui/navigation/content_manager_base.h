#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "foundations/serializable_dictionary.h"
#include "ui/navigation/content_base.h"

namespace gc::KorvaxNavigation {

/// Manages one layer of screens, of which at most one is active. Content lists the layer's views:
///
///     PanelManager: {variations: {Default: {InGamePanel: InGamePanel}}}   # content type: object
class ContentManagerBase : public Component {
 public:
  struct ContentDefinitionDictionary : SerializableDictionary<std::string, Ref<ContentBase>> {};
  struct UiVariationsDictionary : SerializableDictionary<std::string, ContentDefinitionDictionary> {};
  static constexpr char kDefaultVariation[] = "Default";

  void Describe(Fields& fields) override;

  const ContentDefinitionDictionary& Definitions() const;
  void AddDefinition(const std::string& contentType, Ref<ContentBase> content,
                     const std::string& variation = kDefaultVariation);
  /// The view whose class is exactly `T`, once the manager has started; else empty.
  template <class T>
  Ref<T> GetDefinition() const {
    const auto entry = _typeDictionary.find(typeid(T));
    return entry == _typeDictionary.end() ? nullptr : FindView(entry->second).template As<T>();
  }

  /// Set from after `Opening` until before `Closed`.
  Ref<ContentBase> ActiveView() const { return _activeView; }
  const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
  bool CompareActiveContentType(std::string_view contentType) const;

  virtual void Close();
  /// Runs `action` at once when nothing is active; else closes, and runs it one physics step's time after the
  /// view has closed. A later call replaces an action that is still pending.
  void CloseAndDo(Action<> action);

  // Each with the content type.
  Event<const std::string&> Opening;
  Event<const std::string&> Opened;
  Event<const std::string&> Closing;
  Event<const std::string&> Closed;
  Event<const std::string&> ActiveViewChanged;

 protected:
  ContentManagerBase() { _variations.Add(kDefaultVariation, {}); }

  void OnStart() override;

  /// Makes the view for `params` the active one, whether or not another is. Logs and is empty when there is
  /// none.
  virtual Ref<ContentBase> Initialize(const std::shared_ptr<ContentParams>& params);
  virtual void ContentOpened();
  virtual void ContentClosed(bool isSuccess);

  /// Empty when the content type is not defined.
  Ref<ContentBase> FindView(const std::string& contentType) const;
  /// Empty text when nothing is active.
  std::string ActiveContentType() const { return _activeParams ? _activeParams->ContentType : ""; }

 private:
  void OnClosedForPendingAction(const std::string& contentType);

  UiVariationsDictionary _variations;
  std::map<std::type_index, std::string> _typeDictionary;
  std::shared_ptr<ContentParams> _activeParams;
  Ref<ContentBase> _activeView;
  Action<> _doAfterCloseAction;
};

}  // namespace gc::KorvaxNavigation
