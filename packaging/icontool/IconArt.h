// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QImage>
#include <QSize>

// The program's picture: two overlapping density curves, the foreground
// set in light blue over the background set in orange, on a white card.
// It is drawn as vectors for every size, so the small theme icons stay
// sharp instead of being shrunk from the large one.

inline constexpr QSize kArtSize{612, 436};

// Draws the picture as large as fits in `canvas`, centred, with the rest
// left transparent: the square icon sizes get transparent bands above
// and below.
QImage RenderIcon(QSize canvas);
