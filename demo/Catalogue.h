#pragma once
// The catalogue of the demonstration window: one text line per tree node, in
// tree order. A line that begins with a blank is a child of the nearest line
// before it without one. A line is a caption, optionally followed by ';' and
// a page class name, optionally followed by a second ';' and the name of the
// page's source unit (its .h and .cpp files).
#include <string>
#include <vector>

namespace Kelrune::Demo {

struct TCatalogueLine {
    int Level = 0; // 0: chapter, 1: page under the chapter before it
    std::string Caption;
    std::string ClassName; // '' when the node names no page
    std::string Unit;      // '' when the page shows no source files
};

// The program's catalogue text.
const std::vector<std::string>& CatalogueText();
// One line taken apart: the caption is the part before the first ';', the
// rest is split at its first ';' into class and unit.
TCatalogueLine ParseCatalogueLine(const std::string& Line);

} // namespace Kelrune::Demo
