/*
 * Puts a clipboard behind the framework's interface. It uses Qt's clipboard while a
 * QGuiApplication exists and a string held in the process otherwise. InstallSystemClipboard
 * registers one static instance, once.
 */
#include "kelrune/tools/components/detail/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

#include "kelrune/framework/Clipboard.h"

namespace Kelrune::Detail {

namespace {

// The cast fails for a plain QCoreApplication, so a console application counts as not running.
bool ApplicationRuns() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The application's clipboard while one runs; after it has ended the text
// stays in the process.
class TSystemClipboard : public TClipboard {
public:
    bool HasText() const override {
        if (!ApplicationRuns())
            return FText.has_value();
        const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
        return Data && Data->hasText();
    }
    std::string AsText() const override {
        // When no text has been set and no application runs, the result is "".
        return ApplicationRuns() ? QGuiApplication::clipboard()->text().toStdString() : FText.value_or("");
    }
    void SetAsText(const std::string& Text) override {
        if (ApplicationRuns())
            QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
        else
            FText = Text;
    }

private:
    std::optional<std::string> FText;
};

} // namespace

void InstallSystemClipboard() {
    static TSystemClipboard System;
    // The flag stays false when the call comes before the application exists, so a later call
    // still installs.
    static bool Installed = false;
    if (Installed || !ApplicationRuns())
        return;
    SetClipboard(&System);
    Installed = true;
}

} // namespace Kelrune::Detail
