/*
 * Lets a dialog state override just the operations it needs, since the defaults show no view, hold
 * no canvas and report the dialog as ready to open and not exiting.
 */
#pragma once

#include "game/framework/dialog/DialogStateInterface.h"

// Base of the dialog states: every operation but the resource path has a do-little default.
class DialogStateAbstract : public DialogStateInterface {
 public:
  std::string ResourcePath() const override = 0;
  bool OnAction(std::string_view action, const BoxedValue& data) override {
    (void)action, (void)data;
    // Unhandled, so the manager goes on to the covered dialogs.
    return false;
  }
  void OnEnter(const BoxedValue& data) override { (void)data; }
  void OnExit() override {}
  void OnUpdate() override {}
  void OnResume(const BoxedValue& data) override { (void)data; }
  void SetBelongCavans(engine::Canvas* cavans) override { (void)cavans; }
  engine::Canvas* GetBelongCavans() override { return nullptr; }
  void OnPreExit(Callback callabck) override {
    // With no view to wait for, control goes back at once.
    if (callabck) callabck();
  }
  bool CanAutoOpen() override { return true; }
  bool IsExiting() override { return false; }
  bool IsOverride() override { return false; }
  bool ChangeState(std::shared_ptr<DialogStateInterface> dialog, const BoxedValue& data) override {
    (void)dialog, (void)data;
    return false;
  }
};
