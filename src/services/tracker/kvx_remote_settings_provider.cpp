#include "services/tracker/kvx_remote_settings_provider.h"

#include "foundations/coroutine_controller.h"

namespace gc {

void KvxRemoteSettingsProvider::DoAfterInitialized(Action<> action) {
  if (_isInitialized) return action();
  Initialized.AddOnce(this, [action](bool) { action(); });
}

void KvxRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
  _isRemoteSettingsReceived = isSuccess;
  RemoteSettingsReceived.Raise(isSuccess);

  const auto becomeReady = [this, isSuccess] {
    _isInitialized = true;
    Initialized.Raise(isSuccess);
  };
  CoroutineController::DoAfterFixedUpdate({this, becomeReady}, "gmRemoteSettingsInitialization",
                                          /*ignoreTimeScale=*/false);
}

}  // namespace gc
