#pragma once
// Module QmatComCtrls: TTimerSpeedButton, a button that repeats its click
// while held down; TUDButton, two of them stacked as an up/down spinner; and
// TQmatFloatEdit, a one-line edit box for a real or complex number with a
// spinner at its right edge. The box steps its value by a complex increment,
// clamps it to limits, shows it through two number formats, opens its
// settings dialog (QmatStepEdit.h) on Ctrl + double click and can keep its
// settings per user (QSettings, see TQmatFloatEdit::RegistryPath).
//
// The controls are TQtControl objects (QmatQtControl.h): Widget() is the Qt
// widget. This header needs no Qt.
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/TypeInfo.h"
#include "kelrune/tools/components/QmatQtControl.h"

class QLineEdit;
class QPixmap;

namespace Kelrune {
namespace Detail {
class TTimerButtonWidget;
class TUDWidget;
class TFloatEditWidget;
} // namespace Detail

inline namespace QmatComCtrls {

enum TTimeBtnState : int32_t { tbFocusRect, tbAllowTimer };
const TEnumInfo& EnumInfo(TTimeBtnState);
using TTimeBtnStates = TSet<TTimeBtnState>;

// A button that clicks when pressed and, with tbAllowTimer, again after
// 400 ms and then every 100 ms while it is held down. With tbFocusRect it
// draws a focus rectangle inset by 3 pixels.
class TTimerSpeedButton : public TQtControl {
public:
    explicit TTimerSpeedButton(QWidget* Parent);

    TTimeBtnStates TimeBtnState() const noexcept { return FTimeBtnState; }
    void SetTimeBtnState(TTimeBtnStates Value);
    const TNotifyEvent& OnClick() const noexcept { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
    // Fires OnClick (when assigned).
    void Click();
    // The glyph and the number of images side by side in it (the first is
    // shown).
    void SetGlyph(const QPixmap& Glyph);
    int32_t NumGlyphs() const noexcept { return FNumGlyphs; }
    void SetNumGlyphs(int32_t Value);
    // True while the repeat timer runs; its current interval in ms.
    bool Repeating() const;
    int32_t RepeatInterval() const;

private:
    friend class Detail::TTimerButtonWidget;
    void ShowGlyph();
    Detail::TTimerButtonWidget& Button() const;

    TTimeBtnStates FTimeBtnState;
    TNotifyEvent FOnClick;
    int32_t FNumGlyphs = 1;
};

// An up and a down TTimerSpeedButton stacked in a 20 x 25 control. A press
// on a button makes it the focused button and moves the focus to
// FocusControl; space clicks the focused button, the arrow keys the up or
// the down one.
class TUDButton : public TQtControl {
public:
    explicit TUDButton(QWidget* Parent);

    TTimerSpeedButton& UpButton() const noexcept { return *FUpButton; }
    TTimerSpeedButton& DownButton() const noexcept { return *FDownButton; }
    // The button that shows the focus rectangle (the up button at first).
    TTimerSpeedButton& FocusedButton() const noexcept { return *FFocusedButton; }
    QWidget* FocusControl() const;
    void SetFocusControl(QWidget* Value);
    const TNotifyEvent& OnUpClick() const noexcept { return FOnUpClick; }
    void SetOnUpClick(TNotifyEvent Value) { FOnUpClick = std::move(Value); }
    const TNotifyEvent& OnDownClick() const noexcept { return FOnDownClick; }
    void SetOnDownClick(TNotifyEvent Value) { FOnDownClick = std::move(Value); }
    // A glyph for a button; nil puts back the built-in 9 x 6 arrow
    // ("SpinUp1", "SpinDown1") with one image.
    void SetUpGlyph(const QPixmap* Glyph);
    void SetDownGlyph(const QPixmap* Glyph);
    int32_t UpNumGlyphs() const noexcept { return FUpButton->NumGlyphs(); }
    void SetUpNumGlyphs(int32_t Value) { FUpButton->SetNumGlyphs(Value); }
    int32_t DownNumGlyphs() const noexcept { return FDownButton->NumGlyphs(); }
    void SetDownNumGlyphs(int32_t Value) { FDownButton->SetNumGlyphs(Value); }
    // The spinner takes the focus by tab (False at first).
    bool TabStop() const;
    void SetTabStop(bool Value);

private:
    friend class Detail::TUDWidget;
    void ButtonPressed(TTimerSpeedButton& Button);
    void SetFocusedButton(TTimerSpeedButton& Button);
    void ShowFocus(bool HasFocus);
    void LayoutButtons();
    Detail::TUDWidget& Spinner() const;

    TTimerSpeedButton* FUpButton;
    TTimerSpeedButton* FDownButton;
    TTimerSpeedButton* FFocusedButton;
    TNotifyEvent FOnUpClick;
    TNotifyEvent FOnDownClick;
};

// The edit box. Its value is its text, parsed with StrToCplx when needed.
class TQmatFloatEdit : public TQtControl {
public:
    // Shows "0.00": value 0, no limits (both "0"), increment 0.1, width 90,
    // RegistryPath QmatRegistryKey, StoreInRegistry False.
    explicit TQmatFloatEdit(QWidget* Parent = nullptr);
    // With StoreInRegistry and a RegistryPath, saves the settings.
    ~TQmatFloatEdit() override;

    QLineEdit* Edit() const;
    TUDButton& SpinButton() const noexcept { return *FSpinButton; }
    // The control's name: the settings' section and the prefix of its
    // messages.
    const std::string& Name() const noexcept { return FName; }
    void SetName(const std::string& Value);

    // ---- The value -----------------------------------------------------------------
    // The text as it is. Writing parses it (a malformed text, or one whose
    // digits overflow a double, raises the conversion error and changes
    // nothing) and sets CplxPosition.
    std::string Value() const;
    void SetValue(const std::string& Text);
    // The text parsed (a malformed or overflowing text raises). Writing
    // clamps, shows and keeps the unclamped value as the last value.
    TCplx CplxPosition() const;
    void SetCplxPosition(const TCplx& Value);
    double Position() const { return CplxPosition().Re; }
    void SetPosition(double Value) { SetCplxPosition({Value, 0}); }
    // Round(Position); a value outside the Int32 range raises.
    int32_t IntPosition() const;
    void SetIntPosition(int32_t Value) { SetPosition(Value); }
    // The value last set, or last typed by the user and accepted (on leaving
    // the box), before clamping: what a malformed text falls back to.
    const TCplx& LastValue() const noexcept { return FLastValue; }

    // ---- Limits and step -----------------------------------------------------------------
    // Texts in the general format. Equal limits mean none. Writing MaxValue
    // (MinValue) moves the value to the core's complex Min (Max) of the value
    // and the limit. A limit that would lie below MinValue (above MaxValue)
    // in either part raises "<Name>: MinValue > MaxValue" and changes nothing
    // (set MaxValue first when both move up).
    std::string MaxValue() const;
    void SetMaxValue(const std::string& Text);
    std::string MinValue() const;
    void SetMinValue(const std::string& Text);
    // Rounded to integers (both parts) when IntegerIncrement.
    std::string Increment() const;
    void SetIncrement(const std::string& Text);
    bool IntegerIncrement() const noexcept { return FIntegerIncrement; }
    void SetIntegerIncrement(bool Value) noexcept { FIntegerIncrement = Value; }

    // ---- Display ----------------------------------------------------------------------------
    // Writing a format redisplays the last value (clamped again).
    const std::string& ReFormat() const noexcept { return FReFormat; }
    void SetReFormat(const std::string& Value);
    const std::string& ImFormat() const noexcept { return FImFormat; }
    void SetImFormat(const std::string& Value);
    // The general format instead of the two formats, from the next display.
    bool Scientific() const noexcept { return FScientific; }
    void SetScientific(bool Value) noexcept { FScientific = Value; }

    // ---- Edit box -------------------------------------------------------------------------------
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    // Select the whole text on entering (not by a mouse press).
    bool AutoSelect() const noexcept { return FAutoSelect; }
    void SetAutoSelect(bool Value) noexcept { FAutoSelect = Value; }
    // Paste and cut allowed.
    bool EditorEnabled() const noexcept { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) noexcept { FEditorEnabled = Value; }
    const TNotifyEvent& OnChange() const noexcept { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    // The message of the last malformed text the user left in the box (''
    // after a good one); while it stands the box has a red frame and the
    // message as its tool tip, which also pops up once.
    const std::string& InputError() const noexcept { return FInputError; }

    // ---- Stepping and the settings dialog ------------------------------------------------
    // Value plus (minus) Increment; a beep only when ReadOnly.
    virtual void UpClick();
    virtual void DownClick();
    // Opens the settings dialog, modal or not. "<Name>: Editor is already
    // active!" while it is open.
    void Execute(bool Modal);
    bool EditorActive() const noexcept { return FEditorActive; }
    void SetEditorActive(bool Value) noexcept { FEditorActive = Value; }

    // ---- Per-user settings -------------------------------------------------------------------
    // "\Software\Maker\Product" names the settings file of organisation Maker
    // and application Product in the user's configuration folder; the
    // section is Name, the values "Value", "Scientific", "ReFormat",
    // "ImFormat" and "Increment".
    const std::string& RegistryPath() const noexcept { return FRegistryPath; }
    void SetRegistryPath(const std::string& Value) { FRegistryPath = Value; }
    bool StoreInRegistry() const noexcept { return FStoreInRegistry; }
    void SetStoreInRegistry(bool Value) noexcept { FStoreInRegistry = Value; }
    // Reads the five settings (each kept when absent).
    void LoadFromRegistry();
    // Writes them; "Value" is the last requested (unclamped) value.
    void SaveToRegistry();
    // Called once the application has set the box up (as after loading a
    // form): LoadFromRegistry with StoreInRegistry and a RegistryPath.
    void Loaded();

private:
    friend class Detail::TFloatEditWidget;
    Detail::TFloatEditWidget& Box() const;
    TCplx Clamped(TCplx Value) const;
    void Display(const TCplx& Value);
    void Redisplay() { SetCplxPosition(FLastValue); }
    // The limit pair (Min, Max) must be ordered part by part (equal limits
    // switch the clamping off).
    void CheckLimits(const TCplx& Min, const TCplx& Max) const;
    // The user left the box: a malformed text is replaced by the last value
    // and its error shown; else a typed text becomes the last value, and a
    // value outside the limits is clamped.
    void AcceptInput();
    void ShowInputError(const std::string& Message);
    void ClearInputError();
    // Runs Step and shows its error instead of letting it into Qt's event
    // loop, the last value shown again (a step from a malformed text).
    template <class F>
    void Guarded(F&& Step);

    TCplx FLastValue{0, 0};
    TCplx FMinValue{0, 0};
    TCplx FMaxValue{0, 0};
    TCplx FIncrement{0.1, 0};
    TUDButton* FSpinButton = nullptr;
    bool FEditorEnabled = true;
    std::string FImFormat;
    std::string FReFormat;
    bool FScientific = false;
    bool FEditorActive = false;
    bool FIntegerIncrement = false;
    bool FStoreInRegistry = false;
    std::string FRegistryPath;
    bool FAutoSelect = true;
    std::string FName;
    std::string FInputError;
    TNotifyEvent FOnChange;
};

} // namespace QmatComCtrls
} // namespace Kelrune
