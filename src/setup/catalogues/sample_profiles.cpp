// The sample's profiles, with their links and the data of their kinds.

#include "companies/entrance_door_additions.h"
#include "profiles/editor/kinds/kind_formats.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

// An accessory that a profile takes, named by its code so that the tables below can be built
// without a database. LinkTo turns it into an AccessoryLink once the accessories have IDs. A row
// that gives just a code, such as {"LP-101"}, means one piece with spacing 0.
struct Link {
  const char* accessory;  ///< its code
  int pieces = 1;
  // Becomes the deduction of the AccessoryLink: {"VO-316", 1, 300} is one piece with a deduction
  // of 300.
  double spacing = 0;
};

// The tables fill this by position, so a field inserted in the middle would shift the values after
// it in the rows. A row may stop early: K-0181 ends at its weight and gets four zero dimensions
// and no links.
struct Profile {
  ProfileKind kind;
  const char* code;
  const char* description;
  int grams_per_metre;
  // Missing numbers are zero, so the {36} of hook K-3241 is stored as 36, 0, 0, 0.
  std::array<float, 4> dimensions = {};
  std::vector<Link> links = {};
};

/// Profiles that belong to the same series. The first of each kind is the default choice.
struct Range {
  // A pointer to member rather than a company, because the tables are built without knowing the
  // Suppliers. WriteProfiles applies it to the real ones.
  NewCompany Suppliers::*company;
  // Numbers within the company above: 1 is the first series of the aluminium company in one range
  // and that of the PVC company in another.
  std::vector<int> series;
  std::vector<Profile> profiles;
};

// The kind names come from hinged_kind through a using-directive inside the body. SlidingRanges
// uses names such as kSash and kMullion too, but from sliding_kind, so moving either directive to
// file scope would make them ambiguous.
std::vector<Range> HingedRanges() {
  using namespace hinged_kind;
  // These lists are copied into each row that names them, so a change here reaches all those rows;
  // a row that needs something different spells out its own links.
  const std::vector<Link> frame = {{"LP-101"}, {"GS-451", 4}, {"GS-004", 4}, {"DY-01", 2}};
  const std::vector<Link> sash = {{"LP-102"}, {"LY-203"}, {"GS-451", 4}, {"TY-03", 8}};
  const std::vector<Link> thermal = {{"LP-110"}, {"GS-622", 4}, {"KS-01"}};
  const std::vector<Link> pvc = {{"LL-70"}, {"EN-15"}, {"VO-316", 1, 300}};
  return {
      {&Suppliers::aluminium,
       {kHingedSeries, kHingedWithLouvresSeries},
       {{kFrame, "K-4501", "Κάσα ίσια στενή", 720, {45, 48, 26, 22}, frame},
        {kFrame, "K-4502", "Κάσα με ενσωματωμένο αρμοκάλυπτρο", 905, {45, 48, 26, 22}, frame},
        {kFrame, "K-4503", "Κάσα φαρδιά για πόρτες", 1010, {45, 66, 44, 22}, frame},
        {kFrame, "K-4504", "Παντζουρόκασα", 1380, {112, 52, 30, 22}, frame},
        {kSash, "K-4511", "Φύλλο παραθύρου ίσιο", 860, {52, 62, 40, 18}, sash},
        {kSash, "K-4512", "Φύλλο πόρτας", 1190, {52, 88, 66, 18}, sash},
        {kTSash, "K-4515", "Φύλλο που ανοίγει προς τα έξω", 1240, {52, 88, 66, 18}, sash},
        {kMullion, "K-4521", "Ταφ 70 mm", 880, {70, 26, 3, 3}, {{"ST-45", 2}, {"LY-203", 2}}},
        {kMeetingStile, "K-4531", "Μπινί δίφυλλου", 790, {2.5, 64}, {{"TM-45"}, {"LP-102", 2}}},
        {kSill, "K-4551", "Κατωκάσι χαμηλό", 430, {20, 45}, {{"TK-20", 2}, {"SK-45", 2}}},
        {kAddition, "K-4561", "Προσθήκη κάσας 25 mm", 390, {25, 45}},
        {kAddition, "K-4562", "Ταμπλάς πόρτας 140 mm", 1520, {140, 45}},
        {kAddition, "K-4563", "Ραμποτέ πάνελ 100 mm", 610, {100, 20}},
        {kSlat, "K-4571", "Περσίδα σταθερή οβάλ", 340, {60, 10}}}},
      {&Suppliers::aluminium,
       {kThermalHingedSeries},
       {{kFrame, "K-6201", "Κάσα θερμοδιακοπής", 1180, {62, 54, 30, 24}, thermal},
        {kSash, "K-6211", "Φύλλο θερμοδιακοπής", 1340, {70, 72, 48, 20}, thermal},
        {kMullion, "K-6221", "Ταφ θερμοδιακοπής", 1310, {78, 30, 3, 3}, {{"ST-45", 2}}}}},
      {&Suppliers::aluminium,
       {kHingedSeries, kThermalHingedSeries, kHingedWithLouvresSeries},
       {{kGlazingBead, "K-0141", "Πηχάκι ίσιο 14 mm", 230, {14, 22}, {{"LY-204"}}},
        {kGlazingBead, "K-0142", "Πηχάκι οβάλ 20 mm", 255, {20, 22}, {{"LY-206"}, {"SP-01", 4}}},
        {kJointCover, "K-0161", "Αρμοκάλυπτρο 40 mm", 210, {40, 8}},
        {kDripProfile, "K-0171", "Νεροσταλάκτης", 160, {18}, {{"TN-10"}}},
        {kRod, "K-0181", "Ντίζα μηχανισμού", 120}}},
      {&Suppliers::aluminium,
       {kLouvreSeries},
       {{kFrame, "K-4001", "Κάσα παντζουριού", 610, {40, 42, 22}, {{"LP-120"}}},
        {kSash, "K-4011", "Φύλλο παντζουριού", 740, {40, 68, 46}, {{"GS-451", 4}}},
        {kSlat, "K-4071", "Περσίδα κινητή", 410, {72, 12}}}},
      {&Suppliers::aluminium,
       {kFoldingDoorSeries},
       {{kFrame, "K-7001", "Κάσα φυσούνας", 1460, {70, 58, 34}, {{"LP-140"}}},
        {kSash, "K-7011", "Φύλλο φυσούνας", 1390, {70, 64, 42}, {{"LP-140"}, {"GS-622", 4}}},
        {kAddition, "K-7061", "Ψευτόκασα φυσούνας", 680, {30, 70}},
        {kDripProfile, "K-7081", "Οδηγός κάτω χωνευτός", 920, {28, 70}},
        {kSill, "K-7082", "Οδηγός πάνω", 1750, {76, 70}}}},
      {&Suppliers::aluminium,
       {kTypeSSeries},
       {{kFrame, "K-9001", "Κάσα εσωτερικού χωρίσματος", 540, {38, 30}}}},
      {&Suppliers::pvc,
       {1},
       {{kFrame, "L-7001", "Κάσα πέντε θαλάμων", 1290, {70, 64, 44, 20}, pvc},
        {kSash, "L-7011", "Φύλλο πέντε θαλάμων", 1440, {70, 78, 58, 20}, pvc},
        {kMullion, "L-7021", "Ταφ 84 mm", 1480, {84, 44, 3, 3}, pvc},
        {kGlazingBead, "L-7041", "Πηχάκι για τζάμι 24 mm", 240, {24, 20}}}},
  };
}

// Same layout as HingedRanges, with the kinds of sliding_kind. The first range serves the plain
// and the thermal sliding series with one set of profiles, while the lift-and-slide series has its
// own guide and sash.
std::vector<Range> SlidingRanges() {
  using namespace sliding_kind;
  const std::vector<Link> sash = {{"VS-06", 2}, {"DY-32", 2}, {"LY-204", 2}};
  return {
      {&Suppliers::aluminium,
       {kSlidingSeries, kThermalSlidingSeries},
       {{kFrameOrGuide, "K-3201", "Οδηγός διπλός επάλληλου", 1120, {84, 38, 28}, {{"PE-32", 2}}},
        {kFrameOrGuide, "K-3202", "Οδηγός τριπλός με σίτα", 1540, {118, 38, 28}, {{"PE-32", 2}}},
        {kFrameOrGuide, "K-3203", "Οδηγός μονός χωνευτού", 640, {42, 38, 28}, {{"PE-32"}}},
        {kSash, "K-3211", "Φύλλο τζαμιού", 830, {32, 72, 58, 10}, sash},
        {kSash, "K-3212", "Φύλλο σίτας", 520, {22, 64, 52}, {{"VS-08", 2}}},
        {kGlazingBead, "K-3231", "Πηχάκι συρόμενου", 170, {10, 18}},
        {kHook, "K-3241", "Γάντζος επάλληλου", 290, {36}, {{"VS-06"}}},
        {kHook, "K-3242", "Γάντζος χωνευτού", 310, {40}, {{"VS-08"}}},
        {kMeetingStile, "K-3251", "Μπινί συρόμενου", 360, {6}},
        {kMullion, "K-3261", "Χώρισμα φύλλου", 610, {56, 30}},
        {kSlat, "K-3271", "Περσίδα συρόμενου παντζουριού", 320, {58, 9}},
        {kAddition, "K-3281", "Καπάκι οδηγού", 140, {26}},
        {kJointCover, "K-3291", "Αρμοκάλυπτρο συρόμενου", 220, {42, 8}}}},
      {&Suppliers::aluminium,
       {kLiftSlideSeries},
       {{kFrameOrGuide, "K-5001", "Οδηγός ανασηκούμενου", 2380, {126, 46, 34}, {{"PE-32", 2}}},
        {kSash, "K-5011", "Φύλλο ανασηκούμενου", 1690, {50, 92, 74, 12}, {{"LP-130", 2}}}}},
      {&Suppliers::pvc,
       {2},
       {{kFrameOrGuide, "L-7601", "Οδηγός διπλός", 1610, {76, 52, 40}, {{"EN-20"}}},
        {kSash, "L-7611", "Φύλλο συρόμενου", 1350, {48, 82, 64, 12}, {{"EN-15"}}}}},
  };
}

// Three kind namespaces meet here and share names such as kBox and kAddition, so each kind is
// written with its namespace instead of a using-directive.
std::vector<Range> OtherRanges() {
  return {
      {&Suppliers::aluminium,
       {kHeavyDutySeries},
       {{heavy_duty_kind::kGeneral, "K-1201", "Οδηγός βαρέος τύπου", 3150, {120, 55}},
        {heavy_duty_kind::kGeneral, "K-1211", "Φύλλο βαρέος τύπου", 2240, {56, 104}},
        {heavy_duty_kind::kAddition, "K-1261", "Ενίσχυση γάντζου", 1180, {60, 40}}}},
      {&Suppliers::shutters,
       {1, 2},
       {{shutter_kind::kBox, "R-1851", "Κουτί 185 mm με μόνωση", 2650, {185, 185}},
        {shutter_kind::kBox, "R-1651", "Κουτί 165 mm οβάλ", 1980, {165, 165}},
        {shutter_kind::kSidePlate, "R-1857", "Πλαϊνό κουτιού χυτό", 540, {185, 185}},
        {shutter_kind::kSingleGuide, "R-0531", "Οδηγός μονός 53 mm", 480, {53, 22}},
        {shutter_kind::kDoubleGuide, "R-0802", "Οδηγός διπλός 80 mm", 790, {80, 22}},
        {shutter_kind::kSlat, "R-0394", "Φυλλαράκι πολυουρεθάνης", 115, {39, 9}, {{"RT-39", 2}}},
        {shutter_kind::kSill, "R-0505", "Τελείωμα με λάστιχο", 420, {50, 9}, {{"RS-01", 2}}},
        {shutter_kind::kAddition, "R-0206", "Αποστάτης οδηγού", 260, {20, 22}}}},
      {&Suppliers::nets,
       {1},
       {{net_kind::kBox, "S-4201", "Κουτί κάθετης σίτας", 410, {42, 42}, {{"SE-42"}}},
        {net_kind::kGuide, "S-4203", "Οδηγός αντιανεμικός", 230, {38, 20}, {{"SV-12", 2}}},
        {net_kind::kEndProfile, "S-4205", "Τερματικό με χερούλι", 260, {40, 12}}}},
      {&Suppliers::nets,
       {2},
       {{net_kind::kFrame, "S-6006", "Κάσα πόρτας σίτας", 280, {24, 30}},
        {net_kind::kSash, "S-6007", "Φύλλο πόρτας σίτας", 450, {18, 48}, {{"SM-01", 2}}},
        {net_kind::kMullion, "S-6008", "Τραβέρσα πόρτας σίτας", 380, {18, 60}}}},
  };
}

// Needs the accessory to be in DIAFORA already, which is why WriteAccessories runs before the
// profiles. The category is read from the accessory's own row, so the tables above can't disagree
// with it.
AccessoryLink LinkTo(const Connection& database, const Link& link) {
  const int id = IdOf(database, "DIAFORA", link.accessory);
  return {.category = database.Get("DIAFORA", id).Integer("Eidos"),
          .item_id = id,
          .pieces = link.pieces,
          .deduction = link.spacing};
}

// Writes the rows in table order, each for all the series of the range. The links are resolved
// before the profile is handed on, so WriteProfile gets it complete.
void WriteRange(const Connection& database, const NewCompany& company, const Range& range) {
  for (const Profile& row : range.profiles) {
    NewProfile profile = {row.kind, row.code, row.description, row.grams_per_metre, row.dimensions};
    // The find returns the first row of the same kind, and comparing addresses tells whether that
    // is this very row; of K-4501 to K-4504, all kFrame, just K-4501 becomes the default. The loop
    // must keep its reference, since a copy would never have the address of an element. The search
    // can't fail, as the row itself matches. It looks at one range alone: a kind repeated in two
    // ranges that share a series would give that series two defaults, so the two ranges of
    // kHingedSeries have no kind in common.
    profile.is_default = &row == &*std::ranges::find(range.profiles, row.kind, &Profile::kind);
    for (const Link& link : row.links) profile.links.push_back(LinkTo(database, link));
    WriteProfile(database, company, range.series, profile, PricedColourSlots(company, profile));
  }
}

}  // namespace

// All three tables are built before the first profile is written, and they live in the braced list
// until the loop ends, so the references into them stay valid.
void WriteProfiles(const Connection& database, const Suppliers& suppliers) {
  for (const auto& ranges : {HingedRanges(), SlidingRanges(), OtherRanges()}) {
    // The member access binds first: this reads range.company and then applies that pointer to
    // suppliers.
    for (const Range& range : ranges) WriteRange(database, suppliers.*range.company, range);
  }
}

// Fills three columns of profiles that WriteProfiles has already stored, finding each by its code.
// It runs as a second pass because some data name other profiles by ID, which exist only once
// those rows are written.
void WriteKindData(const Connection& database) {
  // These numbers go into the database, so they must keep their values. The gaps are deliberate
  // positions: kOther is 2, kSlatInfill jumps to 5 and kKickPanel follows as 6.
  enum AdditionKind { kCoupling, kSubframe, kOther, kSlatInfill = 5, kKickPanel };
  enum GuideType { kSingleTrack, kDoubleTrack = 2, kTripleTrackWithNet = 5 };
  const auto id = [&](const char* code) { return IdOf(database, "PROFIL", code); };
  // Looked up first because the data of sash K-3211 hold the hooks' IDs: the ordinary hook in the
  // first two places, the pocket hook in the last two.
  const int hook = id("K-3241");
  const int pocket_hook = id("K-3242");
  const QString no_extras = SlidingSashExtras().Pack();
  // One row may serve several profiles that have identical data. A row that leaves out the
  // trailing fields gets value 0 and an empty Value for the extras.
  const struct {
    std::vector<const char*> profiles;
    Value packed;       // `AdData50`
    // Its meaning depends on the kind of profile: an AdditionKind for additions, a GuideType for
    // guides, and the ID of another profile for K-4502 (K-4561) and K-4512 (K-4562).
    int value = 0;      // `TyposPRO1`
    // Given for the sliding sashes K-3211, K-3212, K-5011 and L-7611, which need an explicit 0
    // before it to reach this field.
    Value extras = {};  // `Sxima`
  } rows[] = {
      {{"K-4501", "K-4503", "K-6201", "K-4001", "L-7001"}, FrameData().Pack()},
      {{"K-4502"},
       FrameData{.integrated_cover = true, .middle_gasket = true, .cover_extension = 28.5}.Pack(),
       id("K-4561")},
      {{"K-4504"}, FrameData{.shutter_frame = true}.Pack()},
      {{"K-4511", "K-4515", "K-6211", "K-4011", "L-7011"}, SashData().Pack()},
      {{"K-4512"}, SashData{.variants = {0, 1, 1}}.Pack(), id("K-4562")},
      {{"K-0141", "K-3231", "L-7041"}, BeadData().Pack()},
      {{"K-0142"},
       BeadData{.shape = 1, .other_at_bottom = true, .other_profile = id("K-0141")}.Pack()},
      {{"K-4561"}, {}, kCoupling},
      {{"K-4562"}, {}, kKickPanel},
      {{"K-4563"}, {}, kSlatInfill},
      {{"K-3281"}, {}, kOther},
      {{"K-7061"}, SubframeData{.top = true, .sides = true}.Pack(), kSubframe},
      {{"R-1857"}, SubframeData().Pack(), kOther},
      {{"K-3201", "K-5001", "L-7601"}, GuideData().Pack(), kDoubleTrack},
      {{"K-3202"}, GuideData{.cover_height = 12.5}.Pack(), kTripleTrackWithNet},
      {{"K-3203"}, GuideData{.corners = 1}.Pack(), kSingleTrack},
      {{"K-3211"},
       SlidingSashData{{hook, hook, pocket_hook, pocket_hook}, {true, false, true}}.Pack(),
       0,
       no_extras},
      {{"K-3212"}, SlidingSashData{.uses = {false, true}}.Pack(), 0, no_extras},
      {{"K-5011", "L-7611"}, SlidingSashData{.uses = {true}}.Pack(), 0, no_extras},
      {{"K-3241", "K-3242"},
       HookData{{{{kSlidingSeries, 36}, {kThermalSlidingSeries, 38.5}}}}.Pack()},
      {{"K-3251", "K-3261"}, StileData().Pack()},
  };
  for (const auto& row : rows) {
    for (const char* code : row.profiles) {
      // All three columns are assigned for each profile, also those its row left at the default,
      // so K-4501 gets 0 in TyposPRO1.
      WriteRow(database.Get("PROFIL", id(code)),
               {{"AdData50", row.packed}, {"TyposPRO1", row.value}, {"Sxima", row.extras}});
    }
  }
}

// Runs after WriteProfiles, whose additions it looks up. It changes a row that must already exist
// under the company's own ID, and of that row sets the hinged series.
void WriteDoorAdditions(const Connection& database, const Suppliers& suppliers) {
  const int strip = IdOf(database, "PROFIL", "K-4561");
  const int kick_panel = IdOf(database, "PROFIL", "K-4562");
  Record row = database.Get(EntranceDoorAdditions::kTable, suppliers.aluminium.id);
  // The order of the four places matters: the strip K-4561 fills the first, third and fourth, the
  // kick panel K-4562 the second.
  AssignDoorAdditions(row, kHingedSeries, {.profiles = {strip, kick_panel, strip, strip}});
  row.Update();
}

}  // namespace lumivar::sample_catalogue
