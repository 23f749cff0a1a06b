#include "ui/navigation/content_base.h"

namespace gc::KorvaxNavigation::Models {

void ContentBase::Open(std::shared_ptr<ContentParams> params) {
  Initialize(std::move(params));
  InternalActivateContent();
}

void ContentBase::Initialize(std::shared_ptr<ContentParams> params) {
  OpenCallback = params->OpenCallback;
  CloseCallback = params->CloseCallback;
  _contentType = params->ContentType;
  _params = std::move(params);
}

void ContentBase::InternalActivateContent() {
  Object().SetActive(true);
  OnOpening();
}

void ContentBase::Close() { Object().SetActive(false); }

void ContentBase::OnOpened() {
  Opened.Raise();
  OpenCallback();
}

void ContentBase::OnClosed() {
  Closed.Raise(IsSuccess);
  CloseCallback(IsSuccess);
}

}  // namespace gc::KorvaxNavigation::Models
