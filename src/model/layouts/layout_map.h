// The places of a layout: 5 levels x 20 rows x 34 columns, 1 at the anchor of each place.
#pragma once

#include <array>
#include <cstdint>

namespace tavuri {

class LayoutMap {
public:
    static constexpr int Levels = 5, Rows = 20, Columns = 34;
    static constexpr int CellsPerLevel = Rows * Columns; // 680
    static constexpr int CellCount = Levels * CellsPerLevel; // 3400

    // level 1..5, row 0..19, column 0..33; reads outside give 0, writes there are dropped.
    std::uint8_t At(int level, int row, int column) const {
        return Inside(level, row, column) ? Cells[Index(level, row, column)] : 0;
    }
    void Set(int level, int row, int column, std::uint8_t value) {
        if (Inside(level, row, column)) Cells[Index(level, row, column)] = value;
    }
    static bool Inside(int level, int row, int column) {
        return level >= 1 && level <= Levels && row >= 0 && row < Rows && column >= 0 &&
               column < Columns;
    }

    int PlaceCount() const {
        int n = 0;
        for (auto v : Cells) n += v != 0;
        return n;
    }
    void Clear() { Cells.fill(0); }

    // Cell k in file order: level k / 680 + 1, row (k % 680) / 34, column k % 34.
    std::array<std::uint8_t, CellCount> Cells{};

    friend bool operator==(const LayoutMap&, const LayoutMap&) = default;

private:
    static int Index(int level, int row, int column) {
        return (level - 1) * CellsPerLevel + row * Columns + column;
    }
};

} // namespace tavuri
