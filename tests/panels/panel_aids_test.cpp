#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "panels/panel_screen/picture_frame.h"
#include "panels/panel_screen_fixture.h"
#include "platform/forms/file_lists.h"
#include "platform/system/files.h"

namespace lumivar::test {
namespace {

class PanelAids : public PanelScreenTest {
 protected:
  static QStringList Rows(const char* box, int first, int count = 3) {
    QStringList texts;
    for (int row = first; row < first + count; ++row)
      texts << TextOf(QString("%1(%2)").arg(box).arg(row));
    return texts;
  }
};

TEST_F(PanelAids, PastesCodesDescriptionsAndPricesWhateverEndsTheLines) {
  struct Case {
    QString clipboard;
    QStringList codes, descriptions, prices;
  };
  const Case cases[] = {
      {"A-1\tΠάνελ λείο λευκό\t10,5\r\nA-2\tπάνελ ΛΕΊΟ μπεζ\t11\r\nA-3\tΛευκό\t12\r\n",
       {"A-1", "A-2", "A-3"},
       {"λευκό", "μπεζ", "Λευκό"},
       {"10,5", "11", "12"}},
      {"A-1\tfirst of the rows\t1\nA-2\tsecond\t2\nA-3",
       {"A-1", "A-2", "A-3"},
       {"first of the rows", "second", ""},
       {"1", "2", ""}},
      {"A-1\tfirst\t1\rA-2\tsecond\t2\r\r",
       {"A-1", "A-2", ""},
       {"first", "second", ""},
       {"1", "2", ""}},
      {"  short\t\t1  ", {"", "", ""}, {"", "", ""}, {"0", "0", "0"}},
  };
  EditRow(1);
  Type("Text1(1)", "Πάνελ λείο");
  for (const Case& paste : cases) {
    Type("Text10(18)", "ST");
    Type("Text4(0)", "7");
    QGuiApplication::clipboard()->setText(paste.clipboard);
    Click("Command11");
    EXPECT_EQ(Rows("Text10", 0), paste.codes) << paste.clipboard.toStdString();
    EXPECT_EQ(Rows("Text2", 0), paste.descriptions) << paste.clipboard.toStdString();
    EXPECT_EQ(Rows("Text3", 0), paste.prices) << paste.clipboard.toStdString();
    EXPECT_EQ(TextOf("Text10(18)"), "") << paste.clipboard.toStdString();
    EXPECT_EQ(TextOf("Text4(0)"), "7") << paste.clipboard.toStdString();
  }
}

TEST_F(PanelAids, PastesNoMoreThanEighteenRows) {
  QString rows;
  for (int row = 1; row <= 25; ++row) rows += QString("C-%1\tRow %1\t%1\r\n").arg(row);
  QGuiApplication::clipboard()->setText(rows);
  EditRow(1);
  Click("Command11");
  EXPECT_EQ(TextOf("Text10(17)"), "C-18");
  EXPECT_EQ(TextOf("Text3(17)"), "18");
  EXPECT_EQ(StoredRow(kPanelTable, first_).Text("Kodikoi"), "");  // until it is saved
}

TEST_F(PanelAids, FillsAPriceDownItsColumn) {
  SetRow(kPanelCompanyTable, 4, {{"Stili5", "Πέμπτη"}});
  EditRow(1);
  for (int row = 0; row < 3; ++row) Type(QString("Text2(%1)").arg(row), "Row");
  Type("Text5(1)", " 4,5 ");
  Press(Qt::Key_Down);
  EXPECT_EQ(Rows("Text5", 0, 4), QStringList({"4,5", "4,5", "4,5", "0"}));
  // Column 5 fills every row, and the second price set too.
  Type("Text7(0)", "9");
  Press(Qt::Key_Down);
  EXPECT_EQ(TextOf("Text7(17)"), "9");
  Type("Text3(0)", "3");
  Press(Qt::Key_Down);
  EXPECT_EQ(TextOf("Text3(1)"), "0");
  Click("Command6");
  const Record row = StoredRow(kPanelTable, first_);
  EXPECT_EQ(row.RawText("Axies15"), QString("00009,00").repeated(18));
  EXPECT_EQ(row.RawText("Axies25"), QString("00009,00").repeated(18));
  EXPECT_EQ(row.RawText("Axies24"), QString("00000,00").repeated(18));
}

class PanelPictures : public PanelScreenTest {
 protected:
  QString Picture() const { return PanelPicture(first_); }

  static QByteArray Encoded(const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, format);
    return bytes.data();
  }
};

TEST_F(PanelPictures, PastesDeletesAndShowsThePictureOfTheEditedPanel) {
  EXPECT_EQ(Picture(), DataFolder() + "/panel/00001.bmp");
  EditRow(1);
  Click("Command7");
  EXPECT_EQ(Find<FolderList>("Dir1").Path(), "/");
  EXPECT_TRUE(IsShown("Label1(10)"));

  QGuiApplication::clipboard()->setText("no picture");
  Click("Command16");
  EXPECT_FALSE(FileExists(Picture()));
  Click("Command9");  // asks nothing with no picture

  QImage pasted(20, 10, QImage::Format_RGB32);
  pasted.fill(Qt::blue);
  QGuiApplication::clipboard()->setImage(pasted);
  Click("Command16");
  ASSERT_TRUE(FileExists(Picture()));
  const QByteArray stored = ReadFile(Picture());
  EXPECT_TRUE(stored.startsWith("BM"));
  EXPECT_TRUE(IsShown("Image1"));
  QGuiApplication::clipboard()->setText("no picture");
  Click("Command16");
  EXPECT_EQ(ReadFile(Picture()), stored);
  EXPECT_TRUE(IsShown("Image1"));

  ExpectMessage("Delete", Answer::kNo);
  Click("Command9");
  EXPECT_TRUE(FileExists(Picture()));
  ExpectMessage("Delete", Answer::kYes);
  Click("Command9");
  EXPECT_FALSE(FileExists(Picture()));
  EXPECT_TRUE(IsShown("Label1(10)"));

  // A second click closes it; a click on the edit button does too.
  Click("Command7");
  EXPECT_FALSE(IsShown("Frame3"));
  Click("Command7");
  Click("Command2");
  EXPECT_FALSE(IsShown("Frame3"));
  EXPECT_TRUE(IsShown("Frame1"));
  Click("Command7");
  Click("Command6");
  Click("Command1");
  EXPECT_FALSE(IsShown("Frame3"));
}

TEST_F(PanelPictures, TakesAChosenFileUnchangedAndNoneThatItCannotRead) {
  const QString folder = suite.Root() + "/pictures";
  QDir().mkpath(folder);
  const QByteArray jpeg = Encoded("JPG");
  WriteFile(folder + "/photo.JPG", jpeg);
  WriteFile(folder + "/drawing.wmf", "\xd7\xcd\xc6\x9a not really");
  WriteFile(folder + "/notes.txt", "text");
  EditRow(1);
  Click("Command7");
  Click("Command15");
  Find<FolderList>("Dir1").SetPath(folder);
  EXPECT_EQ(Entries("File1"), QStringList({"drawing.wmf", "photo.JPG"}));

  Choose("File1", "drawing.wmf");
  EXPECT_TRUE(Find<ImageBox>("Image2").Picture().isNull());
  Click("Command8");
  EXPECT_FALSE(FileExists(Picture()));

  Choose("File1", "photo.JPG");
  EXPECT_FALSE(Find<ImageBox>("Image2").Picture().isNull());
  Click("Command8");
  EXPECT_EQ(ReadFile(Picture()), jpeg);
  EXPECT_TRUE(IsShown("Image1"));

  Click("Command10");
  EXPECT_EQ(Find<FolderList>("Dir1").Path(), DataFolder());
  // The browser stays open with the frame, and each opening starts it at the root.
  Click("Command7");
  Click("Command7");
  EXPECT_TRUE(IsShown("Frame7"));
  EXPECT_EQ(Find<FolderList>("Dir1").Path(), "/");
  Click("Command14");
  EXPECT_FALSE(IsShown("Frame7"));
}

TEST_F(PanelPictures, TakesALargePhotographAndSaysThatABitmapIsTooLargeToShow) {
  const QString folder = suite.Root() + "/pictures";
  QDir().mkpath(folder);
  const QString photograph = DrawPicture({"-size", "6000x6000", "xc:red"}, folder + "/photo.jpg");
  const QString scan = DrawPicture({"-size", "6000x6000", "xc:blue", "-type", "truecolor"},
                                   folder + "/scan.bmp", "bmp3");
  EditRow(1);
  Click("Command7");
  Click("Command15");
  Find<FolderList>("Dir1").SetPath(folder);

  Choose("File1", "scan.bmp");
  ExpectMessage(scan + " is too large to open: 6000 x 6000 pixels.");
  Click("Command8");
  EXPECT_FALSE(FileExists(Picture()));

  Choose("File1", "photo.jpg");
  EXPECT_FALSE(Find<ImageBox>("Image2").Picture().isNull());
  Click("Command8");
  EXPECT_EQ(ReadFile(Picture()), ReadFile(photograph));
  EXPECT_TRUE(IsShown("Image1"));
}

TEST_F(PanelPictures, ReportsAPictureThatCannotBeWritten) {
  QDir(DataFolder() + "/panel").removeRecursively();
  EditRow(1);
  Click("Command7");
  QImage pasted(4, 4, QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(pasted);
  ExpectMessage("could not be written");
  Click("Command16");
  EXPECT_TRUE(IsShown("Label1(10)"));
}

TEST_F(PanelPictures, KeepsToTheEditedPanelWhenApplyTakesItOffTheList) {
  EditRow(1);
  Choose("Combo2", "Side panel");
  Click("Command3");
  EXPECT_EQ(ColumnTexts("MSFlexGrid1", 0), QStringList({"002"}));
  Click("Command7");
  QImage pasted(4, 4, QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(pasted);
  Click("Command16");
  EXPECT_TRUE(FileExists(PanelPicture(first_)));
  EXPECT_FALSE(FileExists(PanelPicture(second_)));
}

TEST_F(PanelPictures, CapturesForTheEditedPanel) {
  EditRow(2);
  Click("Command7");
  Click("Command12");
  EXPECT_EQ(FrontScreen().objectName(), "Form49");
  EXPECT_EQ(PictureCaptureCaller, 14);
  Click("Command1(4)");
  EXPECT_EQ(FrontScreen().objectName(), "Form14");
}

TEST_F(PanelPictures, ANewPanelHasNoPictureToChange) {
  EditRow(1);
  Click("Command7");
  Click("Command2");
  Click("Command2");
  Click("Command4");
  EXPECT_FALSE(IsShown("Command7"));
  EXPECT_FALSE(IsShown("Frame3"));
}

}  // namespace
}  // namespace lumivar::test
