// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Size and place of the window as stored.
inline constexpr int kWindowLeft = 6;
inline constexpr int kWindowTop = 9;
inline constexpr int kWindowWidth = 1491;
inline constexpr int kWindowHeight = 768;
inline constexpr int kClientHeight = 743;

// The board's top-left corner in the client area: cell (1, 1) stands there.
inline constexpr int kBoardLeft = 16;
inline constexpr int kBoardTop = 64;
// The marker's place on cell (1, 1); other cells add whole pieces to it.
inline constexpr int kMarkerLeft = 41;
inline constexpr int kMarkerTop = 89;
// The preview keeps this gap to the client area's right edge.
inline constexpr int kPreviewRightGap = 20;

// The window's text size, and the puzzle title's (bold), in pixels.
inline constexpr int kWindowFontPixels = 17;
inline constexpr int kTitleFontPixels = 20;
