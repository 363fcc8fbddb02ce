#pragma once
// The walk through the whole program: every page of the main window's
// catalogue created, its main work run once and its picture saved. The
// screenshots and the program's run without a display both use it.
#include <functional>
#include <string>

namespace Kelrune::Demo {

class TfrmMain;

// What became of one page class on the walk.
struct TPageWalkResult {
    std::string ClassName;
    bool Ok = false;
    std::string Error;   // why the page failed; '' when it ran
    std::string Picture; // the PNG file written; '' when none could be
};

using TPageWalkReport = std::function<void(const TPageWalkResult& Result)>;

// One line for a page's result: "ok" with the class and its picture, or
// "FAILED" with the class and why.
std::string WalkResultLine(const TPageWalkResult& Result);

// The file name of a page class's picture.
std::string PagePictureName(const std::string& ClassName);

// While it lives, Qt's notice "This plugin does not support
// propagateSizeHints()" is dropped: platforms without windows (offscreen)
// write it for every window a page resizes, uncategorised, so no logging
// rule can select it. Every other message goes on to the handler installed
// before, which is put back when the last filter goes. The walk holds one.
class TWalkMessageFilter {
public:
    TWalkMessageFilter();
    ~TWalkMessageFilter();
    TWalkMessageFilter(const TWalkMessageFilter&) = delete;
    TWalkMessageFilter& operator=(const TWalkMessageFilter&) = delete;
};

// Selects every catalogue node of Main in turn. Each page class is walked
// where it first appears: its registered walk runs, every modal window opened
// meanwhile is closed, and Main is saved as a PNG in Folder (made when
// missing). A page fails when its creation or walk raises, when it shows an
// error message box (how guarded page work reports an exception), or when
// its picture cannot be written. Report hears of each page as it finishes.
// Returns whether at least one page was walked and every page ran and saved.
bool WalkPages(TfrmMain& Main, const std::string& Folder, const TPageWalkReport& Report = {});

} // namespace Kelrune::Demo
