#pragma once
// Fixed-size arrays that keep the game's own inclusive index ranges, so that
// board(r, c) reads with r from 0 to 10 and c from 1 to 5 as the rules do.
// Indices are checked in debug builds; release builds index directly.

#include <array>
#include <cassert>

namespace vh {

template <class T, int Lo, int Hi>
class Array {
    static_assert(Lo <= Hi);

public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;

    T& operator()(int i) { return cells_[slot(i)]; }
    const T& operator()(int i) const { return cells_[slot(i)]; }
    void fill(const T& v) { cells_.fill(v); }

private:
    static int slot(int i) {
        assert(i >= Lo && i <= Hi && "index outside the array's range");
        return i - Lo;
    }
    std::array<T, Hi - Lo + 1> cells_{};
};

template <class T, int R0, int R1, int C0, int C1>
class Grid {
    static_assert(R0 <= R1 && C0 <= C1);

public:
    static constexpr int row_lo = R0;
    static constexpr int row_hi = R1;
    static constexpr int col_lo = C0;
    static constexpr int col_hi = C1;

    T& operator()(int r, int c) { return cells_[slot(r, c)]; }
    const T& operator()(int r, int c) const { return cells_[slot(r, c)]; }
    void fill(const T& v) { cells_.fill(v); }

private:
    static int slot(int r, int c) {
        assert(r >= R0 && r <= R1 && "row outside the grid");
        assert(c >= C0 && c <= C1 && "column outside the grid");
        return (r - R0) * (C1 - C0 + 1) + (c - C0);
    }
    std::array<T, (R1 - R0 + 1) * (C1 - C0 + 1)> cells_{};
};

// link.ends: end (1 left, 2 right), row, column.
template <class T, int E0, int E1, int R0, int R1, int C0, int C1>
class Grid3 {
public:
    T& operator()(int e, int r, int c) { return planes_[slot(e)](r, c); }
    const T& operator()(int e, int r, int c) const { return planes_[slot(e)](r, c); }
    void fill(const T& v) {
        for (auto& p : planes_) p.fill(v);
    }

private:
    static int slot(int e) {
        assert(e >= E0 && e <= E1 && "end outside the grid");
        return e - E0;
    }
    std::array<Grid<T, R0, R1, C0, C1>, E1 - E0 + 1> planes_{};
};

}  // namespace vh
