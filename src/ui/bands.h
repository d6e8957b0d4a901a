// Layout values come in tables with a column for each band of screen shapes, or of name lengths.
#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace meldhaven {

/// The index of the aspect's band, given the rising boundaries between the bands. An aspect on a boundary
/// falls in the higher band.
constexpr std::size_t aspect_band(double aspect, std::initializer_list<double> boundaries) {
    return static_cast<std::size_t>(std::ranges::upper_bound(boundaries, aspect) - boundaries.begin());
}

/// The four bands that most screens lay out for: tall phone, ordinary phone, tablet, and anything wider.
constexpr std::size_t screen_band(double aspect) {
    return aspect_band(aspect, {0.51, 0.58, 0.8});
}

/// Picks one of three font sizes: for names below 8 characters, below 10, and longer ones.
inline int name_font_size(const QString& name, std::array<int, 3> sizes) {
    return sizes[name.size() < 8 ? 0 : name.size() < 10 ? 1 : 2];
}

} // namespace meldhaven
