#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "ui/navigation/content_params.h"

namespace gc {
namespace KorvaxNavigation::Models {

/// The view on a screen's root. The screen shows while that object is switched on. Its manager learns that it
/// has opened or closed only from `OnOpened` and `OnClosed`.
class ContentBase : public Component {
 public:
  /// Of the last open, as are the params and the callbacks.
  const std::string& ContentType() const { return _contentType; }
  const std::shared_ptr<ContentParams>& Params() const { return _params; }
  void SetParams(std::shared_ptr<ContentParams> params) { _params = std::move(params); }

  /// Takes the params and switches the object on. Each kind of view has an `Open` of its own to override.
  void Open(std::shared_ptr<ContentParams> params);
  /// Takes the params only.
  void Initialize(std::shared_ptr<ContentParams> params);
  void InternalActivateContent();
  /// Switches the object off, and tells nobody.
  virtual void Close();

  void OnOpening() { Opening.Raise(); }
  virtual void OnOpened();
  virtual void OnClosed();

  Event<> Opening;
  Event<> Opened;
  Event<bool> Closed;
  Action<> OpenCallback;
  Action<bool> CloseCallback;
  bool IsSuccess = false;  ///< What `Closed` and `CloseCallback` receive.

 private:
  std::string _contentType;
  std::shared_ptr<ContentParams> _params;
};

}  // namespace KorvaxNavigation::Models

using KorvaxNavigation::Models::ContentBase;

}  // namespace gc
