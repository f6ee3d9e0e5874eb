/*
 * Shows a profile's links as a tree grouped by category and lets the user add, edit, remove and
 * copy them. List4 holds the links, and the tree is rebuilt from it after each change, because a
 * link's key carries its index in that list. SetUp passes the context to the chooser, Load fills
 * list and tree, and Save writes the packed text to the record. Chooser and tree follow each
 * other: a category chosen in one is shown in the other.
 */
#include "profiles/editor/links/links_frame.h"

#include "platform/forms/waiting.h"
#include "profiles/editor/links/link_detail_screen.h"

namespace lumivar {
namespace {

// A category's node has one character as its key, and a link's node that character and its index.
constexpr int kKeyOffset = 64;
// Category 1 gives "A", character 65. The index runs on across categories, so two links in
// category 1 and one in category 3 get the keys A0, A1 and C2.
QString CategoryKey(int category) { return QChar(category + kKeyOffset); }

QString NodeText(const AccessoryLinkLine& line) {
  const int pieces = line.Link().pieces;
  return pieces > 1 ? NumberText(pieces) + " X " + line.name : line.name;
}

/// Sliding guides and sashes also serve lift-and-slide doors.
bool MayLift(const ProfileEditorContext& context) {
  return KindFamilyOf(context.catalogue, context.list_type) == KindFamily::kSliding &&
         (context.profile_kind == sliding_kind::kFrameOrGuide ||
          context.profile_kind == sliding_kind::kSash);
}

}  // namespace

// The chooser is added to the editor form and not to this frame, so ShowLinkEditor has to show and
// hide it on its own.
AccessoryLinksFrame::AccessoryLinksFrame(Form& editor)
    : Frame("~Exartimata"), Frame3(editor.Add<LinkChooser>("Frame3", editor)), editor_(editor) {
  TreeView1.SetFieldName("~Exartimata");
  Command8.SetToolTipText("Diathesima exartimata");
  Image4.SetToolTipText("Double-click to copy the accessories to other profiles");
  Lay(Column({
      Row({Command5, Command7, Command14, Command4, Stretch(), Command13, Image4}),
      TreeView1,
      Stack({Command8, Command9}),
  }));
  Command13.SetVisible(false);
  ShowLinkEditor(false);

  Frame3.CategoryChanged += [this] { ExpandChosenCategory(); };
  Frame3.LinkChosen += [this](const AccessoryLinkLine& line) {
    List4.Add(line);
    ShowLinks();
  };
  TreeView1.NodeClick += [this](const QString& key) { OnNodeClick(key); };
  TreeView1.DblClick += [this] { EditLink(); };
  Command5.Click += [this] { EditLink(); };
  Command7.Click += [this] { RemoveLink(); };
  Command14.Click += [this] {
    // Empties only the list in memory; the record gets the empty text when Save runs.
    List4.Clear();
    BuildAccessoryTree();
  };
  Command4.Click += [this] {
    all_expanded_ = !all_expanded_;
    TreeView1.SetAllExpanded(all_expanded_);
  };
  // The copy button starts hidden, and each double click on the picture shows it or hides it
  // again.
  Image4.DblClick += [this] { Command13.SetVisible(!Command13.Visible()); };
  Command13.Click += [this] { CopyAccessoryLinksToAll(); };
  Command8.Click += [this] {
    LinkEditorOpening();
    ShowLinkEditor(true);
    // Command8 has just been hidden, so the focus goes to the first input of the chooser.
    TabStops(Frame3).front()->setFocus();
  };
  Command9.Click += [this] {
    ShowLinkEditor(false);
    Command8.SetFocus();
  };
}

void AccessoryLinksFrame::SetUp(const ProfileEditorContext& context) {
  context_ = context;
  Frame3.SetUp(context);
}

void AccessoryLinksFrame::Load(const Record& profile) {
  // A copy made while another profile was loaded must not be reported as a write to this one.
  copied_.reset();
  List4.DecodeAccessoryLinks(profile.Text("MaziTou"));
  BuildAccessoryTree();
  // For a new profile the chooser keeps the company that it already has.
  if (!profile.IsNew()) Frame3.SetCompany(profile.Integer("Etairia"));
}

void AccessoryLinksFrame::Save(Record& profile) const {
  // The copy to all profiles has written this one too, behind the back of the editor's record.
  if (copied_) profile.NoteOwnWrite("MaziTou", *copied_);
  profile["MaziTou"] = List4.Packed();
}

CommandButton& AccessoryLinksFrame::AddTool(const QString& name, const QString& picture,
                                            const QString& tool_tip) {
  auto& button = Add<CommandButton>(name, QString(), picture);
  button.SetToolTipText(tool_tip);
  button.SetFieldName('~' + tool_tip);
  return button;
}

void AccessoryLinksFrame::ShowLinkEditor(bool shown) {
  Frame3.SetVisible(shown);
  Command8.SetVisible(!shown);
  Command9.SetVisible(shown);
}

void AccessoryLinksFrame::BuildAccessoryTree() {
  TreeView1.Clear();
  QString key;
  for (int index = 0; const AccessoryLinkLine& line : List4.Lines()) {
    const AccessoryLink link = line.Link();
    // The list is sorted by category, so a changed key means a new group. Without that order a
    // category's node would be added twice.
    if (key != CategoryKey(link.category)) {
      key = CategoryKey(link.category);
      TreeView1.AddNode({}, key, Frame3.CategoryName(link.category), "document-open-folder");
    }
    TreeView1.AddNode(key, key + NumberText(index++), NodeText(line),
                      link.NamesProfile() ? "menu/profiles" : "menu/accessories");
  }
}

void AccessoryLinksFrame::ExpandAccessoryCategory(int category) {
  TreeView1.SetAllExpanded(false);
  TreeView1.SetExpanded(CategoryKey(category), true);
}

// Rebuilding clears the tree and with it what was expanded, so the chosen category is opened again
// afterwards.
void AccessoryLinksFrame::ShowLinks() {
  BuildAccessoryTree();
  ExpandChosenCategory();
}

void AccessoryLinksFrame::OnNodeClick(const QString& key) {
  // A key of one character is a category; a link's key also has at least one digit, and a click on
  // it leaves the chooser alone.
  if (key.size() != 1) return;
  const int category = key.front().unicode() - kKeyOffset;
  Frame3.SelectCategory(category);
  ExpandAccessoryCategory(category);  // also when the chooser was there already
}

std::optional<int> AccessoryLinksFrame::SelectedLink() const {
  // What follows the first character is the index: A12 gives 12. A category's key leaves no
  // digits, and the callers do nothing without a number.
  return ParseInteger(TreeView1.SelectedKey().mid(1));
}

void AccessoryLinksFrame::EditLink() {
  const std::optional<int> index = SelectedLink();
  if (!index) return;
  auto& detail = editor_.Open<Form17>(List4.Lines().at(*index), MayLift(context_));
  detail.Confirmed += [this, index](const QString& entry) {
    // The captured index holds only while the list keeps its order. The dialog returns the same
    // category and item, so the changed entry may stay in its place.
    List4.SetEntry(*index, entry);
    ShowLinks();
  };
}

void AccessoryLinksFrame::RemoveLink() {
  const std::optional<int> index = SelectedLink();
  if (!index) return;
  List4.Remove(*index);
  ShowLinks();
}

void AccessoryLinksFrame::CopyAccessoryLinksToAll() {
  const std::vector<int> profiles = context_.listed_profiles();
  // With no links there is nothing to copy, and with fewer than two profiles there is no other to
  // copy to.
  if (List4.Lines().empty() || profiles.size() < 2) return;
  if (!Confirm(Translate("Tha antigrafoun ola ta exartimata se ola ta profil. Synexeia;"),
               Translate("Prosoxi"))) {
    return;
  }
  const WaitCursor waiting;
  // Writes the list as it stands on screen, including edits that have not been saved yet.
  List4.WriteToProfiles(profiles);
  // Set only once the write has succeeded; if it throws, Save has no copy to report to the record.
  copied_ = List4.Packed();
  Command13.SetVisible(false);
}

}  // namespace lumivar
