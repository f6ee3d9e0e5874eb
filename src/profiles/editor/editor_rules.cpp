#include "profiles/editor/editor_rules.h"

#include <algorithm>

namespace lumivar {
namespace {

bool IsLiftSlide(SeriesListType type) {
  return type == SeriesListType::kSlidingAndLiftSlide || type == SeriesListType::kLiftSlide;
}

SeriesListType FoldedListType(const ProfileEditorContext& context) {
  return IsLiftSlide(context.list_type) ? SeriesListType::kSliding : context.list_type;
}

}  // namespace

KindCode KindCodeOf(const ProfileEditorContext& context) {
  return 100 * static_cast<int>(FoldedListType(context)) + context.profile_kind;
}

WindowSystemKind EditorListType(const ProfileEditorContext& context) {
  return context.list_type == SeriesListType::kNone ? WindowSystemKind::kNone
                                                    : WindowSystemOf(context.list_type);
}

std::vector<ListedSeries> OfferedSeries(const ProfileEditorContext& context) {
  std::vector<ListedSeries> offered = context.series;
  std::erase_if(offered, [&](const ListedSeries& series) {
    return series.list_type != FoldedListType(context) && !IsLiftSlide(series.list_type);
  });
  return offered;
}

SeriesMask ReadSeriesMask(const QString& stored) {
  if (stored.size() < SeriesCount(CatalogueKind::kNets)) return {};
  return SeriesMask(stored.leftJustified(kMostSeries, '0'));
}

}  // namespace lumivar
