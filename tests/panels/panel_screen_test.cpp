/*
 * Drives the panel screen through its widgets and checks both what it shows and what it leaves in
 * the panel table. A test opens the screen with OpenPanels, or goes straight to a loaded row with
 * EditRow, then types, chooses and clicks, and reads the result back with StoredRow. The rows
 * first_ and second_ are the shared starting point, and tests that need other contents rewrite
 * them with SetRow. The screen keeps state between clicks, such as the chosen company, the current
 * grid row and the loaded panel, so the order of the steps matters. A message is announced with
 * ExpectMessage before the click that raises it.
 */
#include "panels/panel_screen/panel_screen.h"

#include "panels/panel_screen_fixture.h"
#include "platform/system/files.h"

namespace lumivar::test {
namespace {

class PanelScreen : public PanelScreenTest {};

TEST_F(PanelScreen, ListsTheActiveNamedCompaniesThenTheSlatPanels) {
  OpenPanels();
  EXPECT_EQ(Entries("Combo1"), QStringList({"Alfa", "Slat infill"}));
  EXPECT_EQ(Entries("Combo3"),
            QStringList({"Normal", "Side panel", "Small board", "Louvred shutter"}));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 0), QStringList({"001", "002"}));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList({"P-1", "P-2"}));
  // The grid writes the thickness with a decimal comma and one decimal, so 24 reads "24,0".
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 3), QStringList({"24,0", "28,5"}));
  // The last row is current after loading, so a click on Command1 without choosing a cell opens
  // the last panel of the list.
  EXPECT_EQ(Find<Grid>("MSFlexGrid1").CurrentRow(), 2);
  EXPECT_FALSE(IsShown("Command13"));

  // The import's button follows the company's choice only.
  Choose("Combo3", 2);
  EXPECT_TRUE(Find<Grid>("MSFlexGrid1").DataRows() == 0);
  EXPECT_FALSE(IsShown("Command13"));
  // Alfa is already chosen at this point and the button is hidden. Going to the slat panels and
  // back makes a real choice of Alfa, and that is what brings the button up.
  ChooseSlatPanels();
  Choose("Combo1", "Alfa");
  EXPECT_TRUE(IsShown("Command13"));
  EXPECT_TRUE(Find<XPButton>("Command13").isEnabled());
  Choose("Combo3", 1);
  EXPECT_TRUE(IsShown("Command13"));
  ChooseSlatPanels();
  EXPECT_FALSE(IsShown("Command13"));
}

TEST_F(PanelScreen, ShowsTheNamedPriceColumnsWithTheirCharges) {
  EditRow(1);
  // The fourth column has a charge but no name, which leaves the bare "(+) ". It is hidden all the
  // same, because visibility follows the name and not the finished heading.
  const QStringList headings = {"Λευκό", "(%) Έγχρωμο", "(+) Ξύλο", "(+) ", "", ""};
  for (int column = 0; column < 6; ++column) {
    // Labels count from Label4 and boxes from Text3, so column 0 pairs Label4(0) with Text3(0) and
    // column 2 pairs Label6(0) with Text5(0).
    const QString label = QString("Label%1(0)").arg(column + 4);
    EXPECT_EQ(Find<Label>(label).toolTip(), headings[column]) << column;
    EXPECT_EQ(IsShown(QString("Text%1(0)").arg(column + 3)), column < 3) << column;
  }
  Click("Command2");
  Click("Command4");  // a new panel's headings have no charges
  EXPECT_EQ(Find<Label>("Label5(0)").toolTip(), "Έγχρωμο");
  Click("Command2");

  // A blank name hides its column until a company that names it is chosen.
  SetRow(kPanelCompanyTable, 5, {{"onoma", "Gamma"}, {"Enable", true}, {"Stili3", "   "}});
  // The company was written while the screen was open, so the screen is left and opened again
  // before Gamma is looked for in its list.
  Click("ReturnB");
  OpenPanels();
  Choose("Combo1", "Gamma");
  Click("Command4");
  EXPECT_FALSE(IsShown("Text5(0)"));
  Click("Command2");
  Choose("Combo1", "Alfa");
  Click("Command4");
  EXPECT_TRUE(IsShown("Text5(0)"));
}

TEST_F(PanelScreen, SavesEveryFieldAndPacksTheRows) {
  // Axies17 and Axies24 have no box on the screen. They get recognizable prices here so that a
  // save which rebuilt the whole row would show up below.
  SetRow(kPanelTable, second_,
         {{"Axies17", Prices("00007,00")}, {"Axies24", Prices("00024,50")}, {"NomID", 2}});
  EditRow(2);
  EXPECT_EQ(TextOf("Label2"), "002");
  EXPECT_EQ(TextOf("Combo4(0)"), "$");
  Type("Text1(0)", " P-2X ");
  Type("Text1(1)", "Πάνελ");
  // A comma and a point both work as the decimal sign: "30,5" is stored as 30.5, and "1.2" in the
  // next box as 1.2.
  Type("Text1(2)", "30,5");
  Type("Text1(8)", "1.2");
  Type("Text1(4)", "1200");
  Type("Text1(7)", "250");
  Choose("Combo2", "Side panel");
  Choose("Combo4(1)", "10%");
  Click("Option1(17)");
  Type("Text2(0)", " Λείο ");
  Type("Text10(0)", "A@B");
  Type("Text10(18)", "ST-1");
  Type("Text2(17)", QString(50, 'x'));
  Type("Text3(0)", "12.5");
  Type("Text3(17)", "99999,99");
  // An emptied price box is saved as 00000,00, whereas an emptied thickness box keeps the number
  // that is stored.
  Type("Text5(1)", "");
  // Command3 saves and leaves the frame open. Command6, used further down, saves and closes it.
  Click("Command3");

  const Record row = StoredRow(kPanelTable, second_);
  EXPECT_EQ(row.RawText("Kodikos"), "P-2X");
  EXPECT_EQ(row.Number("Paxos"), 30.5);
  EXPECT_FLOAT_EQ(row.Number("Axia"), 1.2);
  EXPECT_EQ(row.Number("Platos"), 1200);
  EXPECT_EQ(row.Number("YpsosMin"), 250);
  EXPECT_EQ(row.Integer("Eidos"), 2);
  EXPECT_EQ(row.Integer("Etairia"), 4);
  EXPECT_EQ(row.Integer("Proepilogi"), 17);
  // The descriptions are packed into 18 slots of 50 characters, filled up with '@'. "Λείο" takes 4
  // characters and 46 of fill, 16 slots are empty, and the last one is full with 50.
  EXPECT_EQ(row.RawText("Perigrafes"), "Λείο" + QString(46 + 16 * 50, '@') + QString(50, 'x'));
  // The typed "A@B" comes back as "AB": '@' is the fill character, so it cannot be part of a code.
  EXPECT_EQ(row.RawText("Kodikoi"), Slots("AB", 20));
  // The Text10 boxes run on from codes to store codes: 0 to 17 are the codes, so Text10(18) is the
  // store code of the first row.
  EXPECT_EQ(row.RawText("Apothikes"), Slots("ST-1", 20));
  // A price takes eight characters with leading zeros, so 12.5 becomes "00012,50". The largest
  // price that fits is 99999,99, typed here in the last of the 18 rows.
  EXPECT_EQ(row.RawText("Axies11"), "00012,50" + QString("00000,00").repeated(16) + "99999,99");
  EXPECT_EQ(row.RawText("Axies13"), QString("00000,00").repeated(18));
  // What no screen shows is kept as it was.
  EXPECT_EQ(row.RawText("Axies17"), Prices("00007,00"));
  EXPECT_EQ(row.RawText("Axies24"), Prices("00024,50"));
  EXPECT_EQ(row.RawText("Axies27"), QString("00000,00").repeated(18));
  EXPECT_EQ(row.Integer("NomID"), 2);
  EXPECT_EQ(row.Integer("EkpID1"), 3);
  EXPECT_EQ(row.Integer("EkpID2"), 1);  // none was stored: the first entry was shown

  // The kind took it off the list, but the frame stays on it.
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 0), QStringList({"001"}));
  EXPECT_EQ(TextOf("Label2"), "002");
  Type("Text1(1)", "Again");
  Click("Command6");
  EXPECT_FALSE(IsShown("Frame1"));
  // The grid now lists just the first panel, so a save that followed the current row would write
  // there. It has to go to the panel that the frame has loaded.
  EXPECT_EQ(StoredRow(kPanelTable, second_).Text("Perirafi"), "Again");
  EXPECT_EQ(StoredRow(kPanelTable, first_).Text("Perirafi"), "");

  ClickCell("MSFlexGrid1", 1, 1);
  Click("Command1");
  EXPECT_EQ(TextOf("Text2(0)"), "Λείο");
}

TEST_F(PanelScreen, ANumberBoxThatHoldsNoNumberKeepsWhatIsStored) {
  OpenPanels();
  // A case gives the box, its column, the number stored beforehand, the typed text and the number
  // expected after the save. Blank text and "x" leave the stored number alone, and "30,5" replaces
  // 24 with 30.5.
  ExpectNumberBoxCases(
      dialogs, kPanelTable, first_,
      {{"Text1(2)", "Paxos", 24, "", 24},
       {"Text1(8)", "Axia", 1.5, "", 1.5},
       {"Text1(4)", "Platos", 1200, " ", 1200},
       {"Text1(2)", "Paxos", 24, "x", 24},
       {"Text1(2)", "Paxos", 24, "30,5", 30.5}},
      [] {
        ClickCell("MSFlexGrid1", 1, 1);
        Click("Command1");
        Type("Text1(1)", "Changed");
      },
      [] { Click("Command6"); });
}

TEST_F(PanelScreen, LoadsWhatItDoesNotOfferAsNoneAndKeepsIt) {
  // Proepilogi 30 lies beyond the 18 option buttons, and 77 and 55 match no entry of their lists.
  // EkpID1 3 does match one, so the mix shows that the fields are handled one by one.
  SetRow(kPanelTable, first_,
         {{"Proepilogi", 30}, {"Eidos", 1}, {"NomID", 77}, {"EkpID1", 3}, {"EkpID2", 55}});
  // This panel has valid choices and is loaded first, so a selection left over from it would be
  // seen when the first panel comes up.
  SetRow(kPanelTable, second_, {{"Proepilogi", 4}, {"NomID", 2}, {"EkpID2", 3}});
  EditRow(2);
  EXPECT_TRUE(Find<OptionButton>("Option1(4)").Value());
  Click("ve(0)");
  EXPECT_EQ(TextOf("Label2"), "001");
  EXPECT_EQ(Find<OptionButton>("Option1(4)").Value(), false);
  EXPECT_EQ(Find<ComboBox>("Combo4(0)").ListIndex(), -1);
  EXPECT_EQ(TextOf("Combo4(1)"), "10%");
  EXPECT_EQ(Find<ComboBox>("Combo4(2)").ListIndex(), -1);
  Click("Command3");
  Record row = StoredRow(kPanelTable, first_);
  // With nothing selected, the save has no choice to write and must leave the stored numbers as
  // they are. The same fields are overwritten below once the user does choose.
  EXPECT_EQ(row.Integer("Proepilogi"), 30);
  EXPECT_EQ(row.Integer("NomID"), 77);
  EXPECT_EQ(row.Integer("EkpID2"), 55);

  Choose("Combo4(0)", "€");
  Click("Option1(2)");
  Click("Command3");
  row = StoredRow(kPanelTable, first_);
  EXPECT_EQ(row.Integer("Proepilogi"), 2);
  EXPECT_EQ(row.Integer("NomID"), 1);
}

TEST_F(PanelScreen, LoadsWhatHoldsNoValueAsZeroOrTheFirstEntryAndNotAsThePanelBefore) {
  // A Null is not treated like an unknown number. It loads as 0, as an empty text or as the first
  // entry, and the next save stores that, while an unknown number stays unselected and is kept.
  SetRow(kPanelTable, first_,
         {{"Paxos", Value()},
          {"Axia", Value()},
          {"PlatosMin", Value()},
          {"Proepilogi", Value()},
          {"NomID", Value()},
          {"EkpID1", Value()},
          {"Perigrafes", Value()},
          {"Axies11", Value()}});
  // Loaded first with other values in the same fields, so that a box which skips a Null would
  // still show this panel's number.
  SetRow(kPanelTable, second_,
         {{"Axia", 1.5f},
          {"PlatosMin", 300.0f},
          {"Proepilogi", 4},
          {"NomID", 2},
          {"EkpID1", 3},
          {"Axies11", Prices("00012,50")}});
  EditRow(2);
  Click("ve(0)");
  EXPECT_EQ(TextOf("Label2"), "001");
  for (const char* box : {"Text1(2)", "Text1(8)", "Text1(6)", "Text3(0)"}) {
    EXPECT_EQ(TextOf(box), "0") << box;
  }
  EXPECT_EQ(TextOf("Text2(0)"), "");
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_EQ(Find<ComboBox>("Combo4(0)").ListIndex(), 0);
  EXPECT_EQ(Find<ComboBox>("Combo4(1)").ListIndex(), 0);
  Click("Command3");
  const Record row = StoredRow(kPanelTable, first_);
  EXPECT_EQ(row.Integer("Proepilogi"), 0);
  EXPECT_EQ(row.Integer("NomID"), Find<ComboBox>("Combo4(0)").SelectedData());
  EXPECT_EQ(row.Number("PlatosMin"), 0);
}

TEST_F(PanelScreen, RefusesARowThatDoesNotFitBeforeWritingAnything) {
  struct Case {
    const char* box;
    QString text;
    const char* message;
  };
  // Messages count rows from 1: Text4(2) is row 3, and Text10(20) is store code 20 - 18 = 2, also
  // row 3. 99999,995 is refused although it is less than a cent too large, so it is not rounded
  // down first.
  const Case cases[] = {
      {"Text4(2)", "12,x", "«(%) Έγχρωμο, row 3» needs a number"},
      {"Text3(0)", "-1", "«Λευκό, row 1» takes values from 0 to 99999,99"},
      {"Text3(5)", "99999,995", "«Λευκό, row 6» takes values from 0 to 99999,99"},
      {"Text10(20)", QString(21, 'c'), "«Store code, row 3» takes at most 20 characters"},
  };
  EditRow(1);
  Type("Text1(1)", "Typed");
  for (const Case& refused : cases) {
    const QString before = TextOf(refused.box);
    Type(refused.box, refused.text);
    ExpectMessage(refused.message);
    Click("Command6");
    EXPECT_TRUE(IsShown("Frame1"));
    EXPECT_EQ(TextOf("Text1(1)"), "Typed");
    // The description fits by itself. That it is still not stored shows that the check of the
    // whole row comes before the first write.
    EXPECT_EQ(StoredRow(kPanelTable, first_).Text("Perirafi"), "");
    // Puts the old text back, so that the next refusal comes from its own box and the final save
    // can succeed.
    Type(refused.box, before);
  }
  // A thickness that is no number is passed over, as the suite has always done.
  Type("Text1(2)", "abc");
  Click("Command6");
  EXPECT_EQ(StoredRow(kPanelTable, first_).Text("Perirafi"), "Typed");
  EXPECT_EQ(StoredRow(kPanelTable, first_).Number("Paxos"), 24);
}

TEST_F(PanelScreen, ReportsAFailedSaveAndKeepsTheFrameOpen) {
  EditRow(1);
  Type("Text1(1)", "Typed");
  // The other user's change is in Perirafi, a column that this save assigns too, which makes it a
  // conflict.
  SetRow(kPanelTable, first_, {{"Perirafi", "Other user"}});
  ExpectMessage("Another user has changed");
  Click("Command6");
  EXPECT_TRUE(IsShown("Frame1"));
  EXPECT_EQ(TextOf("Text1(1)"), "Typed");

  MainConnection().Delete(Query(kPanelTable).Where("ID = ?", first_));
  ExpectMessage("");
  Click("Command3");
  EXPECT_TRUE(IsShown("Frame1"));
}

TEST_F(PanelScreen, DoesNothingWithAnEmptyCodeOrAnEmptyList) {
  EditRow(1);
  // A code of blanks counts as empty: the save does nothing, raises no message and leaves the
  // frame open.
  Type("Text1(0)", " ");
  Click("Command6");
  EXPECT_TRUE(IsShown("Frame1"));
  Click("Command2");
  // No panel of this kind is listed, so the edit and delete buttons find no row to work on.
  Choose("Combo3", 3);
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame1"));
  Click("Command5");  // asks nothing
  EXPECT_EQ(MainConnection().Count(Query(kPanelTable)), 3);
}

TEST_F(PanelScreen, StartsANewPanelFromTheOneShownBefore) {
  // These four values must pass to the new panel. Its code, thickness, descriptions and prices
  // start empty or at 0 instead, as the checks below separate.
  SetRow(kPanelTable, first_,
         {{"PlatosMin", 300.0f}, {"Axia", 1.5f}, {"NomID", 2}, {"Proepilogi", 3}});
  EditRow(1);
  Click("Command2");
  Choose("Combo3", "Side panel");
  Click("Command4");
  EXPECT_EQ(TextOf("Label2"), "new");
  EXPECT_FALSE(IsShown("Command3") || IsShown("Command7") || IsShown("ve(0)") || IsShown("ve(1)"));
  EXPECT_EQ(TextOf("Text1(0)"), "");
  EXPECT_EQ(TextOf("Text1(2)"), "0");
  EXPECT_EQ(TextOf("Text2(0)"), "");
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Text1(6)"), "300");
  EXPECT_EQ(TextOf("Text1(8)"), "1,5");
  EXPECT_EQ(TextOf("Combo2"), "Side panel");
  Type("Text1(0)", "NEW-1");
  Click("Command6");

  const int id = IdOf("NEW-1");
  const Record row = StoredRow(kPanelTable, id);
  // Company and kind come from the choices above the list and not from the panel shown before,
  // whose kind was another one.
  EXPECT_EQ(row.Integer("Etairia"), 4);
  EXPECT_EQ(row.Integer("Eidos"), 2);
  EXPECT_EQ(row.Integer("NomID"), 2);
  EXPECT_EQ(row.Integer("Proepilogi"), 3);
  EXPECT_EQ(row.Number("PlatosMin"), 300);
  EXPECT_EQ(row.RawText("Axies27"), QString("00000,00").repeated(18));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 0), QStringList({"003", Format(id, "000")}));
}

TEST_F(PanelScreen, SavesASlatPanelWithItsProfileAndDirection) {
  // Whatever their catalogue and kind.
  const int other = AddRow(
      "PROFIL", {{"Kodikos", "R-120"}, {"TyposPRO1", 5}, {"Katigoria", 2}, {"EidosProfil", 7}});
  // K-1 must not be offered: Combo5 is expected to list just R-100 and R-120.
  AddRow("PROFIL", {{"Kodikos", "K-1"}, {"TyposPRO1", 0}});
  // A slat panel keeps its profile in NomID and its direction in EkpID1. 999 matches no profile
  // and 4 no direction, so both load unselected, and the first save must leave them alone.
  const int slat = AddPanel("S-1", 1, {{"NomID", 999}, {"EkpID1", 4}, {"EkpID2", -1}}, 99);
  OpenPanels();
  ChooseSlatPanels();
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList({"S-1"}));
  Click("Command1");
  EXPECT_TRUE(IsShown("Frame4") && IsShown("Combo5"));
  // It has no currency: that field holds its profile.
  EXPECT_FALSE(IsShown("Combo4(0)") || IsShown("Combo4(1)"));
  EXPECT_EQ(Entries("Combo5"), QStringList({"R-100", "R-120"}));
  EXPECT_EQ(Find<ComboBox>("Combo5").ListIndex(), -1);
  Click("Command3");
  EXPECT_TRUE(IsShown("Frame4"));
  EXPECT_EQ(StoredRow(kPanelTable, slat).Integer("NomID"), 999);
  EXPECT_EQ(StoredRow(kPanelTable, slat).Integer("EkpID1"), 4);

  Choose("Combo5", "R-120");
  Click("Option2(1)");
  Click("Command6");
  const Record row = StoredRow(kPanelTable, slat);
  EXPECT_EQ(row.Integer("NomID"), other);
  EXPECT_EQ(row.Integer("EkpID1"), 1);
  EXPECT_EQ(row.Integer("EkpID2"), -1);
  EXPECT_EQ(row.Integer("Etairia"), 99);
}

TEST_F(PanelScreen, ANewPanelMarksTheDefaultRowAndDirectionThatItStores) {
  AddPanel("S-1", 1, {{"NomID", slat_profile_}, {"Proepilogi", 30}, {"EkpID1", 4}},
           kSlatPanelCompany);
  OpenPanels();
  ChooseSlatPanels();
  Click("Command1");
  // 30 and 4 are outside what the buttons offer, so nothing is marked. A new panel started from
  // this one must not inherit that state, but marks the first button of both groups and stores 0.
  EXPECT_FALSE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_FALSE(Find<OptionButton>("Option2(0)").Value() ||
               Find<OptionButton>("Option2(1)").Value());
  Click("Command2");
  Click("Command4");
  EXPECT_TRUE(Find<OptionButton>("Option1(0)").Value());
  EXPECT_TRUE(Find<OptionButton>("Option2(0)").Value());
  Type("Text1(0)", "S-2");
  Click("Command6");
  const Record row = StoredRow(kPanelTable, IdOf("S-2"));
  EXPECT_EQ(row.Integer("Proepilogi"), 0);
  EXPECT_EQ(row.Integer("EkpID1"), 0);
}

TEST_F(PanelScreen, OffersAnErrorEntryWithoutSlatProfiles) {
  MainConnection().Delete(Query("PROFIL"));
  OpenPanels();
  ChooseSlatPanels();
  Click("Command4");
  EXPECT_EQ(Entries("Combo5"), QStringList({"***ERROR***"}));
}

TEST_F(PanelScreen, DeletesThePanelOfTheCurrentRowAndListsTheFirstCompanyAgain) {
  OpenPanels();
  ChooseSlatPanels();
  Choose("Combo1", "Alfa");
  ClickCell("MSFlexGrid1", 1, 1);
  // Moves the current row from the first panel to the second, so the deletion must follow the
  // current row and not the last clicked cell.
  Press(Qt::Key_Down);
  ExpectMessage("Delete the selected item?", Answer::kNo);
  Click("Command5");
  EXPECT_EQ(MainConnection().Count(Query(kPanelTable)), 3);
  // The trigger makes the database refuse the deletion after the user has agreed, so the question
  // is followed by a second message with the trigger's text.
  MainConnection().RunScript(
      "create trigger refuse before delete on PANEL begin select raise(abort, 'refused'); end");
  ExpectMessage("Delete the selected item?", Answer::kYes);
  ExpectMessage("refused");
  Click("Command5");
  EXPECT_TRUE(MainConnection().Find(kPanelTable, second_));

  MainConnection().RunScript("drop trigger refuse");
  WriteFile(PanelPicture(second_), "picture");
  ExpectMessage("Delete the selected item?", Answer::kYes);
  Click("Command5");
  EXPECT_FALSE(MainConnection().Find(kPanelTable, second_));
  // Deleting the panel leaves its picture file on the disk.
  EXPECT_TRUE(FileExists(PanelPicture(second_)));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList({"P-1"}));
  EXPECT_EQ(TextOf("Combo1"), "Alfa");

  MainConnection().Delete(Query(kPanelTable).Where("ID = ?", first_));
  ExpectMessage("Delete the selected item?", Answer::kYes);
  // The row is already gone when the user agrees. The error is reported, and the list is still
  // read again, which leaves it empty.
  ExpectMessage("The record no longer exists");
  Click("Command5");
  EXPECT_TRUE(ColumnTexts("MSFlexGrid1", 1).isEmpty());
}

TEST_F(PanelScreen, StepsThroughTheListWithoutSaving) {
  EditRow(1);
  Type("Text1(1)", "dropped");
  // The first panel is loaded, so a step back stays on it, just as the second step forward below
  // stays on the last. The typed text is dropped without a question.
  Click("ve(0)");
  EXPECT_EQ(TextOf("Label2"), "001");
  Click("ve(1)");
  EXPECT_EQ(TextOf("Label2"), "002");
  Click("ve(1)");
  EXPECT_EQ(TextOf("Label2"), "002");
  EXPECT_EQ(StoredRow(kPanelTable, first_).Text("Perirafi"), "");
}

TEST_F(PanelScreen, ReloadsForThePriceListImport) {
  OpenPanels();
  // The cast to a reference throws if another screen is in front, which ends the test here instead
  // of going on with a wrong object.
  auto& screen = dynamic_cast<Form14&>(FrontScreen());
  EXPECT_EQ(screen.SelectedCompanyId(), 4);
  EXPECT_EQ(screen.SelectedKind(), 1);
  AddPanel("IMPORTED", 1, {{"Perigrafes", Slots("Εισαγωγή", 50)}});
  screen.ReloadAfterImport();
  // The reload reads the rows again and makes the last one current, so the next click opens the
  // imported panel.
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1).last(), "IMPORTED");
  // Whatever the import leaves out reads as empty rows priced 0.
  Click("Command1");
  EXPECT_EQ(TextOf("Text2(0)"), "Εισαγωγή");
  EXPECT_EQ(TextOf("Text10(18)"), "");
  EXPECT_EQ(TextOf("Text3(0)"), "0");
  EXPECT_EQ(TextOf("Text1(8)"), "0");
  // It has no currency or discounts: the first of each is shown, and stored.
  for (const char* rate : {"Combo4(0)", "Combo4(1)", "Combo4(2)"}) {
    EXPECT_EQ(Find<ComboBox>(rate).ListIndex(), 0) << rate;
  }
  Click("Command6");
  const Record row = StoredRow(kPanelTable, IdOf("IMPORTED"));
  EXPECT_EQ(row.Integer("NomID"), 1);
  EXPECT_EQ(row.Integer("EkpID1"), 1);
  EXPECT_EQ(row.Integer("EkpID2"), 1);
}

TEST_F(PanelScreen, WithoutAnActiveCompanyListsTheSlatPanels) {
  // With no company left, the slat entry is the first and is chosen on opening, so its panels are
  // listed without a click.
  MainConnection().RunScript("update ETAIRIES_Panel set Enable = 0");
  AddPanel("S-1", 1, {}, kSlatPanelCompany);
  OpenPanels();
  EXPECT_EQ(Entries("Combo1"), QStringList({"Slat infill"}));
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 1), QStringList({"S-1"}));
  EXPECT_FALSE(IsShown("Command13"));
  Click("Command1");
  EXPECT_TRUE(IsShown("Frame4"));
}

}  // namespace
}  // namespace lumivar::test
