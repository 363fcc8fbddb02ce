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

struct TPageClass {
    std::string Name;
    TPageFactory Create;
};

// Adds (or replaces) the class Name.
void RegisterPageClass(const std::string& Name, TPageFactory Create);
// The class registered as Name; raises "Class Name not found" otherwise.
const TPageClass& FindPageClass(const std::string& Name);
// The registered names, in registration order.
std::vector<std::string> RegisteredPageClasses();

// Registers every page of the program, in the program's order.
void RegisterDemoPages();

} // namespace Kelrune::Demo
