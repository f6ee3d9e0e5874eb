/*
 * Lays out and drives a search bar that starts hidden; with text entered, the cancel button needs
 * two presses, so Closed fires only once Text7 is empty.
 */
#include "accessories/search_panel.h"

namespace lumivar {

SearchPanel::SearchPanel(const QString& find_button_name)
    : Frame("Anazitisi"), find_(Add<CommandButton>(find_button_name, "~Find next", icons::kFind)) {
  Lay(Row({"~Kodikos", Text7, find_, Command10}));
  SetVisible(false);

  find_.Click += [this] { FindNext(); };
  Command10.Click += [this] { ClearOrClose(); };
}

void SearchPanel::Open() {
  SetVisible(true);
  Text7.SetFocus();
}

void SearchPanel::ClearOrClose() {
  if (!Text7.Text().isEmpty()) return Text7.SetText({});
  SetVisible(false);
  Closed();
}

}  // namespace lumivar
