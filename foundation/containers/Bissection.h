// The bisections of the ordered dictionaries (associations, mappings) over
// positions 0..ANombre-1 of an index. AComparer(mid) gives the order (-1,
// 0, 1) of the value sought against the entry at mid. The middle is taken by
// unsigned halving.
#pragma once

namespace bissection {

inline int Milieu(int lo, int hi) { return static_cast<int>((static_cast<unsigned>(lo) + static_cast<unsigned>(hi)) >> 1); }

// An equal entry: true and its position; else false and the insertion point.
template <class F>
bool Exacte(int ANombre, F AComparer, int& APosition) {
  int lo = 0, hi = ANombre - 1;
  while (lo <= hi) {
    const int mid = Milieu(lo, hi);
    const int c = AComparer(mid);
    if (c == 0) {
      APosition = mid;
      return true;
    }
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  APosition = lo;
  return false;
}

// The first equal entry (or, with AArretSurEgal, the first one met), else
// the insertion point; true when an equal entry exists.
template <class F>
bool BorneInferieure(int ANombre, F AComparer, bool AArretSurEgal, int& APosition) {
  int lo = 0, hi = ANombre - 1;
  bool trouve = false;
  while (lo <= hi) {
    const int mid = Milieu(lo, hi);
    const int c = AComparer(mid);
    if (c <= 0) {
      hi = mid - 1;
      if (c == 0) {
        trouve = true;
        if (AArretSurEgal) {
          lo = mid;
          break;
        }
      }
    } else {
      lo = mid + 1;
    }
  }
  APosition = lo;
  return trouve;
}

}  // namespace bissection
