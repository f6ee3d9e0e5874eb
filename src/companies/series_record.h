#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace lumivar {

enum class SeriesType {
  kNone = 0,
  kHinged = 1,
  kSliding = 2,
  kHeavyDuty = 3,
  kSlidingAndLiftSlide = 4,
  kLiftSlide = 5,
  kHingedWithLouvres = 6,
  kLouvredShutter = 7,
  kFoldingDoor = 8,
  kTypeS = 9,
};

/// The captions of the `GapAxisClass` codes 0 to 5.
constexpr std::array<const char*, 6> kGapAxisClassCaptions = {"18-9",  "18-13", "20-9",
                                                              "20-13", "22-9",  "22-13"};

/// The translated captions of the `CornerJointType` codes 0 to 7.
QStringList CornerJointCaptions();

/// One series of a company, kept in the company's field "Seira" plus its number. The fields are in
/// stored order; this program only stores most of them, for the costing and drawing programs.
struct SeriesRecord {
  static constexpr int kLength = 73;
  static constexpr int kNameWidth = 29;

  bool active = false;
  QString name;
  SeriesType type = SeriesType::kNone;
  int surcharge = 0;         ///< percent
  int gap_axis_class = 0;    ///< `GapAxisClass`
  int mechanism_system = 0;  ///< `MechanismSystem`: 0 perimeter, 1 rod
  int initial_glass = 0;     ///< `TZAMIA`.`ID`, 0 for none
  double joint = 0;
  double window_overlap = 0;  ///< of the sash
  double door_overlap = 0;
  double glass_gap = 0;
  double hardware_gap = 0;
  double gap_without_sill = 0;
  int order = 0;  ///< the value labelled "Seira"
  double uf = 0;
  /// `GrooveDepth`: 0 15 mm, 1 7,5 mm. For rolling shutters and nets: 0 bought, 1 made in-house.
  int groove_depth = 0;
  int corner_joint = 0;  ///< `CornerJointType`
  int lock = 0;          ///< 0 none, n lock "Cnn"

  bool operator==(const SeriesRecord&) const = default;
};

/// Always 73 characters; a value that does not fit is refused.
QString EncodeSeriesRecord(const SeriesRecord& series);

/// Reads the text as it stands; what is missing or unreadable is 0.
SeriesRecord DecodeSeriesRecord(const QString& record);

/// Older databases hold only a name. A value shorter than 60 characters becomes the 65-character
/// record of an active series of that name, or of an unused one when it is empty.
QString RebuildSeriesRecord(const QString& stored);

}  // namespace lumivar
