#pragma once
// Button codes of the main window: one code per button says whether to show,
// hide, enable or disable it. The bits act in this order:
//   1 show, 2 hide, 4 show if hidden and enable if disabled,
//   8 show if hidden and disable if enabled; 0 leaves the button as it is.
#include <array>

class QWidget;

namespace vx::ui {

enum ButtonBit : int { kShow = 1, kHide = 2, kShowEnable = 4, kShowDisable = 8 };

void Apply_Button_Code(QWidget* button, int code);

// Codes for Seek, Change Word, New Text, Stop, Scan, Preferences, Options and
// Exit, in that order, at each moment of the main window.
using ButtonCodes = std::array<int, 8>;
inline constexpr ButtonCodes kWindowOpens = {1, 2, 2, 2, 1, 1, 1, 0};
inline constexpr ButtonCodes kSeekStarts = {5, 9, 9, 5, 9, 8, 8, 8};
inline constexpr ButtonCodes kSeekEnds = {4, 5, 5, 9, 5, 4, 4, 4};
inline constexpr ButtonCodes kStopped = {5, 8, 8, 8, 4, 4, 4, 4};
inline constexpr ButtonCodes kScanStarts = {8, 8, 8, 5, 8, 8, 8, 8};
inline constexpr ButtonCodes kScanEnds = {4, 8, 8, 8, 4, 4, 4, 4};

}  // namespace vx::ui
