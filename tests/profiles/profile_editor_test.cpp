/*
 * Drives the profile editor, Form7, through its controls and then judges the stored PROFIL rows,
 * the drawing files and the messages. A case opens the editor with a kind code and, for existing
 * profiles, the IDs that ve(0) and ve(1) step through. The cases lean on fixture state:
 * context.catalogue is set before OpenEditor, and reloads goes up with a save that succeeds.
 * Messages and file dialogs are announced before the click that raises them. SaveAndClose returns
 * the stored record for the assertions.
 */
#include "platform/system/files.h"
#include "profiles/editor_fixture.h"

namespace lumivar::test {
namespace {

using testing::ElementsAre;
using ProfileEditor = EditorTest;

// Texts are compared raw, so the case also fixes their stored form: the code loses its trailing
// space, and 0.5 is kept as «0,5» with a decimal comma.
TEST_F(ProfileEditor, StoresANewProfileAsItWasTyped) {
  OpenEditor(103);
  EXPECT_EQ(TextOf("Form7"), "New profile");
  EXPECT_FALSE(IsShown("Command3") || IsShown("ve(0)") || IsShown("ve(1)"));
  EXPECT_THAT(Entries("List1"), ElementsAre("Aegean 45", "Olympus 160"));
  TypeText("T-100 ");  // over the placeholder
  Type("Text1(1)", "Ταφ");
  Type("Text1(2)", "S1");
  // Box 4 is left out because it holds the length, Mikos, so the 6000 expected below was not
  // typed. The filled boxes get their own numbers, which exposes a swapped column: box 5 goes to
  // GrM as 5,5 and box 7 to Dia5 as 7,5.
  for (const int box : {0, 1, 2, 3, 5, 7, 8}) {
    Type(QString("Text2(%1)").arg(box), NumberText(box) + ".5");
  }
  Click("Check2");
  Click("Label4");
  Click("Option5(1)");
  // Code 103 starts with its own series ticked, so ticking row 1 adds a second one and both appear
  // in the seires mask.
  ToggleTick("List1", 1);
  Click("Image7(1)");
  // Rows count from 0, so row 2 is the third flag of KATASKEVES: 0010000000.
  ToggleTick("List2", 2);

  const Record profile = SaveAndClose();
  const std::pair<const char*, QString> expected[] = {{"Kodikos", "T-100"},
                                                      {"Perigrafi", "Ταφ"},
                                                      {"Store", "S1"},
                                                      {"KopiEidos", "2"},
                                                      {"Etairia", "2"},
                                                      {"EidosProfil", "3"},
                                                      {"seires", Mask({kHinged, kLiftSlide})},
                                                      {"KATASKEVES", "0010000000"},
                                                      {"Dia1", "0,5"},
                                                      {"Dia2", "1,5"},
                                                      {"Dia3", "2,5"},
                                                      {"Dia4", "3,5"},
                                                      {"Dia5", "7,5"},
                                                      {"Dia6", "8,5"},
                                                      {"Mikos", "6000"},
                                                      {"GrM", "5,5"},
                                                      {"Proepilogi", "1"},
                                                      {"MaziTou", ""},
                                                      {"SeiraAxias", "0"}};
  for (const auto& [column, text] : expected) EXPECT_EQ(profile.RawText(column), text) << column;
  EXPECT_EQ(Len(profile.RawText("Xromata")), 10'600);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(FrontScreen().objectName(), "Form3");

  // An untouched load and save has to give back the same texts, or opening a profile just to look
  // at it would alter it.
  OpenEditor(103, {profile.Id()});
  const Record again = SaveAndClose();
  for (const auto& [column, text] : expected) EXPECT_EQ(again.RawText(column), text) << column;

  OpenEditor(103, {profile.Id()});
  Type("Text1(0)", " ");
  EXPECT_EQ(SaveAndClose().RawText("Kodikos"), "");  // nothing is checked, an empty code included
}

// A save can take the loaded profile out of the list. The editor must then go on by the ID of that
// profile, not by the row selected in the list.
TEST_F(ProfileEditor, OpensFromTheListAndKeepsSavingToTheProfileThatItLoaded) {
  AddCompany(CatalogueKind::kProfiles, kCompany, "Alfa", {ActiveSeries("Aegean 45")});
  OpenFromMenu(MenuButton::kProfiles);
  Click("Command1");  // nothing is selected
  // These are the first rows stored, so K2 has the ID 2 and K3 the ID 3 that the drawing checks
  // rely on.
  for (const char* code : {"K1", "K2", "K3"}) {
    Click("Form6/Command3");
    TypeText(code);
    Click("Form7/Command1");
  }
  DoubleClickCell("MSFlexGrid1", 1, 1);
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text1(0)"), "K2");

  ToggleTick("List1", 0);
  // With its series unticked K2 leaves the list, though the editor stays open on it. A drawing
  // chosen now belongs to profile 2; a file for profile 3 would mean that the editor had followed
  // the list to K3.
  Click("Command3");
  EXPECT_THAT(ColumnTexts("Form6/MSFlexGrid1", 1), ElementsAre("K1", "K3"));
  dialogs.ExpectFileDialog(WritePicture(suite.Root() + "/section.jpg", 60));
  Click("Command16");
  EXPECT_TRUE(FileExists(ProfileDrawing(2)));
  EXPECT_FALSE(FileExists(ProfileDrawing(3)));
  // Ticking the series again brings the profile back to its old place under the new code. The save
  // also selects its row, which is why Command1 of the list opens it next.
  ToggleTick("List1", 0);
  Type("Text1(0)", "K2b");
  Click("Command1");
  EXPECT_EQ(FrontScreen().objectName(), "Form6");
  EXPECT_THAT(ColumnTexts("MSFlexGrid1", 1), ElementsAre("K1", "K2b", "K3"));
  Click("Command1");
  EXPECT_EQ(TextOf("Text1(0)"), "K2b");
}

TEST_F(ProfileEditor, ClassesANewProfileByCatalogueAndSeries) {
  using enum CatalogueKind;
  const QString all = "1111111111";
  // Each row gives the catalogue, the code, the expected EidosKoufomatos and KATASKEVES, and
  // whether List2 is shown. The last two vary on their own: 703 and 803 both store ten set flags,
  // but only 703 shows the list.
  const std::tuple<CatalogueKind, KindCode, int, QString, bool> cases[] = {
      {kProfiles, 703, 1, all, true}, {kProfiles, 803, 1, all, false},
      {kProfiles, 507, 2, "", true},  {kProfiles, 301, 3, "", true},
      {kProfiles, 901, 9, "", true},  {kRollingShutters, 801, 1, all, false},
      {kNets, 905, 0, "", true}};
  for (const auto& [catalogue, code, system, constructions, list_shown] : cases) {
    SCOPED_TRACE(code);
    context.catalogue = catalogue;
    OpenEditor(code);
    EXPECT_EQ(IsShown("List2"), list_shown);
    const Record profile = SaveAndClose();
    EXPECT_EQ(profile.Integer("Katigoria"), static_cast<int>(catalogue));
    EXPECT_EQ(profile.Integer("EidosKoufomatos"), system);
    EXPECT_EQ(profile.Text("KATASKEVES"), constructions);
    // The hundreds of the code give the series: 703 / 100 is 7 in whole-number division, so flag 7
    // alone is set.
    EXPECT_EQ(profile.Text("seires"), Mask({code / 100}));
  }
}

TEST_F(ProfileEditor, ChangesOnlyTheSeriesThatItOffers) {
  // List1 offers two series, and the other two flagged here have no row in it, so a save that
  // built the mask from the list alone would lose them. The mask is cut to 20 flags to show that a
  // short one is filled up again.
  const QString twenty_flags = Mask({kHinged, kSliding, kSwitchedOff}).left(20);
  OpenEditor(103, {AddProfile(103, {{"seires", twenty_flags}, {"SeiraAxias", kSwitchedOff}})});
  // Row 0 was ticked and loses its flag; row 1 was not and gains one.
  ToggleTick("List1", 0);
  ToggleTick("List1", 1);
  const Record profile = SaveAndClose();
  EXPECT_EQ(profile.Text("seires"), Mask({kSliding, kLiftSlide, kSwitchedOff}));
  EXPECT_EQ(profile.Integer("SeiraAxias"), kSwitchedOff);
}

TEST_F(ProfileEditor, StepsToADamagedProfileWithoutLeavingAnythingOfTheOneBefore) {
  const int sound = AddProfile(103, {{"Dia1", 12.5}, {"KATASKEVES", "1111111111"}});
  // The fields are broken in different ways: a null number, a mask with a letter and a digit above
  // 1, a letter among the constructions, and colour data that is too short.
  const int damaged = AddProfile(103, {{"Dia1", Value()},
                                       {"seires", "x002" + QString(36, '0')},
                                       {"KATASKEVES", "1x00000000"},
                                       {"Xromata", "short"}});
  WritePicture(ProfileDrawing(sound), 40);
  WriteFile(ProfileDrawing(damaged), "no picture");
  OpenEditor(103, {sound, damaged});
  EXPECT_EQ(PictureWidth("Image1"), 40);
  Type("Text1(1)", "dropped");
  // No profile comes before the first, so this step goes nowhere and must not reload the profile
  // over the typed text.
  Click("ve(0)");
  EXPECT_EQ(TextOf("Text1(1)"), "dropped");

  // Stepping on drops the unsaved text and has to reset the controls. The null Dia1 shows 0, not
  // the 12.5 of the profile before, and the unreadable drawing clears the picture that was 40
  // wide.
  Click("ve(1)");
  EXPECT_EQ(TextOf("Text2(0)"), "0");
  EXPECT_EQ(PictureWidth("Image1"), 0);
  const Record profile = SaveAndClose();
  EXPECT_EQ(profile.Id(), damaged);
  // In x002 the letter counts as unticked and the 2 as ticked, which leaves the fourth series.
  EXPECT_EQ(profile.Text("seires"), Mask({kLiftSlide}));
  EXPECT_EQ(profile.Text("KATASKEVES"), "1000000000");
  EXPECT_EQ(Len(profile.RawText("Xromata")), 10'600);
  EXPECT_EQ(StoredRow("PROFIL", sound).Text("Perigrafi"), "");
}

TEST_F(ProfileEditor, RefusesWhatCannotBeSavedAndStaysOpen) {
  const int id = AddProfile(101, {{"Mikos", 6500}});
  // No row has the ID 999; the last step of the case needs a profile that cannot be loaded.
  OpenEditor(101, {id, 999});
  Type("Text1(1)", "Typed");
  Type("Text2(1)", "1o");
  ExpectRefusal("«b» needs a number");
  // Singles lie 8 apart in this range, so 123456789 falls between 123456784 and 123456792, and the
  // upper one is nearer, 3 away.
  Type("Text2(1)", "123456789");  // more digits than the single of its column keeps
  ExpectRefusal("«b» cannot keep 123456789 exactly; the nearest that it keeps is 123456792");
  Type("Text2(1)", "10");
  Click("Check5");
  Type("Text6", "100");
  ExpectRefusal("joint cover» takes values from 0 to 99,9");
  // Three refusals have passed with «Typed» in its box. None of it may have reached the row, and
  // the list must not have been reloaded.
  EXPECT_EQ(StoredRow("PROFIL", id).Text("Perigrafi"), "");
  EXPECT_EQ(reloads, 0);

  // An empty joint cover is accepted, and an empty length leaves the stored 6500. The second save
  // shows that the editor does not take its own first save for a change by another user.
  Type("Text6", "");
  Type("Text2(4)", "");
  Click("Command3");
  Click("Command3");
  EXPECT_EQ(StoredRow("PROFIL", id).Number("Mikos"), 6500);
  EXPECT_EQ(reloads, 2);

  SetRow("PROFIL", id, {{"Perigrafi", "Theirs"}});
  ExpectRefusal("Another user has changed");
  ExpectMessage("no longer exists");
  Click("ve(1)");
  ExpectRefusal("could not be read");
}

TEST_F(ProfileEditor, ReversesOnlyAHingedSash) {
  using enum CatalogueKind;
  // The last number is the EidosProfil expected after the tick. It becomes 9 for kind 2 of series
  // 1 and 8 in the profile catalogue, while the same code 802 among the shutters stays at 2.
  const std::tuple<CatalogueKind, KindCode, int> cases[] = {
      {kProfiles, 102, 9}, {kProfiles, 101, 1},        {kProfiles, 802, 9},
      {kProfiles, 202, 2}, {kRollingShutters, 802, 2}, {kNets, 902, 2}};
  // Check14 appears after a double click on Image5. The first check also proves that a newly
  // opened editor hides it again.
  const auto tick_reverse_sash = [] {
    EXPECT_FALSE(IsShown("Check14"));
    DoubleClickAt(FindWidget("Image5"), {5, 5});
    Click("Check14");
  };
  for (const auto& [catalogue, code, kind] : cases) {
    context.catalogue = catalogue;
    OpenEditor(code, {AddProfile(code)});
    tick_reverse_sash();
    EXPECT_EQ(SaveAndClose().Integer("EidosProfil"), kind) << code;
  }

  // The loop ended with the nets, so the catalogue is put back first. The tick belongs to the
  // first profile and stepping drops it, so the second is saved with kind 2, not 9.
  context.catalogue = kProfiles;
  OpenEditor(102, {AddProfile(102), AddProfile(102)});
  tick_reverse_sash();
  Click("ve(1)");
  EXPECT_EQ(SaveAndClose().Integer("EidosProfil"), 2);
}

TEST_F(ProfileEditor, ReplacesTheDrawingOfTheLoadedProfileAtOnce) {
  OpenEditor(103);
  // A drawing is filed under the ID of its profile, which a new profile lacks until it is saved,
  // so both buttons answer with a message.
  for (const char* button : {"Command16", "Command15"}) {
    ExpectMessage("Save the profile");
    Click(button);
  }
  Click("ReturnB");

  const int id = AddProfile(103);
  const QString chosen = WritePicture(suite.Root() + "/section.jpg", 60);
  // Two files share this name: the one beside the first choice is text, the one in the data folder
  // a real picture 70 wide. The refusal expected below comes only from looking in the first
  // folder, and the picture shown must stay 60 wide.
  WriteFile(suite.Root() + "/notes.jpg", "notes");
  WritePicture(DataFolder() + "/notes.jpg", 70);
  OpenEditor(103, {id});
  dialogs.ExpectFileDialog(chosen);
  Click("Label1(4)");
  dialogs.ExpectFileDialog("notes.jpg");  // in the folder of the first choice
  ExpectMessage("is not a picture");
  Click("Command16");
  dialogs.ExpectFileDialog("");
  Click("Command16");
  EXPECT_EQ(PictureWidth("Image1"), 60);

  // Leaving without a save keeps the drawing, since it was copied when it was chosen. The file
  // name is the ID padded to five digits, 1 becoming 00001.
  Click("ReturnB");
  EXPECT_EQ(ReadFile(DataFolder() + "/ppic/PlomrasProf/00001.JPG"), ReadFile(chosen));
}

TEST_F(ProfileEditor, TakesALargePhotographAsTheDrawingAndShowsIt) {
  const int id = AddProfile(103);
  OpenEditor(103, {id});
  const QString chosen =
      DrawPicture({"-size", "6000x6000", "xc:red"}, suite.Root() + "/photograph.jpg");
  dialogs.ExpectFileDialog(chosen);
  Click("Command16");
  EXPECT_EQ(ReadFile(ProfileDrawing(id)), ReadFile(chosen));  // unchanged, as every drawing is
  EXPECT_GT(PictureWidth("Image1"), 0);
  EXPECT_LT(PictureWidth("Image1"), 6000);
}

TEST_F(ProfileEditor, ShowsACaptureAsTheDrawingOfTheLoadedProfile) {
  const QImage screen =
      LoadPicture(WritePicture(suite.Root() + "/screen.bmp", 300), {300, 300}).toImage();
  TheDesktop().grab_screen = [screen](QScreen*) { return screen; };
  // Cleared so that the 7 checked below can only come from this case.
  PictureCaptureCaller = 0;
  const int second = AddProfile(103);
  OpenEditor(103, {AddProfile(103), second});
  Click("ve(1)");
  Click("Command15");
  EXPECT_EQ(PictureCaptureCaller, 7);

  Click("Command1(1)");
  QWidget& picture = FindWidget("FormScreenCapture");
  // The drag runs from x = 10 to x = 90, so the drawing must come out 80 wide.
  const QPoint end(90, 50);
  PressMouse(picture, {10, 10});
  QMouseEvent drag(QEvent::MouseMove, end, picture.mapToGlobal(end), {}, Qt::LeftButton, {});
  QApplication::sendEvent(&picture, &drag);
  ReleaseMouse(picture, end);
  Click("Form49/Command3");
  EXPECT_EQ(FrontScreen().objectName(), "Form7");
  EXPECT_EQ(PictureWidth("Image1"), 80);
  EXPECT_TRUE(FileExists(ProfileDrawing(second)));
}

TEST_F(ProfileEditor, FitsInBothLanguages) {
  for (const char* sample :
       {"Kasa", "Fyllo", "Mpini", "Pixaki", "Katokasi", "ODIGSYR1a", "FYLSYR"}) {
    WritePicture(DataFolder() + "/ppic/Deigmata/" + sample + ".jpg", 100);
  }
  const Fields in_use = {{"Perigrafi", "Θερμοδιακοπτόμενο 45 mm"},
                         {"seires", Mask({kHinged, kSliding, kLiftSlide, kSliding2})},
                         {"KATASKEVES", "1100000000"},
                         {"AdData50", "111"},
                         {"Mikos", 6500},
                         {"TyposPRO1", 1},
                         {"TyposPRO2", 1}};
  for (const int language : {1, 2}) {
    suite.SetLanguage(language);
    suite.Start();
    for (const KindCode code : {107, 101, 102, 104, 105, 111, 201, 202, 204, 205, 301, 807}) {
      OpenEditor(code, {AddProfile(code, in_use)});
      LookAt("profile-editor-" + NumberText(code));
      // This code also has its second tab looked at; tabs count from 0.
      if (code == 202) {
        Find<TabControl>("SSTab1").SetTab(1);
        LookAt("profile-editor-202-assembly");
      }
      Click("ReturnB");
    }
    OpenEditor(204);
    LookAt("profile-editor-new");
    Click("ReturnB");

    OpenEditor(101, {AddProfile(101, in_use)});
    DoubleClickAt(FindWidget("Image5"), {5, 5});
    LookAt("profile-editor-reverse-sash");
    // Command8 takes the place of the machine tools that Command17 opens, so the tools have to be
    // looked at first.
    Click("Command17");
    Click("XPButton2");
    LookAt("profile-editor-tools");
    Click("XPButton1");
    Click("Command8");
    LookAt("profile-editor-links");
    Click("Command6");
    LookAt("profile-editor-colours");
  }
}

TEST_F(ProfileEditor, TheMachineToolsSayThatTheyKeepNothing) {
  const int id = AddProfile(101);
  OpenEditor(101, {id});
  Click("Command17");
  QStringList shown;
  for (const QLabel* label : FindWidget("Frame21").findChildren<QLabel*>()) {
    // A notice in a hidden label would tell the user nothing, so only visible labels count.
    if (label->isVisible()) shown << label->text();
  }
  EXPECT_THAT(shown, testing::Contains("Nothing that is entered here is stored with the profile."));
  Type("Tool1Name", "Drill");
  Click("XPButton2");
  Click("XPButton1");
  const Record saved = SaveAndClose();
  // Every column is searched, so the typed name is found wherever a save might have put it.
  for (int column = 0; column < saved.ColumnCount(); ++column) {
    EXPECT_FALSE(saved[column].ToText().contains("Drill")) << column;
  }
}

TEST_F(ProfileEditor, TheLinkChooserTakesThePlaceOfTheMachineTools) {
  OpenEditor(101, {AddProfile(101)});
  Click("Command17");
  Click("Command8");
  EXPECT_FALSE(IsShown("Frame21"));
  EXPECT_TRUE(IsShown("Form7/Frame3"));
}

}  // namespace
}  // namespace lumivar::test
