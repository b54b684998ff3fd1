// Where the ten places of the table stand on each screen kind: the table's
// drawing and the name entry, which writes into one of its lines, share it.
#pragma once

struct TableGeometry {
    int lineStep, lineBase;  // top of place k: lineStep * k + lineBase
    int rankX, nameX, pointsX;

    constexpr int LineTop(int place) const { return lineStep * place + lineBase; }
};

inline constexpr TableGeometry EgaTableGeometry{17, 143, 100, 175, 470};
inline constexpr TableGeometry CgaTableGeometry{9, 71, 35, 75, 245};
