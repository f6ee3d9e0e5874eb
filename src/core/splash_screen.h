#pragma once

#include "core/main_menu.h"
#include "core/screen.h"

namespace lumivar {

/// The start-up screen: its load starts the program up, and its timer hands over to the main
/// window.
class Form4 : public Form {
 public:
  explicit Form4(MenuActions actions);

 private:
  void OnLoad() override;
  void ShowTitle(const QString& title);
  void HandOver();

  ImageBox& Background = Add<ImageBox>("Background", "splash", 611);
  Panel& Picture1 = Add<Panel>("Picture1");
  ImageBox& Logo = Picture1.Add<ImageBox>("Logo", "logo", 96);
  Label& Version = Picture1.Add<Label>("Version", "2.23");
  ControlArray<Label> Label1 = Picture1.AddArray<Label>("Label1", {{kShadow, ""}, {kTitle, ""}});
  enum { kTitle = 1, kShadow = 3 };
  Timer& Timer1 = AddTimer("Timer1", 1888);

  MenuActions actions_;
};

}  // namespace lumivar
