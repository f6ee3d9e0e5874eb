/*
 * Builds the net construction screen from the field table: one set of controls for each entry of
 * NetFields(), a page for each tab, and a grid of pictures that choose pages. The constructor
 * makes the controls first, since the layout looks them up by field, and then connects the events.
 * A click in the company list refills the series; a click in the series list refills the candidate
 * lists and then loads the row. Pictures and tabs meet in ChoosePicture, which keeps the marker
 * and the page together.
 */
#include "nets/construction_screen.h"

#include <QPainter>
#include <typeinfo>

#include "companies/company_tables.h"
#include "core/packed_text.h"
#include "platform/forms/pictures.h"
#include "platform/forms/waiting.h"

namespace lumivar {
namespace {

constexpr int kPictures = 15;        // types 1 to 15; the sixteenth page has none
constexpr int kPictureTwips = 1575;  // 105 pixels, drawn from 140
constexpr int kPictureStep = 1800;   // from one picture's left or top to the next
constexpr int kPictureMargin = 240;
constexpr int kMarkerPixels = 4;
// From this type on a page shows the notice; type 11 still gets its fields below it.
constexpr int kFirstUnbuiltType = 11;

/// Of a type's picture: the third row has three, so that the roller nets without a bottom rail
/// and the pleated nets start a row of their own.
QPoint PicturePlace(int index) {
  // The rows hold 4, 4, 3 and 4 pictures. Index 9 gives row 2, column 1, so (2040, 3840); index 11
  // starts row 3 at (240, 5640).
  const int row = index < 8 ? index / 4 : index < 11 ? 2 : 3;
  const int column = index < 8 ? index % 4 : index < 11 ? index - 8 : index - 11;
  return {kPictureMargin + column * kPictureStep, kPictureMargin + row * kPictureStep};
}

QString PictureName(int index) { return QString("nets/type-%1").arg(index + 1); }

// Type 7 with "GoniaEnosis" looks for the column "sx7_GoniaEnosis". SashPage takes a null result
// to mean that the type has no frame variant; the callers that dereference the result at once
// count on the table having the entry.
const NetField* FindField(int type, const char* column_after_prefix) {
  const QString column = QString("sx%1_%2").arg(type).arg(column_after_prefix);
  for (const NetField& field : NetFields()) {
    if (field.type == type && column == field.column) return &field;
  }
  return nullptr;
}

}  // namespace

PictureMarker::PictureMarker() {
  setObjectName("Shape2");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureMarker::Place(int left, int top, int width, int height) {
  setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

void PictureMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(
      QPen(QColor(255, 0, 255), kMarkerPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The pen is centred on its path, so the rectangle is drawn in by half the pen, 2 pixels on each
  // side; otherwise the outer half of the line would be clipped at the widget's edge.
  painter.drawRect(QRectF(rect()).adjusted(kMarkerPixels / 2.0, kMarkerPixels / 2.0,
                                           -kMarkerPixels / 2.0, -kMarkerPixels / 2.0));
}

Form28::Form28() : Form("Form28", "~Kataskevi kounoupieres") {
  SetSize(14940, 9300);
  MakeFieldControls();
  LayOut();

  Combo1[kCompany].Click += [this] { LoadNetSeries(); };
  Combo1[kSeries].Click += [this] {
    const ReadTransaction reading(MainConnection());  // the lists and the row from one state
    // The lists come first: the row's references are selected by ID among the entries just filled.
    FillConstructionChoices();
    LoadConstructionRow();
  };
  Image1.On(&ImageBox::Click, [this](int index) { ChoosePicture(index); });
  SSTab1.Click += [this] { ChoosePicture(SSTab1.Tab()); };
  Command3.Click += [this] {
    WaitCursor wait;
    SaveConstructionRow();
  };
  ReturnB.Click += [this] { Unload(); };
}

void Form28::MakeFieldControls() {
  for (const NetField& field : NetFields()) {
    FieldControls& controls = field_controls_.emplace_back();
    switch (field.kind) {
      case NetFieldKind::kReference:
      case NetFieldKind::kCornerJoint:
        controls.all.push_back(controls.list = &Add<ComboBox>(field.control));
        break;
      case NetFieldKind::kLimit:
      case NetFieldKind::kThreshold:
      case NetFieldKind::kClearance:
        controls.all.push_back(controls.box = &Add<TextBox>(field.control, "0", 10));
        break;
      case NetFieldKind::kFrameVariant:
      case NetFieldKind::kFixedCorner:
        for (int index = 0; index < OptionCount(field); ++index) {
          controls.all.push_back(
              controls.options.emplace_back(&Add<OptionButton>(OptionName(field, index))));
        }
        break;
      case NetFieldKind::kHalfWidth:
        controls.all.push_back(controls.check = &Add<CheckBox>(field.control, field.caption));
        break;
    }
  }
}

const Form28::FieldControls& Form28::ControlsOf(const NetField& field) const {
  // The index is the entry's distance from the start of the table, so `field` must be a reference
  // into NetFields() itself; a copy of an entry has no valid position.
  return field_controls_.at(&field - NetFields().data());
}

Control& Form28::FieldControl(const NetField& field, int option) const {
  return *ControlsOf(field).all.at(option);
}

namespace {

/// A control of a field of another kind is a fault of the table of fields.
template <typename Kind>
Kind& OfKind(Kind* control) {
  if (control == nullptr) throw std::bad_cast();
  return *control;
}

}  // namespace

ComboBox& Form28::Combo(const NetField& field) const { return OfKind(ControlsOf(field).list); }

TextBox& Form28::Box(const NetField& field) const { return OfKind(ControlsOf(field).box); }

OptionButton& Form28::Option(const NetField& field, int index) const {
  return *ControlsOf(field).options.at(index);
}

CheckBox& Form28::Check(const NetField& field) const { return OfKind(ControlsOf(field).check); }

std::vector<ComboBox*> Form28::CornerLists() const {
  std::vector<ComboBox*> lists;
  for (const NetField& field : NetFields()) {
    if (field.kind == NetFieldKind::kCornerJoint) lists.push_back(&Combo(field));
  }
  lists.push_back(&Combo15_6);
  return lists;
}

// Layout ----------------------------------------------------------------------------------------

void Form28::LayOut() {
  for (int tab = 1; tab <= kNetConstructionTabs; ++tab) {
    SSTab1.AddTab(QString::number(tab), TypePage(tab));
  }
  SSTab1.SetTabsPerRow(8);  // all sixteen in view, as the pictures are
  SSTab2.Lay(Table({{Label1[kCompany], Combo1[kCompany]}, {Label1[kSeries], Combo1[kSeries]}}));
  Lay(Row({Aligned(PicturePanel(), Qt::AlignTop),
           Grow(Column({SSTab2, Grow(SSTab1), Row({Command3, Stretch(), ReturnB})}))}));
}

Item Form28::PicturePanel() {
  Picture1.SetBackColor(0xFFFFFF);
  for (int index = 0; index < kPictures; ++index) {
    ImageBox& picture = Picture1.Add(Image1, index);
    picture.SetStretch(true);
    picture.SetPicture(NamedPicture(PictureName(index), 140));
    const QPoint place = PicturePlace(index);
    picture.Place(place.x(), place.y(), kPictureTwips, kPictureTwips);
  }
  // The parent takes ownership of the marker, which was made with a bare new. It is raised after
  // the pictures are in, so that it is drawn over them.
  Shape2.setParent(&Picture1);
  Shape2.raise();
  // Four places each way: 2 * 240 + 3 * 1800 + 1575 = 7455 twips, or 497 pixels.
  const int side = Pixels(2 * kPictureMargin + 3 * kPictureStep + kPictureTwips);
  return Width(Height(Picture1, side), side);
}

// Types 1 to 3 are roller pages, 4 is the fixed frame and 5 to 10 are sash pages; 11 has the
// notice above its fields, and 12 to 16 the notice alone.
Item Form28::TypePage(int type) {
  if (type <= 3) return RollerPage(type);
  if (type == 4) return FixedFramePage();
  if (type < kFirstUnbuiltType) return SashPage(type);
  Label& unbuilt = Add<Label>(QString("Label3(%1)").arg(type), "{ ΥΠΟ ΚΑΤΑΣΚΕΥΗ }");
  unbuilt.SetHeading();
  QFont font = unbuilt.font();
  font.setPixelSize(22);
  unbuilt.setFont(font);
  if (type > kFirstUnbuiltType) return Column({Aligned(unbuilt, Qt::AlignCenter)});
  return Column({Aligned(unbuilt, Qt::AlignCenter), SashPage(type)});
}

Item Form28::RollerPage(int type) {
  std::vector<Items> limits = {{"~Elaxisto", "~Kouti", "~Plaina"}};
  std::vector<Items> parts;
  for (const NetField& field : NetFields()) {
    if (field.type != type) continue;
    if (field.limit_row > 0) {
      // Row 0 is the headings, so `limit_row` indexes the vector directly. Only one row is added
      // at a time, so the table must list the limit rows in ascending order without gaps, and the
      // fields within a row in the order of the headings.
      if (limits.size() <= static_cast<size_t>(field.limit_row)) limits.emplace_back();
      Items& row = limits[field.limit_row];
      if (field.kind == NetFieldKind::kLimit) {
        row.push_back(Width(Box(field), 70));
      } else {
        row.push_back(Grow(Combo(field)));
      }
    } else {
      parts.push_back({field.caption, Grow(Combo(field))});
    }
  }
  return Column({Table(limits), Gap(6), Table(parts)});
}

Item Form28::FrameVariantGroup(const NetField& variant, const NetField* corner) {
  const bool fixed = variant.kind == NetFieldKind::kFixedCorner;
  Items options;
  for (int index = 0; index < OptionCount(variant); ++index) {
    // Image2 is shared by the pages that have such a group, so the next free index is its count,
    // not the option's own index.
    const int drawing = Image2.Count();
    ImageBox& picture = Add(Image2, drawing);
    picture.SetPicture(NamedPicture(
        fixed ? QString("nets/corner-%1").arg(index) : QString("nets/frame-%1").arg(index), 64));
    options.push_back(Column({picture, Aligned(Option(variant, index), Qt::AlignHCenter)}));
  }
  options.push_back(Stretch());
  // Without a corner field, as on the fixed frame's page, the list that is stored nowhere takes
  // the place.
  ComboBox& corner_list = corner ? Combo(*corner) : Combo15_6;
  const char* corner_caption = corner ? corner->caption : "~Gonia";
  return Group(variant.caption,
               Column({Row(options), Row({corner_caption, Width(corner_list, 120), Stretch()})}));
}

Item Form28::FixedFramePage() {
  std::vector<Items> lines;
  Item corners;
  for (const NetField& field : NetFields()) {
    if (field.type != 4) continue;
    if (field.kind == NetFieldKind::kFixedCorner) {
      corners = FrameVariantGroup(field, nullptr);
    } else {
      lines.push_back({field.caption, Combo(field)});
    }
  }
  return Column({Table(lines), corners});
}

Item Form28::SashPage(int type) {
  const NetField* variant = FindField(type, "KasaNormal");
  std::vector<Items> rows;
  for (const NetField& field : NetFields()) {
    if (field.type != type) continue;
    switch (field.kind) {
      // This rewrites the last cell of the last row, so in the table the threshold must come right
      // after the type's Taf_ID field, whose row that is. The new cell holds the mullion's list
      // again, with the box beside it.
      case NetFieldKind::kThreshold:
        // Beside the mullion that it is the threshold of.
        rows.back().back() =
            Row({Grow(Combo(*FindField(type, "Taf_ID"))), field.caption, Width(Box(field), 60)});
        break;
      case NetFieldKind::kFrameVariant:
        rows.push_back({Span(FrameVariantGroup(field, FindField(type, "GoniaEnosis")), 2)});
        break;
      case NetFieldKind::kCornerJoint:
        // With a frame variant the corner list is already placed inside its group, so it gets a
        // row of its own just for the types without one.
        if (!variant) rows.push_back({field.caption, Row({Width(Combo(field), 120), Stretch()})});
        break;
      case NetFieldKind::kHalfWidth:
        rows.push_back({{}, FieldControl(field).Widget()});
        break;
      case NetFieldKind::kReference:
        rows.push_back({field.caption, Combo(field)});
        break;
      default:
        rows.push_back({field.caption, Row({Width(Box(field), 70), Stretch()})});
        break;
    }
  }
  return Table(rows);
}

// Opening, company and series -----------------------------------------------------------------

void Form28::OnLoad() {
  Move(0, 0);
  TranslateForm(*this);
  none_ = Translate("Oxi");  // once, as the captions, though every series choice lists it
  // Several pages have boxes of the same name: a message about one says which page it is on,
  // and for the limits, which of the page's rows.
  for (const NetField& field : NetFields()) {
    if (field.kind == NetFieldKind::kLimit || field.kind == NetFieldKind::kThreshold ||
        field.kind == NetFieldKind::kClearance) {
      const QString name = QString("%1 (%2)").arg(TranslateCaption(field.caption)).arg(field.type);
      Box(field).SetFieldName(field.kind == NetFieldKind::kLimit ? NameInRow(name, field.limit_row)
                                                                 : name);
    }
  }
  LoadNetCompanies();
  ChoosePicture(0);
}

void Form28::LoadNetCompanies() {
  // Filled before a company is chosen: ShowField ignores a code that is not below the list's
  // count, so with empty lists the stored corners would not show.
  for (ComboBox* corners : CornerLists()) {
    corners->Clear();
    // The position in the list is the stored code, as ShowField and StoreField use it, so the
    // order must not change. Type 7 alone gets a fourth entry, code 3.
    for (const char* joint : {"45o", "90o ||", "900 = "}) corners->AddItem(joint);
    if (corners == &Combo(*FindField(7, "GoniaEnosis"))) {
      corners->AddItem(Translate("pano") + " & " + Translate("kato"));
    }
    corners->SetListIndex(0);
  }
  FillCompanyList(Combo1[kCompany], CatalogueKind::kNets, Companies::kEnabledAndNamed);
  Combo1[kCompany].SetListIndex(0);
}

void Form28::LoadNetSeries() {
  ComboBox& series = Combo1[kSeries];
  series.Clear();
  // Each series column as stored: an empty one is no series, one with a blank name still is.
  const std::optional<Record> company =
      MainConnection().Find(CompanyTable(CatalogueKind::kNets), Combo1[kCompany].SelectedData());
  // The column number goes along as item data, since empty columns are skipped: with series 1 and
  // 3 filled, the second entry stands for 3, and ConstructionId needs the 3.
  for (int number = 1; company && number <= kNetSeries; ++number) {
    const QString record = FieldText((*company)[SeriesColumn(number)]);
    if (!record.isEmpty()) series.AddItem(StripAt(Mid(record, 2, 29)), number);
  }
  // With no series filled in, or no company row found, number 1 is still offered, so that a
  // construction row can be looked up.
  if (series.ListCount() == 0) series.AddItem("***Basic***", 1);
  series.SetListIndex(0);
}

// Pictures and pages ---------------------------------------------------------------------------

void Form28::ChoosePicture(int index) {
  // The last page has no picture; the marker stays on the one before.
  if (index < 0 || index >= kPictures) return;
  const QPoint place = PicturePlace(index);
  Shape2.Place(place.x(), place.y(), kPictureTwips, kPictureTwips);
  SSTab1.SetTab(index);
}

// Both lists must have a selection, which LoadConstructionRow checks first. Company 3 and series 5
// give (3 - 1) * 20 + 5 = 45.
int Form28::ConstructionId() const {
  return NetConstructionId(Combo1[kCompany].SelectedData(), Combo1[kSeries].SelectedData());
}

}  // namespace lumivar
