/*
 * Fills a list with the names of the database files that match a pattern, and passes the path of
 * the selected one to SwitchMainDatabase. The form closes after the switch or on return.
 */
#include "core/database_switcher.h"

#include "core/startup.h"
#include "platform/system/files.h"

namespace lumivar {

Form52::Form52() : Form("Form52") {
  SetSize(8295, 7695);
  SetBackColor(0xFFD8D8);
  QFont fixed_width("Liberation Mono");
  fixed_width.setPixelSize(16);
  File1.setFont(fixed_width);
  File1.SetBackColor(0xFFF0F0);
  File1.SetForeColor(0xFF0000);
  File1.Place(240, 240, 7815, 6030);
  PlaceAsTile(XPButton1, 240, 6480, 1935, 1095);
  PlaceAsTile(ReturnB, 6120, 6480, 1935, 1095);

  XPButton1.Click += [this] { SwitchToSelected(); };
  ReturnB.Click += [this] { Unload(); };
}

void Form52::OnLoad() {
  Move(3360, 240);
  TranslateForm(*this);
  for (const QString& name : ListFiles(DatabaseFolder(), "dorv*.mdb")) File1.AddItem(name);
}

void Form52::SwitchToSelected() {
  // Without a selection the form stays open and nothing is switched.
  if (!File1.HasSelection()) return;
  SwitchMainDatabase(DatabaseFolder() + '/' + File1.Text());
  Unload();
}

}  // namespace lumivar
