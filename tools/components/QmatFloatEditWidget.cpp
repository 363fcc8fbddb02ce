#include "kelrune/tools/components/QmatFloatEditWidget.h"

#include <QHBoxLayout>
#include <exception>

#include "kelrune/tools/components/QmatComCtrls.h"

namespace Kelrune {
inline namespace QmatComCtrls {

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }
std::string S(const QString& Text) { return Text.toStdString(); }

// What Read gives, or 0 when it raises: Designer reads every property at any
// time, also while the box holds no number.
template <class F>
auto OrZero(F Read) -> decltype(Read()) {
    try {
        return Read();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

TQmatFloatEditWidget::TQmatFloatEditWidget(QWidget* Parent) : QWidget(Parent), FControl(new TQmatFloatEdit(this)) {
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FControl->Widget());
    setFocusProxy(FControl->Widget());
    resize(FControl->Widget()->size());
    connect(this, &QObject::objectNameChanged, this, [this](const QString& Name) { FControl->SetName(S(Name)); });
    FControl->SetOnChange([this](TObject*) { emit Change(); });
}

TQmatFloatEditWidget::~TQmatFloatEditWidget() {
    FControl->SetOnChange(nullptr);
    delete FControl;
}

QSize TQmatFloatEditWidget::sizeHint() const { return {90, FControl->Widget()->sizeHint().height()}; }

bool TQmatFloatEditWidget::Write(const std::function<void()>& Step) {
    try {
        Step();
        FLastError.clear();
        return true;
    } catch (const std::exception& E) {
        FLastError = QString::fromUtf8(E.what());
        return false;
    }
}

void TQmatFloatEditWidget::WriteLimit(const QString& Text, TLimitSetter Set, std::optional<QString>& Pending,
                                      std::optional<QString>& OtherPending, TLimitSetter SetOther) {
    if (!Write([&] { (FControl->*Set)(S(Text)); })) {
        Pending = Text;
        return;
    }
    Pending.reset();
    if (const std::optional<QString> Other = std::exchange(OtherPending, std::nullopt))
        if (!Write([&] { (FControl->*SetOther)(S(*Other)); }))
            OtherPending = Other;
}

QString TQmatFloatEditWidget::RegistryPath() const { return Q(FControl->RegistryPath()); }
void TQmatFloatEditWidget::SetRegistryPath(const QString& Value) { FControl->SetRegistryPath(S(Value)); }
bool TQmatFloatEditWidget::StoreInRegistry() const { return FControl->StoreInRegistry(); }
void TQmatFloatEditWidget::SetStoreInRegistry(bool Value) { FControl->SetStoreInRegistry(Value); }
bool TQmatFloatEditWidget::IntegerIncrement() const { return FControl->IntegerIncrement(); }
void TQmatFloatEditWidget::SetIntegerIncrement(bool Value) { FControl->SetIntegerIncrement(Value); }

double TQmatFloatEditWidget::Position() const {
    return OrZero([this] { return FControl->Position(); });
}
void TQmatFloatEditWidget::SetPosition(double Value) {
    Write([&] { FControl->SetPosition(Value); });
}

int TQmatFloatEditWidget::IntPosition() const {
    return OrZero([this] { return FControl->IntPosition(); });
}
void TQmatFloatEditWidget::SetIntPosition(int Value) {
    Write([&] { FControl->SetIntPosition(Value); });
}

bool TQmatFloatEditWidget::Scientific() const { return FControl->Scientific(); }
void TQmatFloatEditWidget::SetScientific(bool Value) { FControl->SetScientific(Value); }

QString TQmatFloatEditWidget::ReFormat() const { return Q(FControl->ReFormat()); }
void TQmatFloatEditWidget::SetReFormat(const QString& Value) {
    Write([&] { FControl->SetReFormat(S(Value)); });
}
QString TQmatFloatEditWidget::ImFormat() const { return Q(FControl->ImFormat()); }
void TQmatFloatEditWidget::SetImFormat(const QString& Value) {
    Write([&] { FControl->SetImFormat(S(Value)); });
}

bool TQmatFloatEditWidget::AutoSelect() const { return FControl->AutoSelect(); }
void TQmatFloatEditWidget::SetAutoSelect(bool Value) { FControl->SetAutoSelect(Value); }
bool TQmatFloatEditWidget::EditorEnabled() const { return FControl->EditorEnabled(); }
void TQmatFloatEditWidget::SetEditorEnabled(bool Value) { FControl->SetEditorEnabled(Value); }

QString TQmatFloatEditWidget::Increment() const { return Q(FControl->Increment()); }
void TQmatFloatEditWidget::SetIncrement(const QString& Value) {
    Write([&] { FControl->SetIncrement(S(Value)); });
}

QString TQmatFloatEditWidget::MaxValue() const { return Q(FControl->MaxValue()); }
void TQmatFloatEditWidget::SetMaxValue(const QString& Value) {
    WriteLimit(Value, &TQmatFloatEdit::SetMaxValue, FPendingMax, FPendingMin, &TQmatFloatEdit::SetMinValue);
}
QString TQmatFloatEditWidget::MinValue() const { return Q(FControl->MinValue()); }
void TQmatFloatEditWidget::SetMinValue(const QString& Value) {
    WriteLimit(Value, &TQmatFloatEdit::SetMinValue, FPendingMin, FPendingMax, &TQmatFloatEdit::SetMaxValue);
}

bool TQmatFloatEditWidget::ReadOnly() const { return FControl->ReadOnly(); }
void TQmatFloatEditWidget::SetReadOnly(bool Value) { FControl->SetReadOnly(Value); }

QString TQmatFloatEditWidget::Value() const { return Q(FControl->Value()); }
void TQmatFloatEditWidget::SetValue(const QString& Value) {
    Write([&] { FControl->SetValue(S(Value)); });
}

} // namespace QmatComCtrls
} // namespace Kelrune
