/*
 * Routes all clipboard text through one replaceable object: Clipboard() returns the installed
 * clipboard or, when none is installed, a function-local static that keeps the text in a
 * std::optional.
 */
#include "kelrune/framework/Clipboard.h"

#include <optional>

namespace Kelrune {

namespace {

class TProcessClipboard : public TClipboard {
public:
    bool HasText() const override { return FText.has_value(); }
    std::string AsText() const override { return FText.value_or(std::string()); }
    void SetAsText(const std::string& Text) override { FText = Text; }

private:
    std::optional<std::string> FText;
};

TProcessClipboard& ProcessClipboard() {
    static TProcessClipboard Process;
    return Process;
}

TClipboard* Installed = nullptr;

} // namespace

TClipboard& Clipboard() { return Installed ? *Installed : ProcessClipboard(); }

TClipboard* SetClipboard(TClipboard* Value) {
    // Taken through Clipboard(), so with nothing installed the process clipboard is returned
    // instead of nil.
    TClipboard* Previous = &Clipboard();
    Installed = Value;
    return Previous;
}

} // namespace Kelrune
