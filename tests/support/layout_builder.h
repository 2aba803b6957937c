// Small layouts for tests, written as places in map coordinates.
#pragma once

#include <initializer_list>

#include "layouts/layout_map.h"

namespace tavuri::test {

struct MapPlace {
    int level, row, column;
};

inline LayoutMap MakeLayout(std::initializer_list<MapPlace> places) {
    LayoutMap m;
    for (const auto& p : places)
        m.Set(p.level, p.row, p.column, 1);
    return m;
}

} // namespace tavuri::test
