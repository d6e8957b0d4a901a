#include "table/view/popup_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace meldhaven {
namespace {

constexpr double scale_step = 0.05;
// Half the popup's size, in steps.
constexpr int most_steps = 10;

struct Span {
    double from;
    double to;
};

// The centre nearest the wanted one, within `room`, outside every one of `blocked`.
std::optional<double> nearest_free(double wanted, Span room, const std::vector<Span>& blocked) {
    // The nearest free point is the wanted one brought into the room, or an end of a blocked span.
    std::vector<double> candidates{std::clamp(wanted, room.from, room.to)};
    for (const Span& span : blocked) {
        candidates.push_back(span.from);
        candidates.push_back(span.to);
    }
    std::optional<double> best;
    for (const double centre : candidates) {
        const bool in_room = centre >= room.from && centre <= room.to;
        const bool free = std::ranges::none_of(
            blocked, [&](const Span& span) { return centre > span.from && centre < span.to; });
        if (in_room && free && (!best || std::abs(centre - wanted) < std::abs(*best - wanted))) {
            best = centre;
        }
    }
    return best;
}

} // namespace

PopupPlace place_clear_of(const QRectF& usual, double top, double bottom, std::span<const QRectF> keep_clear,
                          double margin) {
    const bool hides_nothing =
        usual.top() >= top && usual.bottom() <= bottom &&
        std::ranges::none_of(keep_clear, [&](const QRectF& rect) { return rect.intersects(usual); });
    if (hides_nothing) {
        return {};
    }
    top += margin;
    bottom -= margin;
    const QPointF centre = usual.center();
    for (int step = 0; step <= most_steps; ++step) {
        const double scale = 1 - step * scale_step;
        const double half_width = usual.width() * scale / 2;
        const double half_height = usual.height() * scale / 2;
        const Span room{top + half_height, bottom - half_height};
        if (room.from > room.to) {
            continue;
        }
        // A rectangle beside the popup's column keeps no height from it.
        std::vector<Span> blocked;
        for (const QRectF& kept : keep_clear) {
            const QRectF rect = kept.adjusted(-margin, -margin, margin, margin);
            if (rect.right() > centre.x() - half_width && rect.left() < centre.x() + half_width) {
                blocked.push_back({rect.top() - half_height, rect.bottom() + half_height});
            }
        }
        if (const std::optional<double> free = nearest_free(centre.y(), room, blocked)) {
            return {scale, *free - centre.y()};
        }
    }
    return {};
}

} // namespace meldhaven
