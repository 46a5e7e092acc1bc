/*
 * Maps a character-size setting to font point sizes, treating values outside 1..3 as small, and
 * shrinks a Big-window cell so 78 by 27 cells fit.
 */
#include "common/char_size.h"

FontSizes FontSizesFor(const Settings& s, int c) {
    switch (ValidCharacterSize(c)) {
        case 2:
            return {s.Size1M, s.Size2M};
        case 3:
            return {s.Size1L, s.Size2L};
        default:
            return {s.Size1S, s.Size2S};
    }
}

int ValidCharacterSize(int c) {
    return (c >= 1 && c <= 3) ? c : 1;
}

// Small characters give the medium Font2 size; medium and large both give the large one.
float TitleBoxSize(const Settings& s, int c) {
    return ValidCharacterSize(c) == 1 ? s.Size2M : s.Size2L;
}

CharCell FitBigWindow(CharCell cell, double innerWidth, double innerHeight) {
    if (kBigColumns * cell.width > innerWidth) cell.width = innerWidth / kBigColumns;
    if (kBigLines * cell.height > innerHeight) cell.height = innerHeight / kBigLines;
    return cell;
}
