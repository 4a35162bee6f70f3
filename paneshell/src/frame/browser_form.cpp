/*
 * Links a form to one view at a time; attaching drops the tree pointer until ExchangeData fetches
 * it again.
 */
#include "paneshell/browser_form.h"

#include "paneshell/views.h"

void C3PaneBrowserForm::SetCaption(const TQString& caption) {
  if (view_) view_->SetCaption(caption);
}

void C3PaneBrowserForm::ExchangeData() { tree_ = view_ ? &view_->GetTree() : nullptr; }

void C3PaneBrowserForm::Attach(C3PaneBrowserView* view) {
  if (view_) view_->form_ = nullptr;
  view_ = view;
  tree_ = nullptr;
  if (view_) view_->form_ = this;
}
