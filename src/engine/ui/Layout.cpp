/*
 * Places rectangles from the top down: ArrangeChildren and ArrangeBranch call each other, and an
 * object applies its layout rules before its rectangle is placed and handed to its children.
 * Layout::ApplyLayout measures the active children, sizes columns and rows to the largest item in
 * each, then sets the items into their cells.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace gobble {
namespace {

void ApplyRules(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* rule = dynamic_cast<ILayoutRule*>(component.get());
        if (rule && component->IsEnabled()) rule->ApplyLayout();
    }
}

void ArrangeBranch(const Transform& transform, const Rect& parentRect, Search search) {
    ApplyRules(transform.GetObject());
    // An object without a RectTransform passes its parent's rectangle on unchanged.
    const auto own = transform.GetComponent<RectTransform>();
    ArrangeChildren(transform, own ? own->Place(parentRect) : parentRect, search);
}

/// A child to be lined up. For use within one call.
struct Item {
    RectTransform* rect;
    Vec2 size;
};

std::vector<Item> MeasureItems(const Transform& parent) {
    std::vector<Item> items;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i).GetObject();
        const auto rect = child.GetComponent<RectTransform>();
        if (!rect || !child.IsActive()) continue;
        ApplyRules(child);  // it may take its size from its own content
        items.push_back({rect.Get(), rect->Size()});
    }
    return items;
}

float Span(const std::vector<float>& lengths, float gap) {
    // Three lengths have two gaps: 100, 50 and 50 with a gap of 10 span 220. The empty case stands
    // apart because size() - 1 would wrap around.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

void ArrangeNow(Transform& transform) {
    ApplyRules(transform.GetObject());
    ArrangeChildren(transform, RectTransform::RectOf(transform), Search::ActiveOnly);
}

void ArrangeChildren(const Transform& transform, const Rect& rect, Search search) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform& child = transform.Child(i);
        if (search == Search::IncludeInactive || child.GetObject().IsActive()) ArrangeBranch(child, rect, search);
    }
}

void Layout::ApplyLayout() {
    const std::vector<Item> items = MeasureItems(GetTransform());
    // At least one column, since the code below divides by the count.
    const size_t columnCount = std::max(1, ColumnsFor(static_cast<int>(items.size())));
    std::vector<float> widths(columnCount);
    // Rounded up: 5 items in 2 columns need (5 + 1) / 2 = 3 rows.
    std::vector<float> heights((items.size() + columnCount - 1) / columnCount);
    for (size_t i = 0; i < items.size(); ++i) {
        widths[i % columnCount] = std::max(widths[i % columnCount], items[i].size.x);
        heights[i / columnCount] = std::max(heights[i / columnCount], items[i].size.y);
    }
    const Vec2 block(Span(widths, spacing.x), Span(heights, spacing.y));

    // The resize comes before the room is read below, so that alignment works with the new size.
    if (const auto own = GetComponent<RectTransform>(); own && fitContent) {
        Vec2 size = own->Size();
        size[GrowingAxis()] = (block + padding.Total())[GrowingAxis()];
        own->SetSize(size);
    }

    const Rect room = padding.Shrink(RectTransform::RectOf(GetTransform()));
    const Vec2 blockCorner = room.Min() + (room.Size() - block) * align.min;
    // Starts one gap above the block, because each row first steps down by a gap and its own
    // height. With a block from 0 to 110, a gap of 10 and two rows of 50, the rows begin at 60 and
    // 0.
    Vec2 corner(0, blockCorner.y + block.y + spacing.y);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 cell(widths[i % columnCount], heights[i / columnCount]);
        if (i % columnCount == 0) corner = {blockCorner.x, corner.y - spacing.y - cell.y};
        const Vec2 lower = corner + (cell - items[i].size) * align.min;
        items[i].rect->Cover({lower.x, lower.y, items[i].size.x, items[i].size.y});
        corner.x += cell.x + spacing.x;
    }
}

}  // namespace gobble
