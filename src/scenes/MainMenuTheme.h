/*
 * Names the colours that the splash screen and the connection screen share, as compile-time
 * constants, so that a change here shows on both.
 */
#pragma once

#include "runtime/core/Color.h"

namespace velmora {

// The connection screen's palette: a dark theme with one accent per state.
struct MainMenuTheme {
    static constexpr rt::Color Background = rt::Color::FromRgb(0x0B1020);
    static constexpr rt::Color Surface = rt::Color::FromRgb(0x161D30);
    static constexpr rt::Color SurfaceRaised = rt::Color::FromRgb(0x202A44);
    // The only colour here with an opacity of its own: at 0.72 the screen behind a pop-up still
    // shows through by 28 percent.
    static constexpr rt::Color Dim = rt::Color::FromRgb(0x03060D, 0.72f);
    static constexpr rt::Color TextPrimary = rt::Color::FromRgb(0xEEF2FA);
    static constexpr rt::Color TextMuted = rt::Color::FromRgb(0x8A94AD);
    static constexpr rt::Color Accent = rt::Color::FromRgb(0x4F7CFF);
    static constexpr rt::Color Connecting = rt::Color::FromRgb(0xF5B84B);
    static constexpr rt::Color Connected = rt::Color::FromRgb(0x2BD48F);
    static constexpr rt::Color ConnectedFace = rt::Color::FromRgb(0x123A33);
};

}  // namespace velmora
