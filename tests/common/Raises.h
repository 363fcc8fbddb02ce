#pragma once
// The message an action raises through the library's exception (or the
// exception class E derived from it), or "" when it raises nothing.
#include <string>

#include "framework/Exception.h"

namespace KelruneTest {

template <class E = Kelrune::Exception, class F>
std::string RaisedMessage(F&& Action) {
    try {
        Action();
    } catch (const E& Raised) {
        return Raised.Message();
    }
    return "";
}

} // namespace KelruneTest
