#pragma once
// The clipboard as text. The library's copy and paste go through Clipboard();
// its default keeps the text inside the process, so the core works without a
// window system. A front end installs the system clipboard with SetClipboard.
#include <string>

namespace Kelrune {

class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual bool HasText() const = 0;
    // '' when the clipboard holds no text.
    virtual std::string AsText() const = 0;
    virtual void SetAsText(const std::string& Text) = 0;
};

// The installed clipboard.
TClipboard& Clipboard();
// Installs Value (not owned; nil brings back the process clipboard) and
// returns the one it replaces.
TClipboard* SetClipboard(TClipboard* Value);

} // namespace Kelrune
