// Base object, shared value types and event signatures of the window layer.
//
// Every form and control derives from TObject, so an event handler receives the object that raised it
// as `TObject* Sender`. A null Sender is legal: handlers are also called directly by other code with
// nullptr. Events are public std::function members; an empty function means "no handler".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"  // TColor, TPoint, TRect, TFont

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// Modifier keys and mouse buttons held during an input event.
enum TShiftFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,
  ssRight = 1u << 4,
  ssMiddle = 1u << 5,
  ssDouble = 1u << 6,
};
using TShiftState = unsigned;  // a combination of TShiftFlag bits

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes used by OnKeyDown handlers.
enum : std::uint16_t {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
};

// Results of modal windows and message boxes.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TUDBtnType { btNext, btPrev };  // up arrow, down arrow

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the character typed; a handler discards it by setting it to 0.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
// Key is a virtual key code (VK_*, or the upper-case letter/digit); set to 0 to discard the key.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// WheelDelta is +120 per notch away from the user, -120 towards.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Short and long parts of a hint "short|long"; a hint without "|" is both.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);
