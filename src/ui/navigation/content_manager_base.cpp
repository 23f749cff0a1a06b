#include "ui/navigation/content_manager_base.h"

#include "foundations/coroutine_controller.h"
#include "foundations/kvx_log.h"

namespace gc::KorvaxNavigation {
namespace {

const KvxLog kLog("ContentManagerBase", DebugLevels::Info);

}  // namespace

void ContentManagerBase::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("variations", _variations);
}

void ContentManagerBase::OnStart() {
  for (const auto& [contentType, view] : Definitions()) _typeDictionary.emplace(typeid(*view), contentType);
}

const ContentManagerBase::ContentDefinitionDictionary& ContentManagerBase::Definitions() const {
  if (!_variations.ContainsKey(kDefaultVariation)) {
    kLog.Error(
        fmt::format("Variation {} definitions does not exist. Fallback to Default.", kDefaultVariation));
  }
  return _variations.At(kDefaultVariation);
}

void ContentManagerBase::AddDefinition(const std::string& contentType, Ref<ContentBase> content,
                                       const std::string& variation) {
  if (!_variations.ContainsKey(variation))
    kLog.Warning("Variation " + variation + " does not exist. Adding new.");

  ContentDefinitionDictionary& definitions = _variations[variation];
  if (definitions.ContainsKey(contentType)) {
    kLog.Error(contentType + " alreadys EXISTS in definitions!");
  } else {
    definitions.Add(contentType, content);
  }
}

Ref<ContentBase> ContentManagerBase::FindView(const std::string& contentType) const {
  const Ref<ContentBase>* view = Definitions().TryGetValue(contentType);
  return view ? *view : nullptr;
}

bool ContentManagerBase::CompareActiveContentType(std::string_view contentType) const {
  return _activeView && _activeView->ContentType() == contentType;
}

Ref<ContentBase> ContentManagerBase::Initialize(const std::shared_ptr<ContentParams>& params) {
  if (!params) {
    kLog.Error("Content Params could NOT be found!");
    return nullptr;
  }
  const Ref<ContentBase> view = FindView(params->ContentType);
  if (!view) {
    kLog.Error("Content Definition could NOT be found!");
    return nullptr;
  }

  Opening.Raise(params->ContentType);
  _activeParams = params;
  _activeView = view;
  ActiveViewChanged.Raise(params->ContentType);
  view->Opened.Add(this, &ContentManagerBase::ContentOpened);
  view->Closed.Add(this, &ContentManagerBase::ContentClosed);
  return view;
}

void ContentManagerBase::Close() {
  if (_activeView) Closing.Raise(ActiveContentType());
}

void ContentManagerBase::ContentOpened() {
  if (!_activeView) {
    kLog.Error("ActiveView is NULL!");
    return;
  }

  const std::string contentType = ActiveContentType();
  _activeView->Opened.Remove(this, &ContentManagerBase::ContentOpened);
  Opened.Raise(contentType);
  kLog.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
  if (!_activeView) {
    kLog.Error("ActiveView is NULL!");
    return;
  }

  const std::string contentType = ActiveContentType();
  _activeView->Opened.RemoveAll(this);  // It may never have reported that it had opened.
  _activeView->Closed.RemoveAll(this);
  _activeParams = nullptr;
  _activeView = nullptr;
  Closed.Raise(contentType);
}

void ContentManagerBase::CloseAndDo(Action<> action) {
  if (!_activeView) {
    action();
    return;
  }

  _doAfterCloseAction = std::move(action);
  Closed.AddOnce(this, &ContentManagerBase::OnClosedForPendingAction);
  Close();
}

void ContentManagerBase::OnClosedForPendingAction(const std::string& /*contentType*/) {
  CoroutineController::DoAfterFixedUpdate({this, [this] { std::exchange(_doAfterCloseAction, {})(); }});
}

}  // namespace gc::KorvaxNavigation
