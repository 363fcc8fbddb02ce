/*
 * Qt widgets behind three controls: a button that repeats its click while held, an up-down pair of
 * such buttons, and a line edit with that pair inside it that holds a complex number. Each Detail
 * widget keeps a reference to its control object and turns mouse, key, wheel and focus events into
 * calls on it. The control objects reach their widgets back through Widget(). In the edit, each
 * step, entry or editor call that can raise runs in Guarded, which redisplays the last accepted
 * value and marks the box with a red frame and a tool tip. The edit's settings can be saved under
 * FName in the user settings and loaded again.
 */
#include "kelrune/tools/components/QmatComCtrls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <cstdint>
#include <memory>

#include "kelrune/core/math/Rodu387Order.h"
#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tools/components/QmatStepEdit.h"
#include "kelrune/tools/components/detail/UserSettings.h"

namespace Kelrune {
namespace {
// The repeat timer's first delay and its interval afterwards, ms.
constexpr int RepeatDelay = 400;
constexpr int RepeatInterval = 100;
// The spinner of the edit box.
constexpr int SpinWidth = 15;
constexpr int SpinHeight = 17;

// The built-in 9 x 6 arrow glyphs ("SpinUp1", "SpinDown1"): a black triangle
// four rows high on a transparent ground.
QPixmap ArrowGlyph(bool Up) {
    // Traced for Up: row 0 fills one pixel at x 4, y 1, and row 3 fills x 1..7 at y 4, so the
    // point is on top. Down reverses the widths. Rows 0 and 5 stay transparent.
    QPixmap Glyph(9, 6);
    Glyph.fill(Qt::transparent);
    QPainter Painter(&Glyph);
    for (int Row = 0; Row < 4; ++Row) {
        const int HalfWidth = Up ? Row : 3 - Row;
        Painter.fillRect(4 - HalfWidth, 1 + Row, 2 * HalfWidth + 1, 1, Qt::black);
    }
    return Glyph;
}

bool HasTabStop(const QWidget& Widget) { return (Widget.focusPolicy() & Qt::TabFocus) != 0; }
bool CanFocus(const QWidget& Widget) {
    return Widget.isEnabled() && Widget.isVisible() && Widget.focusPolicy() != Qt::NoFocus;
}

bool SameCplx(const TCplx& A, const TCplx& B) { return A.Re == B.Re && A.Im == B.Im; }

// How many times the word "INF" (any case) stands in Text.
int InfinityWords(const std::string& Text) {
    int Count = 0;
    // Every start position is tested, so "inf+infi" counts 2 and "INFINITY" counts 1.
    for (size_t At = 0; At + 3 <= Text.size(); ++At)
        if (QString::fromLatin1(Text.data() + At, 3).compare("INF", Qt::CaseInsensitive) == 0)
            ++Count;
    return Count;
}

// The number in a text of the box. A part whose digits overflow to infinity
// (330 nines) is refused as malformed, with the same error: the box holds
// numbers as the user wrote them, and takes an infinity only spelt out.
TCplx BoxNumber(const std::string& Text) {
    const TCplx Value = StrToCplx(Text);
    // More infinite parts than INF words means a part became infinite without being spelt out.
    // "1+infi" has one of each and passes; a text with no INF whose part parsed as infinite gives
    // 1 > 0 and raises.
    if (int(std::isinf(Value.Re)) + int(std::isinf(Value.Im)) > InfinityWords(Text))
        throw EConvertError(InvalidFloatMessage(Text));
    return Value;
}
} // namespace

namespace Detail {
using namespace QmatComCtrls;

class TTimerButtonWidget : public QToolButton {
public:
    TTimerButtonWidget(TTimerSpeedButton& Control, QWidget* Parent) : QToolButton(Parent), FControl(Control) {
        // The button never takes focus; TUDButton decides where focus goes in ButtonPressed.
        setFocusPolicy(Qt::NoFocus);
    }
    // Told of a left press before the button clicks (the spinner's focus rules).
    std::function<void()> OnPress;
    // Created on the first repeating press and reused after that; null until then.
    QTimer* RepeatTimer = nullptr;

protected:
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) {
            QToolButton::mousePressEvent(Event);
            return;
        }
        // The left press is handled here rather than by QToolButton, so the click fires at once on
        // press, not on release.
        setDown(true);
        FHeld = true;
        // OnPress runs before the click, so focus has already moved when the control's handler
        // runs.
        if (OnPress)
            OnPress();
        if (FControl.TimeBtnState().Contains(tbAllowTimer))
            StartRepeat();
        Click();
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) {
            QToolButton::mouseReleaseEvent(Event);
            return;
        }
        if (RepeatTimer)
            RepeatTimer->stop();
        FHeld = false;
        setDown(false);
    }
    void paintEvent(QPaintEvent* Event) override {
        QToolButton::paintEvent(Event);
        if (!FControl.TimeBtnState().Contains(tbFocusRect))
            return;
        QPainter Painter(this);
        Painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // The dotted focus frame sits 3 pixels inside the edge and follows the 1-pixel shift of a
        // pressed face.
        QRect Frame = rect().adjusted(3, 3, -4, -4);
        if (isDown())
            Frame.translate(1, 1);
        Painter.drawRect(Frame);
    }

private:
    void StartRepeat() {
        if (!RepeatTimer) {
            RepeatTimer = new QTimer(this);
            QObject::connect(RepeatTimer, &QTimer::timeout, this, [this] { Repeat(); });
        }
        // The first tick comes after RepeatDelay. Repeat then shortens the interval to
        // RepeatInterval, and every new press starts again at RepeatDelay.
        RepeatTimer->start(RepeatDelay);
    }
    void Repeat() {
        RepeatTimer->setInterval(RepeatInterval);
        // A tick clicks only while the press lasts; a tick after release or after setDown(false)
        // does nothing.
        if (isDown() && FHeld)
            Click();
    }
    // A click that raises stops the repeating before the exception goes on.
    void Click() {
        try {
            FControl.Click();
        } catch (...) {
            // Stopped first, so a failing handler is not clicked again every RepeatInterval.
            if (RepeatTimer)
                RepeatTimer->stop();
            throw;
        }
    }

    TTimerSpeedButton& FControl;
    bool FHeld = false;
};

class TUDWidget : public QWidget {
public:
    TUDWidget(TUDButton& Control, QWidget* Parent) : QWidget(Parent), FControl(Control) {}
    // QPointer becomes null if the focus target is destroyed, so ButtonPressed never reaches a
    // deleted widget.
    QPointer<QWidget> FocusControl;

protected:
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        // Keeps the two buttons filling the spinner at every size.
        FControl.LayoutButtons();
    }
    void keyPressEvent(QKeyEvent* Event) override {
        switch (Event->key()) {
            case Qt::Key_Space:
                // Space clicks the button last pressed or last chosen by an arrow key.
                FControl.FocusedButton().Click();
                break;
            case Qt::Key_Up:
                // An arrow key first moves the focus frame to its button, then clicks it.
                FControl.SetFocusedButton(FControl.UpButton());
                FControl.UpButton().Click();
                break;
            case Qt::Key_Down:
                FControl.SetFocusedButton(FControl.DownButton());
                FControl.DownButton().Click();
                break;
            default:
                QWidget::keyPressEvent(Event);
        }
    }
    void focusInEvent(QFocusEvent* Event) override {
        QWidget::focusInEvent(Event);
        FControl.ShowFocus(true);
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QWidget::focusOutEvent(Event);
        FControl.ShowFocus(false);
    }

private:
    TUDButton& FControl;
};

class TFloatEditWidget : public QLineEdit {
public:
    TFloatEditWidget(TQmatFloatEdit& Control, QWidget* Parent) : QLineEdit(Parent), FControl(Control) {
        // Every text change calls OnChange, including the ones made by Display.
        QObject::connect(this, &QLineEdit::textChanged, this, [this] {
            if (FControl.FOnChange)
                FControl.FOnChange(&FControl);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // Up and Down step the value, and the key still goes on to the checks below and to
        // QLineEdit.
        if (Event->key() == Qt::Key_Up)
            FControl.Guarded([this] { FControl.UpClick(); });
        else if (Event->key() == Qt::Key_Down)
            FControl.Guarded([this] { FControl.DownClick(); });
        // Paste and cut are swallowed when the box cannot be edited.
        if ((Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut)) && !PasteAllowed())
            return;
        // Refused characters beep and never reach the line edit.
        if (Typed(*Event) && !Accepted(Event->text())) {
            QApplication::beep();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }
    void wheelEvent(QWheelEvent* Event) override {
        const int Delta = Event->angleDelta().y();
        if (Delta > 0)
            FControl.Guarded([this] { FControl.UpClick(); });
        else if (Delta < 0)
            FControl.Guarded([this] { FControl.DownClick(); });
        // The wheel event is accepted even at zero delta, so it never scrolls a parent.
        Event->accept();
    }
    void contextMenuEvent(QContextMenuEvent* Event) override {
        std::unique_ptr<QMenu> Menu(createStandardContextMenu());
        if (!PasteAllowed())
            for (QAction* Action : Menu->actions())
                if (Action->objectName() == "edit-paste" || Action->objectName() == "edit-cut")
                    Action->setEnabled(false);
        Menu->exec(Event->globalPos());
    }
    void focusInEvent(QFocusEvent* Event) override {
        QLineEdit::focusInEvent(Event);
        // A focus taken by mouse keeps the cursor where the click put it; other focus changes
        // select all or nothing, following AutoSelect.
        if (Event->reason() == Qt::MouseFocusReason)
            return;
        if (FControl.AutoSelect())
            selectAll();
        else
            deselect();
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QLineEdit::focusOutEvent(Event);
        // Leaving the box commits what was typed, or refuses it.
        FControl.AcceptInput();
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        // Only a left double click with Ctrl is taken. The editor opens on the release that
        // follows, not here, and other double clicks keep QLineEdit's behaviour.
        FExecutePending = Event->button() == Qt::LeftButton && (Event->modifiers() & Qt::ControlModifier);
        if (!FExecutePending)
            QLineEdit::mouseDoubleClickEvent(Event);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && FExecutePending) {
            FExecutePending = false;
            // Opens the editor modally; an error from Execute, such as an editor already open,
            // shows as an input error.
            FControl.Guarded([this] { FControl.Execute(true); });
            return;
        }
        QLineEdit::mouseReleaseEvent(Event);
    }
    void paintEvent(QPaintEvent* Event) override {
        QLineEdit::paintEvent(Event);
        if (FControl.InputError().empty())
            return;
        // A refused entry: a red frame until a good one (the tool tip tells why).
        QPainter Painter(this);
        Painter.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
        Painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    void resizeEvent(QResizeEvent* Event) override {
        QLineEdit::resizeEvent(Event);
        QWidget& Spin = *FControl.SpinButton().Widget();
        // The spinner sits at the right edge with a 2-pixel margin, at least 1 pixel high. The
        // right text margin is its width plus 2, so typed text does not run under it.
        Spin.setGeometry(width() - Spin.width() - 2, 2, Spin.width(), std::max(height() - 4, 1));
        setTextMargins(0, 0, Spin.width() + 2, 0);
    }

private:
    bool PasteAllowed() const { return FControl.EditorEnabled() && !isReadOnly(); }
    // A key that types its text (shortcuts with Ctrl, Alt or Meta do not).
    static bool Typed(const QKeyEvent& Event) {
        return !(Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    // Signs, digits, the imaginary unit, the decimal separator and the
    // control characters except Enter; keys without text pass.
    static bool Accepted(const QString& Text) {
        if (Text.isEmpty())
            return true;
        const QChar C = Text.front();
        // Control characters such as Backspace and Tab pass, but code 13 (carriage return) does
        // not, so a Return key is refused with a beep.
        if (C.unicode() < 32)
            return C.unicode() != 13;
        // Only the first character of the key text is checked; letters other than i are refused
        // from the keyboard.
        return C == '+' || C == '-' || (C >= '0' && C <= '9') || C == 'i' || C == QChar(DecimalSeparator());
    }

    TQmatFloatEdit& FControl;
    // Set by a Ctrl double click and used up by the next left release.
    bool FExecutePending = false;
};

} // namespace Detail

inline namespace QmatComCtrls {

const TEnumInfo& EnumInfo(TTimeBtnState) {
    // The names follow the enum's declared order.
    static const TEnumInfo Info{"TTimeBtnState", {"tbFocusRect", "tbAllowTimer"}};
    return Info;
}

// ---- TTimerSpeedButton ---------------------------------------------------------------

TTimerSpeedButton::TTimerSpeedButton(QWidget* Parent) { Attach(new Detail::TTimerButtonWidget(*this, Parent)); }

Detail::TTimerButtonWidget& TTimerSpeedButton::Button() const {
    return static_cast<Detail::TTimerButtonWidget&>(*Widget());
}

void TTimerSpeedButton::SetTimeBtnState(TTimeBtnStates Value) {
    FTimeBtnState = Value;
    // Repaints so that a change of tbFocusRect shows at once.
    Widget()->update();
}

void TTimerSpeedButton::Click() {
    if (FOnClick)
        FOnClick(this);
}

void TTimerSpeedButton::SetGlyph(const QPixmap& Glyph) {
    // The full glyph stays on the widget as a property, so SetNumGlyphs can slice it again later.
    Button().setProperty("KelruneGlyph", Glyph);
    ShowGlyph();
}

void TTimerSpeedButton::SetNumGlyphs(int32_t Value) {
    // At least 1, so ShowGlyph never divides by zero.
    FNumGlyphs = std::max(Value, 1);
    ShowGlyph();
}

// The first of the NumGlyphs images side by side in the glyph.
void TTimerSpeedButton::ShowGlyph() {
    const QPixmap Glyph = Button().property("KelruneGlyph").value<QPixmap>();
    // A 36-pixel glyph with NumGlyphs 4 shows pixels 0..8; the width is never below 1.
    const QPixmap First = Glyph.copy(0, 0, std::max(Glyph.width() / FNumGlyphs, 1), Glyph.height());
    Button().setIcon(QIcon(First));
    Button().setIconSize(First.size());
    Button().update();
}

bool TTimerSpeedButton::Repeating() const { return Button().RepeatTimer && Button().RepeatTimer->isActive(); }
int32_t TTimerSpeedButton::RepeatInterval() const {
    // 0 before the first repeating press, RepeatDelay from a press until its first tick,
    // RepeatInterval after that.
    return Button().RepeatTimer ? Button().RepeatTimer->interval() : 0;
}

// ---- TUDButton ---------------------------------------------------------------------------

TUDButton::TUDButton(QWidget* Parent) {
    Attach(new Detail::TUDWidget(*this, Parent));
    // With NoFocus the spinner is not a tab stop until SetTabStop(true).
    Widget()->setFocusPolicy(Qt::NoFocus);
    FUpButton = new TTimerSpeedButton(Widget());
    FDownButton = new TTimerSpeedButton(Widget());
    FFocusedButton = FUpButton;
    for (TTimerSpeedButton* Button : {FUpButton, FDownButton}) {
        // Both buttons repeat while held.
        Button->SetTimeBtnState(TTimeBtnStates{}.Include(tbAllowTimer));
        static_cast<Detail::TTimerButtonWidget*>(Button->Widget())->OnPress = [this, Button] {
            ButtonPressed(*Button);
        };
    }
    // The handler receives the TUDButton as sender, not the inner button.
    FUpButton->SetOnClick([this](TObject*) {
        if (FOnUpClick)
            FOnUpClick(this);
    });
    FDownButton->SetOnClick([this](TObject*) {
        if (FOnDownClick)
            FOnDownClick(this);
    });
    // A null glyph installs the built-in arrows.
    SetUpGlyph(nullptr);
    SetDownGlyph(nullptr);
    Widget()->resize(20, 25);
    LayoutButtons();
}

Detail::TUDWidget& TUDButton::Spinner() const { return static_cast<Detail::TUDWidget&>(*Widget()); }

QWidget* TUDButton::FocusControl() const { return Spinner().FocusControl.data(); }
void TUDButton::SetFocusControl(QWidget* Value) { Spinner().FocusControl = Value; }

void TUDButton::SetUpGlyph(const QPixmap* Glyph) {
    FUpButton->SetGlyph(Glyph ? *Glyph : ArrowGlyph(true));
    if (!Glyph)
        FUpButton->SetNumGlyphs(1);
}

void TUDButton::SetDownGlyph(const QPixmap* Glyph) {
    FDownButton->SetGlyph(Glyph ? *Glyph : ArrowGlyph(false));
    if (!Glyph)
        FDownButton->SetNumGlyphs(1);
}

bool TUDButton::TabStop() const { return HasTabStop(*Widget()); }
// StrongFocus includes TabFocus, so TabStop reads true again after SetTabStop(true).
void TUDButton::SetTabStop(bool Value) { Widget()->setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus); }

void TUDButton::LayoutButtons() {
    // Width is at least 15. With height 17 the up button gets rows 0..7 and the down button rows
    // 7..16, so they overlap by one row.
    const int W = std::max(Widget()->width(), 15);
    const int H = Widget()->height();
    const int UpHeight = H / 2;
    FUpButton->Widget()->setGeometry(0, 0, W, UpHeight);
    FDownButton->Widget()->setGeometry(0, UpHeight - 1, W, H - UpHeight + 1);
}

void TUDButton::ButtonPressed(TTimerSpeedButton& Button) {
    QWidget& Self = *Widget();
    // The pressed button gets the focus frame only if the spinner itself can take focus and is a
    // tab stop.
    if (CanFocus(Self) && TabStop())
        SetFocusedButton(Button);
    QWidget* Target = FocusControl();
    // Focus goes to the focus control when it is a tab stop that can take focus, otherwise to the
    // spinner when it is a tab stop. A target that already has focus is left as it is.
    if (Target && HasTabStop(*Target) && CanFocus(*Target)) {
        if (!Target->hasFocus())
            Target->setFocus(Qt::MouseFocusReason);
    } else if (TabStop() && CanFocus(Self) && !Self.hasFocus()) {
        Self.setFocus(Qt::MouseFocusReason);
    }
}

void TUDButton::SetFocusedButton(TTimerSpeedButton& Button) {
    FFocusedButton = &Button;
    // Redraws the frames with the current focus, so a change made while the spinner is unfocused
    // draws no frame.
    ShowFocus(Widget()->hasFocus());
}

void TUDButton::ShowFocus(bool HasFocus) {
    for (TTimerSpeedButton* Button : {FUpButton, FDownButton}) {
        TTimeBtnStates State = Button->TimeBtnState();
        // tbFocusRect is cleared on both buttons, then set again only on the focused one while the
        // spinner has focus; tbAllowTimer is kept.
        State.Bits &= ~(1u << tbFocusRect);
        if (HasFocus && Button == FFocusedButton)
            State.Include(tbFocusRect);
        Button->SetTimeBtnState(State);
    }
}

// ---- TQmatFloatEdit -------------------------------------------------------------------------

TQmatFloatEdit::TQmatFloatEdit(QWidget* Parent) {
    Attach(new Detail::TFloatEditWidget(*this, Parent));
    // The spinner is a child of the line edit; the edit's resizeEvent places it.
    FSpinButton = new TUDButton(Widget());
    FSpinButton->Widget()->resize(SpinWidth, SpinHeight);
    FSpinButton->Widget()->show();
    // Presses on the spinner put focus in the edit box.
    FSpinButton->SetFocusControl(Widget());
    // Clicks run through Guarded, so a malformed box text shows an error instead of escaping the
    // event handler.
    FSpinButton->SetOnUpClick([this](TObject*) { Guarded([this] { UpClick(); }); });
    FSpinButton->SetOnDownClick([this](TObject*) { Guarded([this] { DownClick(); }); });
    FReFormat = "0.00#;-0.00#";
    FImFormat = "+0.00#i;-0.00#i";
    SetCplxPosition({1, 1});
    // MaxValue and MinValue both end at 0, and Clamped treats equal limits as no limits, so the
    // edit starts unbounded.
    SetMaxValue("0");
    SetMinValue("0");
    Widget()->resize(90, Widget()->sizeHint().height());
    FIncrement = {0.1, 0};
    FRegistryPath = QmatRegistryKey;
}

TQmatFloatEdit::~TQmatFloatEdit() {
    FSpinButton = nullptr;
    // Saves only when StoreInRegistry is on and a path is set, the same rule Loaded applies.
    if (FStoreInRegistry && !FRegistryPath.empty())
        SaveToRegistry();
}

Detail::TFloatEditWidget& TQmatFloatEdit::Box() const { return static_cast<Detail::TFloatEditWidget&>(*Widget()); }
QLineEdit* TQmatFloatEdit::Edit() const { return &Box(); }

void TQmatFloatEdit::SetName(const std::string& Value) {
    FName = Value;
    // The name is also the settings group and the prefix of error messages.
    Widget()->setObjectName(QString::fromStdString(Value));
}

std::string TQmatFloatEdit::Value() const { return Box().text().toStdString(); }

// Raises on a malformed or overflowing text before anything changes.
void TQmatFloatEdit::SetValue(const std::string& Text) { SetCplxPosition(BoxNumber(Text)); }

// Parsed from the box on each call, so it raises while the box holds malformed text. It gives the
// shown, clamped value, not FLastValue.
TCplx TQmatFloatEdit::CplxPosition() const { return BoxNumber(Value()); }

void TQmatFloatEdit::SetCplxPosition(const TCplx& Value) {
    // FLastValue keeps the value as given and only the display is clamped: 15 with limits 0..10
    // shows 10 and keeps 15.
    FLastValue = Value;
    Display(Clamped(Value));
    ClearInputError();
}

int32_t TQmatFloatEdit::IntPosition() const {
    // Rounds in the current rounding mode, by default to nearest with ties to even, so 2.5 gives
    // 2. NaN fails both comparisons and raises.
    const double X = std::nearbyint(Position());
    if (!(X >= INT32_MIN && X <= INT32_MAX))
        ERaise(FName + ": IntPosition out of range");
    return static_cast<int32_t>(X);
}

TCplx TQmatFloatEdit::Clamped(TCplx Value) const {
    // Equal limits mean no limits.
    if (SameCplx(FMinValue, FMaxValue))
        return Value;
    // Each part is clamped on its own, and the negated test also sends NaN to the minimum. Limits
    // 0 and 10+10i turn 12-3i into 10+0i.
    if (!(Value.Re >= FMinValue.Re))
        Value.Re = FMinValue.Re;
    if (!(Value.Im >= FMinValue.Im))
        Value.Im = FMinValue.Im;
    if (Value.Re > FMaxValue.Re)
        Value.Re = FMaxValue.Re;
    if (Value.Im > FMaxValue.Im)
        Value.Im = FMaxValue.Im;
    return Value;
}

void TQmatFloatEdit::Display(const TCplx& Value) {
    const std::string Text = FScientific ? CplxToStr(Value, 0) : FormatCplx(Value, FReFormat, FImFormat);
    Box().setText(QString::fromStdString(Text));
}

void TQmatFloatEdit::CheckLimits(const TCplx& Min, const TCplx& Max) const {
    // Equal limits are always allowed. Otherwise each part must be ordered, so Min 1+5i with Max
    // 2+3i raises.
    if (!SameCplx(Min, Max) && (Min.Re > Max.Re || Min.Im > Max.Im))
        ERaise(FName + ": MinValue > MaxValue");
}

std::string TQmatFloatEdit::MaxValue() const { return CplxToStr(FMaxValue, 0); }
std::string TQmatFloatEdit::MinValue() const { return CplxToStr(FMinValue, 0); }
std::string TQmatFloatEdit::Increment() const { return CplxToStr(FIncrement, 0); }

void TQmatFloatEdit::SetMaxValue(const std::string& Text) {
    const TCplx Limit = BoxNumber(Text);
    // Checked against the current other limit before anything is stored, so a refused limit
    // changes nothing.
    CheckLimits(FMinValue, Limit);
    FMaxValue = Limit;
    SetCplxPosition(Min(CplxPosition(), FMaxValue));
}

void TQmatFloatEdit::SetMinValue(const std::string& Text) {
    const TCplx Limit = BoxNumber(Text);
    CheckLimits(Limit, FMaxValue);
    FMinValue = Limit;
    SetCplxPosition(Max(CplxPosition(), FMinValue));
}

void TQmatFloatEdit::SetIncrement(const std::string& Text) {
    TCplx Step = BoxNumber(Text);
    // With IntegerIncrement each part is rounded: 0.6 gives 1, and 0.4 gives a zero step.
    if (FIntegerIncrement)
        Step = {std::nearbyint(Step.Re), std::nearbyint(Step.Im)};
    FIncrement = Step;
}

void TQmatFloatEdit::SetReFormat(const std::string& Value) {
    FReFormat = Value;
    Redisplay();
}

void TQmatFloatEdit::SetImFormat(const std::string& Value) {
    FImFormat = Value;
    Redisplay();
}

bool TQmatFloatEdit::ReadOnly() const { return Box().isReadOnly(); }
void TQmatFloatEdit::SetReadOnly(bool Value) { Box().setReadOnly(Value); }

void TQmatFloatEdit::UpClick() {
    // A read-only box refuses the step with a beep.
    if (ReadOnly()) {
        QApplication::beep();
        return;
    }
    // Raises on a malformed text; the spinner, key and wheel callers run this in Guarded.
    const TCplx Value = CplxPosition();
    // Adds the increment to each part; SetCplxPosition clamps the display.
    SetCplxPosition({Value.Re + FIncrement.Re, Value.Im + FIncrement.Im});
}

void TQmatFloatEdit::DownClick() {
    if (ReadOnly()) {
        QApplication::beep();
        return;
    }
    const TCplx Value = CplxPosition();
    SetCplxPosition({Value.Re - FIncrement.Re, Value.Im - FIncrement.Im});
}

void TQmatFloatEdit::Execute(bool Modal) {
    // Only one step editor at a time; FEditorActive is set only after the form is prepared.
    if (FEditorActive)
        ERaise(FName + ": Editor is already active!");
    auto* Form = new TQmatStepEditForm(Widget());
    Form->SetEdit(this);
    Form->UpdateEditor();
    FEditorActive = true;
    if (Modal)
        Form->ShowModal();
    else
        Form->Show();
}

template <class F>
void TQmatFloatEdit::Guarded(F&& Step) {
    // Only std::exception is caught; anything else goes on to the caller.
    try {
        Step();
    } catch (const std::exception& E) {
        // Falls back to the last accepted value, clamped to the current limits, and then marks the
        // error.
        Display(Clamped(FLastValue));
        ShowInputError(E.what());
    }
}

void TQmatFloatEdit::AcceptInput() {
    Guarded([this] {
        // A malformed text raises here, and Guarded restores the last value.
        const TCplx Typed = BoxNumber(Value());
        // A number the user typed is the value from now on: the one a later
        // malformed text falls back to.
        if (Box().isModified()) {
            Box().setModified(false);
            FLastValue = Typed;
            ClearInputError();
        }
        // An out-of-limit entry is redisplayed clamped while FLastValue keeps the typed number: 15
        // with limits 0..10 shows 10.
        if (!SameCplx(Clamped(Typed), Typed))
            SetCplxPosition(Typed);
    });
}

void TQmatFloatEdit::ShowInputError(const std::string& Message) {
    FInputError = Message;
    const QString Text = QString::fromStdString(Message);
    Box().setToolTip(Text);
    Box().update();
    // The tip pops up once the focus has moved on: the focus change that
    // brought the error here would hide a tip shown at once.
    QTimer::singleShot(0, &Box(), [Edit = &Box(), Text] {
        // A later ClearInputError or a new error changes the tool tip, so a stale tip is not
        // shown.
        if (Edit->isVisible() && Edit->toolTip() == Text)
            QToolTip::showText(Edit->mapToGlobal(QPoint(0, Edit->height())), Text, Edit);
    });
    QApplication::beep();
}

void TQmatFloatEdit::ClearInputError() {
    // With no error shown there is nothing to clear or repaint.
    if (FInputError.empty())
        return;
    FInputError.clear();
    Box().setToolTip(QString());
    Box().update();
}

void TQmatFloatEdit::LoadFromRegistry() {
    const std::unique_ptr<QSettings> Settings = Detail::OpenUserSettings(FRegistryPath);
    // Keys live under a group named FName, so edits with equal names share their settings.
    Settings->beginGroup(QString::fromStdString(FName));
    // A number text spoilt in the file leaves the setting as it is.
    const auto Text = [&](const char* Key, const std::string& Current) {
        return Settings->value(Key, QString::fromStdString(Current)).toString().toStdString();
    };
    try {
        // A bad stored Value raises and is dropped, and the remaining keys still load.
        SetValue(Text("Value", Value()));
    } catch (const Exception&) {}
    // Scientific takes effect at the next display; SetReFormat and SetImFormat below call
    // Redisplay.
    FScientific = Settings->value("Scientific", FScientific).toBool();
    SetReFormat(Text("ReFormat", FReFormat));
    SetImFormat(Text("ImFormat", FImFormat));
    try {
        // The stored increment is rounded here too when IntegerIncrement is set.
        SetIncrement(Text("Increment", Increment()));
    } catch (const Exception&) {}
}

void TQmatFloatEdit::SaveToRegistry() {
    const std::unique_ptr<QSettings> Settings = Detail::OpenUserSettings(FRegistryPath);
    Settings->beginGroup(QString::fromStdString(FName));
    // Stores FLastValue, the value before clamping, not the shown text.
    Settings->setValue("Value", QString::fromStdString(CplxToStr(FLastValue, 0)));
    Settings->setValue("Scientific", FScientific);
    Settings->setValue("ReFormat", QString::fromStdString(FReFormat));
    Settings->setValue("ImFormat", QString::fromStdString(FImFormat));
    Settings->setValue("Increment", QString::fromStdString(Increment()));
}

void TQmatFloatEdit::Loaded() {
    // Mirrors the destructor's rule, so a saved edit gets its settings back when loaded.
    if (FStoreInRegistry && !FRegistryPath.empty())
        LoadFromRegistry();
}

} // namespace QmatComCtrls
} // namespace Kelrune
