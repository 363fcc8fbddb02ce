#pragma once
// The page registry: every demonstration page class is registered by name
// at program start, so the catalogue can create pages from the class names
// in its text.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Kelrune::Demo {

// Makes a new page of one class, parented to Parent.
using TPageFactory = std::function<QWidget*(QWidget* Parent)>;
// Runs a page's main work once with small sizes and without opening a dialog,
// so a walk through the program (screenshots, the run without a display)
// shows every page with results.
using TPageWalk = std::function<void(QWidget* Page)>;

struct TPageClass {
    std::string Name;
    TPageFactory Create;
    TPageWalk Walk; // empty: the page shows what it shows when created
};

// Adds (or replaces) the class Name.
void RegisterPageClass(const std::string& Name, TPageFactory Create, TPageWalk Walk = {});
// The class registered as Name; raises "Class Name not found" otherwise.
const TPageClass& FindPageClass(const std::string& Name);
// The registered names, in registration order.
std::vector<std::string> RegisteredPageClasses();

// Registers every page of the program, in the program's order.
void RegisterDemoPages();

} // namespace Kelrune::Demo
