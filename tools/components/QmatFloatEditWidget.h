#pragma once
// TQmatFloatEditWidget: the number edit box of QmatComCtrls.h as a QWidget, so
// that Qt Designer can put it on a form, a .ui file can hold its settings and
// QUiLoader can build it again (Designer's palette item is its subclass
// ::TQmatFloatEdit, design/KelruneWidgets.h, named as the item). It owns one TQmatFloatEdit, whose widget fills
// it, and carries the box's published properties as Qt properties, declared in
// the box's published order (Designer writes them in that order, so the
// increment is rounded after IntegerIncrement and the limits are in force
// before Value). The box's OnChange is the signal Change.
//
// A write the box refuses (a malformed number, limits out of order) raises
// nothing here: it leaves the old value and its message in LastError, since
// the writers are Designer's property editor and QUiLoader. A limit refused
// because the other limit is not yet in place is written again after the
// other one: a .ui file lists MaxValue before MinValue, which suits limits
// moving up from 0 but not limits moving down.
//
// A Qt header; the box's own header needs no Qt.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace Kelrune {
inline namespace QmatComCtrls {

class TQmatFloatEdit;

class TQmatFloatEditWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString RegistryPath READ RegistryPath WRITE SetRegistryPath)
    Q_PROPERTY(bool StoreInRegistry READ StoreInRegistry WRITE SetStoreInRegistry)
    Q_PROPERTY(bool IntegerIncrement READ IntegerIncrement WRITE SetIntegerIncrement)
    // Views of Value (its real part, rounded): Value alone is stored.
    Q_PROPERTY(double Position READ Position WRITE SetPosition STORED false)
    Q_PROPERTY(int IntPosition READ IntPosition WRITE SetIntPosition STORED false)
    Q_PROPERTY(bool Scientific READ Scientific WRITE SetScientific)
    Q_PROPERTY(QString ReFormat READ ReFormat WRITE SetReFormat)
    Q_PROPERTY(QString ImFormat READ ImFormat WRITE SetImFormat)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(QString Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(QString MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(QString MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString Value READ Value WRITE SetValue)
public:
    explicit TQmatFloatEditWidget(QWidget* Parent = nullptr);
    // Frees the box while its widget is whole, so that a box that stores its
    // settings still reads its text.
    ~TQmatFloatEditWidget() override;

    // The box (its Name follows the objectName).
    TQmatFloatEdit& Control() const noexcept { return *FControl; }
    // The message of the last refused write; empty after a good one.
    const QString& LastError() const noexcept { return FLastError; }

    QString RegistryPath() const;
    void SetRegistryPath(const QString& Value);
    bool StoreInRegistry() const;
    void SetStoreInRegistry(bool Value);
    bool IntegerIncrement() const;
    void SetIntegerIncrement(bool Value);
    // 0 while the text is no number (or, for IntPosition, out of range).
    double Position() const;
    void SetPosition(double Value);
    int IntPosition() const;
    void SetIntPosition(int Value);
    bool Scientific() const;
    void SetScientific(bool Value);
    QString ReFormat() const;
    void SetReFormat(const QString& Value);
    QString ImFormat() const;
    void SetImFormat(const QString& Value);
    bool AutoSelect() const;
    void SetAutoSelect(bool Value);
    bool EditorEnabled() const;
    void SetEditorEnabled(bool Value);
    QString Increment() const;
    void SetIncrement(const QString& Value);
    QString MaxValue() const;
    void SetMaxValue(const QString& Value);
    QString MinValue() const;
    void SetMinValue(const QString& Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    QString Value() const;
    void SetValue(const QString& Value);

    QSize sizeHint() const override;

signals:
    void Change();

private:
    // Runs Step; false, with its message in LastError, when it raised.
    bool Write(const std::function<void()>& Step);
    using TLimitSetter = void (TQmatFloatEdit::*)(const std::string&);
    void WriteLimit(const QString& Text, TLimitSetter Set, std::optional<QString>& Pending,
                    std::optional<QString>& OtherPending, TLimitSetter SetOther);

    TQmatFloatEdit* FControl;
    QString FLastError;
    std::optional<QString> FPendingMin;
    std::optional<QString> FPendingMax;
};

} // namespace QmatComCtrls
} // namespace Kelrune
