#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/navigation/content_manager_base.h"
#include "ui/navigation/panel_view.h"
#include "ui/navigation/popup_view.h"
#include "ui/navigation/stack_queue.h"

namespace gc::KorvaxNavigation {

/// Shows popups one at a time. Those that are registered wait in a list, from whose front a routine, the
/// pump, opens the next whenever it may.
class PopupManager : public ContentManagerBase {
 public:
  using ListContainer = std::vector<std::string>;
  /// Despite the name, an entry lists the popups that its panel admits. A panel without one admits all.
  struct PanelBlackListDictionary : SerializableDictionary<std::string, ListContainer> {};

  /// One waiting popup.
  struct ViewInfo {
    static ViewInfo CreateOpenInfo(std::shared_ptr<PopupParams> params) { return {std::move(params)}; }
    /// With the params of that popup's last open; none when it has never been opened.
    static ViewInfo CreateRestoreInfo(const std::string& contentType, std::any restoreArgs);

    std::shared_ptr<PopupParams> Params;
    bool Restore = false;
    std::any RestoreArgs;
  };

  void Describe(Fields& fields) override;

  Ref<PopupView> ActivePopupView() const { return ActiveView().As<PopupView>(); }
  Ref<PopupView> GetPopupView(const std::string& contentType) const {
    return FindView(contentType).As<PopupView>();
  }
  int CurrentOrder() const;

  /// Puts a popup on the waiting list. One that may not open now goes to the front, and its params say so.
  void Register(const std::shared_ptr<PopupParams>& params);
  void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);
  /// Puts a popup that was shown before at the front of the list; false for one that never was.
  bool Restore(const std::string& contentType, std::any restoreArgs = {});

  // These three pass the waiting list by, and do not check for an active popup.
  Ref<PopupView> Open(const std::shared_ptr<PopupParams>& params);
  Ref<PopupView> Open(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);
  Ref<PopupView> Restore(const ViewInfo& entry);

  void Close() override;
  /// Without animation.
  void CloseNow();
  // These two leave a popup of another content type open.
  void Close(const std::string& contentType);
  void CloseNow(const std::string& contentType);
  void CloseButtonClicked();

  bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
  bool ExistsInQueue(const std::string& contentType) const;
  void EmptyQueue() { _waitStackQueue.Clear(); }

  /// Whether the active panel refuses that popup.
  bool IsBlacklisted(const std::shared_ptr<PopupParams>& params) const;
  /// Whether the front popup may open once no other is active. When a panel stands in its way,
  /// `shouldRegisterForPanelOpen` rests the pump until the next panel has opened.
  bool ShouldOpen(bool shouldRegisterForPanelOpen = false);

  /// While false, no waiting popup opens.
  bool ShouldOpenPopup = true;

  Event<> IncomingPopupScreen;
  Event<> AllPopupsClosed;

 protected:
  void OnStart() override;
  void ContentClosed(bool isSuccess) override;

 private:
  Ref<PopupView> Activate(const std::shared_ptr<PopupParams>& params);
  bool MayClose(const std::string& contentType) const;

  void StartPump(bool skipAnimations = false);
  Routine OpenFromQueue(bool skipAnimations = false);
  bool WaitsForPanelAnimations();
  void PanelOnOpened(const std::string& contentType);
  void OnAllPanelAnimationsFinished(bool isSkipped);

  PanelBlackListDictionary _panelBlackListDictionary;
  ListContainer _noDuplicateList;  ///< Popups of which at most one may be shown or waiting.

  StackQueue<ViewInfo> _waitStackQueue;
  int _parentOrder = 0;
};

}  // namespace gc::KorvaxNavigation
